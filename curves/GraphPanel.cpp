/*
 * Draws a one-pixel black border on the chosen sides of a panel and tells the caller which
 * rectangle is left inside it.
 */
#include "curves/GraphPanel.h"

#include "platform/gfx/Canvas.h"

namespace curves {

void TGraphPanel::SetBorder(TSimPanelBorder b) {
  if (b == border_) return;
  border_ = b;
  Invalidate();
}

void TGraphPanel::PaintBorder(platform::TCanvas& canvas, platform::TRect& inner) const {
  inner = ClientRect();
  if (border_ == 0) return;
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();
  canvas.Pen = platform::TPen{platform::clBlack, 1, platform::TPenStyle::psSolid};
  // The enum value is the bit number: a border of 9 has bits 0 and 3, so Left grows by one and
  // Bottom shrinks by one.
  auto has = [&](TSimPanelBorders side) { return (border_ >> side) & 1; };
  if (has(sbLeft)) {
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, h);
    ++inner.Left;
  }
  if (has(sbRight)) {
    canvas.MoveTo(w - 1, 0);
    canvas.LineTo(w - 1, h);
    --inner.Right;
  }
  if (has(sbTop)) {
    canvas.MoveTo(0, 0);
    canvas.LineTo(w, 0);
    ++inner.Top;
  }
  if (has(sbBottom)) {
    canvas.MoveTo(0, h - 1);
    canvas.LineTo(w, h - 1);
    --inner.Bottom;
  }
}

}  // namespace curves
