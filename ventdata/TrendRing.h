#pragma once
// The 24-hour trend rings: 4096 signed 16-bit points, one every 21.2 s of simulated time,
// and the arithmetic on their 12-bit positions.

#include <array>
#include <cstdint>

namespace ventdata {

inline constexpr int kTrendRingSize = 4096;
inline constexpr int16_t kNoTrendPoint = -32768;  // no data
inline constexpr int32_t kNoTrendMax = 2147483647;  // TrendBufferMax of a ring without data
inline constexpr int32_t kTrendPeriodMs = 21200;
// Trend points per day: 86 400 000 ms / 21 200 ms.
inline constexpr double kTrendPointsPerDay = 4075.4716981132;

using TTrendBuffer = std::array<int16_t, kTrendRingSize>;

// Index + Offset in the ring; Offset within -4095..4095.
uint16_t TrendRingAdd(uint16_t index, int32_t offset);
// How many points B lies behind A.
uint16_t TrendRingDiff(uint16_t a, uint16_t b);
// The largest point above 0; kNoTrendMax when there is no ring or no point above 0.
int32_t TrendBufferMax(const int16_t* buffer, int count = kTrendRingSize);
inline int32_t TrendBufferMax(const TTrendBuffer* buffer) {
  return buffer ? TrendBufferMax(buffer->data(), kTrendRingSize) : kNoTrendMax;
}
// A measured number as a trend point: "no value" stays the marker, everything else saturates
// to -32767..32767 so that it can never turn into the marker.
int16_t TrendPoint(int32_t value);

}  // namespace ventdata
