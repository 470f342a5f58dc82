#include "ventdata/VentCurveScaleValueList.h"

#include <algorithm>
#include <utility>

#include "ventdata/VentScaleValue.h"

namespace ventdata {

TVentCurveScaleValueList* VentCurveScaleValueList = nullptr;

void CreateVentCurveScaleValueList() {
  if (!VentCurveScaleValueList) VentCurveScaleValueList = new TVentCurveScaleValueList();
}

void FreeVentCurveScaleValueList() { delete std::exchange(VentCurveScaleValueList, nullptr); }

void TVentCurveScaleValueList::Add(TVentScaleValue& scale) {
  if (std::find(scales_.begin(), scales_.end(), &scale) == scales_.end()) scales_.push_back(&scale);
}

void TVentCurveScaleValueList::Remove(TVentScaleValue& scale) {
  scales_.erase(std::remove(scales_.begin(), scales_.end(), &scale), scales_.end());
}

void TVentCurveScaleValueList::UpdateScales() {
  // A scale's observers may free scales: update only those still registered.
  const std::vector<TVentScaleValue*> scales = scales_;
  for (TVentScaleValue* s : scales)
    if (std::find(scales_.begin(), scales_.end(), s) != scales_.end()) s->UpdateScale();
}

}  // namespace ventdata
