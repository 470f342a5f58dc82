/*
 * Lays out and draws one table row, with the value's three texts placed in two rectangles.
 */
#include "frontpanel/TouchTableValue.h"

#include "platform/core/Numbers.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

using namespace simdevice;

void TTouchTableValue::PlaceRects() {
  const int32_t w = ClientWidth();
  // The division comes first and truncates: a width of 116 gives 16 * 4 = 64, while the unit
  // starts at 66.
  valueRect_ = platform::Rect(0, 0, w / 7 * 4, 15);
  unitRect_ = platform::Rect(platform::MulDiv(w, 40, 70), 0, w, 15);
}

void TTouchTableValue::PaintValue(platform::TCanvas& canvas, const values::TValue& value) {
  DrawTileText(canvas, 2, value.GetSymbolShort(), valueRect_, rtfBottom | rtfSingleLine);
  DrawTileText(canvas, 2, value.GetText(), valueRect_, rtfRight | rtfBottom | rtfSingleLine);
  DrawTileText(canvas, 1, value.GetUnitText(), unitRect_, rtfBottom | rtfSingleLine);
}

}  // namespace frontpanel
