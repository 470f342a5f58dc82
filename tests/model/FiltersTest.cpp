// The once-per-second low-pass filters of the minute volumes and rates.
#include <gtest/gtest.h>

#include "model/FloatBesselFilter.h"
#include "model/IntBesselFilter.h"

using namespace model;

namespace {

TEST(IntBesselFilter, SettlesAtItsRestGainForAConstantInput) {
  TIntBesselFilter f;
  f.Reset(0);
  int32_t out = 0;
  for (int i = 0; i < 400; ++i) {
    f.Add(500000);
    out = f.Output();
  }
  // Gain at rest: 0.015992 / 0.016 * 0.021664 / 0.022, about 0.984.
  EXPECT_NEAR(out, 500000 * 0.98423, 150);
}

TEST(IntBesselFilter, AResetToTheCapHoldsTheOutputHighForTheFirstSecond) {
  TIntBesselFilter f;
  f.Reset(TIntBesselFilter::kMaxSum);
  f.Add(1000);
  // A rate of 36000000 / (8 * output) rounds to 0 for any output above 9000000.
  EXPECT_GT(f.Output(), 9000000);
}

TEST(IntBesselFilter, TheSumStopsAtTheCapAndOutputClearsIt) {
  TIntBesselFilter f;
  f.Reset(0);
  for (int i = 0; i < 100; ++i) f.Add(2000000000);
  EXPECT_EQ(f.Sum, TIntBesselFilter::kMaxSum);
  f.Output();
  EXPECT_EQ(f.Sum, 0);
}

TEST(IntBesselFilter, OutputIsNeverNegative) {
  TIntBesselFilter f;
  f.Reset(1000000);
  for (int i = 0; i < 50; ++i) {
    f.Add(0);
    EXPECT_GE(f.Output(), 0);
  }
}

TEST(FloatBesselFilter, SettlesAtItsRestGainAndRoundsToWholeNumbers) {
  TFloatBesselFilter f;
  f.Reset(0);
  float out = 0;
  for (int i = 0; i < 400; ++i) {
    for (int k = 0; k < 125; ++k) f.Add(10.5f);
    out = f.Output();
    EXPECT_EQ(out, static_cast<float>(static_cast<int64_t>(out)));
  }
  // The rounded stages leave a dead band around the rest value (about 31 and 23 units).
  EXPECT_NEAR(out, 1312.5 * 0.98423, 60);
}

TEST(FloatBesselFilter, FirstOutputsFollowTheStageEquations) {
  TFloatBesselFilter f;
  f.Reset(0);
  f.Add(1000);
  // S = 250; Y = Round(0.003998 * 250) = 1; Z = Round(0.005417 * 1) = 0.
  EXPECT_EQ(f.Output(), 0.0f);
  EXPECT_EQ(f.S1, 250.0f);
  EXPECT_EQ(f.Y1, 1.0f);
  EXPECT_EQ(f.X1, 1000.0f);
  EXPECT_EQ(f.Sum, 0.0f);
}

}  // namespace
