/*
 * Draws the large tile straight from the present client size, keeping no rectangles of its own.
 * Symbol, unit and value come first, then the limits if ShownLimits yields one.
 */
#include "frontpanel/TouchMesswertG.h"

#include "platform/core/Numbers.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

using namespace simdevice;

void TTouchMesswertG::PaintValue(platform::TCanvas& canvas, const values::TValue& value) {
  const int32_t w = ClientWidth();
  const platform::TRect r = platform::Inflate(ClientRect(), -3, -3);
  DrawTileText(canvas, 4, value.GetSymbolShort(), r, rtfSingleLine);
  DrawTileText(canvas, 2, value.GetUnitText(), platform::Rect(r.Left, 21, r.Right, r.Bottom), rtfSingleLine);
  // At width 128 the value ends at 115, a tenth short of the edge.
  DrawTileText(canvas, 9, value.GetText(), platform::Rect(r.Left, r.Top, platform::MulDiv(w, 9, 10), r.Bottom),
               rtfRight | rtfBottom | rtfSingleLine);
  const TLimits limits = ShownLimits(value);
  if (!limits.Any()) return;
  // Both limits share this strip, the upper at its top and the lower at its bottom, so a single
  // limit keeps its usual place.
  const platform::TRect lr = platform::Rect(r.Left, r.Top, r.Right, 39);
  if (limits.upper) DrawTileText(canvas, 2, limits.upper->GetText(), lr, rtfRight | rtfSingleLine);
  if (limits.lower) DrawTileText(canvas, 2, limits.lower->GetText(), lr, rtfRight | rtfBottom | rtfSingleLine);
  DrawLimitSymbol(canvas, limits, true, platform::MulDiv(w, 55, 100), 9);
}

}  // namespace frontpanel
