#pragma once
// The geometric shapes: filled and outlined rectangles, rounded rectangles, ellipses, lines,
// polygons and bitmaps of the screen's bitmap table. The comment of each class gives its
// values in the order of the text line and the stored form.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Point.h"
#include "simdevice/ShapeGraphic.h"

namespace simdevice {

// "FillRect": BrushColor, Left, Top, Width, Height. Fills its bounds (nothing without a fill).
class TFillRectGraphic : public TShapeGraphic {
 public:
  TFillRectGraphic() = default;
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;

 protected:
  void ListValues(TShapeValues& values) override;
};

// "Rectangle": as "FillRect", then PenColor, PenWidth.
class TRectangleGraphic : public TFillRectGraphic {
 public:
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;

 protected:
  void ListValues(TShapeValues& values) override;
};

// "RoundRect": as "Rectangle", then CornerWidth, CornerHeight (the corners' ellipse).
class TRoundRectGraphic : public TRectangleGraphic {
 public:
  int32_t CornerWidth = 0;
  int32_t CornerHeight = 0;

  void Scale(int32_t numerator, int32_t denominator) override;
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
};

// "Ellipse": as "Rectangle"; the ellipse inscribed in the bounds.
class TEllipseGraphic : public TRectangleGraphic {
 public:
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
};

// "Line": PenColor, PenWidth, X1, Y1, X2, Y2. Position and size are not used.
class TLineGraphic : public TShapeGraphic {
 public:
  TLineGraphic() = default;
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  void Scale(int32_t numerator, int32_t denominator) override;
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
};

// "Polygon": BrushColor, PenColor, PenWidth, then the points: in a text line as x, y pairs (a
// lone last number is dropped), in the stored form as a count and that many pairs.
class TPolygonGraphic : public TShapeGraphic {
 public:
  TPolygonGraphic() = default;
  std::vector<platform::TPoint> Points;

  bool ReadFromText(std::string& rest) override;
  void WriteToText(std::string& s) const override;
  void LoadFromStream(platform::TStreamReader& reader) override;
  void SaveToStream(platform::TMemoryStream& stream) const override;
  void Scale(int32_t numerator, int32_t denominator) override;
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
};

// "Bitmap": BmpIndex, Left, Top, Width, Height. The bitmap is drawn at its own size with its
// top-left corner at (Left, Top); Width and Height are kept but not used.
class TBitmapGraphic : public TShapeGraphic {
 public:
  TBitmapGraphic() = default;
  int32_t BmpIndex = -1;

  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
};

}  // namespace simdevice
