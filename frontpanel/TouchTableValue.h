#pragma once
// A row of the measured-value tables (116 x 20): the symbol at the left, the value right-
// aligned beside it and the unit at the right, all on the bottom line.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchTableValue : public TTouchMesswert {
 public:
  explicit TTouchTableValue(platform::TComponent* owner) : TTouchMesswert(owner) {}

  const platform::TRect& ValueRect() const { return valueRect_; }
  const platform::TRect& UnitRect() const { return unitRect_; }

 protected:
  void PlaceRects() override;
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  platform::TRect valueRect_;
  platform::TRect unitRect_;
};

}  // namespace frontpanel
