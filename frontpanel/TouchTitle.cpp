/*
 * Paints two overlapping filled boxes, then writes the text lines at fixed coordinates.
 */
#include "frontpanel/TouchTitle.h"

#include "frontpanel/TitleLines.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"

namespace frontpanel {

using platform::Bounds;
using namespace simdevice;

void TTouchTitle::Paint() {
  TSimControl::Paint();
  platform::TCanvas& canvas = Canvas();
  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush = platform::TBrush{GetColor(1), platform::TBrushStyle::bsSolid};
  canvas.Rectangle(42, 50, 470, 240);
  // Drawn second so that its fill covers the larger box's top edge at y 50 between x 128 and 384.
  canvas.Rectangle(128, 20, 384, 120);
  DrawStringsLine(*this, canvas, 0, 11, Bounds(128, 152, 256, 40), rtfCenter | rtfVCenter | rtfSingleLine);
  DrawStringsLine(*this, canvas, 1, 12, Bounds(128, 84, 256, 28), rtfCenter | rtfVCenter | rtfSingleLine);
  // This line and the next share one rectangle, this one at its top and the other at its bottom.
  DrawStringsLine(*this, canvas, 2, 4, Bounds(128, 198, 256, 36), rtfCenter | rtfSingleLine);
  DrawStringsLine(*this, canvas, 3, 4, Bounds(128, 198, 256, 36), rtfCenter | rtfBottom | rtfSingleLine);
  DrawStringsLine(*this, canvas, 4, 4, Bounds(64, 192, 196, 108), rtfCenter | rtfVCenter | rtfSingleLine);
}

}  // namespace frontpanel
