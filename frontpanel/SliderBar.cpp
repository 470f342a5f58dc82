#include "frontpanel/SliderBar.h"

namespace frontpanel {

namespace {
// a * b / c for a non-negative a * b and a positive c, halves away from zero (MulDiv's rounding).
int64_t MulDivPositive(int64_t a, int64_t b, int64_t c) { return (a * b * 2 + c) / (c * 2); }
}  // namespace

int32_t SliderFillWidth(int32_t innerWidth, bool hasValue, int32_t editValue, int32_t intMax) {
  if (innerWidth <= 0) return 0;
  // 64 bits: 120 % of a large maximum does not fit MulDiv's 32-bit result.
  int64_t n = editValue;
  int64_t d = 0;
  if (hasValue) d = intMax >= 0 ? MulDivPositive(intMax, 120, 100) : -MulDivPositive(-int64_t{intMax}, 120, 100);
  if (!hasValue || d == 0) {
    n = 10;
    d = 100;
  }
  // A share outside 0..1 fills the box to its end, or not at all, instead of running past it.
  if (n <= 0 || d < 0) return 0;
  if (n >= d) return innerWidth;
  return static_cast<int32_t>(MulDivPositive(innerWidth, n, d));
}

}  // namespace frontpanel
