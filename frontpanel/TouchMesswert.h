#pragma once
// The base of the measured-value tiles: a value control that repaints on every announcement
// of its value and shows nothing without one. The sizes draw the value's short symbol, its
// display text ("---" for a missing value) and unit, and, on tiles with Tag 0, the alarm
// limits the value has with the symbol that says which exist.

#include <string>

#include "simdevice/CustomSimValue.h"

namespace frontpanel {

class TTouchMesswert : public simdevice::TCustomSimValue {
 public:
  explicit TTouchMesswert(platform::TComponent* owner) : TCustomSimValue(owner) {}

  // The sizes' rectangles follow every change of the bounds.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void AfterConstruction() override;
  // Places the rectangles of a size for the present client size; nothing here.
  virtual void PlaceRects() {}
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  // The border and background; then, with a value, PaintValue.
  void Paint() override;
  virtual void PaintValue(platform::TCanvas& /*canvas*/, const values::TValue& /*value*/) {}

  // Marked-up Text in table font Font with a clear brush.
  void DrawTileText(platform::TCanvas& canvas, int32_t font, std::string_view text, const platform::TRect& rect,
                uint32_t flags);
  // The limits to show (none unless the tile's Tag is 0): upper, lower, either may be none.
  struct TLimits {
    const values::TValue* upper = nullptr;
    const values::TValue* lower = nullptr;
    bool Any() const { return upper || lower; }
  };
  TLimits ShownLimits(const values::TValue& value) const;
  // The limit symbol of the large or small tiles at (X, Y), when there is one.
  void DrawLimitSymbol(platform::TCanvas& canvas, const TLimits& limits, bool large, int32_t x, int32_t y);
};

}  // namespace frontpanel
