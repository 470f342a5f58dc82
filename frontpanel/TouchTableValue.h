#pragma once
// A row of the measured-value tables (116 x 20): the symbol at the left, the value right-
// aligned beside it and the unit at the right, all on the bottom line.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchTableValue : public TTouchMesswert {
 public:
  explicit TTouchTableValue(platform::TComponent* owner) : TTouchMesswert(owner) { PlaceRects(); }

  const platform::TRect& ValueRect() const { return valueRect_; }
  const platform::TRect& UnitRect() const { return unitRect_; }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  // The rectangles for the present bounds.
  void PlaceRects();
  platform::TRect valueRect_;
  platform::TRect unitRect_;
};

}  // namespace frontpanel
