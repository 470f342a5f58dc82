#pragma once
// The loudness bar: a black-framed box whose left part, black, is the value's edit value as a
// share of 120 % of its maximum; the rest is yellow while the value is edited, else green.

#include "simdevice/CustomSimValue.h"

namespace frontpanel {

class TQ7Slider : public simdevice::TCustomSimValue {
 public:
  explicit TQ7Slider(platform::TComponent* owner) : TCustomSimValue(owner) {}

  // The black part's width in the box's inside.
  int32_t FillWidth() const;

 protected:
  void Paint() override;
  // As every value control, then a repaint on the edit state, the value, its text or range.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
};

}  // namespace frontpanel
