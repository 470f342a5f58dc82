#pragma once
// "LED": a bitmap of the screen's table chosen by the bound value. Its values, in the text line
// and the stored form: Left, Top, OffBitmap, OnBitmap, OnValue.

#include <cstdint>

#include "simdevice/ShapeGraphic.h"

namespace simdevice {

class TValLEDGraphic : public TShapeGraphic {
 public:
  TValLEDGraphic() = default;
  int32_t OffBitmap = 0;
  int32_t OnBitmap = 0;
  int32_t OnValue = 0;

  // OnBitmap while a value is bound and equals OnValue, else OffBitmap; a negative index draws
  // nothing. The bitmap is drawn at its own size at (Left, Top).
  void Draw(platform::TCanvas& canvas, int32_t w, int32_t h, IShapesOwner* owner,
            const platform::TStrings* strings, const values::TValue* value,
            const TShapeLookups& lookups) const override;
  void Assign(const platform::TPersistent& source) override;

 protected:
  void ListValues(TShapeValues& values) override;
};

}  // namespace simdevice
