#pragma once
// Where the device front's parts sit, in the device frame's coordinates (the frame's form
// places them there), and the background picture's place in the frame.

#include <array>
#include <cstdint>

namespace picturegen {

struct TPlace {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

struct THardKeyPlace {
  const char* Name;  // the key's name without "HARDKEY_"; its face file is keys/<lower case>.bmp
  TPlace Place;
  bool Led;
};

inline constexpr std::array<THardKeyPlace, 18> kHardKeys = {{
    {"NEBULIZER", {88, 109, 34, 32}, true},
    {"O2", {88, 161, 34, 32}, false},
    {"INSPHOLD", {89, 213, 33, 32}, true},
    {"EXPHOLD", {89, 265, 34, 32}, true},
    {"NIGHT", {90, 370, 34, 33}, false},
    {"PRINT", {90, 423, 34, 32}, false},
    {"SETTINGS", {713, 108, 53, 31}, true},
    {"LIMITS", {713, 160, 53, 31}, true},
    {"VALUES", {713, 212, 53, 31}, true},
    {"MANOEUVRES", {713, 264, 53, 31}, true},
    {"CALIBRATION", {713, 370, 53, 31}, true},
    {"CONFIGURATION", {713, 422, 53, 31}, true},
    {"INFO", {842, 107, 34, 32}, true},
    {"FREEZE", {842, 211, 33, 32}, true},
    {"STDPAGE", {842, 264, 33, 32}, false},
    {"SILENCE", {933, 106, 34, 33}, true},
    {"RESETCHECK", {933, 263, 34, 33}, false},
    {"STANDBY", {932, 474, 34, 33}, true},
}};

inline constexpr TPlace kBackground = {22, 6, 982, 557};
inline constexpr TPlace kScreen = {180, 81, 512, 384};
inline constexpr TPlace kAlarm = {931, 68, 35, 25};
inline constexpr TPlace kKnob = {795, 416, 86, 86};
inline constexpr int32_t kKnobAxisX = 40, kKnobAxisY = 42;  // in the knob's own pixels
inline constexpr int32_t kKnobSize = 85;                    // the pictures; the control is 86

// The LED of a key: (MulDiv(H, 1, 20), MulDiv(H, 1, 20))-(MulDiv(H, 5, 20), MulDiv(H, 5, 20)):
// (2, 2)-(8, 8) for every key height of this front.
inline constexpr int32_t kLedLeft = 2, kLedRight = 8;

// A place in the background picture's pixels.
inline constexpr TPlace InBackground(TPlace p) {
  return TPlace{p.Left - kBackground.Left, p.Top - kBackground.Top, p.Width, p.Height};
}

// The power switch (its own pictures) and where the main window puts it.
inline constexpr int32_t kSwitchWidth = 138, kSwitchHeight = 86;
inline constexpr TPlace kSwitchHotSpot = {22, 25, 28, 29};  // (22, 25)-(50, 54)

}  // namespace picturegen
