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
  // A scale's observers may free scales: update only those still registered. The copy keeps
  // its storage, so re-ranging at every breath allocates nothing.
  std::vector<TVentScaleValue*> scales;
  scales.swap(scratch_);
  scales.assign(scales_.begin(), scales_.end());
  for (TVentScaleValue* s : scales)
    if (std::find(scales_.begin(), scales_.end(), s) != scales_.end()) s->UpdateScale();
  scales.clear();
  scratch_.swap(scales);
}

}  // namespace ventdata
