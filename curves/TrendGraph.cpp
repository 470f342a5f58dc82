/*
 * Ties a trend store, two axes and the bar drawing together. A list change selects the store's
 * trend value for the data axis, and that value leads to one or two rings of points. The trend
 * registry reports new points and range changes; these and value changes invalidate the
 * background, and DrawData then paints from the rings and the index kept at the last NewPoint.
 */
#include "curves/TrendGraph.h"

#include "curves/LiveScale.h"
#include "curves/TrendBars.h"
#include "curves/TrendDataScale.h"
#include "curves/VentTrendList.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"
#include "ventdata/VentScaleValue.h"

namespace curves {

using values::TValue;
using values::TValueEvents;

namespace {
constexpr TCursorPattern kSolid = {1, 1, 1, 1, 1, 1, 1, 1};
constexpr platform::TColor kCursorBlue = 0xFF0000;
}  // namespace

TCustomTrendGraph::TCustomTrendGraph(platform::TComponent* owner) : TGraphValue(owner) {}

TCustomTrendGraph::~TCustomTrendGraph() {
  // Takes the graph off the list so that the registry can't notify a destroyed object. The
  // registry itself may already be gone.
  if (VentTrends) VentTrends->Remove(*this);
}

void TCustomTrendGraph::AfterConstruction() {
  TGraphValue::AfterConstruction();
  XScale().SetCaptionMode(kCaptionNone);
  YScale().SetCaptionMode(kCaptionAfterEnd);
}

std::unique_ptr<TCustomScale> TCustomTrendGraph::CreateTimeScale() { return CreateScale<TTrendTimeScale>(this, false); }

std::unique_ptr<TCustomScale> TCustomTrendGraph::CreateDataScale() { return CreateScale<TTrendDataScale>(this, true); }

void TCustomTrendGraph::Register() {
  if (VentTrends) VentTrends->Add(*this);
  // The pointer is valid as long as the time axis lives. Until this has run it is null, and
  // SetCursor does nothing.
  cursorLine_ = &XScale().Cursors().Add(kSolid, kCursorBlue);
}

// The unchecked cast relies on CreateTimeScale: an override has to return this type or a
// descendant for TimeAxis to be usable.
TTrendTimeScale& TCustomTrendGraph::TimeAxis() const { return static_cast<TTrendTimeScale&>(XScale()); }

// The same holds for CreateDataScale, and here ValueChanged, ResolveBuffers and DrawCaption depend
// on it.
TTrendDataScale& TCustomTrendGraph::DataAxis() const { return static_cast<TTrendDataScale&>(YScale()); }

const ventdata::TTrendBuffer* TCustomTrendGraph::GetTrendBuffer(const ventdata::TCustomVentMonitorValue* monitor) const {
  return monitor ? monitor->TrendBuffer() : nullptr;
}

uint16_t TCustomTrendGraph::GetTrendIndex() const {
  return ventdata::VentMonitorValueList ? ventdata::VentMonitorValueList->WriteIndex() : 0;
}

void TCustomTrendGraph::ResolveBuffers() {
  // Cleared first, so that no ring of an earlier trend value remains when the axis has none now.
  buffer1_ = buffer2_ = nullptr;
  if (const ventdata::TCustomTrendLookupValue* t = DataAxis().TrendValue()) {
    buffer1_ = GetTrendBuffer(t->GetMonitor(0));
    // A trend value without a second monitor leaves buffer2_ null, and only the total is drawn.
    buffer2_ = GetTrendBuffer(t->GetMonitor(1));
  }
}

void TCustomTrendGraph::ValueChanged(TValue* value, TValueEvents events) {
  // Other events, such as a new measured number, don't alter the plot; new points arrive through
  // NewPoint.
  if (!events.Has(values::veRange) && !events.Has(values::veList)) return;
  if (events.Has(values::veList)) {
    const auto* lookup = dynamic_cast<const ventdata::TLookupTrendStoreValue*>(LookupLink().Value());
    // Without a store the axis keeps its present trend value. A store whose own trend value is
    // null selects the default one.
    if (const ventdata::TTrendStoreValue* store = lookup ? lookup->TrendStoreValue() : nullptr)
      DataAxis().SetTrendValue(store->TrendLookupValue());
    // Has to follow SetTrendValue, since it reads the monitors from the axis.
    ResolveBuffers();
  }
  (void)value;
  // Needed after both events: SetTrendValue leaves the old zero pixel in place, and a new range
  // moves it.
  DataAxis().Changed();
  InvalidateBackground();
}

void TCustomTrendGraph::NewPoint() {
  trendIndex_ = GetTrendIndex();
  InvalidateBackground();
}

void TCustomTrendGraph::RangeChanged() {
  XScale().Changed();
  InvalidateBackground();
}

void TCustomTrendGraph::SetCursor(bool shown, int32_t value) {
  if (!cursorLine_) return;
  if (shown) cursorLine_->SetValue(value);
  else cursorLine_->Hide();
}

void TCustomTrendGraph::DrawData(platform::TCanvas& canvas) {
  ResolveBuffers();  // a ring may have come or gone with the channel's stores
  const auto& time = static_cast<const TCustomLiveScale&>(XScale());
  // With no ring for the total, the second one isn't drawn either.
  if (!buffer1_ || !time.ScaleValue()) return;
  DrawTrendBars(canvas, time, YScale(), time.Range(), buffer1_->data(), trendIndex_, Colors().CurveColor);
  // Drawn second from the same base line, so the grey part covers the lower end of the total's
  // bar.
  if (buffer2_)
    DrawTrendBars(canvas, time, YScale(), time.Range(), buffer2_->data(), trendIndex_, kTrendSpontaneousColor);
}

void TCustomTrendGraph::DrawCaption(platform::TCanvas& canvas) {
  if (HasOption(Options(), gvoNoCaption)) return;
  const ventdata::TCustomTrendLookupValue* t = DataAxis().TrendValue();
  const std::string text = t ? t->GetSymbolShort() : std::string();
  if (text.empty()) return;
  canvas.Brush.Color = Color();
  canvas.Font = Font();
  canvas.Font.SetColor(Colors().ScaleColor);
  platform::TRect r = ClientRect();
  // The text's rectangle ends where the value axis ends, which puts the caption above the plot.
  r.Bottom = YScale().Origin() - YScale().AxisLength();
  r.Right = ClientWidth() - 3;
  DrawMarkup(canvas, text, r, simdevice::rtfRight | simdevice::rtfBottom);
}

ventdata::TLookupTrendStoreValue* TTrendGraph::LookupValue() const {
  // Gives null when the link is empty or holds a value of another type.
  return dynamic_cast<ventdata::TLookupTrendStoreValue*>(LookupLink().Value());
}

void TTrendGraph::SetLookupValue(ventdata::TLookupTrendStoreValue* v) { LookupLink().SetValue(v); }

}  // namespace curves
