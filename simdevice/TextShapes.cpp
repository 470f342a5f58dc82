/*
 * Draws a piece of text as mark-up inside the shape's bounds and keeps its font index and
 * alignment. The base class does the drawing, reading, writing and copying; a derived shape
 * supplies just the text through GetShapeText, from a line of the string list or from the bound
 * value. Both alignments live as bits in TextFlags, while the text line and the stream carry them
 * as two small numbers after the inherited values. The readers and writers must therefore keep the
 * same order: inherited part, horizontal, vertical.
 */
#include "simdevice/TextShapes.h"

#include "platform/core/DateTime.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/core/Strings.h"
#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace simdevice {

using shapevalues::Read;
using shapevalues::Write;

namespace {

// A value that holds no number (shown as "---" elsewhere) has no date or time either.
constexpr int32_t kMissingValue = -32768;

// Each mask covers both bits of one direction. The setters clear the whole mask first, so they
// cannot leave centre and right, or centre and bottom, set together.
constexpr uint32_t kHorizontalFlags = rtfCenter | rtfRight;
constexpr uint32_t kVerticalFlags = rtfVCenter | rtfBottom;

}  // namespace

// --- the shared text values --------------------------------------------------------------

int32_t TCustomTextGraphic::HAlign() const {
  // TextFlags is public and may hold both bits; centre then wins over right.
  return (TextFlags & rtfCenter) ? 1 : (TextFlags & rtfRight) ? 2 : 0;
}

int32_t TCustomTextGraphic::VAlign() const {
  return (TextFlags & rtfVCenter) ? 1 : (TextFlags & rtfBottom) ? 2 : 0;
}

// Replaces the horizontal bits and leaves the vertical ones alone: flags 0x5 with a = 2 become 0x4
// once the mask is cleared, then 0x6. Out-of-range numbers are folded, not refused, so 7 is stored
// as right and reads back as 2, and -1 reads back as 0.
void TCustomTextGraphic::SetHAlign(int32_t a) {
  TextFlags = (TextFlags & ~kHorizontalFlags) | (a == 1 ? rtfCenter : a >= 2 ? rtfRight : 0);
}

void TCustomTextGraphic::SetVAlign(int32_t a) {
  TextFlags = (TextFlags & ~kVerticalFlags) | (a == 1 ? rtfVCenter : a >= 2 ? rtfBottom : 0);
}

void TCustomTextGraphic::ListValues(TShapeValues& values) {
  values << Left << Top << Width << Height << BrushColor << FontIndex;
}

// The alignments follow the listed values.
bool TCustomTextGraphic::ReadFromText(std::string& rest) {
  if (!TFillRectGraphic::ReadFromText(rest)) return false;
  int32_t a = 0;
  if (!Read(rest, a)) return false;
  SetHAlign(a);
  // The horizontal alignment is already changed by now, so a line that ends here returns false but
  // leaves the shape partly updated.
  if (!Read(rest, a)) return false;
  SetVAlign(a);
  return true;
}

void TCustomTextGraphic::WriteToText(std::string& s) const {
  TFillRectGraphic::WriteToText(s);
  Write(s, HAlign());
  Write(s, VAlign());
}

void TCustomTextGraphic::LoadFromStream(platform::TStreamReader& reader) {
  // The stream is read by position, so these calls must mirror SaveToStream. The fill is reset
  // after the inherited load because that load covers BrushColor too; done earlier, the stored
  // colour would win.
  TFillRectGraphic::LoadFromStream(reader);
  SetHAlign(reader.ReadInt32());
  SetVAlign(reader.ReadInt32());
  BrushColor = -1;  // texts from form descriptions are drawn without a fill
}

void TCustomTextGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  TFillRectGraphic::SaveToStream(stream);
  stream.WriteInt32(HAlign());
  stream.WriteInt32(VAlign());
}

void TCustomTextGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                              const platform::TStrings* strings, const values::TValue* value,
                              const TShapeLookups& lookups) const {
  std::string text;
  // The text is fetched before the canvas is set up, so a shape without text leaves fill and font
  // as they were and draws no background either.
  if (!GetShapeText(strings, value, text)) return;
  SetUpFill(canvas, lookups);
  // The font lookup is optional; without it the text is drawn in the font the canvas already has.
  if (lookups.GetFont) canvas.Font = lookups.GetFont(FontIndex);
  // Neither word wrap nor single line: the mark-up's own line breaks break lines.
  DrawRichTextEx(canvas, text, Bounds(w, h), TextFlags, lookups.GetFontName, lookups.GetColor,
                 lookups.GetBitmap);
}

void TCustomTextGraphic::Assign(const platform::TPersistent& source) {
  TFillRectGraphic::Assign(source);
  // A source that is not a text shape gives only what the inherited Assign takes from it. Any two
  // text shapes can exchange font and alignment, even when they show different things.
  if (const auto* s = dynamic_cast<const TCustomTextGraphic*>(&source)) {
    FontIndex = s->FontIndex;
    TextFlags = s->TextFlags;
  }
}

// --- "Label" -------------------------------------------------------------------------------

void TTextGraphic::ListValues(TShapeValues& values) {
  // StringIndex has to be listed before the inherited values, because it stands in front of them
  // in this shape's line.
  values << StringIndex;
  TCustomTextGraphic::ListValues(values);
}

void TTextGraphic::Assign(const platform::TPersistent& source) {
  TCustomTextGraphic::Assign(source);
  // Copying from another kind of text shape keeps the current StringIndex.
  if (const auto* s = dynamic_cast<const TTextGraphic*>(&source)) StringIndex = s->StringIndex;
}

bool TTextGraphic::GetShapeText(const platform::TStrings* strings, const values::TValue*,
                                std::string& text) const {
  // The index is checked at each draw, since the list is passed in anew and may be shorter than
  // the shape expects: with 3 lines, 0 to 2 are drawn and 3 draws nothing.
  if (!strings || StringIndex < 0 || StringIndex >= strings->Count()) return false;
  text = strings->Get(StringIndex);
  return true;
}

// --- the value texts -----------------------------------------------------------------------

bool TValSymbolGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                     std::string& text) const {
  if (!value) return false;
  text = value->GetSymbolShort();
  return true;
}

bool TValueGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                 std::string& text) const {
  if (!value) return false;
  text = value->GetText();
  return true;
}

bool TValueChangeGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                       std::string& text) const {
  if (!value) return false;
  text = value->GetEditText();
  return true;
}

bool TValUnitGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                   std::string& text) const {
  if (!value) return false;
  text = value->GetUnitText();
  return true;
}

bool TValDateGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                   std::string& text) const {
  // The null test must come first, and the marker test before the conversion, so that no date is
  // formed from a value that holds none.
  if (!value || value->AsInteger() == kMissingValue) return false;
  text = platform::DateToStr(value->GetDateTime());
  return true;
}

bool TValTimeGraphic::GetShapeText(const platform::TStrings*, const values::TValue* value,
                                   std::string& text) const {
  if (!value || value->AsInteger() == kMissingValue) return false;
  text = platform::FormatDateTime("hh:nn", value->GetDateTime());
  return true;
}

}  // namespace simdevice
