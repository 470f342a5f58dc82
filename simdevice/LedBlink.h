#pragma once
// The state of a device LED and its blinking, apart from the control that draws it. A
// blinking LED is lit for 7 frame ticks and dark for 7 (385 ms each); it begins with the lit
// half when On is clear and with the dark half when On is set.

#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

namespace simdevice {

// LEDState bits.
inline constexpr uint8_t kLedOn = 1;
inline constexpr uint8_t kLedTest = 2;  // lit whatever else, for the lamp test
inline constexpr uint8_t kLedBlink = 4;

inline constexpr platform::TColor kLedUnlitColor = 0x02DFDFDF;
inline constexpr int32_t kBlinkCounterMax = 14;
inline constexpr int32_t kBlinkHalf = 7;

// The counter a blink starts with in State (which has Blink): 14 with On, else 7.
int32_t BlinkStartCounter(uint8_t state);
// One tick of a blinking LED: the counter moves on; true when the LED turns lit or dark.
bool BlinkTick(int32_t& counter);
bool LedLit(uint8_t state, int32_t counter);
// Lit: Color; dark: Color for the lamp test, else the unlit grey.
platform::TColor LedColor(uint8_t state, int32_t counter, platform::TColor color);

// A hard key's LED: a circle of a fifth of the key's height, inset by a twentieth, in the
// top-left corner.
platform::TRect HardKeyLedRect(int32_t height);

}  // namespace simdevice
