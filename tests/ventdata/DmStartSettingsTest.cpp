// Start settings as plain arithmetic: interpolation over the body weight, the timing of the
// start breath and the derived alarm limits.

#include <gtest/gtest.h>

#include <limits>

#include "ventdata/StartSettings.h"

namespace ventdata {
namespace {

// The start page's defaults: rows adult, paediatric, neonate with their ranges, and the
// support points of 0.5, 15, 65 and 100 kg.
TStartInputs DefaultInputs() {
  TStartInputs in;
  in.rows[pcAdult] = {500, 120, 50, {100, 2000}, {5, 1000}, {3, 150}};
  in.rows[pcPaediatric] = {50, 290, 30, {20, 300}, {5, 1000}, {3, 150}};
  in.rows[pcNeonate] = {9, 320, 8, {3, 100}, {5, 1500}, {3, 150}};
  in.vt = {3, 110, 450, 700};
  in.rate = {350, 260, 130, 100};
  in.trigger = {3, 15, 50, 75};
  in.lowBase = 5;
  in.ieCode = -20;
  return in;
}

struct WeightCase {
  int32_t weight;
  int32_t category;
  int32_t vt, rate, trigger, ti, te, flow;
};

TEST(StartSettingsByWeight, DefaultSupportPointsGiveTheTable) {
  // Category is the one the weight is entered for; none of these reaches a range end.
  const WeightCase cases[] = {
      {750, pcAdult, 520, 122, 57, 170, 328, 22},  // 521 mL / 1.64 s become 520 / 1.70
      {650, pcAdult, 450, 130, 50, 154, 308, 20},
      {1000, pcAdult, 700, 100, 75, 200, 400, 24},
      {150, pcPaediatric, 110, 260, 15, 77, 154, 10},
      {149, pcPaediatric, 109, 261, 14, 77, 153, 10},  // continuous at 15 kg
      {30, pcNeonate, 21, 335, 5, 60, 119, 3},
      {5, pcNeonate, 3, 350, 3, 57, 114, 1},
  };
  for (const WeightCase& c : cases) {
    TStartInputs in = DefaultInputs();
    in.weight = c.weight;
    in.category = c.category;
    const TStartResult r = ComputeStartSettings(in);
    SCOPED_TRACE(c.weight);
    EXPECT_EQ(r.vt, c.vt);
    EXPECT_EQ(r.rate, c.rate);
    EXPECT_EQ(r.trigger, c.trigger);
    EXPECT_EQ(r.timing, (TStartTiming{c.ti, c.te, c.flow}));
  }
}

TEST(StartSettingsByWeight, InterpolationTruncatesTowardZero) {
  const TWeightSupport rate{350, 260, 130, 100};
  // 14.9 kg: 350 - 89.37 -> 261 (not 260); 70.0 kg: 130 - 4.29 -> 126 (not 125).
  EXPECT_EQ(InterpolateByWeight(149, 5, rate), 261);
  EXPECT_EQ(InterpolateByWeight(700, 5, rate), 126);
  // The 3-kg point as lowest point moves the base of the low line to 30.
  const TWeightSupport vt3{20, 110, 450, 700};
  EXPECT_EQ(InterpolateByWeight(30, 30, vt3), 20);
  EXPECT_EQ(InterpolateByWeight(90, 30, vt3), 20 + (60 * 90) / 120);
}

TEST(StartSettingsByWeight, ExtrapolationBeyondTheOuterPoints) {
  TStartInputs in = DefaultInputs();
  // 200.0 kg continues the 65..100 kg line; Ti leaves the live range, which the transfer keeps.
  in.weight = 2000;
  TStartResult r = ComputeStartSettings(in);
  EXPECT_EQ(r.vt, 1414);
  EXPECT_EQ(r.rate, 15);
  EXPECT_EQ(r.timing.ti, 1333);
}

TEST(StartSettingsByWeight, ZeroWeightStaysInTheCategoryRanges) {
  // The low line gives VT 0 and flow 0 at 0.0 kg: the category's lowest VT is used instead.
  TStartInputs in = DefaultInputs();
  in.weight = 0;
  in.category = pcNeonate;
  TStartResult r = ComputeStartSettings(in);
  EXPECT_EQ(r.vt, 3);
  EXPECT_EQ(r.rate, 353);
  EXPECT_EQ(r.trigger, 3);
  EXPECT_GT(r.timing.flow, 0);
  in.category = pcAdult;
  r = ComputeStartSettings(in);
  EXPECT_EQ(r.vt, 100);
}

TEST(StartSettingsByWeight, RateNeverBelowTheLowestAllowed) {
  // A steep rate line would reach 0 and below (no period): the rate stops at 5.
  TStartInputs in = DefaultInputs();
  in.rate = {350, 260, 1000, 5};
  in.weight = 2000;
  const TStartResult r = ComputeStartSettings(in);
  EXPECT_EQ(r.rate, 5);
  EXPECT_GT(r.timing.ti, 0);
  EXPECT_GT(r.timing.te, 0);
}

TEST(StartSettingsByCategory, EachRowGivesItsTiming) {
  struct Case {
    int32_t category;
    int32_t vt, rate, trigger, ti, te, flow;
  } cases[] = {
      {pcAdult, 500, 120, 50, 167, 333, 20},
      {pcPaediatric, 50, 290, 30, 69, 138, 5},
      {pcNeonate, 9, 320, 8, 62, 125, 1},
      {7, 500, 120, 50, 167, 333, 20},  // not a category: adult
  };
  for (const Case& c : cases) {
    TStartInputs in = DefaultInputs();
    in.byCategory = true;
    in.category = c.category;
    in.weight = 2000;  // ignored
    const TStartResult r = ComputeStartSettings(in);
    SCOPED_TRACE(c.category);
    EXPECT_EQ(r.vt, c.vt);
    EXPECT_EQ(r.rate, c.rate);
    EXPECT_EQ(r.trigger, c.trigger);
    EXPECT_EQ(r.timing, (TStartTiming{c.ti, c.te, c.flow}));
  }
  const TStartResult r = ComputeStartSettings(DefaultInputs());
  EXPECT_EQ(r.rowTiming[pcAdult], (TStartTiming{167, 333, 20}));
  EXPECT_EQ(r.rowTiming[pcPaediatric], (TStartTiming{69, 138, 5}));
  EXPECT_EQ(r.rowTiming[pcNeonate], (TStartTiming{62, 125, 1}));
}

TEST(StartSettingsByCategory, IERatioChangesTheTiming) {
  TStartInputs in = DefaultInputs();
  in.byCategory = true;
  in.ieCode = 10;  // 1:1: 5 s period split in halves
  EXPECT_EQ(ComputeStartSettings(in).timing.ti, 250);
  EXPECT_EQ(ComputeStartSettings(in).timing.te, 250);
}

TEST(StartAlarmLimits, DefaultsAndHalfEvenRounding) {
  const TStartAlarmRanges adult{{110, 4010}, {1, 4100}, {0, 4100}};
  EXPECT_EQ(StartAlarmLimits(520, 122, 50, 50, -20, false, adult),
            (TStartAlarmLimits{780, 952, 508}));
  const TStartAlarmRanges wide{{0, 4010}, {1, 4100}, {0, 4100}};
  // 3 x 1.5 = 4.5 -> 4, 5 x 1.5 = 7.5 -> 8; MV 400 x 125 / 100 = 500, x 1.25 = 625, x 0.5 = 250.
  EXPECT_EQ(StartAlarmLimits(3, 1000, 50, 0, 0, false, wide).vtHi, 4);
  EXPECT_EQ(StartAlarmLimits(5, 1000, 50, 0, 0, false, wide).vtHi, 8);
  EXPECT_EQ(StartAlarmLimits(400, 125, 0, 25, -50, false, wide),
            (TStartAlarmLimits{400, 625, 250}));
}

TEST(StartAlarmLimits, NoZeroMVLowOutsideNIVAndRangesKept) {
  const TStartAlarmRanges neo{{4, 210}, {1, 4100}, {0, 4100}};
  // MV 0.15 x 0.01: low rounds to 0, which would switch the alarm off.
  EXPECT_EQ(StartAlarmLimits(3, 5, 50, 50, -99, false, neo), (TStartAlarmLimits{4, 2, 1}));
  EXPECT_EQ(StartAlarmLimits(3, 5, 50, 50, -99, true, neo), (TStartAlarmLimits{4, 1, 0}));
  // 2000 mL at 100/min: the MV limits stop at 4100, high above low.
  const TStartAlarmRanges adult{{110, 4010}, {1, 4100}, {0, 4100}};
  EXPECT_EQ(StartAlarmLimits(2000, 1000, 99, 99, -20, false, adult),
            (TStartAlarmLimits{3980, 4100, 4099}));
  EXPECT_EQ(StartAlarmLimits(0, 0, 50, 50, -20, false, adult), (TStartAlarmLimits{110, 2, 1}));
}

TEST(StartAlarmLimits, AHighRangeAtTheLowestIntegerKeepsTheLowLimitBelowItSaturated) {
  // A description may give MV-high the range [-2^31, -2^31]: the low limit one below saturates.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const TStartAlarmRanges ranges{{0, 4010}, {kMin, kMin}, {0, 4100}};
  EXPECT_EQ(StartAlarmLimits(500, 120, 50, 50, -20, false, ranges),
            (TStartAlarmLimits{750, kMin, kMin}));
}

TEST(CategoryRanges, PerCategoryAndNoneOutside) {
  ASSERT_NE(CategoryRanges(pcNeonate), nullptr);
  EXPECT_EQ(CategoryRanges(pcNeonate)->vt, (TRange{3, 100}));
  EXPECT_EQ(CategoryRanges(pcAdult)->inspFlow, (TRange{6, 120}));
  EXPECT_EQ(CategoryRanges(pcPaediatric)->vtHi, (TRange{21, 610}));
  EXPECT_EQ(CategoryRanges(3), nullptr);
  EXPECT_EQ(CategoryRanges(-1), nullptr);
}

}  // namespace
}  // namespace ventdata
