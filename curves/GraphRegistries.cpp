#include "curves/GraphRegistries.h"

#include "curves/VentCurveList.h"
#include "curves/VentTrendList.h"

namespace curves {

void CreateGraphRegistries() {
  if (!VentCurves) new TVentCurveList();  // each sets its global itself
  if (!VentTrends) new TVentTrendList();
}

void FreeGraphRegistries() {
  delete VentCurves;
  delete VentTrends;
}

}  // namespace curves
