/*
 * Maps alignment and word wrap onto bits of the label's text flags, so the flags remain the only
 * storage and the bits of other settings pass through unchanged.
 */
#include "simdevice/SimLabel.h"

namespace simdevice {

using platform::TAlignment;

TAlignment TSimLabel::TextHAlignment() const {
  // Right is tested first and wins when both bits are set.
  if (TextFlags() & stfRight) return TAlignment::taRightJustify;
  if (TextFlags() & stfCenter) return TAlignment::taCenter;
  return TAlignment::taLeftJustify;
}

void TSimLabel::SetTextHAlignment(TAlignment alignment) {
  // Clearing both bits first keeps the old choice from lingering: 0x11 set to right becomes 0x12.
  int32_t f = TextFlags() & ~(stfCenter | stfRight);
  if (alignment == TAlignment::taRightJustify) f |= stfRight;
  if (alignment == TAlignment::taCenter) f |= stfCenter;
  SetTextFlags(f);
}

TTextVAlignment TSimLabel::TextVAlignment() const {
  // Flags 0xC, with both bits set, read as bottom.
  if (TextFlags() & stfBottom) return TTextVAlignment::vaBottom;
  if (TextFlags() & stfVCenter) return TTextVAlignment::vaCenter;
  return TTextVAlignment::vaTop;
}

void TSimLabel::SetTextVAlignment(TTextVAlignment alignment) {
  int32_t f = TextFlags() & ~(stfVCenter | stfBottom);
  if (alignment == TTextVAlignment::vaBottom) f |= stfBottom;
  if (alignment == TTextVAlignment::vaCenter) f |= stfVCenter;
  SetTextFlags(f);
}

void TSimLabel::SetTextWordWrap(bool wrap) {
  SetTextFlags(wrap ? (TextFlags() | stfWordBreak) : (TextFlags() & ~stfWordBreak));
}

}  // namespace simdevice
