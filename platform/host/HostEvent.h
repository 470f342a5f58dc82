#pragma once
// What the window system reports, in window coordinates. Both backends produce these and the
// controls' dispatch consumes them, so a test that injects them runs the real input path.

#include <cstdint>

namespace platform {

// Bit positions follow TShiftState's members (ssShift .. ssDouble).
enum THostShiftBits : uint32_t {
  kHostShift = 1u << 0,
  kHostAlt = 1u << 1,
  kHostCtrl = 1u << 2,
  kHostLeft = 1u << 3,
  kHostRight = 1u << 4,
  kHostMiddle = 1u << 5,
};

enum class THostButton : uint8_t { Left, Right, Middle };

struct THostEvent {
  enum class Type : uint8_t {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,   // wheelDelta in 120ths, positive away from the user; x, y the pointer
    MouseLeave,   // the pointer left the window
    KeyDown,      // key: virtual-key code; repeat set for the keyboard's auto-repeat
    KeyUp,
    Activate,     // the window got the keyboard focus (the application became active)
    Deactivate,
    Expose,       // the window's contents were lost: present everything again
    Quit,
  };
  Type type = Type::None;
  int32_t x = 0;
  int32_t y = 0;
  THostButton button = THostButton::Left;
  int32_t wheelDelta = 0;
  uint16_t key = 0;
  bool repeat = false;
  uint32_t shift = 0;  // THostShiftBits held at the time of the event
};

// Virtual-key codes the program uses.
enum : uint16_t {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkShift = 16,
  kVkControl = 17,
  kVkMenu = 18,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkPrior = 33,
  kVkNext = 34,
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkInsert = 45,
  kVkDelete = 46,
  kVkF1 = 112,
};

}  // namespace platform
