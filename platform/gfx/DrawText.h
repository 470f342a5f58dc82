#pragma once
// Formatted text in a rectangle: the subset of flags the screens use.

#include <cstdint>
#include <string_view>

#include "platform/gfx/Rect.h"

namespace platform {

class TCanvas;

inline constexpr uint32_t DT_LEFT = 0x0;
inline constexpr uint32_t DT_TOP = 0x0;
inline constexpr uint32_t DT_CENTER = 0x1;
inline constexpr uint32_t DT_RIGHT = 0x2;
inline constexpr uint32_t DT_VCENTER = 0x4;      // single line only
inline constexpr uint32_t DT_BOTTOM = 0x8;       // single line only
inline constexpr uint32_t DT_WORDBREAK = 0x10;
inline constexpr uint32_t DT_SINGLELINE = 0x20;
inline constexpr uint32_t DT_NOCLIP = 0x100;
inline constexpr uint32_t DT_CALCRECT = 0x400;   // measure: r's right and bottom are set, nothing drawn

// Draws text in r with the canvas's font, text colour and brush (a solid brush fills each
// line's cell). Lines break at CR, LF and CR LF unless DT_SINGLELINE; DT_WORDBREAK wraps at
// spaces (a word wider than r stays whole on its line). Clipped to r unless DT_NOCLIP.
// Returns the height of the text drawn (lines x tmHeight). Other flag bits are ignored.
// 8-bit text is Windows-1252. Ampersands are drawn as they are (no prefix processing).
int32_t DrawText(TCanvas& c, std::string_view text, TRect& r, uint32_t flags);
int32_t DrawTextW(TCanvas& c, std::u16string_view text, TRect& r, uint32_t flags);

}  // namespace platform
