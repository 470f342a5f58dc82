#pragma once
// The small measured-value tile (128 x 40) of the settings pages: the symbol on the left, the
// value in the middle and the limits at the right.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchMesswertK : public TTouchMesswert {
 public:
  explicit TTouchMesswertK(platform::TComponent* owner) : TTouchMesswert(owner) { PlaceRects(); }

  const platform::TRect& SymbolRect() const { return symbolRect_; }
  const platform::TRect& ValueRect() const { return valueRect_; }
  const platform::TRect& LimitsRect() const { return limitsRect_; }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;

 private:
  // The rectangles for the present bounds.
  void PlaceRects();
  platform::TRect symbolRect_;
  platform::TRect valueRect_;
  platform::TRect limitsRect_;
};

}  // namespace frontpanel
