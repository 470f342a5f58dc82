/*
 * Supplies the frame, the title-strip hit test and the pointer test for borderless windows;
 * nothing is kept between calls.
 */
#include "frontpanel/WindowChrome.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Desktop.h"

namespace frontpanel {

void PaintWindowFrame(platform::TCanvas& c, int32_t width, int32_t height) {
  c.Pen.Style = platform::TPenStyle::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = kWindowFrameColor;
  c.Brush.Style = platform::TBrushStyle::bsClear;
  c.Rectangle(platform::Rect(-1, -1, width + 1, height + 1));
}

intptr_t TitleStripHitTest(const platform::TControl& window, platform::TPoint screenPoint) {
  const platform::TPoint p = window.ScreenToClient(screenPoint);
  // In the strip of a client area 200 wide, x up to 177 drags while 178 onward stays client, so
  // the close button still gets its clicks.
  return p.Y < kTitleStripHeight && p.X < window.ClientWidth() - kCloseColumnWidth ? platform::HTCAPTION
                                                                                   : platform::HTCLIENT;
}

bool PointerOverWindow(const platform::TControl& window) {
  const platform::TDesktop* d = platform::CurrentDesktop();
  if (!d || !d->MouseInWindow() || !window.Showing()) return false;
  const platform::TPoint origin = window.WindowOrigin();
  const platform::TPoint p = d->MousePos();
  // Right and bottom edges are exclusive: a window at x 10 with width 100 covers 10 to 109.
  return p.X >= origin.X && p.X < origin.X + window.Width() && p.Y >= origin.Y && p.Y < origin.Y + window.Height();
}

}  // namespace frontpanel
