#pragma once
// The base of the rotary keys: a key whose click opens or closes its value's edit and that
// always shows its value (q7sPoti and q7sValueDisplay are part of every style set it is given).
// Its texts are its own; a form description never holds them, nor its control value.

#include "frontpanel/Q7CustomButton.h"

namespace frontpanel {

class TQ7CustomPoti : public TQ7CustomButton {
 public:
  explicit TQ7CustomPoti(platform::TComponent* owner);

  void SetStyles(TQ7ButtonStyles styles) override;

  bool IsStringsStored() const override { return false; }
  bool IsControlValueStored() const override { return false; }
  bool IsStylesStored() const override { return Styles() != kRotaryStyles; }

  static constexpr TQ7ButtonStyles kRotaryStyles{q7sPoti, q7sValueDisplay};
};

}  // namespace frontpanel
