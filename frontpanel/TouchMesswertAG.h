#pragma once
// The measured-value tile of the alarm-limits page (134 x 40): symbol, value and unit side by
// side, each on the tile's colour.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchMesswertAG : public TTouchMesswert {
 public:
  explicit TTouchMesswertAG(platform::TComponent* owner) : TTouchMesswert(owner) { PlaceRects(); }

  const platform::TRect& SymbolRect() const { return symbolRect_; }
  const platform::TRect& UnitRect() const { return unitRect_; }
  const platform::TRect& ValueRect() const { return valueRect_; }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  // The rectangles for the present bounds.
  void PlaceRects();
  platform::TRect symbolRect_;
  platform::TRect unitRect_;
  platform::TRect valueRect_;
};

}  // namespace frontpanel
