/*
 * Runs tables of edge cases through the integer and floating-point rounding helpers. The rules for
 * ties differ: MulDiv rounds halves away from zero and answers -1 on failure, while Round and
 * DivRound go to the even neighbour and clamp results that do not fit 32 bits. TickDiff gives the
 * signed distance between two wrapping tick counts.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

struct MulDivCase { int32_t a, b, c, expected; };

// 65536 * 65536 is 2^32, too large for 32 bits although the quotient fits, so the product has to
// be formed in a wider type.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndFlagsFailures) {
  const MulDivCase cases[] = {
      {10, 3, 4, 8},      // 7.5 -> 8
      {-10, 3, 4, -8},    // -7.5 -> -8
      {10, -3, 4, -8},
      {-10, -3, -4, -8},
      {5, 1, 2, 3},       // 2.5 -> 3
      {7, 1, 3, 2},       // 2.33 -> 2
      {1, 1, 0, -1},      // divide by zero
      {0, 5, 0, -1},
      {2147483647, 2, 1, -1},  // overflow
      {2147483647, 2, 2, 2147483647},
      {-2147483647 - 1, 1, 1, -2147483647 - 1},
      {-2147483647 - 1, -1, 1, -1},  // 2^31 does not fit
      {65536, 65536, 65536, 65536},  // 64-bit intermediate
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// 1.5 and 2.5 both give 2. Values out of range clamp to the nearest limit, and NaN gives 0.
TEST(Round, HalvesGoToEvenNeighbour) {
  const std::pair<double, int32_t> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {1e12, 2147483647}, {-1e12, -2147483647 - 1},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& [x, expected] : cases) EXPECT_EQ(Round(x), expected) << x;
}

TEST(Trunc, GoesTowardZero) {
  EXPECT_EQ(Trunc(2.9), 2);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(1e20), 2147483647);
}

struct DivRoundCase { int64_t a, b; int32_t expected; };

// With a divisor of zero the sign of the dividend picks the result: 2147483647, -2147483647 or,
// for 0/0, plain 0.
TEST(DivRound, TiesToEvenAndSaturatesOnZeroDivisor) {
  const DivRoundCase cases[] = {
      {600000, 120, 5000}, {5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4},
      {5, -2, -2}, {1, 3, 0}, {2, 3, 1}, {-2, 3, -1},
      {10, 0, 2147483647}, {-10, 0, -2147483647}, {0, 0, 0},
      {int64_t{1} << 40, 1, 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(DivRound(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

TEST(TickDiff, SurvivesTheWrap) {
  // 0xFFFFFFFB lies 5 ticks before the wrap and 5 lies 5 after it, so the distance is 10.
  EXPECT_EQ(TickDiff(5u, 0xFFFFFFFBu), 10);
  EXPECT_EQ(TickDiff(0xFFFFFFFBu, 5u), -10);
  EXPECT_EQ(TickDiff(100u, 40u), 60);
}
