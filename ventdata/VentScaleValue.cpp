/*
 * Turns the peak of a live curve, or the pressure limit, into an axis range. Construction, a newly
 * bound channel and Unfreeze lead to AutoScale, which picks a row of range and tick spacing for
 * SetScale; the range change then refreshes the cached span in DoChange. Each scale holds the
 * shared model from constructor to destructor, because the curve rings belong to it.
 */
#include "ventdata/VentScaleValue.h"

#include <cstdlib>

#include "platform/core/Numbers.h"
#include "ventdata/ScaleRows.h"
#include "ventdata/TrendRing.h"
#include "ventdata/VentCurveScaleValueList.h"

namespace ventdata {

using model::TVentModel;
using model::VentModel;

using values::veList;
using values::veRange;

TVentScaleValue::TVentScaleValue(platform::TComponent* owner) : values::TCustomIntValue(owner) {
  TVentModel::Acquire();
  SetFormat(values::vfmtInteger);
}

TVentScaleValue::~TVentScaleValue() { TVentModel::Release(); }

// This cannot move into the constructor, where a virtual call would stop at this class and miss
// the overrides.
void TVentScaleValue::AfterConstruction() {
  values::TCustomIntValue::AfterConstruction();
  UpdateScale();  // reaches the most derived AutoScale
}

void TVentScaleValue::DoChange(values::TValue* sender, values::TValueEvents events) {
  // The difference is taken in 64 bits because two 32 bit bounds can lie further apart than
  // int32_t can hold; bounds of -50 and 150 give 200.
  if (events.Has(veRange))
    range_ = platform::Saturate32(std::llabs(static_cast<int64_t>(GetIntMax()) - GetIntMin()));
  values::TCustomIntValue::DoChange(sender, events);
}

void TVentScaleValue::FormatValue(int32_t v, std::string& s) const {
  // With a display scale of 1 over 10, a sample value of 250 is formatted as 25.
  values::TCustomIntValue::FormatValue(platform::MulDiv(v, displayMultiplier_, displayDivisor_), s);
}

void TVentScaleValue::AutoScale() { SetScale(0, 100, 10, 0); }

void TVentScaleValue::SetScale(int32_t min, int32_t max, int32_t labelStep, int32_t minorTicks) {
  values::WithUpdate(*this, [&] {
    SetRange(min, max);
    // A new label distance counts as a range change even when min and max stay the same.
    if (labelStep != labelStep_) {
      labelStep_ = labelStep;
      Change({veRange});
    }
    minorTicks_ = minorTicks;
  });
}

void TVentScaleValue::UpdateScale() {
  if (!frozen_) AutoScale();
}

void TVentScaleValue::Unfreeze() {
  if (!frozen_) return;
  frozen_ = false;
  AutoScale();
}

TVentCurveScaleValue::~TVentCurveScaleValue() {
  if (VentCurveScaleValueList) VentCurveScaleValueList->Remove(*this);
}

void TVentCurveScaleValue::AfterConstruction() {
  // The base step already scales once, before a ring is bound; BindCurve scales again with the
  // ring in place.
  TVentScaleValue::AfterConstruction();
  if (VentCurveScaleValueList) VentCurveScaleValueList->Add(*this);
  BindCurve();
}

void TVentCurveScaleValue::SetParameter(TVentCurveScaleParam p) {
  if (p == parameter_) return;
  parameter_ = p;
  BindCurve();
}

void TVentCurveScaleValue::BindCurve() {
  curveBuffer_ = &VentModel->LiveCurves[static_cast<size_t>(CurveChannelOf(parameter_))];
  switch (parameter_) {
    case vcsVolume_L:
    case vcsVolume_LowFlow:
      SetDisplayScale(1, 10);
      SetFormat(values::vfmtScaleVolume);
      break;
    case vcsPleth:
      SetDisplayScale(1, 1);
      SetFormat(values::vfmtStrike);
      break;
    default:
      SetDisplayScale(1, 10);
      SetFormat(values::vfmtInteger);
      break;
  }
  UpdateScale();
  Change({veList});
}

void TVentCurveScaleValue::AutoScale() {
  int32_t m;
  if (parameter_ == vcsPressure) {
    // A limit of 40 becomes 400 here, which the display scale of 1 over 10 labels as 40 again.
    m = platform::Saturate32(10 * static_cast<int64_t>(VentModel->GetLimit(model::VA_Paw)));
  } else {
    m = curveBuffer_ ? TrendBufferMax(curveBuffer_->data(), static_cast<int>(curveBuffer_->size())) : kNoTrendMax;
  }
  const TScaleRow row = CurveScaleRow(parameter_, m);
  SetScale(row.Min, row.Max, row.LabelStep, row.MinorTicks);
}

}  // namespace ventdata
