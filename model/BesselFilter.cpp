/*
 * Smooths a signal through a weighted average and two recursive stages, in an integer and a float
 * variant. Add gathers amounts into Sum; Output filters that total as one sample, shifts the
 * histories and clears Sum.
 */
#include "model/FloatBesselFilter.h"
#include "model/IntBesselFilter.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace model {

namespace {
// Stage coefficients shared by both filters.
constexpr double kA0 = 0.25, kA1 = 0.5, kA2 = 0.25;
constexpr double kB0 = 0.003998, kB1 = 0.007996, kB2 = 0.003998, kB3 = 1.749, kB4 = 0.765;
constexpr double kC0 = 0.005417, kC1 = 0.01083, kC2 = 0.005417, kC3 = 1.802, kC4 = 0.824;
}  // namespace

// Filling the histories with v lets output continue near v instead of climbing from zero.
void TIntBesselFilter::Reset(int32_t v) {
  X1 = X2 = S0 = S1 = S2 = Y0 = Y1 = Y2 = T1 = T2 = Z0 = Z1 = Z2 = v;
  Sum = 0;
}

void TIntBesselFilter::Add(int32_t v) {
  // Added in 64 bits, so the sum cannot wrap before it is capped.
  Sum = platform::Saturate32(std::min<int64_t>(kMaxSum, static_cast<int64_t>(Sum) + v));
}

int32_t TIntBesselFilter::Output() {
  const int32_t x = Sum;
  const int32_t s = platform::Round(kA0 * x + kA1 * X1 + kA2 * X2);
  X2 = X1;
  X1 = x;
  // From all zeros, Sum = 100 gives s = 25 and y = round(0.09995) = 0.
  const int32_t y = platform::Round(kB0 * s + kB1 * S1 + kB2 * S2 + kB3 * Y1 - kB4 * Y2);
  S2 = S1;
  S1 = s;
  S0 = s;
  Y2 = Y1;
  Y1 = y;
  Y0 = y;
  int32_t z = platform::Round(kC0 * y + kC1 * T1 + kC2 * T2 + kC3 * Z1 - kC4 * Z2);
  T2 = T1;
  T1 = y;
  // Clamped before storing, so undershoot is not fed back through Z1.
  z = std::max(0, z);
  Z2 = Z1;
  Z1 = z;
  Z0 = z;
  Sum = 0;
  return z;
}

void TFloatBesselFilter::Reset(float v) {
  X1 = X2 = S0 = S1 = S2 = Y0 = Y1 = Y2 = T1 = T2 = Z0 = Z1 = Z2 = v;
  Sum = 0;
}

void TFloatBesselFilter::Add(float v) { Sum = static_cast<float>(static_cast<double>(Sum) + v); }

float TFloatBesselFilter::Output() {
  const float x = Sum;
  const float s = static_cast<float>(kA0 * x + kA1 * X1 + kA2 * X2);
  X2 = X1;
  X1 = x;
  // Unlike s, y and z are rounded to whole numbers here.
  const float y =
      static_cast<float>(platform::Round(kB0 * s + kB1 * S1 + kB2 * S2 + kB3 * Y1 - kB4 * Y2));
  S2 = S1;
  S1 = s;
  S0 = s;
  Y2 = Y1;
  Y1 = y;
  Y0 = y;
  float z =
      static_cast<float>(platform::Round(kC0 * y + kC1 * T1 + kC2 * T2 + kC3 * Z1 - kC4 * Z2));
  T2 = T1;
  T1 = y;
  z = std::max(0.0f, z);
  Z2 = Z1;
  Z1 = z;
  Z0 = z;
  Sum = 0;
  return z;
}

}  // namespace model
