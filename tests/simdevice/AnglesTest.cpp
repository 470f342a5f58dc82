/*
 * Checks integer trigonometry in which a whole turn is 2040 units and sines are scaled by 1024,
 * together with the polar and point helpers. The sine table is global state: ISin and ICos throw
 * std::logic_error while it does not exist, so the fixture creates it before a test and frees it
 * afterwards. The lifecycle test stands outside the fixture because it has to start without a
 * table.
 */
#include "simdevice/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace simdevice {
namespace {

class AnglesTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateSinTab(); }
  void TearDown() override { FreeSinTab(); }
};

TEST(AnglesLifecycle, TableExistsOnlyBetweenCreateAndFree) {
  EXPECT_FALSE(SinTabCreated());
  EXPECT_THROW(ISin(0), std::logic_error);
  CreateSinTab();
  EXPECT_EQ(ISin(510), 1024);
  FreeSinTab();
  EXPECT_THROW(ICos(0), std::logic_error);
}

TEST_F(AnglesTest, TableMatchesRoundedQuarterWave) {
  EXPECT_EQ(SinTab(0), 0);
  // 170 units are 30 degrees, so half of 1024; 255 units are 45 degrees, 724.08 rounded.
  EXPECT_EQ(SinTab(170), 512);
  EXPECT_EQ(SinTab(255), 724);
  EXPECT_EQ(SinTab(510), 1024);
  for (int i = 1; i <= 510; ++i) EXPECT_GE(SinTab(i), SinTab(i - 1)) << i;
}

struct SinCase {
  int32_t a, sin, cos;
};

TEST_F(AnglesTest, SineAndCosineOfEveryQuadrant) {
  const SinCase cases[] = {
      {0, 0, 1024},       {510, 1024, 0},     {1020, 0, -1024},   {1530, -1024, 0},
      {2040, 0, 1024},    {765, 724, -724},   {255, 724, 724},    {-255, -724, 724},
      {-510, -1024, 0},   {2040 * 3 + 170, 512, SinTab(340)},     {-2040 * 5 - 170, -512, SinTab(340)},
  };
  for (const SinCase& c : cases) {
    EXPECT_EQ(ISin(c.a), c.sin) << c.a;
    EXPECT_EQ(ICos(c.a), c.cos) << c.a;
  }
}

TEST_F(AnglesTest, ExtremeAnglesReduceLikeTheirResidue) {
  for (int32_t a : {2147483647, -2147483647 - 1, 2147483000, -2147483000}) {
    // A C++ remainder keeps the dividend's sign, so a turn is added and the remainder taken again:
    // -2147483648 gives -128, then 1912.
    const int32_t residue = static_cast<int32_t>(((int64_t{a} % 2040) + 2040) % 2040);
    EXPECT_EQ(ISin(a), ISin(residue)) << a;
    EXPECT_EQ(ICos(a), ICos(residue)) << a;
  }
}

TEST_F(AnglesTest, SineFollowsTheSymmetriesOverWholeTurns) {
  for (int32_t a = -4080; a <= 4080; ++a) {
    ASSERT_EQ(ISin(a), -ISin(-a)) << a;
    ASSERT_EQ(ISin(a), ISin(1020 - a)) << a;
    ASSERT_EQ(ISin(a), ISin(a + 2040)) << a;
    // Rounding to the nearest integer is off by half a unit at most; 1e-9 absorbs floating-point
    // error in the reference.
    ASSERT_NEAR(ISin(a), 1024.0 * std::sin(a * M_PI / 1020.0), 0.5 + 1e-9) << a;
  }
}

TEST_F(AnglesTest, IDivRoundHalvesToEvenAndGuardsZero) {
  struct {
    int32_t a, b, q;
  } cases[] = {{5, 2, 2},    {7, 2, 4},   {-5, 2, -2},  {-7, 2, -4}, {1, 0, 2147483647},
               {-1, 0, -2147483647},      {0, 0, 0},    {10, 3, 3},  {11, 3, 4},
               {-2147483647 - 1, -1, 2147483647}};
  // A zero divisor gives 2147483647 with the dividend's sign, or 0 for 0/0. -2147483648 / -1 does
  // not fit in 32 bits and is held at 2147483647.
  for (const auto& c : cases) EXPECT_EQ(IDivRound(c.a, c.b), c.q) << c.a << "/" << c.b;
}

