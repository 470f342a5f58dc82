// The model unit's integer routines that the data module uses.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/VentUnits.h"

using namespace model;

namespace {

// Halves go to the even neighbour: 5 / 2 gives 2 while 7 / 2 gives 4. A zero divisor yields
// INT_MAX with the sign of the numerator, and 0 / 0 is 0.
TEST(VentUnits, DivRoundTiesToEvenAndSaturatesOnZero) {
  struct Case {
    int64_t a, b;
    int32_t expected;
  };
  const Case cases[] = {
      {5, 2, 2},    {7, 2, 4},     {-5, 2, -2},          {-7, 2, -4},         {600000, 130, 4615},
      {600000, 7, 85714},          {1, 0, INT_MAX},      {-1, 0, -INT_MAX},   {0, 0, 0},
      {600000, -5, -120000},       {9, 4, 2},            {10, 4, 2},          {14, 4, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(DivRound(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

// The code is ten times the ratio, negative when expiration is longer, so -20 is 1:2 and becomes
// 500 thousandths. On the way back 1050 and 1150 are ties at 10.5 and 11.5, which go to the even
// 10 and 12.
TEST(VentUnits, IERatioCodeConvertsBothWays) {
  struct Case {
    int32_t v;
    bool toRatio;
    int32_t expected;
  };
  const Case cases[] = {
      {-20, true, 500}, {20, true, 2000}, {0, true, 1000},  {10, true, 1000}, {-30, true, 333},
      {-15, true, 667}, {500, false, -20}, {2000, false, 20}, {1000, false, 10}, {333, false, -30},
      {1050, false, 10}, {1150, false, 12}, {0, false, -INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(IERatioCode(c.v, c.toRatio), c.expected) << c.v << " " << c.toRatio;
}

// Times are hundredths of a second, volumes mL and flows L/min, linked by flow = 6 x volume /
// time. For example, 6 x 500 / 100 = 30.
TEST(VentUnits, FlowVolumeAndTime) {
  EXPECT_EQ(FlowFromVolumeAndTime(100, 500), 30);  // 500 mL in 1 s
  EXPECT_EQ(FlowFromVolumeAndTime(70, 500), 43);   // 42.9 rounded up
  EXPECT_EQ(FlowFromVolumeAndTime(150, 500), 20);
  EXPECT_EQ(FlowFromVolumeAndTime(0, 500), 214748365);  // no time: saturated, no fault
  EXPECT_EQ(VolumeFromTimeAndFlow(100, 30), 500);
  EXPECT_EQ(VolumeFromTimeAndFlow(167, 18), 501);
  EXPECT_EQ(TimeFromVolumeAndFlow(500, 120), 25);
  EXPECT_EQ(TimeFromVolumeAndFlow(500, 30), 100);
  EXPECT_EQ(TimeFromVolumeAndFlow(500, 0), INT_MAX);
  EXPECT_EQ(VolumeFromTimeAndFlow(INT_MAX, INT_MAX), INT_MAX);
}

// The period is 60000 / rate in hundredths of a second: 500 for a rate of 120, which leaves 333
// after an inspiration of 167. Without a rate there is no period, and -32768 marks the missing
// result.
TEST(VentUnits, ExpirationTimeAndIERatioFromRate) {
  EXPECT_EQ(ExpTimeFromRate(120, 167), 333);
  EXPECT_EQ(ExpTimeFromRate(0, 167), -32768);
  EXPECT_EQ(IERatioFromRate(120, 167), -20);
  EXPECT_EQ(IERatioFromRate(0, 167), -32768);
  EXPECT_EQ(IERatioFromRate(120, 250), 10);
  EXPECT_EQ(IERatioFromTimes(167, 333), -20);
  EXPECT_EQ(IERatioFromTimes(200, 100), 20);
  EXPECT_EQ(IERatioFromTimes(100, 0), 21474836);  // no expiration: the largest ratio
}

// The result is volume x rate / 100. This routine rounds differently from DivRound, which would
// turn the 0.5 of the second check into 0.
TEST(VentUnits, MinuteVolumeRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MinuteVolume(500, 120), 600);
  EXPECT_EQ(MinuteVolume(5, 10), 1);     // 0.5 -> 1
  EXPECT_EQ(MinuteVolume(-5, 10), -1);   // -0.5 -> -1
  EXPECT_EQ(MinuteVolume(15, 10), 2);    // 1.5 -> 2, not to even
  EXPECT_EQ(MinuteVolume(14, 10), 1);
  EXPECT_EQ(MinuteVolume(INT_MAX, INT_MAX), INT_MAX);  // computed in 64 bits, saturated
}

// At 120 the period of 500 splits into 167 and 333. The plateau of 17 leaves 150 for the flow,
// 3000 / 150 = 20. The flow is rounded up: in the last row 3126 / 148 is 21.1 and gives 22.
TEST(VentUnits, StartupTimingWorkedValues) {
  struct Case {
    int32_t rate, volume;
    int32_t ti, te, flow;
  };
  // I:E 1:2 with a plateau of 10 %.
  const Case cases[] = {
      {120, 500, 167, 333, 20}, {290, 50, 69, 138, 5}, {320, 9, 62, 125, 1}, {122, 521, 164, 328, 22},
  };
  for (const Case& c : cases) {
    int32_t ti = 0, tp = 0, te = 0, flow = 0;
    EXPECT_TRUE(StartupTiming(c.rate, -20, 10, c.volume, ti, tp, te, flow));
    EXPECT_EQ(ti, c.ti) << c.rate;
    EXPECT_EQ(te, c.te) << c.rate;
    EXPECT_EQ(flow, c.flow) << c.rate;
    EXPECT_EQ(tp, std::max(1, DivRound(static_cast<int64_t>(ti) * 10, 100))) << c.rate;
  }
}

// A plateau of 0 % still takes one unit, so 166 of the 167 remain for delivering the volume.
TEST(VentUnits, StartupTimingPlateauIsAtLeastOne) {
  int32_t ti = 0, tp = 0, te = 0, flow = 0;
  EXPECT_TRUE(StartupTiming(120, -20, 0, 500, ti, tp, te, flow));
  EXPECT_EQ(tp, 1);
  EXPECT_EQ(flow, FlowFromVolumeAndTime(166, 500));
}

TEST(VentUnits, StartupTimingRefusesARateOfZero) {
  for (int32_t rate : {0, -10}) {
    // Starting from 1 shows that a refusal overwrites all four outputs instead of leaving old
    // numbers in them.
    int32_t ti = 1, tp = 1, te = 1, flow = 1;
    EXPECT_FALSE(StartupTiming(rate, -20, 10, 500, ti, tp, te, flow));
    EXPECT_EQ(ti, -32768);
    EXPECT_EQ(tp, -32768);
    EXPECT_EQ(te, -32768);
    EXPECT_EQ(flow, -32768);
  }
}

// INT_MAX stands for a curve without any positive sample, and a null pointer gets the same answer.
TEST(VentUnits, CurveMaximumCountsOnlyPositiveSamples) {
  std::vector<int16_t> ring(CurveRingSize, 0);
  EXPECT_EQ(CurveMaximum(ring.data()), INT_MAX);
  ring[7] = -500;
  EXPECT_EQ(CurveMaximum(ring.data()), INT_MAX);
  // The larger sample lies far behind the smaller one, so the search cannot stop at the first
  // positive value.
  ring[4095] = 12;
  ring[0] = 3;
  EXPECT_EQ(CurveMaximum(ring.data()), 12);
  ring[100] = 32767;
  EXPECT_EQ(CurveMaximum(ring.data()), 32767);
  EXPECT_EQ(CurveMaximum(nullptr), INT_MAX);
}

}  // namespace
