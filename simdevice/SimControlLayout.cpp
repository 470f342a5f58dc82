/*
 * Translates between the layout set and the text-format flags, one group of alternatives at a
 * time: horizontal, vertical, line mode, then the two glyph bits. Within a group the first test
 * wins, so contradictory input comes out as a single choice.
 */
#include "simdevice/SimControlLayout.h"

namespace simdevice {

int32_t LayoutToTextFlags(TSimControlLayout layout) {
  int32_t f = 0;
  if (layout.Has(sclCenter)) {
    f |= stfCenter;
  } else if (layout.Has(sclRight)) {
    f |= stfRight;
  }
  if (layout.Has(sclVCenter)) {
    f |= stfVCenter;
  } else if (layout.Has(sclBottom)) {
    f |= stfBottom;
  }
  if (layout.Has(sclSingleLine)) {
    f |= stfSingleLine;
  } else if (layout.Has(sclWordBreak)) {
    f |= stfWordBreak;
  }
  if (layout.Has(sclGlyphLeft)) f |= stfGlyphLeft;
  if (layout.Has(sclGlyphTop)) f |= stfGlyphTop;
  return f;
}

TSimControlLayout TextFlagsToLayout(int32_t flags) {
  uint8_t bits = 0;
  // Sets bit n for member n. The bits cannot be copied across: sclWordBreak is member 5, 0x20
  // here, while its text flag is 0x10.
  auto add = [&bits](TSimControlLayoutFlag f) { bits = static_cast<uint8_t>(bits | (1u << f)); };
  if (flags & stfCenter) {
    add(sclCenter);
  } else if (flags & stfRight) {
    add(sclRight);
  }
  if (flags & stfVCenter) {
    add(sclVCenter);
  } else if (flags & stfBottom) {
    add(sclBottom);
  }
  if (flags & stfSingleLine) {
    add(sclSingleLine);
  } else if (flags & stfWordBreak) {
    add(sclWordBreak);
  }
  if (flags & stfGlyphLeft) add(sclGlyphLeft);
  if (flags & stfGlyphTop) add(sclGlyphTop);
  return TSimControlLayout::FromBits(bits);
}

}  // namespace simdevice
