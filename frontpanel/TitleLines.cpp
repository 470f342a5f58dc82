/*
 * Draws a single marked-up line of a control's Strings over whatever background is already there.
 */
#include "frontpanel/TitleLines.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/SimGraphicControl.h"

namespace frontpanel {

void DrawStringsLine(simdevice::TSimGraphicControl& control, platform::TCanvas& canvas, int index, int32_t font,
                     const platform::TRect& rect, uint32_t flags) {
  const auto& lines = control.Strings();
  // Callers count from 0; with two lines, index 2 is already past the end.
  if (index >= lines.Count()) return;
  canvas.Font.Assign(control.GetFont(font));
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  control.DrawMarkup(canvas, lines.Line(index), rect, flags);
}

}  // namespace frontpanel
