/*
 * Shows a running count as a filled sector in a circle; Tick advances the count and Paint turns it
 * into a sweep point.
 */
#include "frontpanel/TouchClock.h"

#include "frontpanel/ClockSweep.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Canvas.h"

namespace frontpanel {

void TTouchClock::SetCount(int32_t count) {
  if (count == count_) return;
  count_ = count;
  Redraw(0);
}

void TTouchClock::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Both sides become equal, which keeps the ellipse a circle.
  const int32_t side = ClockSide(width, height);
  TSimControl::SetBounds(left, top, side, side);
}

void TTouchClock::Tick() {
  TSimControl::Tick();
  // Counting goes on while the clock is hidden, and stops at the 32-bit limit instead of wrapping
  // to a negative count.
  count_ = platform::Saturate32(int64_t{count_} + kClockStepPerTick);
  if (IsShowing()) Redraw(0);
}

void TTouchClock::Paint() {
  TSimControl::Paint();
  platform::TCanvas& canvas = Canvas();
  const platform::TRect client = ClientRect();
  canvas.Pen = platform::TPen{GetColor(7), 1, platform::TPenStyle::psSolid};
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  canvas.Ellipse(client);
  // Zero or a negative count leaves the bare circle.
  if (count_ <= 0) return;
  const platform::TPoint p = ClockSweepPoint(count_, ClientWidth());
  canvas.Brush = platform::TBrush{GetColor(7), platform::TBrushStyle::bsSolid};
  // The sector lies between the sweep point and the top of the circle.
  canvas.Pie(client.Left, client.Top, client.Right, client.Bottom, p.X, p.Y, ClockRadius(ClientWidth()), 0);
}

}  // namespace frontpanel
