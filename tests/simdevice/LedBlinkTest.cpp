// The LED's lit and dark ticks while blinking, which half comes first, the lamp test, and the
// hard key's LED rectangle.

#include "simdevice/LedBlink.h"

#include <gtest/gtest.h>

#include <string>

namespace simdevice {
namespace {

// 'L' lit, '.' dark for N ticks after blinking starts in State; '*' marks a tick that repaints.
std::string Blink(uint8_t state, int ticks) {
  int32_t counter = BlinkStartCounter(state);
  std::string s(1, LedLit(state, counter) ? 'L' : '.');
  for (int i = 0; i < ticks; ++i) {
    const bool paint = BlinkTick(counter);
    const bool lit = LedLit(state, counter);
    s += paint ? '*' : ' ';
    s += lit ? 'L' : '.';
  }
  return s;
}

TEST(LedBlink, BlinkingIsSevenTicksLitAndSevenDarkAndRepaintsOnlyAtTheTwoChanges) {
  // Blink without On: lit first (counter 7).
  EXPECT_EQ(Blink(kLedBlink, 28), "L L L L L L L*. . . . . . .*L L L L L L L*. . . . . . .*L");
  // Blink with On: dark first (counter 14).
  EXPECT_EQ(Blink(kLedBlink | kLedOn, 14), ". . . . . . .*L L L L L L L*.");
}

TEST(LedBlink, ColourOfEveryState) {
  constexpr platform::TColor green = 0x0200FF00;
  struct Case {
    uint8_t state;
    int32_t counter;
    platform::TColor colour;
  };
  const Case cases[] = {
      {0, 0, kLedUnlitColor},
      {kLedOn, 0, green},
      {kLedTest, 0, green},
      {kLedBlink, 7, green},
      {kLedBlink, 8, kLedUnlitColor},
      {kLedBlink | kLedOn, 14, kLedUnlitColor},  // Blink wins over On
      {kLedBlink | kLedTest, 14, green},         // the test lights it whatever else
  };
  for (const Case& c : cases) EXPECT_EQ(LedColor(c.state, c.counter, green), c.colour) << int(c.state) << "/" << c.counter;
}

TEST(LedBlink, TheKeysLedIsAFifthOfItsHeightInsetByATwentieth) {
  // MulDiv rounds halves away from zero: 32 / 20 = 1.6 -> 2, 32 / 4 = 8; 33 / 20 = 1.65 -> 2,
  // 33 / 4 = 8.25 -> 8; 31 / 20 = 1.55 -> 2, 31 / 4 = 7.75 -> 8; 30 / 20 = 1.5 -> 2, 30 / 4 = 7.5 -> 8.
  EXPECT_EQ(HardKeyLedRect(32), platform::Rect(2, 2, 8, 8));
  EXPECT_EQ(HardKeyLedRect(33), platform::Rect(2, 2, 8, 8));
  EXPECT_EQ(HardKeyLedRect(30), platform::Rect(2, 2, 8, 8));
  EXPECT_EQ(HardKeyLedRect(50), platform::Rect(3, 3, 13, 13));  // 2.5 -> 3, 12.5 -> 13
  EXPECT_EQ(HardKeyLedRect(10), platform::Rect(1, 1, 3, 3));    // 0.5 -> 1, 2.5 -> 3
}

}  // namespace
}  // namespace simdevice
