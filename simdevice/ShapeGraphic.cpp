/*
 * Holds the common part of a shape: position, size, pen and brush values, with scaling, copying,
 * and reading and writing as text or binary. ListValues gives the addresses of a shape's integer
 * fields, and all four reading and writing methods walk that one list, so its order is the storage
 * format. Negative sizes stand for the size supplied by the caller, and scaling keeps them
 * negative.
 */
#include "simdevice/ShapeGraphic.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Numbers.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Canvas.h"
#include "values/SplitToken.h"

namespace simdevice {

namespace shapevalues {

namespace {

// Decimal with an optional sign, the whole token; anything else is not an integer.
int32_t StrToInt(const std::string& s) {
  const char* begin = s.data();
  const char* end = begin + s.size();
  // from_chars takes no plus sign, so one is skipped here. "+-5" keeps its plus and is rejected.
  if (end - begin > 1 && *begin == '+' && begin[1] != '-') ++begin;
  int32_t v = 0;
  const auto [stop, ec] = std::from_chars(begin, end, v);
  // An empty token, a number out of range and leftover characters, blanks included, all throw.
  if (begin == end || ec != std::errc() || stop != end)
    throw platform::EConvertError("'" + s + "' is not a valid integer value");
  return v;
}

}  // namespace

bool Read(std::string& rest, int32_t& value) {
  std::string token;
  // False means there was no token and leaves value alone; a malformed token throws instead.
  if (!values::SplitToken(',', rest, token)) return false;
  value = StrToInt(token);
  return true;
}

void Write(std::string& s, int32_t value) {
  // The separator depends on s, so values from successive calls join into one list.
  if (!s.empty()) s += ", ";
  s += std::to_string(value);
}

int32_t Scaled(int32_t v, int32_t numerator, int32_t denominator) {
  // Zero and negative values pass unchanged.
  return v > 0 ? platform::MulDiv(v, numerator, denominator) : v;
}

int32_t ScaledOffset(int32_t offset, int32_t origin, int32_t numerator, int32_t denominator) {
  const int32_t at = platform::Saturate32(int64_t{offset} + origin);
  return platform::Saturate32(int64_t{Scaled(at, numerator, denominator)} - origin);
}

}  // namespace shapevalues

namespace {

// The size between two scaled edges. A negative size stands for the client size: rounding
// must not turn it into 0 or more (a text over the whole width would vanish).
int32_t ScaledSize(int32_t oldSize, int32_t first, int32_t last) {
  const int32_t size = platform::Saturate32(int64_t{last} - first);
  return oldSize < 0 && size >= 0 ? -1 : size;
}

}  // namespace

// Lists no fields, so by itself it makes reading and writing do nothing.
void TShapeGraphic::ListValues(TShapeValues&) {}

TShapeValues TShapeGraphic::Values() const {
  TShapeValues values;
  // Listing takes the fields' addresses only; the callers read through them.
  const_cast<TShapeGraphic*>(this)->ListValues(values);
  return values;
}

bool TShapeGraphic::ReadFromText(std::string& rest) {
  TShapeValues values;
  ListValues(values);
  // Fields are filled as they are read; if the text runs out, the earlier ones keep their new
  // values.
  for (int32_t* v : values)
    if (!shapevalues::Read(rest, *v)) return false;
  return true;
}

void TShapeGraphic::WriteToText(std::string& s) const {
  for (const int32_t* v : Values()) shapevalues::Write(s, *v);
}

void TShapeGraphic::Scale(int32_t numerator, int32_t denominator) {
  using shapevalues::Scaled;
  // Edges are scaled instead of sizes, so shapes that touch still touch after rounding. Both far
  // edges must be computed before Left and Top change.
  const int32_t right = platform::Saturate32(int64_t{Left} + Width);
  const int32_t bottom = platform::Saturate32(int64_t{Top} + Height);
  const int32_t left = Scaled(Left, numerator, denominator);
  const int32_t top = Scaled(Top, numerator, denominator);
  Width = ScaledSize(Width, left, Scaled(right, numerator, denominator));
  Height = ScaledSize(Height, top, Scaled(bottom, numerator, denominator));
  Left = left;
  Top = top;
  // A visible outline never shrinks to nothing, and a width of 0 or less stays without one.
  if (PenWidth > 0) PenWidth = std::max(1, Scaled(PenWidth, numerator, denominator));
}

void TShapeGraphic::LoadFromStream(platform::TStreamReader& reader) {
  TShapeValues values;
  ListValues(values);
  // Has no count or check of its own: the stream must hold the values in the order SaveToStream
  // wrote them.
  for (int32_t* v : values) *v = reader.ReadInt32();
}

void TShapeGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (const int32_t* v : Values()) stream.WriteInt32(*v);
}

void TShapeGraphic::Assign(const platform::TPersistent& source) {
  const auto* s = dynamic_cast<const TShapeGraphic*>(&source);
  if (!s) {
    TPersistent::Assign(source);
    return;
  }
  // Copies these seven fields only, not those that ListValues may add.
  Left = s->Left;
  Top = s->Top;
  Width = s->Width;
  Height = s->Height;
  PenWidth = s->PenWidth;
  BrushColor = s->BrushColor;
  PenColor = s->PenColor;
}

platform::TRect TShapeGraphic::Bounds(int32_t w, int32_t h) const {
  // Any negative size, not just -1, takes the caller's w or h.
  const int32_t width = Width < 0 ? w : Width;
  const int32_t height = Height < 0 ? h : Height;
  return platform::TRect{Left, Top, platform::Saturate32(int64_t{Left} + width),
                         platform::Saturate32(int64_t{Top} + height)};
}

bool TShapeGraphic::SetUpFill(platform::TCanvas& canvas, const TShapeLookups& lookups) const {
  // A negative index or a missing lookup means no fill. The brush is cleared as well, so a later
  // shape call cannot use the previous colour.
  if (BrushColor < 0 || !lookups.GetColor) {
    canvas.Brush.Style = platform::TBrushStyle::bsClear;
    return false;
  }
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.Brush.Color = lookups.GetColor(BrushColor);
  return true;
}

bool TShapeGraphic::SetUpOutline(platform::TCanvas& canvas, const TShapeLookups& lookups) const {
  // The result tells the caller whether an outline will be visible.
  if (PenWidth <= 0 || !lookups.GetColor) {
    canvas.Pen.Style = platform::TPenStyle::psClear;
    return false;
  }
  canvas.Pen.Style = platform::TPenStyle::psSolid;
  canvas.Pen.Width = PenWidth;
  canvas.Pen.Color = lookups.GetColor(PenColor);
  return true;
}

}  // namespace simdevice
