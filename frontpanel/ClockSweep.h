#pragma once
// The self-test clock's geometry: a square dial whose filled sector grows clockwise from
// 12 o'clock by 13 angle units (of 2040 a turn) per tick.

#include <cstdint>

#include "platform/gfx/Point.h"

namespace frontpanel {

inline constexpr int32_t kClockStepPerTick = 13;

// The clock's side for requested bounds: always square, the larger of the two.
inline int32_t ClockSide(int32_t width, int32_t height) { return width > height ? width : height; }

// The radius of a clock ClientWidth wide: Round((ClientWidth - 1) / 2), halves to even.
int32_t ClockRadius(int32_t clientWidth);
// Where the sector's leading edge meets the rim after Count units, in client pixels (the
// sector runs counter-clockwise from this radial to the one through (radius, 0)).
platform::TPoint ClockSweepPoint(int32_t count, int32_t clientWidth);

}  // namespace frontpanel
