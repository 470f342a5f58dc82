/*
 * Paints the standby page's header in layers: the outline first, then the filled box, then three
 * lines of text.
 */
#include "frontpanel/TouchStandBy.h"

#include "frontpanel/TitleLines.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"

namespace frontpanel {

using platform::Bounds;
using namespace simdevice;

void TTouchStandBy::Paint() {
  TSimControl::Paint();
  platform::TCanvas& canvas = Canvas();
  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  canvas.Rectangle(Bounds(128, 27, 256, 110));
  // The outline's top edge at y 27 lies inside this box, which spans y 13 to 73, so filling it
  // later hides that stretch of the line.
  const platform::TRect box = Bounds(160, 13, 192, 60);
  canvas.Brush = platform::TBrush{GetColor(8), platform::TBrushStyle::bsSolid};
  canvas.Rectangle(box);
  DrawStringsLine(*this, canvas, 0, 9, box, rtfCenter | rtfVCenter | rtfSingleLine);
  DrawStringsLine(*this, canvas, 1, 4, Bounds(128, 80, 256, 50), rtfCenter | rtfBottom | rtfSingleLine);
  DrawStringsLine(*this, canvas, 2, 12, Bounds(128, 80, 256, 50), rtfCenter | rtfSingleLine);
}

}  // namespace frontpanel
