/*
 * Checks the two halves of stepping a value: how far a rule says it should move, and how much of a
 * move the bounds let through. StepByRule picks a grid or table by rule and returns a change, not
 * a new value. StepGrid and StepTable are also called directly, with sizes and tables of the
 * test's own. ApplyStep takes value and count by reference and updates both.
 */
#include "values/StepRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace values {
namespace {

struct ApplyCase {
  int32_t value, lo, hi, count;
  bool moved;
  int32_t newValue, newCount;
};

TEST(ApplyStep, CutsAtTheBoundsAndRefusesAtThem) {
  const ApplyCase cases[] = {
      {98, 0, 100, 5, true, 100, 2},    // cut short at the top
      {100, 0, 100, 5, false, 100, 5},  // cannot move: unchanged
      {3, 0, 100, -5, true, 0, -3},
      {0, 0, 100, -1, false, 0, -1},
      {50, 0, 100, 0, true, 50, 0},
      {50, 0, 100, 7, true, 57, 7},
      // 64-bit room: no overflow across the whole 32-bit range
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, true, -1, INT_MAX},
      {INT_MAX, INT_MIN, INT_MAX, INT_MIN, true, -1, INT_MIN},
      {-2, INT_MIN, 2, INT_MIN, true, INT_MIN, INT_MIN + 2},
  };
  for (const ApplyCase& c : cases) {
    // Both are read and written: v becomes the new value and n the distance really moved, so 98 by
    // 5 up to 100 leaves n at 2.
    int32_t v = c.value, n = c.count;
    EXPECT_EQ(ApplyStep(v, c.lo, c.hi, n), c.moved) << c.value << " by " << c.count;
    EXPECT_EQ(v, c.newValue) << c.value << " by " << c.count;
    EXPECT_EQ(n, c.newCount) << c.value << " by " << c.count;
  }
}

TEST(ApplyStep, SecondCallAtTheBoundReturnsFalse) {
  int32_t v = 98, n = 5;
  ASSERT_TRUE(ApplyStep(v, 0, 100, n));
  // The first call cut n to 2, so it is set again to ask for the full step.
  n = 5;
  EXPECT_FALSE(ApplyStep(v, 0, 100, n));
}

// The change is what has to be added: 12 on a grid of 5 with count 3 gives 3, which lands on 15
// rather than 25.
struct RuleCase {
  TIntValueDelta rule;
  int32_t value, count, change;
};

TEST(StepRules, GridsTablesAndTheIToERule) {
  const RuleCase cases[] = {
      // grids: off-grid values go to the adjacent grid point whatever the count
      {vd5, 12, 3, 3}, {vd5, -12, 1, 2}, {vd5, 15, -2, -10}, {vd5, 12, -4, -2},
      {vd5, -12, -1, -3}, {vd10, 50, 1, 10}, {vd2, 3, 1, 1}, {vd100, 0, -2, -200},
      {vdCustom, 7, 3, 3}, {vd5, 0, 0, 0},
      // threshold tables: stop on the threshold, the segment above steps up
      {vdVolAssist, 90, 2, 10}, {vdVolAssist, 100, 1, 20}, {vdVolAssist, 1000, -1, -20},
      {vdVolAssist, 1020, 1, 80}, {vdVolAssist, 1000, 1, 100}, {vdVolAssist, 100, -1, -10},
      {vdMinutevolume, 120, -5, -20}, {vdMinutevolume, 100, -1, -1},
      {vdMinutevolume, 100, 1, 10}, {vdMinutevolume, 95, 10, 5}, {vdMinutevolume, 105, 1, 5},
      {vdMinutevolume, 105, -1, -5},
      {vdTime, 100, 1, 10}, {vdTime, 100, -1, -5}, {vdTime, 97, 1, 3},
      {vdAPRVTime, 1000, 1, 100}, {vdAPRVTime, 1000, -1, -10},
      {vdFreq, 90, 3, 10}, {vdTriggerFlow, 50, 1, 5}, {vdTriggerFlow, 50, -1, -1},
      {vdWeightA, 1000, 1, 10}, {vdWeightA, 1000, -1, -5},
      // I:E: ..., -20, -15, 0, 15, 20, ...
      {vdIToE, 15, -1, -15}, {vdIToE, 0, -1, -15}, {vdIToE, -15, 1, 15},
      {vdIToE, 0, 1, 15}, {vdIToE, 12, -1, -12}, {vdIToE, 17, -1, -2},
      {vdIToE, 20, -1, -5}, {vdIToE, -20, 1, 5}, {vdIToE, 15, 1, 5},
      // out-of-table rule
      {static_cast<TIntValueDelta>(15), 10, -3, 1},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(StepByRule(c.rule, c.value, c.count), c.change)
        << IntValueDeltaName(c.rule) << " at " << c.value << " by " << c.count;
}

TEST(StepRules, LargeCountsSaturateInsteadOfWrapping) {
  EXPECT_EQ(StepGrid(0, INT_MAX, 100), INT_MAX);
  EXPECT_EQ(StepGrid(0, INT_MIN, 100), INT_MIN);
  // 2147483648 mod 10 is 8, so 8 up from INT_MIN is the nearest multiple of 10.
  EXPECT_EQ(StepGrid(INT_MIN, 1, 10), 8);  // |INT_MIN| mod 10 in 64 bits
  const int32_t t[] = {100}, s[] = {1, 10};
  EXPECT_EQ(StepTable(200, INT_MAX, t, s), INT_MAX);  // 10 x count in 64 bits, saturated
  EXPECT_EQ(StepTable(-50, INT_MAX, t, s), 150);      // stops on the threshold
}

TEST(StepRules, OwnTablesThroughStepTable) {
  // There is one more step than thresholds: 10 below 300, 50 between 300 and 1000, 100 above. From
  // 280 three steps would reach 310 but stop at 300, a change of 20. On a threshold the direction
  // picks the segment, so 300 goes up by 50 and down by 10.
  const int32_t t[] = {300, 1000}, s[] = {10, 50, 100};
  EXPECT_EQ(StepTable(280, 3, t, s), 20);
  EXPECT_EQ(StepTable(300, 1, t, s), 50);
  EXPECT_EQ(StepTable(300, -1, t, s), -10);
  EXPECT_EQ(StepTable(1000, -1, t, s), -50);
}

}  // namespace
}  // namespace values
