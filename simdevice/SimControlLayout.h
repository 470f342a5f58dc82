#pragma once
// The layout of a simulated control's text and its one-pixel border, as the form descriptions
// give them (small sets of flags), and the text-format flags the drawing takes.
//
//   layout            text flag                       back from the flags
//   sclCenter         0x1 centre                      0x1
//   sclRight          0x2 right, without sclCenter    0x2 without 0x1
//   sclVCenter        0x4 centre vertically           0x4
//   sclBottom         0x8 bottom, without sclVCenter  0x8 without 0x4
//   sclSingleLine     0x20 single line                0x20
//   sclWordBreak      0x10 word wrap, without single  0x10 without 0x20
//   sclGlyphLeft      0x1000000 (the touch keys)      0x1000000
//   sclGlyphTop       0x2000000 (the touch keys)      0x2000000
// Other flag bits have no layout and are lost on the way back.

#include <cstdint>

#include "platform/core/FlagSet.h"

namespace simdevice {

// A set of up to eight members of E, one byte, bit n = member n.
template <class E>
using TSimFlagSet = platform::TFlagSet<E, uint8_t>;

enum TSimControlLayoutFlag : uint8_t {
  sclCenter = 0,
  sclRight = 1,
  sclVCenter = 2,
  sclBottom = 3,
  sclSingleLine = 4,
  sclWordBreak = 5,
  sclGlyphLeft = 6,
  sclGlyphTop = 7,
};
using TSimControlLayout = TSimFlagSet<TSimControlLayoutFlag>;

enum TSimPanelBorders : uint8_t { sbLeft = 0, sbTop = 1, sbRight = 2, sbBottom = 3 };
using TSimPanelBorder = TSimFlagSet<TSimPanelBorders>;

// The text-format flags of the simulated controls: the rich-text drawing's alignment and
// wrapping bits, and the glyph placement of the touch keys.
inline constexpr int32_t stfCenter = 0x1;
inline constexpr int32_t stfRight = 0x2;
inline constexpr int32_t stfVCenter = 0x4;
inline constexpr int32_t stfBottom = 0x8;
inline constexpr int32_t stfWordBreak = 0x10;
inline constexpr int32_t stfSingleLine = 0x20;
inline constexpr int32_t stfGlyphLeft = 0x1000000;
inline constexpr int32_t stfGlyphTop = 0x2000000;

int32_t LayoutToTextFlags(TSimControlLayout layout);
TSimControlLayout TextFlagsToLayout(int32_t flags);

}  // namespace simdevice
