#include "platform/core/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();

int32_t SaturateDouble(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(kMax32)) return static_cast<int32_t>(kMax32);
  if (x <= static_cast<double>(kMin32)) return static_cast<int32_t>(kMin32);
  return static_cast<int32_t>(x);
}
}  // namespace

int32_t Saturate32(int64_t v) {
  if (v > kMax32) return static_cast<int32_t>(kMax32);
  if (v < kMin32) return static_cast<int32_t>(kMin32);
  return static_cast<int32_t>(v);
}

int16_t Saturate16(int64_t v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int16_t>(v);
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t num = static_cast<int64_t>(a) * b;  // fits: |a*b| <= 2^62
  const int64_t den = c;
  // Round half away from zero on magnitudes.
  const bool negative = (num < 0) != (den < 0);
  const uint64_t n = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  const uint64_t d = den < 0 ? 0 - static_cast<uint64_t>(den) : static_cast<uint64_t>(den);
  uint64_t q = n / d;
  const uint64_t r = n % d;
  if (r * 2 >= d) ++q;
  if (negative) {
    if (q > static_cast<uint64_t>(kMax32) + 1) return -1;
    return static_cast<int32_t>(-static_cast<int64_t>(q));
  }
  if (q > static_cast<uint64_t>(kMax32)) return -1;
  return static_cast<int32_t>(q);
}

int32_t Round(double x) {
  if (std::isnan(x)) return 0;
  // nearbyint honours the default rounding mode, which is round-half-even.
  return SaturateDouble(std::nearbyint(x));
}

int32_t Trunc(double x) { return SaturateDouble(std::trunc(x)); }

int32_t DivRound(int64_t a, int64_t b) {
  if (b == 0) {
    if (a > 0) return static_cast<int32_t>(kMax32);
    if (a < 0) return -static_cast<int32_t>(kMax32);
    return 0;
  }
  if (b < 0) {  // keep the divisor positive; -INT64_MIN cannot occur for 32-bit callers
    a = -a;
    b = -b;
  }
  int64_t q = a / b;
  int64_t r = a % b;  // same sign as a
  // Compare 2|r| with b; ties go to the even quotient.
  const int64_t twice = (r < 0 ? -r : r) * 2;
  if (twice > b || (twice == b && (q % 2 != 0))) q += (r < 0 ? -1 : 1);
  return Saturate32(q);
}

}  // namespace platform
