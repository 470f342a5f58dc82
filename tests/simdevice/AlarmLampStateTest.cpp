// The alarm lamps' colours for every combination of message sets, blink phase and lamp test,
// the phase timing, the counts, and the two bar regions.

#include "simdevice/AlarmLampState.h"

#include <gtest/gtest.h>

#include <string>

namespace simdevice {
namespace {

using platform::TRegion;

struct ColourCase {
  bool warnings, cautions, advisories, phase;
  platform::TColor red, yellow;
};

TEST(AlarmLamps, ColoursFollowTheThreeSetsAndTheBlinkPhase) {
  constexpr platform::TColor R = kLampRed, Y = kLampYellow, o = kLampUnlit;
  const ColourCase cases[] = {
      // warnings, cautions, advisories, phase on: red bar, yellow bar
      {false, false, false, false, o, o}, {false, false, false, true, o, o},
      {false, false, true, false, o, Y},  {false, false, true, true, o, Y},  // advisories alone: steady
      {false, true, false, false, o, o},  {false, true, false, true, o, Y},  // cautions blink
      {false, true, true, false, o, o},   {false, true, true, true, o, Y},   // a caution suppresses the steady light
      {true, false, false, false, o, o},  {true, false, false, true, R, o},  // warnings blink, yellow dark
      {true, false, true, false, o, Y},   {true, false, true, true, R, Y},   // red blinks, yellow steady
      {true, true, false, false, o, o},   {true, true, false, true, R, Y},
      {true, true, true, false, o, o},    {true, true, true, true, R, Y},
  };
  for (const ColourCase& c : cases) {
    const uint8_t s = static_cast<uint8_t>((c.warnings ? kLampWarnings : 0) | (c.cautions ? kLampCautions : 0) |
                                           (c.advisories ? kLampAdvisories : 0) | (c.phase ? kLampPhase : 0));
    SCOPED_TRACE(::testing::Message() << "state " << int(s));
    EXPECT_EQ(RedLampColor(s), c.red);
    EXPECT_EQ(YellowLampColor(s), c.yellow);
    // The lamp test lights both bars whatever else is set.
    EXPECT_EQ(RedLampColor(s | kLampTest), R);
    EXPECT_EQ(YellowLampColor(s | kLampTest), Y);
  }
}

TEST(AlarmLamps, ThePhaseChangesEveryTenTicksFromTheFirstTickWhileWarningsOrCautionsArePresent) {
  TAlarmLampState lamps;
  EXPECT_TRUE(lamps.SetCounts(0, 0, 2));
  std::string toggles;
  for (int i = 0; i < 12; ++i) toggles += lamps.Tick() ? '*' : '.';
  EXPECT_EQ(toggles, "............");  // advisories only: steady, no ticking
  EXPECT_TRUE(lamps.SetCounts(1, 0, 2));
  toggles.clear();
  for (int i = 0; i < 31; ++i) toggles += lamps.Tick() ? '*' : '.';
  EXPECT_EQ(toggles, "*.........*.........*.........*");
  EXPECT_EQ(lamps.LampState() & kLampPhase, 0);  // four toggles: off again
}

TEST(AlarmLamps, CountsSetAndClearTheirBitsAndReportOnlyChanges) {
  TAlarmLampState lamps;
  EXPECT_FALSE(lamps.SetCounts(0, 0, 0));
  EXPECT_TRUE(lamps.SetCounts(3, 1, 0));
  EXPECT_EQ(lamps.LampState(), kLampWarnings | kLampCautions);
  EXPECT_EQ(lamps.WarningCount(), 3);
  EXPECT_FALSE(lamps.SetCounts(2, 1, 0));  // another count, same bits: nothing to repaint
  EXPECT_EQ(lamps.WarningCount(), 2);
  EXPECT_TRUE(lamps.SetCounts(0, 1, 4));
  EXPECT_EQ(lamps.LampState(), kLampCautions | kLampAdvisories);
  EXPECT_TRUE(lamps.SetTest(true));
  EXPECT_FALSE(lamps.SetTest(true));
  EXPECT_TRUE(lamps.SetTest(false));
  EXPECT_EQ(lamps.LampState(), kLampCautions | kLampAdvisories);  // the state before the test
  EXPECT_TRUE(lamps.Reset());
  EXPECT_EQ(lamps.LampState(), 0);
  EXPECT_EQ(lamps.CautionCount(), 0);
  EXPECT_FALSE(lamps.Reset());
}

std::string Spans(const TRegion& r, int32_t y) {
  std::string s;
  for (const TRegion::Span& span : r.RowSpans(y)) s += std::to_string(span.X0) + "-" + std::to_string(span.X1) + " ";
  return s;
}

TEST(AlarmLamps, TheBarsAreAQuarterOfTheHeightWithRoundEnds) {
  // 35 x 25 on the device: bars MulDiv(25, 25, 100) = 6 high, round ends of 6 x 6.
  const TLampRegions r = MakeLampRegions(35, 25);
  EXPECT_EQ(r.Top.BoundsRect(), platform::Rect(0, 0, 35, 6));
  EXPECT_EQ(r.Bottom.BoundsRect(), platform::Rect(0, 19, 35, 25));
  EXPECT_EQ(Spans(r.Top, 0), "1-34 ");  // the end circles leave the corners out
  EXPECT_EQ(Spans(r.Top, 2), "0-35 ");
  EXPECT_EQ(Spans(r.Top, 5), "1-34 ");
  EXPECT_EQ(Spans(r.Bottom, 19), "1-34 ");
  EXPECT_EQ(Spans(r.Bottom, 12), "");
  // MulDiv rounds halves away from zero: 26 high gives 6.5 -> 7, 10 high gives 2.5 -> 3.
  EXPECT_EQ(MakeLampRegions(35, 26).Bottom.BoundsRect(), platform::Rect(0, 19, 35, 26));
  EXPECT_EQ(MakeLampRegions(20, 10).Top.BoundsRect(), platform::Rect(0, 0, 20, 3));
  EXPECT_TRUE(MakeLampRegions(0, 0).Top.IsEmpty());
}

}  // namespace
}  // namespace simdevice
