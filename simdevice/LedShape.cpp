/*
 * Draws one of two bitmaps, picked by comparing the bound value with OnValue, and copies and lists
 * the settings behind that choice.
 */
#include "simdevice/LedShape.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace simdevice {

void TValLEDGraphic::ListValues(TShapeValues& values) {
  values << Left << Top << OffBitmap << OnBitmap << OnValue;
}

void TValLEDGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                          const platform::TStrings*, const values::TValue* value,
                          const TShapeLookups& lookups) const {
  // A null value counts as off, even when OnValue is 0.
  const int32_t index = value && value->AsInteger() == OnValue ? OnBitmap : OffBitmap;
  if (index >= 0 && lookups.GetBitmap) canvas.Draw(Left, Top, lookups.GetBitmap(index));
}

void TValLEDGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  // A source of another class gets only the inherited copying; these three fields then keep their
  // values.
  if (const auto* s = dynamic_cast<const TValLEDGraphic*>(&source)) {
    OffBitmap = s->OffBitmap;
    OnBitmap = s->OnBitmap;
    OnValue = s->OnValue;
  }
}

}  // namespace simdevice
