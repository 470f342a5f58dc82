/*
 * Takes an axis' numbers from a trend value, with the registry's default as fallback. Changed
 * derives the zero pixel from that value's minimum and range, and drawing and mapping read the
 * value again on each call.
 */
#include "curves/TrendDataScale.h"

#include "curves/VentTrendList.h"
#include "ventdata/TrendLookupValue.h"

namespace curves {

namespace {
// Without a registry the axis has no value, and Range then gives 0.
ventdata::TCustomTrendLookupValue* DefaultTrendLookup() {
  return VentTrends ? &VentTrends->DefaultTrendLookup() : nullptr;
}
}  // namespace

TTrendDataScale::TTrendDataScale(IScaleOwner* control, bool vertical) : TCustomScale(control, vertical) {
  SetCaptionMode(kCaptionAtEnd);
}

// Assigned directly, so the virtual TrendValueChanged isn't called during construction.
void TTrendDataScale::AfterConstruction() { trendValue_ = DefaultTrendLookup(); }

void TTrendDataScale::SetTrendValue(ventdata::TCustomTrendLookupValue* v) {
  if (!v) v = DefaultTrendLookup();
  // Compared after the default is filled in, so passing none while the default is in use changes
  // nothing.
  if (v == trendValue_) return;
  trendValue_ = v;
  TrendValueChanged();
}

int32_t TTrendDataScale::Range() const { return trendValue_ ? trendValue_->Range() : 0; }

void TTrendDataScale::Changed() {
  ComputeZeroPixel(trendValue_ ? trendValue_->GetIntMin() : 0, Range());
  TCustomScale::Changed();
}

int32_t TTrendDataScale::ValueToPixel(int32_t v, bool clip) const { return MapValue(v, Range(), clip, 1); }

void TTrendDataScale::Draw(platform::TCanvas& canvas, int32_t pos, bool showLabels) {
  DrawAxis(canvas, pos, AxisNumbersOf(trendValue_, showLabels));
}

}  // namespace curves
