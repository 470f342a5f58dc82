/*
 * Checks the index arithmetic of the 4096-slot trend ring, the search for its maximum and the
 * clamping of values to 16-bit points, without a model or a recorder.
 */
#include "ventdata/TrendRing.h"

#include <gtest/gtest.h>

namespace ventdata {
namespace {

TEST(TrendRing, AddWrapsBothWays) {
  struct Case { uint16_t index; int32_t offset; uint16_t expected; };
  // Results wrap at 4096 in both directions: 4000 + 200 = 4200 gives 104, and 100 - 4074 = -3974
  // gives 122.
  const Case cases[] = {
      {0, 0, 0},       {4095, 1, 0},    {4000, 200, 104}, {10, -10, 0},  {10, -11, 4095},
      {0, -4075, 21},  {0, -4095, 1},   {4095, -4095, 0}, {5, 4095, 4},  {100, -4074, 122},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrendRingAdd(c.index, c.offset), c.expected) << c.index << " + " << c.offset;
}

TEST(TrendRing, DiffCountsPointsBehind) {
  EXPECT_EQ(TrendRingDiff(10, 3), 7);
  // The newer index has already wrapped here: 3 - 10 = -7, and adding 4096 gives 4089.
  EXPECT_EQ(TrendRingDiff(3, 10), 4089);
  EXPECT_EQ(TrendRingDiff(0, 4095), 1);
  EXPECT_EQ(TrendRingDiff(7, 7), 0);
}

TEST(TrendRing, MaxIgnoresNoDataAndNonPositivePoints) {
  TTrendBuffer ring;
  ring.fill(kNoTrendPoint);
  EXPECT_EQ(TrendBufferMax(&ring), kNoTrendMax);
  ring[100] = 0;
  ring[200] = -5;
  EXPECT_EQ(TrendBufferMax(&ring), kNoTrendMax) << "all points 0 or below count as no data";
  ring[4095] = 1;
  ring[3] = 250;
  EXPECT_EQ(TrendBufferMax(&ring), 250);
  EXPECT_EQ(TrendBufferMax(static_cast<const TTrendBuffer*>(nullptr)), kNoTrendMax);
}

TEST(TrendRing, PointsSaturateAndNeverBecomeTheNoDataMarker) {
  // The last case is 32768, whose low 16 bits alone would read as the marker -32768, so it must be
  // clamped to 32767. The smallest 32-bit number is written as a subtraction because its positive
  // part does not fit the type.
  const std::pair<int32_t, int16_t> cases[] = {
      {0, 0},           {32767, 32767},   {32768, 32767},   {100000, 32767},  {-32767, -32767},
      {-32768, -32768}, {-32769, -32768}, {-2147483647 - 1, -32768},          {65536 - 32768, 32767},
  };
  for (auto [in, out] : cases) EXPECT_EQ(TrendPoint(in), out) << in;
}

}  // namespace
}  // namespace ventdata
