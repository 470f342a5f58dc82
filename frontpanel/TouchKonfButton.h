#pragma once
// A configuration key: its caption in the upper half and, below it, the text of the value it
// configures (kept as the second caption line).

#include "frontpanel/TouchButton.h"

namespace frontpanel {

class TTouchKonfButton : public TTouchButton {
 public:
  explicit TTouchKonfButton(platform::TComponent* owner) : TTouchButton(owner) {}

 protected:
  void Paint() override;
  // As every key, then on veText the second caption line := the value's text.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
};

}  // namespace frontpanel
