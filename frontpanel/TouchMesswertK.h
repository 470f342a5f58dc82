#pragma once
// The small measured-value tile (128 x 40) of the settings pages: the symbol on the left, the
// value in the middle and the limits at the right.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchMesswertK : public TTouchMesswert {
 public:
  explicit TTouchMesswertK(platform::TComponent* owner) : TTouchMesswert(owner) {}

  const platform::TRect& SymbolRect() const { return symbolRect_; }
  const platform::TRect& ValueRect() const { return valueRect_; }
  const platform::TRect& LimitsRect() const { return limitsRect_; }

 protected:
  void PlaceRects() override;
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  platform::TRect symbolRect_;
  platform::TRect valueRect_;
  platform::TRect limitsRect_;
};

}  // namespace frontpanel
