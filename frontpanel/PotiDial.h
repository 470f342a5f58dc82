#pragma once
// The rotary key's dial: a three-quarter ring about (38, 39), open at the bottom, that runs
// clockwise over 1530 angle units (270 degrees) from angle 1275 (bottom left) to -255 (bottom
// right). A pointer shows the value being edited, a small triangle the value's default.
// Angles are those of simdevice/Angles.h (2040ths of a turn, counter-clockwise from +x).

#include <array>
#include <cstdint>
#include <optional>

#include "platform/gfx/Point.h"

namespace frontpanel {

inline constexpr int32_t kDialCentreX = 38;
inline constexpr int32_t kDialCentreY = 39;
inline constexpr int32_t kDialStartAngle = 1275;
inline constexpr int32_t kDialSpan = 1530;
// The number that stands for "no value".
inline constexpr int32_t kNoValue = -32768;

// The angle of V on a dial over Min..Max, rounded as MulDiv rounds. A number outside the range
// sits at the nearer end and a range without width (Max <= Min) at the start; a missing
// value (-32768) has no angle.
std::optional<int32_t> DialAngle(int32_t v, int32_t min, int32_t max);

struct TDialPointer {
  platform::TPoint from;
  platform::TPoint to;
};
// The pointer segment (23, 0)-(29, 0) turned to Angle and placed about the dial's centre.
TDialPointer DialPointer(int32_t angle);
// The default marker, the triangle (31, 0), (37, -5), (37, 5), turned and placed likewise.
std::array<platform::TPoint, 3> DialDefaultMarker(int32_t angle);

}  // namespace frontpanel
