#pragma once
// Window messages and the framework's notices. Everything a control is told goes through its
// WndProc as a TMessage: input, paint, and the notices about colour, font, visibility,
// enabled state, showing state and the mouse entering or leaving.

#include <cstdint>
#include <string_view>

#include "platform/gfx/Point.h"

namespace platform {

struct TMessage {
  uint32_t Msg = 0;
  intptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

// Window messages. Their numbers are fixed: the display kit numbers its own messages from
// WM_USER on.
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_NCHITTEST = 0x0084;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_TIMER = 0x0113;
inline constexpr uint32_t WM_MOUSEFIRST = 0x0200;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WM_MOUSELAST = 0x020A;
inline constexpr uint32_t WM_USER = 0x0400;

// WM_NCHITTEST answers.
inline constexpr intptr_t HTCLIENT = 1;
inline constexpr intptr_t HTCAPTION = 2;

// Mouse-message WParam key bits.
inline constexpr intptr_t MK_LBUTTON = 0x0001;
inline constexpr intptr_t MK_RBUTTON = 0x0002;
inline constexpr intptr_t MK_SHIFT = 0x0004;
inline constexpr intptr_t MK_CONTROL = 0x0008;
inline constexpr intptr_t MK_MBUTTON = 0x0010;

// The framework's notices.
inline constexpr uint32_t CM_BASE = 0xB000;
inline constexpr uint32_t CM_ACTIVATE = CM_BASE + 0;
inline constexpr uint32_t CM_DEACTIVATE = CM_BASE + 1;
inline constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 2;
inline constexpr uint32_t CM_COLORCHANGED = CM_BASE + 3;
inline constexpr uint32_t CM_FONTCHANGED = CM_BASE + 4;
inline constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 5;
inline constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 6;
inline constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 7;
inline constexpr uint32_t CM_SHOWINGCHANGED = CM_BASE + 8;
inline constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 9;
inline constexpr uint32_t CM_MOUSEENTER = CM_BASE + 10;
inline constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 11;
inline constexpr uint32_t CM_HINTSHOW = CM_BASE + 12;
inline constexpr uint32_t CM_BUTTONPRESSED = CM_BASE + 13;  // WParam group, LParam the button
inline constexpr uint32_t CM_DIALOGCHAR = CM_BASE + 14;
inline constexpr uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 15;
inline constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 16;

// Mouse messages carry the point as two signed 16-bit halves.
inline constexpr intptr_t PointToLParam(TPoint p) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(p.Y)) << 16) |
                               static_cast<uint16_t>(p.X));
}
inline constexpr TPoint LParamToPoint(intptr_t lp) {
  return TPoint{static_cast<int16_t>(static_cast<uint16_t>(lp & 0xFFFF)),
                static_cast<int16_t>(static_cast<uint16_t>((lp >> 16) & 0xFFFF))};
}

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// The set of keys and buttons held, as in the form descriptions' TShiftState.
using TShiftState = uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

// Key bits of a mouse message's WParam as a shift state.
TShiftState KeysToShiftState(intptr_t keys);
intptr_t ShiftStateToKeys(TShiftState shift);

// Cursors: 0 the control's parent decides, negative the built-in shapes, positive the
// program's own slots (Screen.Cursors).
using TCursor = int32_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crHandPoint = -21;

// The form descriptions' cursor identifiers ("crDefault", "crHandPoint", ...).
bool IdentToCursor(std::string_view ident, int32_t& cursor);

}  // namespace platform
