#include "frontpanel/PotiDial.h"

#include <algorithm>

#include "simdevice/Angles.h"

namespace frontpanel {

using platform::TPoint;

std::optional<int32_t> DialAngle(int32_t v, int32_t min, int32_t max) {
  if (v == kNoValue) return std::nullopt;
  if (max <= min) return kDialStartAngle;
  // 64 bits: the range of a lookup may span the whole 32-bit integer.
  const int64_t span = int64_t{max} - min;
  const int64_t offset = std::clamp<int64_t>(int64_t{v} - min, 0, span);
  // MulDiv's rounding (halves away from zero) on a non-negative quotient.
  const int64_t swept = (offset * kDialSpan * 2 + span) / (span * 2);
  return static_cast<int32_t>(kDialStartAngle - swept);
}

namespace {
TPoint Placed(int32_t angle, TPoint p) {
  simdevice::RotatePoint(angle, p);
  simdevice::TranslateFlip(kDialCentreX, kDialCentreY, p);
  return p;
}
}  // namespace

TDialPointer DialPointer(int32_t angle) { return {Placed(angle, {23, 0}), Placed(angle, {29, 0})}; }

std::array<TPoint, 3> DialDefaultMarker(int32_t angle) {
  return {Placed(angle, {31, 0}), Placed(angle, {37, -5}), Placed(angle, {37, 5})};
}

}  // namespace frontpanel
