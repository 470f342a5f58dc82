#pragma once
// The large measured-value tile (128 x 80) of the standard page: the symbol at the top left,
// the unit below it, the value large at the bottom right and the limits at the top right.

#include "frontpanel/TouchMesswert.h"

namespace frontpanel {

class TTouchMesswertG : public TTouchMesswert {
 public:
  explicit TTouchMesswertG(platform::TComponent* owner) : TTouchMesswert(owner) {}

 protected:
  void PaintValue(platform::TCanvas& canvas, const values::TValue& value) override;
};

}  // namespace frontpanel
