#pragma once
// A value key of the start-settings pages: the value's short symbol at the top left, its unit
// at the bottom right and its (edit) text at the bottom left.

#include "frontpanel/TouchButton.h"

namespace frontpanel {

class TTouchValueBut : public TTouchButton {
 public:
  explicit TTouchValueBut(platform::TComponent* owner) : TTouchButton(owner) {}

 protected:
  void Paint() override;
  // As every key, then a repaint when the value, its text (not for a list key), its names or
  // its unit changed.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
};

}  // namespace frontpanel
