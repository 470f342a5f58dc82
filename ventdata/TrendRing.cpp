/*
 * Does the wrap-around arithmetic of ring positions, finds a ring's maximum and reduces measured
 * numbers to 16-bit points.
 */
#include "ventdata/TrendRing.h"

namespace ventdata {

uint16_t TrendRingAdd(uint16_t index, int32_t offset) {
  if (offset >= 0) return static_cast<uint16_t>((index + offset) & (kTrendRingSize - 1));
  const int32_t m = -offset;
  if (index >= m) return static_cast<uint16_t>(index - m);
  // Stepping back past 0 lands at the end: index 2 with offset -5 gives 4096 - 3 = 4093.
  return static_cast<uint16_t>((kTrendRingSize - (m - index)) & (kTrendRingSize - 1));
}

uint16_t TrendRingDiff(uint16_t a, uint16_t b) {
  if (a >= b) return static_cast<uint16_t>(a - b);
  return static_cast<uint16_t>(kTrendRingSize - (b - a));
}

int32_t TrendBufferMax(const int16_t* buffer, int count) {
  if (buffer == nullptr) return kNoTrendMax;
  // Starting at 0 lets negative points and the no-data marker lose without a test of their own.
  int32_t best = 0;
  for (int i = 0; i < count; ++i)
    if (buffer[i] > best) best = buffer[i];
  return best > 0 ? best : kNoTrendMax;
}

int16_t TrendPoint(int32_t value) {
  if (value <= kNoTrendPoint) return kNoTrendPoint;
  if (value > 32767) return 32767;
  return static_cast<int16_t>(value);
}

}  // namespace ventdata
