#pragma once
// Positions in the model's 4096-sample curve rings: 12-bit indexes that wrap by masking.

#include <cstdint>

namespace curves {

inline constexpr uint16_t kRingMask = 0xFFF;

// How far B lies ahead of A: (B - A) mod 4096, in 0..4095.
inline uint16_t RingIndexDistance(uint16_t a, uint16_t b) { return static_cast<uint16_t>((b - a) & kRingMask); }
// A - B mod 4096.
inline uint16_t RingIndexSub(uint16_t a, int32_t b) { return static_cast<uint16_t>((a - b) & kRingMask); }
inline uint16_t RingIndexNext(uint16_t a) { return static_cast<uint16_t>((a + 1) & kRingMask); }

}  // namespace curves
