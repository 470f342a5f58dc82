/*
 * Ties an axis to a scale value and derives its pixel mapping from it. SetScaleValue stores the
 * scale and calls Changed, which computes the zero pixel before the base class reacts. A null
 * scale is replaced by the default that the subclass fetches from its registry.
 */
#include "curves/LiveScale.h"

#include "curves/TrendTimeScaleValue.h"
#include "curves/VentCurveList.h"
#include "curves/VentTrendList.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

void TCustomLiveScale::AfterConstruction() { SetScaleValue(DefaultScaleValue()); }

void TCustomLiveScale::SetScaleValue(ventdata::TVentScaleValue* v) {
  if (!v) v = DefaultScaleValue();
  // Setting the same scale again does nothing, so a new range within it has to come through
  // Changed.
  if (v == scaleValue_) return;
  scaleValue_ = v;
  Changed();
}

int32_t TCustomLiveScale::Range() const { return scaleValue_ ? scaleValue_->Range() : 0; }

void TCustomLiveScale::Changed() {
  ComputeZeroPixel(scaleValue_ ? scaleValue_->GetIntMin() : 0, Range());
  TCustomScale::Changed();
}

int32_t TCustomLiveScale::ValueToPixel(int32_t v, bool clip) const { return MapValue(v, Range(), clip, 0); }

void TCustomLiveScale::Draw(platform::TCanvas& canvas, int32_t pos, bool showLabels) {
  DrawAxis(canvas, pos, AxisNumbersOf(scaleValue_, showLabels));
}

ventdata::TVentScaleValue* TCurveDataScale::DefaultScaleValue() const {
  // Without the registry there is no default, and Range then gives 0.
  return VentCurves ? &VentCurves->DefaultCurveScale() : nullptr;
}

void TCustomTrendTimeScale::AfterConstruction() {
  TCustomLiveScale::AfterConstruction();
  SetEdgeLabels(true);
  TCustomScale::Changed();
}

ventdata::TVentScaleValue* TTrendTimeScale::DefaultScaleValue() const {
  return VentTrends ? &VentTrends->TrendTimeScale() : nullptr;
}

}  // namespace curves
