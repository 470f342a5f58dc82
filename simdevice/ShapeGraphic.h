#pragma once
// The base of every vector shape a shapes control paints over its background. A shape holds
// indexes into the screen's tables (colours, bitmaps, fonts); the control's look-ups resolve
// them at paint time. Each shape reads and writes its values as a comma-separated text line
// and as 32-bit integers of the stored form.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Persistent.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"
#include "simdevice/RichText.h"

namespace platform {
class TCanvas;
class TMemoryStream;
class TStreamReader;
class TStrings;
}  // namespace platform

namespace values {
class TValue;
}

namespace simdevice {

using TShapeGetFont = std::function<const platform::TFont&(int32_t index)>;

// The control's look-ups of its screen's tables (each may be empty: a missing colour look-up
// gives no fill and no outline, a missing bitmap look-up no picture, a missing font look-up
// leaves the canvas's font).
struct TShapeLookups {
  TRichTextGetColor GetColor;
  TRichTextGetBitmap GetBitmap;
  TShapeGetFont GetFont;
  TRichTextGetFontName GetFontName;
};

// What a shape list needs of the control that owns it.
class IShapesOwner {
 public:
  // The list changed: the control repaints.
  virtual void ShapesChanged() = 0;
  // The client size that negative shape sizes stand for.
  virtual platform::TSize ShapesPaintSize() const = 0;

 protected:
  ~IShapesOwner() = default;
};

// The values a shape lists for its text line and its stored form, in their order.
class TShapeValues {
 public:
  TShapeValues& operator<<(int32_t& value) {
    items_.at(count_++) = &value;
    return *this;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.begin() + count_; }

 private:
  std::array<int32_t*, 9> items_{};
  size_t count_ = 0;
};

class TShapeGraphic : public platform::TPersistent {
 public:
  int32_t Left = 0;
  int32_t Top = 0;
  // A negative size stands for the owner's client width or height at paint time.
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t PenWidth = 0;     // <= 0: no outline
  int32_t BrushColor = -1;  // colour index of the fill; -1: none
  int32_t PenColor = -1;    // colour index of the outline

  // Reads the values from the comma-separated rest of a text line. When the line runs out
  // the reading stops and the later values keep theirs; true when every value was present.
  // A value that is not an integer is an EConvertError.
  virtual bool ReadFromText(std::string& rest);
  // Appends the values, each preceded by ", " unless S is still empty.
  virtual void WriteToText(std::string& s) const;
  virtual void Scale(int32_t numerator, int32_t denominator);
  // W and H: the owner's client size. Strings: the control's texts, or none; Value: the value
  // the control is bound to, or none.
  virtual void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
                    const platform::TStrings* strings, const values::TValue* value,
                    const TShapeLookups& lookups) const = 0;
  // The values as 32-bit integers.
  virtual void LoadFromStream(platform::TStreamReader& reader);
  virtual void SaveToStream(platform::TMemoryStream& stream) const;

  // Copies the fields that this shape's class shares with Source's.
  void Assign(const platform::TPersistent& source) override;

  // From (Left, Top), a negative size taken from W and H.
  platform::TRect Bounds(int32_t w, int32_t h) const;

 protected:
  TShapeGraphic() = default;

  // The values that both forms hold, in their order; the base lists none. The four reading
  // and writing operations above go through this list.
  virtual void ListValues(TShapeValues& values);
  // The list for reading only.
  TShapeValues Values() const;

  // The fill: a solid brush of the colour BrushColor, or none when it is negative. False when
  // there is no fill.
  bool SetUpFill(platform::TCanvas& canvas, const TShapeLookups& lookups) const;
  // The outline: a solid pen of PenWidth in the colour PenColor, or none when PenWidth <= 0.
  bool SetUpOutline(platform::TCanvas& canvas, const TShapeLookups& lookups) const;
};

// Helpers of the value forms, shared by the shape classes.
namespace shapevalues {

// The next value of a text line: false (Value unchanged) when Rest is used up.
bool Read(std::string& rest, int32_t& value);
void Write(std::string& s, int32_t value);
// MulDiv(v, N, D) for v > 0; zero and negative values stay.
int32_t Scaled(int32_t v, int32_t numerator, int32_t denominator);
// A point relative to (Left, Top) scaled as the position it stands for.
int32_t ScaledOffset(int32_t offset, int32_t origin, int32_t numerator, int32_t denominator);

}  // namespace shapevalues

}  // namespace simdevice
