/*
 * Implements the drawn shapes other than text. Each shape lists its plain values in a fixed order,
 * a descendant's after those of its base, and draws by first setting the canvas's pen and brush
 * from the look-ups. The box shapes take their place from Bounds, while the line and the polygon
 * hold their own points, which have to be scaled together with Left and Top. The polygon also
 * reads and writes its points itself, as their number varies.
 */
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

void TFillRectGraphic::ListValues(TShapeValues& values) {
  // Descendants append to this list, so a rectangle's order is BrushColor, Left, Top, Width,
  // Height, PenColor, PenWidth.
  values << BrushColor << Left << Top << Width << Height;
}

void TFillRectGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                            const platform::TStrings*, const values::TValue*,
                            const TShapeLookups& lookups) const {
  // This shape has no outline, so when no fill can be set up there is nothing left to draw.
  if (SetUpFill(canvas, lookups)) canvas.FillRect(Bounds(w, h));
}

// --- "Rectangle" -----------------------------------------------------------------------------

void TRectangleGraphic::ListValues(TShapeValues& values) {
  TFillRectGraphic::ListValues(values);
  values << PenColor << PenWidth;
}

void TRectangleGraphic::Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner*,
                             const platform::TStrings*, const values::TValue*,
                             const TShapeLookups& lookups) const {
  // Both results are ignored, unlike in the plain fill: a rectangle may have an outline without a
  // fill, or a fill without an outline.
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  canvas.Rectangle(Bounds(w, h));
}

// --- "RoundRect" -----------------------------------------------------------------------------

void TRoundRectGraphic::ListValues(TShapeValues& values) {
  TRectangleGraphic::ListValues(values);
  values << CornerWidth << CornerHeight;
}

void TRoundRectGraphic::Scale(int32_t numerator, int32_t denominator) {
  TRectangleGraphic::Scale(numerator, denominator);
  // The corner sizes are lengths and not positions, so they scale by the ratio alone, without
  // reference to Left or Top.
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
  // A source of another kind has no corner sizes, and the present ones stay.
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

void TLineGraphic::ListValues(TShapeValues& values) {
  // The two end points stand in for the box, so Left, Top, Width and Height are not listed.
  values << PenColor << PenWidth << X1 << Y1 << X2 << Y2;
}

void TLineGraphic::Scale(int32_t numerator, int32_t denominator) {
  using shapevalues::ScaledOffset;
  // The end points are scaled relative to Left and Top, so this has to happen while those two
  // still hold their old values. Calling the inherited Scale first would measure the points from
  // an origin that has already moved.
  X1 = ScaledOffset(X1, Left, numerator, denominator);
  Y1 = ScaledOffset(Y1, Top, numerator, denominator);
  X2 = ScaledOffset(X2, Left, numerator, denominator);
  Y2 = ScaledOffset(Y2, Top, numerator, denominator);
  TShapeGraphic::Scale(numerator, denominator);
}

void TLineGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                        const platform::TStrings*, const values::TValue*,
                        const TShapeLookups& lookups) const {
  // A line consists of its outline only, so without a pen it is skipped.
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

void TPolygonGraphic::ListValues(TShapeValues& values) {
  // The points are missing from this list because their number varies; the text and stream methods
  // below add them after these values.
  values << BrushColor << PenColor << PenWidth;
}

// Reads the listed values, then X and Y pairs until no further X can be read, which is how the
// list normally ends. The numbers 1, 2, 3, 4 give the points (1, 2) and (3, 4); the numbers 1, 2,
// 3 keep (1, 2) and return false, as the last X has no Y. The old points are dropped in either
// case.
bool TPolygonGraphic::ReadFromText(std::string& rest) {
  const bool all = TShapeGraphic::ReadFromText(rest);
  Points.clear();
  platform::TPoint p;
  while (Read(rest, p.X)) {
    if (!Read(rest, p.Y)) return false;
    Points.push_back(p);
  }
  return all;
}

// No count is written, because the reader takes pairs for as long as it finds them. The points
// therefore have to remain the last thing in the shape's text.
void TPolygonGraphic::WriteToText(std::string& s) const {
  TShapeGraphic::WriteToText(s);
  for (const platform::TPoint& p : Points) {
    Write(s, p.X);
    Write(s, p.Y);
  }
}

void TPolygonGraphic::LoadFromStream(platform::TStreamReader& reader) {
  TShapeGraphic::LoadFromStream(reader);
  const int32_t n = reader.ReadInt32();
  // A negative count has to be refused before the cast to size_t below, which would turn it into a
  // huge size.
  if (n < 0) throw platform::EReadError("Polygon: negative point count");
  // One point takes 8 bytes, two 32-bit integers. The check stands before the resize, so a count
  // it rejects allocates no memory.
  reader.CheckCount(n, 8);
  Points.resize(static_cast<size_t>(n));
  for (platform::TPoint& p : Points) {
    p.X = reader.ReadInt32();
    p.Y = reader.ReadInt32();
  }
}

void TPolygonGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  TShapeGraphic::SaveToStream(stream);
  // The stream form, unlike the text, puts the count in front, and LoadFromStream reads exactly
  // that many points. Both methods must keep the same order: inherited values, count, then X
  // before Y.
  stream.WriteInt32(static_cast<int32_t>(Points.size()));
  for (const platform::TPoint& p : Points) {
    stream.WriteInt32(p.X);
    stream.WriteInt32(p.Y);
  }
}

void TPolygonGraphic::Scale(int32_t numerator, int32_t denominator) {
  using shapevalues::ScaledOffset;
  // As with the line, the points are scaled before the inherited Scale, while Left and Top are
  // still the old origin.
  for (platform::TPoint& p : Points) {
    p.X = ScaledOffset(p.X, Left, numerator, denominator);
    p.Y = ScaledOffset(p.Y, Top, numerator, denominator);
  }
  TShapeGraphic::Scale(numerator, denominator);
}

void TPolygonGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                           const platform::TStrings*, const values::TValue*,
                           const TShapeLookups& lookups) const {
  // Fill and outline are independent here too, so neither result stops the drawing. The points go
  // to the canvas as they are, without Bounds.
  SetUpOutline(canvas, lookups);
  SetUpFill(canvas, lookups);
  canvas.Polygon(Points);
}

void TPolygonGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TPolygonGraphic*>(&source)) Points = s->Points;
}

// --- "Bitmap" --------------------------------------------------------------------------------

void TBitmapGraphic::ListValues(TShapeValues& values) {
  values << BmpIndex << Left << Top << Width << Height;
}

void TBitmapGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                          const platform::TStrings*, const values::TValue*,
                          const TShapeLookups& lookups) const {
  // Only Left and Top count here: the picture is drawn unscaled, whatever Width and Height say.
  // Without a bitmap look-up nothing is drawn.
  if (lookups.GetBitmap) canvas.Draw(Left, Top, lookups.GetBitmap(BmpIndex));
}

void TBitmapGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TBitmapGraphic*>(&source)) BmpIndex = s->BmpIndex;
}

}  // namespace simdevice
