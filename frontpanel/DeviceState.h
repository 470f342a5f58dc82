#pragma once
// The device states of the ventilator front and the hard keys in the order the front holds
// them (the lamp test walks them in this order, then the alarm lamps).

#include <array>
#include <cstdint>
#include <string_view>

namespace frontpanel {

// The device state: a byte, 0 off after construction.
using TDeviceState = uint8_t;
inline constexpr TDeviceState dsOff = 0;
inline constexpr TDeviceState dsSelfTest = 1;
inline constexpr TDeviceState dsStart = 2;
inline constexpr TDeviceState dsStandby = 3;
inline constexpr TDeviceState dsVentilation = 4;

enum class THardKeyId : uint8_t {
  Nebulizer,
  O2,
  InspHold,
  ExpHold,
  Night,
  Print,
  Settings,
  Limits,
  Values,
  Manoeuvres,
  Calibration,
  Configuration,
  Info,
  Freeze,
  StdPage,
  Silence,
  ResetCheck,
  Standby,
};
inline constexpr int kHardKeyCount = 18;

// Every key in front order.
constexpr std::array<THardKeyId, kHardKeyCount> AllHardKeys() {
  std::array<THardKeyId, kHardKeyCount> keys{};
  for (int i = 0; i < kHardKeyCount; ++i) keys[static_cast<size_t>(i)] = static_cast<THardKeyId>(i);
  return keys;
}

// The key's component name in the frame's description ("HARDKEY_NEBULIZER").
std::string_view HardKeyName(THardKeyId key);

// Whether the key takes the mouse in the state; the night key is never changed by the state
// and stays as its description leaves it (enabled).
bool HardKeyEnabledIn(THardKeyId key, TDeviceState state);
// Whether the state touches the key's enabled flag at all.
inline bool HardKeyFollowsState(THardKeyId key) { return key != THardKeyId::Night; }

}  // namespace frontpanel
