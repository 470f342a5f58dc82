/*
 * Adds the two rotary styles to every set given to SetStyles, so callers can add styles but not
 * remove these.
 */
#include "frontpanel/Q7CustomPoti.h"

namespace frontpanel {

TQ7CustomPoti::TQ7CustomPoti(platform::TComponent* owner) : TQ7CustomButton(owner) {
  TQ7CustomButton::SetStyles(kRotaryStyles);
}

void TQ7CustomPoti::SetStyles(TQ7ButtonStyles styles) { TQ7CustomButton::SetStyles(styles | kRotaryStyles); }

}  // namespace frontpanel
