/*
 * Holds the hard keys' component names and the rule for which keys work in which device state.
 * Both depend on the numbering in the header: names are looked up by the key's value, and states
 * are compared by size.
 */
#include "frontpanel/DeviceState.h"

namespace frontpanel {

namespace {
// The order must match THardKeyId, since the enum value is the index: O2 is 1 and gives
// "HARDKEY_O2".
constexpr std::array<std::string_view, kHardKeyCount> kNames = {
    "HARDKEY_NEBULIZER", "HARDKEY_O2",         "HARDKEY_INSPHOLD",      "HARDKEY_EXPHOLD",
    "HARDKEY_NIGHT",     "HARDKEY_PRINT",      "HARDKEY_SETTINGS",      "HARDKEY_LIMITS",
    "HARDKEY_VALUES",    "HARDKEY_MANOEUVRES", "HARDKEY_CALIBRATION",   "HARDKEY_CONFIGURATION",
    "HARDKEY_INFO",      "HARDKEY_FREEZE",     "HARDKEY_STDPAGE",       "HARDKEY_SILENCE",
    "HARDKEY_RESETCHECK", "HARDKEY_STANDBY",
};
}  // namespace

std::string_view HardKeyName(THardKeyId key) { return kNames[static_cast<size_t>(key)]; }

bool HardKeyEnabledIn(THardKeyId key, TDeviceState state) {
  switch (key) {
    case THardKeyId::Nebulizer:
    case THardKeyId::O2:
    case THardKeyId::InspHold:
    case THardKeyId::ExpHold:
    case THardKeyId::Print:
    case THardKeyId::Values:
    case THardKeyId::Manoeuvres:
      return state == dsVentilation;
    case THardKeyId::Settings:
    case THardKeyId::Limits:
    case THardKeyId::Calibration:
    case THardKeyId::Configuration:
    case THardKeyId::Freeze:
      // Relies on the states rising from off to ventilation, so this means standby or ventilation.
      return state >= dsStandby;
    case THardKeyId::Info:
    case THardKeyId::StdPage:
    case THardKeyId::Silence:
    case THardKeyId::ResetCheck:
    case THardKeyId::Standby:
      return state >= dsStart;
    case THardKeyId::Night:
      return true;
  }
  return true;
}

}  // namespace frontpanel
