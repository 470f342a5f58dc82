#include "simdevice/GeometricShapes.h"

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace simdevice {

using shapevalues::Read;
using shapevalues::Write;

// --- "FillRect" ------------------------------------------------------------------------------

bool TFillRectGraphic::ReadFromText(std::string& rest) {
  return Read(rest, BrushColor) && Read(rest, Left) && Read(rest, Top) && Read(rest, Width) &&
         Read(rest, Height);
}

void TFillRectGraphic::WriteToText(std::string& s) const {
  for (int32_t v : {BrushColor, Left, Top, Width, Height}) Write(s, v);
}

void TFillRectGraphic::LoadFromStream(platform::TStreamReader& reader) {
  for (int32_t* v : {&BrushColor, &Left, &Top, &Width, &Height}) *v = reader.ReadInt32();
}

void TFillRectGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (int32_t v : {BrushColor, Left, Top, Width, Height}) stream.WriteInt32(v);
}

void TFillRectGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                            const platform::TStrings*, const values::TValue*,
                            const TShapeLookups& lookups) const {
  if (SetUpFill(canvas, lookups)) canvas.FillRect(Bounds(w, h));
}

// --- "Rectangle" -----------------------------------------------------------------------------

bool TRectangleGraphic::ReadFromText(std::string& rest) {
  return TFillRectGraphic::ReadFromText(rest) && Read(rest, PenColor) && Read(rest, PenWidth);
}

void TRectangleGraphic::WriteToText(std::string& s) const {
  TFillRectGraphic::WriteToText(s);
  Write(s, PenColor);
  Write(s, PenWidth);
}

void TRectangleGraphic::LoadFromStream(platform::TStreamReader& reader) {
  TFillRectGraphic::LoadFromStream(reader);
  PenColor = reader.ReadInt32();
  PenWidth = reader.ReadInt32();
}

void TRectangleGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  TFillRectGraphic::SaveToStream(stream);
  stream.WriteInt32(PenColor);
  stream.WriteInt32(PenWidth);
}

void TRectangleGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                             const platform::TStrings*, const values::TValue*,
                             const TShapeLookups& lookups) const {
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  canvas.Rectangle(Bounds(w, h));
}

// --- "RoundRect" -----------------------------------------------------------------------------

bool TRoundRectGraphic::ReadFromText(std::string& rest) {
  return TRectangleGraphic::ReadFromText(rest) && Read(rest, CornerWidth) &&
         Read(rest, CornerHeight);
}

void TRoundRectGraphic::WriteToText(std::string& s) const {
  TRectangleGraphic::WriteToText(s);
  Write(s, CornerWidth);
  Write(s, CornerHeight);
}

void TRoundRectGraphic::LoadFromStream(platform::TStreamReader& reader) {
  TRectangleGraphic::LoadFromStream(reader);
  CornerWidth = reader.ReadInt32();
  CornerHeight = reader.ReadInt32();
}

void TRoundRectGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  TRectangleGraphic::SaveToStream(stream);
  stream.WriteInt32(CornerWidth);
  stream.WriteInt32(CornerHeight);
}

void TRoundRectGraphic::Scale(int32_t numerator, int32_t denominator) {
  TRectangleGraphic::Scale(numerator, denominator);
  CornerWidth = shapevalues::Scaled(CornerWidth, numerator, denominator);
  CornerHeight = shapevalues::Scaled(CornerHeight, numerator, denominator);
}

void TRoundRectGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                             const platform::TStrings*, const values::TValue*,
                             const TShapeLookups& lookups) const {
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  const platform::TRect r = Bounds(w, h);
  canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, CornerWidth, CornerHeight);
}

void TRoundRectGraphic::Assign(const platform::TPersistent& source) {
  TRectangleGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TRoundRectGraphic*>(&source)) {
    CornerWidth = s->CornerWidth;
    CornerHeight = s->CornerHeight;
  }
}

// --- "Ellipse" -------------------------------------------------------------------------------

void TEllipseGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                           const platform::TStrings*, const values::TValue*,
                           const TShapeLookups& lookups) const {
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  canvas.Ellipse(Bounds(w, h));
}

// --- "Line" ----------------------------------------------------------------------------------

bool TLineGraphic::ReadFromText(std::string& rest) {
  return Read(rest, PenColor) && Read(rest, PenWidth) && Read(rest, X1) && Read(rest, Y1) &&
         Read(rest, X2) && Read(rest, Y2);
}

void TLineGraphic::WriteToText(std::string& s) const {
  for (int32_t v : {PenColor, PenWidth, X1, Y1, X2, Y2}) Write(s, v);
}

