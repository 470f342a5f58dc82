/*
 * Turns knob counts into cursor movement, multiplying in 64 bits so that a large product saturates
 * instead of overflowing.
 */
#include "ventdata/VentCursorValue.h"

#include "platform/core/Numbers.h"

namespace ventdata {

TVentCursorValue::TVentCursorValue(platform::TComponent* owner) : values::TIntValue(owner) {
  SetStyles({values::vsIncrement, values::vsNoTimeout});
  SetLiveEdit(true);
}

int32_t TVentCursorValue::GetDelta(int32_t, int32_t count) {
  return platform::Saturate32(static_cast<int64_t>(count) * stepSize_);
}

}  // namespace ventdata
