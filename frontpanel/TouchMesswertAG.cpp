/*
 * Splits the tile into three rectangles whenever its bounds change and fills them with symbol,
 * value and unit on each paint.
 */
#include "frontpanel/TouchMesswertAG.h"

#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

using namespace simdevice;

void TTouchMesswertAG::PlaceRects() {
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();
  symbolRect_ = platform::Rect(3, 3, w / 2, h - 3);
  unitRect_ = platform::Rect(w - w / 3, 3, w, h - 3);
  // At width 134 the value spans 44 to 87 and the symbol 3 to 67, so they overlap.
  valueRect_ = platform::Rect(w / 3, 3, w - w / 3 - 3, h - 3);
}

void TTouchMesswertAG::PaintValue(platform::TCanvas& canvas, const values::TValue& value) {
  // Fills come before any text, or the value's fill would cut into the symbol.
  for (const platform::TRect& r : {symbolRect_, unitRect_, valueRect_}) FillBackground(canvas, r);
  DrawTileText(canvas, 5, value.GetSymbolShort(), symbolRect_, rtfVCenter | rtfSingleLine);
  DrawTileText(canvas, 5, value.GetText(), valueRect_, rtfRight | rtfVCenter | rtfSingleLine);
  DrawTileText(canvas, 2, value.GetUnitText(), unitRect_, rtfRight | rtfVCenter | rtfSingleLine);
}

}  // namespace frontpanel