TEST_F(AnglesTest, PolarToPoint) {
  TPoint p;
  PolarToPoint(255, 100, p);
  EXPECT_EQ(p, (TPoint{71, 71}));
  PolarToPoint(1530, 50, p);
  EXPECT_EQ(p, (TPoint{0, -50}));
  PolarToPoint(1020, 7, p);
  EXPECT_EQ(p, (TPoint{-7, 0}));
}

struct PolarCase {
  int32_t x, y, a, r;
};

TEST_F(AnglesTest, PointToPolarQuadrantsAndAxes) {
  const PolarCase cases[] = {
      {3, 4, 301, 5},       {0, 0, 1530, 0},     {1000, -1, 2040, 1000}, {-1, 0, 1020, 1},
      {0, 5, 510, 5},       {0, -5, 1530, 5},    {5, 0, 0, 5},           {-3, 4, 1020 - 301, 5},
      {-3, -4, 1020 + 301, 5}, {3, -4, 2040 - 301, 5}, {10, 10, 255, 14},
  };
  // (3,4) lies at 53.13 degrees, 301 units, and the other quadrants mirror it. The origin gets
  // 1530 with length 0. (1000,-1) rounds up to 2040 rather than 0, so a result can be a full turn.
  for (const PolarCase& c : cases) {
    int32_t a = -1, r = -1;
    PointToPolar(c.x, c.y, a, r);
    EXPECT_EQ(a, c.a) << c.x << "," << c.y;
    EXPECT_EQ(r, c.r) << c.x << "," << c.y;
    EXPECT_EQ(AngleOf(c.x, c.y), c.a);
    EXPECT_EQ(AngleOfPoint(TPoint{c.x, c.y}), c.a);
  }
}

TEST_F(AnglesTest, PointToPolarLengthDoesNotOverflowFarOut) {
  int32_t a = 0, r = 0;
  // The squares add up to 10^10, beyond 32 bits, although the length itself fits.
  PointToPolar(TPoint{60000, 80000}, a, r);
  EXPECT_EQ(r, 100000);
  EXPECT_EQ(a, 301);
  PointToPolar(-2147483647 - 1, 0, a, r);
  EXPECT_EQ(r, 2147483647);  // saturated
  EXPECT_EQ(a, 1020);
}

TEST_F(AnglesTest, RotatePointsTurnsEachPointAboutTheOrigin) {
  std::vector<TPoint> pts{{100, 0}, {0, 100}, {3, 4}};
  RotatePoints(510, pts);
  EXPECT_EQ(pts[0], (TPoint{0, 100}));
  EXPECT_EQ(pts[1], (TPoint{-100, 0}));
  // (3,4): angle 301 + 510 = 811, length 5.
  TPoint expect;
  PolarToPoint(811, 5, expect);
  EXPECT_EQ(pts[2], expect);
  TPoint p{100, 0};
  RotatePoint(2147483647, p);  // huge angle reduces instead of overflowing
  TPoint q{100, 0};
  RotatePoint(static_cast<int32_t>(2147483647 % 2040), q);
  EXPECT_EQ(p, q);
}

TEST_F(AnglesTest, TranslateFlipAndBack) {
  TPoint p{10, 5};
  // x is added to its offset and y subtracted from its own: 40 + 10 = 50, 42 - 5 = 37.
  TranslateFlip(40, 42, p);
  EXPECT_EQ(p, (TPoint{50, 37}));
  UnTranslateFlip(40, 42, p);
  EXPECT_EQ(p, (TPoint{10, 5}));
  std::vector<TPoint> pts{{0, 0}, {-5, 10}};
  TranslateFlipPoints(100, 50, pts);
  EXPECT_EQ(pts[0], (TPoint{100, 50}));
  EXPECT_EQ(pts[1], (TPoint{95, 40}));
}

TEST_F(AnglesTest, IHypot) {
  struct {
    int16_t a, b;
    int32_t h;
  } cases[] = {{3, 4, 5}, {46, 44, 64}, {-181, 0, 181}, {0, 0, 0}, {300, 400, 500},
               {-32768, -32768, 46341}};
  // The last case has squares adding up to 2^31, one more than a signed 32-bit integer holds; the
  // root 46340.95 rounds to 46341.
  for (const auto& c : cases) EXPECT_EQ(IHypot(c.a, c.b), c.h) << c.a << "," << c.b;
}

}  // namespace
}  // namespace simdevice
