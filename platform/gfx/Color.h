#pragma once
// Colours as the form descriptions and the drawing code give them: $00BBGGRR for RGB, a high
// byte of $80 for an entry of the system-colour table. Pixels in memory are $00RRGGBB
// (the layout the host's texture takes), so the two are converted at the canvas boundary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TColor = int32_t;

// One pixel of a 32-bit surface: $00RRGGBB; the top byte is always 0.
using TPixel = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The transparent colour of the screen's bitmaps: red 255, green 128, blue 192.
inline constexpr TColor clTransparentKey = 0x00C080FF;

// System colours: $80000000 or the table index.
inline constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
inline constexpr int kSystemColorCount = 25;

inline constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}
inline constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c); }
inline constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>(c >> 8); }
inline constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>(c >> 16); }

// The RGB value ($00BBGGRR) a colour draws with. System colours come from the table (an index
// outside it gives black); every other high byte, including the $02 "nearest palette colour"
// byte, is dropped: this surface has no palette, so the RGB part is used as it is.
TColor ColorToRGB(TColor c);

inline constexpr TPixel RGBToPixel(TColor rgb) {
  const auto u = static_cast<uint32_t>(rgb);
  return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}
inline constexpr TColor PixelToRGB(TPixel p) {
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}
inline TPixel ColorToPixel(TColor c) { return RGBToPixel(ColorToRGB(c)); }

// The form descriptions' colour identifiers ("clBlack", "clBtnFace", ...), compared
// case-insensitively.
std::optional<TColor> IdentToColor(std::string_view ident);
// The same in the form the class registry takes for integer properties with identifiers.
bool ColorIdentToInt(std::string_view ident, int32_t& value);
std::optional<std::string> ColorToIdent(TColor c);

}  // namespace platform
