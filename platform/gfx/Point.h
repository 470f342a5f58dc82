/*
 * Plain integer value types for a position and an extent, zero by default and compared member by
 * member.
 */
#pragma once

#include <cstdint>

namespace platform {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend constexpr bool operator==(TSize, TSize) = default;
};

inline constexpr TPoint Point(int32_t x, int32_t y) { return TPoint{x, y}; }

}  // namespace platform
