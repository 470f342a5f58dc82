#pragma once
// A rectangle's Right and Bottom are exclusive: Rect(0, 0, 10, 5) covers x 0..9, y 0..4.

#include <algorithm>
#include <cstdint>

#include "platform/gfx/Point.h"

namespace platform {

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  // Sizes in 64 bits: a rectangle may span more than 2^31 pixels.
  constexpr int64_t Width() const { return int64_t{Right} - Left; }
  constexpr int64_t Height() const { return int64_t{Bottom} - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

namespace detail {
inline constexpr int32_t SatAdd(int32_t a, int64_t d) {
  const int64_t v = a + d;
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
}  // namespace detail

inline constexpr TRect Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return TRect{l, t, r, b}; }

// Left, top, width, height; the far edges saturate at the 32-bit range.
inline constexpr TRect Bounds(int32_t l, int32_t t, int32_t w, int32_t h) {
  return TRect{l, t, detail::SatAdd(l, w), detail::SatAdd(t, h)};
}

// The common part; an empty result is normalised to (0, 0, 0, 0).
inline constexpr TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty()) return TRect{};
  return r;
}

// The smallest rectangle holding both; an empty operand does not count.
inline constexpr TRect Union(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

// Offset and Inflate saturate at the 32-bit range instead of wrapping.
inline constexpr TRect Offset(const TRect& r, int32_t dx, int32_t dy) {
  using detail::SatAdd;
  return TRect{SatAdd(r.Left, dx), SatAdd(r.Top, dy), SatAdd(r.Right, dx), SatAdd(r.Bottom, dy)};
}
// Grows by dx, dy on every side (negative shrinks).
inline constexpr TRect Inflate(const TRect& r, int32_t dx, int32_t dy) {
  using detail::SatAdd;
  return TRect{SatAdd(r.Left, -int64_t{dx}), SatAdd(r.Top, -int64_t{dy}), SatAdd(r.Right, dx),
               SatAdd(r.Bottom, dy)};
}

}  // namespace platform
