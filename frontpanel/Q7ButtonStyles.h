#pragma once
// What a touch key does with its value (TQ7ButtonStyles, 16 bits, bit n = member n), the
// state of its LED, and the callback that may decide the LED instead of the key.

#include <cstdint>
#include <functional>

#include "platform/core/FlagSet.h"

namespace platform {
class TObject;
}

namespace frontpanel {

enum TQ7ButtonStyle : uint8_t {
  q7sAllowAllUp = 0,          // a direct key that is on sets its value to 0 when clicked
  q7sPoti = 1,                // rotary key: a click opens or closes the edit; the state follows it
  q7sValueDisplay = 2,        // the key shows the value's text
  q7sValueSymbolDisplay = 3,  // the caption follows the value's short symbol
  q7sValueVisible = 4,        // Active and Enabled follow the value's Visible and Enabled
  q7sLED = 5,                 // an LED lit while the value equals the control value
  q7sPEEPPlus = 6,            // drawing variant of the rotary key
  q7sNavOnly = 7,             // a click never touches the value
  q7sStringsDisplay = 8,      // the caption is the value's text number ControlValue
  q7sPotiList = 9,            // rotary key over a list: the value's text instead of its edit text
};

using TQ7ButtonStyles = platform::TFlagSet<TQ7ButtonStyle, uint16_t>;

// The key's LED: none, off, on.
enum TQ7LEDState : uint8_t { q7lNone = 0, q7lOff = 1, q7lOn = 2 };
using TQ7GetLEDState = std::function<TQ7LEDState(platform::TObject* sender)>;

// The key state: 0 off (green), 1 on (black, its page is shown or its value holds its control
// value), 2 editing (yellow).
inline constexpr uint8_t ksOff = 0;
inline constexpr uint8_t ksOn = 1;
inline constexpr uint8_t ksEditing = 2;

}  // namespace frontpanel
