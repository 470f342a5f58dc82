/*
 * Derives an LED's lit state and colour from its state bits and a counter that BlinkTick runs down
 * from 14 to 1.
 */
#include "simdevice/LedBlink.h"

#include "platform/core/Numbers.h"

namespace simdevice {

// LedLit shows the upper half, 14 .. 8, dark, so starting at 14 begins dark.
int32_t BlinkStartCounter(uint8_t state) { return (state & kLedOn) ? kBlinkCounterMax : kBlinkHalf; }

bool BlinkTick(int32_t& counter) {
  --counter;
  // Going 8 to 7 turns the LED lit; going 1 to 0 wraps to 14 and turns it dark.
  if (counter < 1) {
    counter = kBlinkCounterMax;
    return true;
  }
  return counter == kBlinkHalf;
}

bool LedLit(uint8_t state, int32_t counter) {
  if (state & kLedBlink) return counter <= kBlinkHalf;
  return (state & kLedOn) != 0;
}

platform::TColor LedColor(uint8_t state, int32_t counter, platform::TColor color) {
  // The test bit affects only the colour; LedLit ignores it.
  if (LedLit(state, counter) || (state & kLedTest)) return color;
  return kLedUnlitColor;
}

platform::TRect HardKeyLedRect(int32_t height) {
  using platform::MulDiv;
  return platform::Rect(MulDiv(height, 1, 20), MulDiv(height, 1, 20), MulDiv(height, 5, 20), MulDiv(height, 5, 20));
}

}  // namespace simdevice
