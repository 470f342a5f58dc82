#pragma once
// The change kinds a value announces and the style flags it carries. Both are small sets
// passed by value; TValueEvents is one 32-bit word (bit n = member n).

#include <cstdint>

#include "platform/core/FlagSet.h"

namespace values {

enum TValueEvent : uint8_t {
  veGeneral = 0,
  veEditState = 1,
  veConfirmed = 2,
  veLimitReached = 3,
  veValue = 4,
  veDefault = 5,
  veText = 6,
  veState = 7,
  veRange = 8,
  veLoaded = 9,
  veList = 10,
  veNames = 11,
  veTag = 12,
  veTimeout = 13,
  veData = 14,
  // bit 15 is unused
  veUnit = 16,
  veVisible = 17,
};

using TValueEvents = platform::TFlagSet<TValueEvent, uint32_t>;

// A full re-announcement: every kind except the edit-cycle ones.
inline constexpr TValueEvents veAll = TValueEvents::FromBits(0x37FF1);
// What a newly attached value link, and a set whose membership changed, announce.
inline constexpr TValueEvents veAllButLoaded = TValueEvents::FromBits(0x37DF1);

enum TValueStyle : uint8_t {
  vsConfirm = 0,
  vsDefault = 1,
  vsIncrement = 2,
  vsAction = 3,
  vsReverseInc = 4,
  vsNoTimeout = 5,
};

using TValueStyles = platform::TFlagSet<TValueStyle, uint8_t>;

}  // namespace values
