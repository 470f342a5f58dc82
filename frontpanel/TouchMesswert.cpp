/*
 * Holds what the measured-value tiles share: when to repaint, when to place rectangles, and how to
 * draw text and limits. Paint handles the background and leaves the content to the derived
 * PaintValue, which calls the helpers here.
 */
#include "frontpanel/TouchMesswert.h"

#include "frontpanel/TileLimits.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace frontpanel {

void TTouchMesswert::AfterConstruction() {
  // Placing happens here because a call from this class's constructor could not reach a derived
  // PlaceRects.
  TCustomSimValue::AfterConstruction();
  PlaceRects();
}

void TTouchMesswert::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TCustomSimValue::SetBounds(left, top, width, height);
  PlaceRects();
}

void TTouchMesswert::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TCustomSimValue::ValueChanged(value, events);
  Redraw(0);
}

void TTouchMesswert::Paint() {
  platform::TCanvas& canvas = Canvas();
  if (PaintFlags() & simdevice::spfFull) PaintBackground(canvas);
  if (const values::TValue* value = Value()) PaintValue(canvas, *value);
}

void TTouchMesswert::DrawTileText(platform::TCanvas& canvas, int32_t font, std::string_view text,
                              const platform::TRect& rect, uint32_t flags) {
  canvas.Font.Assign(GetFont(font));
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawMarkup(canvas, text, rect, flags);
}

// The decision covers the pair: when TileShowsLimits refuses, both pointers come back null and Any
// is false. Limit 1 is the upper one, limit 0 the lower.
TTouchMesswert::TLimits TTouchMesswert::ShownLimits(const values::TValue& value) const {
  TLimits limits{value.GetLimit(1), value.GetLimit(0)};
  if (!TileShowsLimits(Tag(), limits.upper != nullptr, limits.lower != nullptr)) return {};
  return limits;
}

void TTouchMesswert::DrawLimitSymbol(platform::TCanvas& canvas, const TLimits& limits, bool large, int32_t x,
                                     int32_t y) {
  // A negative number means no symbol fits and must not reach GetBitmap.
  const int32_t symbol = TileLimitSymbol(limits.upper != nullptr, limits.lower != nullptr, large);
  if (symbol >= 0) canvas.Draw(x, y, GetBitmap(symbol));
}

}  // namespace frontpanel
