#pragma once
// The measured-value tile of the alarm-limits page (134 x 40): symbol, value and unit side by
// side, each on the tile's colour.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchMesswertAG : public TTouchMesswert {
 public:
  explicit TTouchMesswertAG(platform::TComponent* owner) : TTouchMesswert(owner) {}

  const platform::TRect& SymbolRect() const { return symbolRect_; }
  const platform::TRect& UnitRect() const { return unitRect_; }
  const platform::TRect& ValueRect() const { return valueRect_; }

 protected:
  void PlaceRects() override;
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  platform::TRect symbolRect_;
  platform::TRect unitRect_;
  platform::TRect valueRect_;
};

}  // namespace frontpanel
