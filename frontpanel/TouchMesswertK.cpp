/*
 * Draws the small tile from rectangles kept by PlaceRects, with the limits and their symbol added
 * when ShownLimits yields any.
 */
#include "frontpanel/TouchMesswertK.h"

#include "platform/core/Numbers.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

using namespace simdevice;

void TTouchMesswertK::PlaceRects() {
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();
  symbolRect_ = platform::Rect(3, 3, w / 2, h - 3);
  // At width 128 this spans 51 to 79; the text is right-aligned, so long values grow left towards
  // the symbol.
  valueRect_ = platform::Rect(platform::MulDiv(w, 40, 100), 0, platform::MulDiv(w, 62, 100), h);
  limitsRect_ = platform::Rect(0, 4, w - 3, h - 4);
}

void TTouchMesswertK::PaintValue(platform::TCanvas& canvas, const values::TValue& value) {
  DrawTileText(canvas, 4, value.GetSymbolShort(), symbolRect_, rtfVCenter | rtfSingleLine);
  DrawTileText(canvas, FontIndex(), value.GetText(), valueRect_, rtfRight | rtfVCenter | rtfSingleLine);
  const TLimits limits = ShownLimits(value);
  if (!limits.Any()) return;
  // Upper and lower limit share one rectangle and are told apart by top or bottom alignment.
  if (limits.upper) DrawTileText(canvas, 1, limits.upper->GetText(), limitsRect_, rtfRight | rtfSingleLine);
  if (limits.lower) DrawTileText(canvas, 1, limits.lower->GetText(), limitsRect_, rtfRight | rtfBottom | rtfSingleLine);
  const int32_t w = ClientWidth();
  // At width 128 the symbol starts at 128 - 42 - 3 = 83, just right of the value.
  DrawLimitSymbol(canvas, limits, false, w - w / 3 - 3, ClientHeight() / 4);
}

}  // namespace frontpanel
