#pragma once
// The model's sample rings a live graph reads: live or frozen, chosen by its channels.

#include <cstdint>

#include "model/VentModel.h"

namespace curves {

// The model's curve channels.
inline constexpr uint8_t kChannelPressure = 0;
inline constexpr uint8_t kChannelFlow = 1;

struct TLiveRings {
  const model::TCurveRing* Buffer1 = nullptr;
  const model::TCurveRing* Buffer2 = nullptr;
  const model::TFlagRing* Flags = nullptr;  // the live or the frozen flags, with the buffers
  uint8_t Channel1 = 0;
  uint8_t Channel2 = 0;
};

}  // namespace curves
