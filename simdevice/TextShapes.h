#pragma once
// The text shapes: a line of the control's texts, or the symbol, text, pending edit text,
// unit, date or time of the value the control is bound to, drawn as mark-up in the shape's
// bounds. Their values, in the text line and the stored form: Left, Top, Width, Height,
// BrushColor, FontIndex, HAlign, VAlign ("Label" puts StringIndex in front). HAlign 1 centres,
// 2 or more aligns right, anything else left; VAlign 1 centres vertically, 2 or more aligns to
// the bottom, anything else to the top. A text shape read from the stored form has no fill.

#include <cstdint>
#include <string>

#include "simdevice/GeometricShapes.h"

namespace simdevice {

class TCustomTextGraphic : public TFillRectGraphic {
 public:
  int32_t FontIndex = -1;
  // Alignment flags of the mark-up drawing: 0x1 centre, 0x2 right, 0x4 centre vertically,
  // 0x8 bottom.
  uint32_t TextFlags = 0;

  bool ReadFromText(std::string& rest) override;
  void WriteToText(std::string& s) const override;
  void LoadFromStream(platform::TStreamReader& reader) override;
  void SaveToStream(platform::TMemoryStream& stream) const override;
  // The fill is the background of each text piece; the font is the table's FontIndex.
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

  // 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom.
  int32_t HAlign() const;
  int32_t VAlign() const;
  void SetHAlign(int32_t a);
  void SetVAlign(int32_t a);

 protected:
  TCustomTextGraphic() = default;
  void ListValues(TShapeValues& values) override;
  // The text to draw; false when there is none.
  virtual bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                            std::string& text) const = 0;
};

// "Label": line StringIndex of the control's texts.
class TTextGraphic : public TCustomTextGraphic {
 public:
  int32_t StringIndex = 0;

  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "Sym": the bound value's short symbol.
class TValSymbolGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "Val": the bound value's text.
class TValueGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "ValC": the bound value's edit text, which shows the pending value while it is edited.
class TValueChangeGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "Unit": the bound value's unit text.
class TValUnitGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "Date": the bound value's date in the short date format, unless the value is missing.
class TValDateGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

// "Time": the bound value's time as "hh:nn", unless the value is missing.
class TValTimeGraphic : public TCustomTextGraphic {
 protected:
  bool GetShapeText(const platform::TStrings* strings, const values::TValue* value,
                    std::string& text) const override;
};

}  // namespace simdevice