void TLineGraphic::LoadFromStream(platform::TStreamReader& reader) {
  for (int32_t* v : {&PenColor, &PenWidth, &X1, &Y1, &X2, &Y2}) *v = reader.ReadInt32();
}

void TLineGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (int32_t v : {PenColor, PenWidth, X1, Y1, X2, Y2}) stream.WriteInt32(v);
}

void TLineGraphic::Scale(int32_t numerator, int32_t denominator) {
  using shapevalues::ScaledOffset;
  X1 = ScaledOffset(X1, Left, numerator, denominator);
  Y1 = ScaledOffset(Y1, Top, numerator, denominator);
  X2 = ScaledOffset(X2, Left, numerator, denominator);
  Y2 = ScaledOffset(Y2, Top, numerator, denominator);
  TShapeGraphic::Scale(numerator, denominator);
}

void TLineGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                        const platform::TStrings*, const values::TValue*,
                        const TShapeLookups& lookups) const {
  if (!SetUpOutline(canvas, lookups)) return;
  canvas.MoveTo(X1, Y1);
  canvas.LineTo(X2, Y2);
}

void TLineGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TLineGraphic*>(&source)) {
    X1 = s->X1;
    Y1 = s->Y1;
    X2 = s->X2;
    Y2 = s->Y2;
  }
}

// --- "Polygon" -------------------------------------------------------------------------------

bool TPolygonGraphic::ReadFromText(std::string& rest) {
  const bool all = Read(rest, BrushColor) && Read(rest, PenColor) && Read(rest, PenWidth);
  Points.clear();
  platform::TPoint p;
  while (Read(rest, p.X)) {
    if (!Read(rest, p.Y)) return false;
    Points.push_back(p);
  }
  return all;
}

void TPolygonGraphic::WriteToText(std::string& s) const {
  for (int32_t v : {BrushColor, PenColor, PenWidth}) Write(s, v);
  for (const platform::TPoint& p : Points) {
    Write(s, p.X);
    Write(s, p.Y);
  }
}

void TPolygonGraphic::LoadFromStream(platform::TStreamReader& reader) {
  for (int32_t* v : {&BrushColor, &PenColor, &PenWidth}) *v = reader.ReadInt32();
  const int32_t n = reader.ReadInt32();
  if (n < 0) throw platform::EReadError("Polygon: negative point count");
  reader.CheckCount(n, 8);
  Points.resize(static_cast<size_t>(n));
  for (platform::TPoint& p : Points) {
    p.X = reader.ReadInt32();
    p.Y = reader.ReadInt32();
  }
}

void TPolygonGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (int32_t v : {BrushColor, PenColor, PenWidth}) stream.WriteInt32(v);
  stream.WriteInt32(static_cast<int32_t>(Points.size()));
  for (const platform::TPoint& p : Points) {
    stream.WriteInt32(p.X);
    stream.WriteInt32(p.Y);
  }
}

void TPolygonGraphic::Scale(int32_t numerator, int32_t denominator) {
  using shapevalues::ScaledOffset;
  for (platform::TPoint& p : Points) {
    p.X = ScaledOffset(p.X, Left, numerator, denominator);
    p.Y = ScaledOffset(p.Y, Top, numerator, denominator);
  }
  TShapeGraphic::Scale(numerator, denominator);
}

void TPolygonGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                           const platform::TStrings*, const values::TValue*,
                           const TShapeLookups& lookups) const {
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  canvas.Polygon(Points);
}

void TPolygonGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TPolygonGraphic*>(&source)) Points = s->Points;
}

// --- "Bitmap" --------------------------------------------------------------------------------

bool TBitmapGraphic::ReadFromText(std::string& rest) {
  return Read(rest, BmpIndex) && Read(rest, Left) && Read(rest, Top) && Read(rest, Width) &&
         Read(rest, Height);
}

void TBitmapGraphic::WriteToText(std::string& s) const {
  for (int32_t v : {BmpIndex, Left, Top, Width, Height}) Write(s, v);
}

void TBitmapGraphic::LoadFromStream(platform::TStreamReader& reader) {
  for (int32_t* v : {&BmpIndex, &Left, &Top, &Width, &Height}) *v = reader.ReadInt32();
}

void TBitmapGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (int32_t v : {BmpIndex, Left, Top, Width, Height}) stream.WriteInt32(v);
}

void TBitmapGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                          const platform::TStrings*, const values::TValue*,
                          const TShapeLookups& lookups) const {
  if (lookups.GetBitmap) canvas.Draw(Left, Top, lookups.GetBitmap(BmpIndex));
}

void TBitmapGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TBitmapGraphic*>(&source)) BmpIndex = s->BmpIndex;
}

}  // namespace simdevice
