/*
 * Turns the self-test clock's tick count into a point on its rim.
 */
#include "frontpanel/ClockSweep.h"

#include "platform/core/Numbers.h"
#include "simdevice/Angles.h"

namespace frontpanel {

int32_t ClockRadius(int32_t clientWidth) { return platform::Round((static_cast<double>(clientWidth) - 1) / 2); }

platform::TPoint ClockSweepPoint(int32_t count, int32_t clientWidth) {
  const int32_t r = ClockRadius(clientWidth);
  platform::TPoint p;
  // Count 0 gives 510, a quarter of 2040 and so 12 o'clock; 13 gives 497, clockwise.
  simdevice::PolarToPoint(platform::Saturate32(int64_t{510} - count), r, p);
  return {platform::Saturate32(int64_t{r} + p.X), platform::Saturate32(int64_t{r} - p.Y)};
}

}  // namespace frontpanel
