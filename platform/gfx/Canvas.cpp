/*
 * Keeps a canvas's clip and drawing state, and draws single pixels and pen lines. Callers pass
 * logical coordinates; the clip is stored in device coordinates, so it stays put on the surface
 * when the origin moves. Each drawing call builds a short-lived painter that captures the origin
 * and clip, leaves early if nothing can be drawn, and sends its pixels through the painter's
 * clipping.
 */
#include "platform/gfx/Canvas.h"

#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/CanvasPainter.h"
#include "platform/gfx/LineRaster.h"

namespace platform {

TCanvas::TCanvas() = default;

TCanvas::TCanvas(TBitmap& target) : target_(&target) {}

TCanvas::~TCanvas() = default;

TRect TCanvas::DeviceClip() const {
  if (!target_) return TRect{};
  // The surface size is read on each call, so a bitmap resized after the clip was set is still
  // respected.
  const TRect surface{0, 0, target_->Width(), target_->Height()};
  return clipSet_ ? Intersect(clip_, surface) : surface;
}

TRect TCanvas::ClipRect() const { return Offset(DeviceClip(), -origin_.X, -origin_.Y); }

void TCanvas::SetClipRect(const TRect& r) {
  // Stored without limiting it to the surface; DeviceClip does that on use. With origin (10, 5), a
  // logical Left of 0 is kept as 10.
  clip_ = Offset(r, origin_.X, origin_.Y);
  clipSet_ = true;
}

void TCanvas::IntersectClipRect(const TRect& r) {
  // Starting from DeviceClip rather than clip_ makes this work when no clip is set yet: the
  // surface is then the rectangle to narrow.
  clip_ = Intersect(DeviceClip(), Offset(r, origin_.X, origin_.Y));
  clipSet_ = true;
}

void TCanvas::ResetClip() {
  clip_ = TRect{};
  clipSet_ = false;
}

TCanvasState TCanvas::SaveState() const {
  TCanvasState s;
  s.Pen = Pen;
  s.Brush = Brush;
  s.Font = Font;
  s.PenPos = penPos_;
  s.TextAlign = textAlign_;
  s.CopyMode = CopyMode;
  s.Origin = origin_;
  s.Clip = clip_;
  s.ClipSet = clipSet_;
  return s;
}

void TCanvas::RestoreState(const TCanvasState& s) {
  Pen = s.Pen;
  Brush = s.Brush;
  Font = s.Font;
  penPos_ = s.PenPos;
  textAlign_ = s.TextAlign;
  CopyMode = s.CopyMode;
  origin_ = s.Origin;
  // Copied raw, since the saved clip is already in device coordinates; SetClipRect would add the
  // origin a second time.
  clip_ = s.Clip;
  clipSet_ = s.ClipSet;
}

TColor TCanvas::Pixel(int32_t x, int32_t y) const {
  const TRect clip = DeviceClip();
  const TPoint d{static_cast<int32_t>(int64_t{x} + origin_.X), static_cast<int32_t>(int64_t{y} + origin_.Y)};
  // The sums are compared in 64 bits with their narrowed values, so a coordinate that doesn't fit
  // 32 bits gives -1 instead of wrapping to a wrong pixel.
  if (int64_t{x} + origin_.X != d.X || int64_t{y} + origin_.Y != d.Y || !clip.Contains(d)) return -1;
  return PixelToRGB(target_->ScanLine(d.Y)[d.X] & 0x00FFFFFFu);
}

void TCanvas::SetPixel(int32_t x, int32_t y, TColor c) {
  TCanvasPainter p(*this);
  if (p.Idle()) return;
  p.Plot(x, y, ColorToPixel(c));
}

namespace {

// A pen of width w stamps a w x w square whose top-left is (w - 1) / 2 up and left.
void StampLine(TCanvasPainter& p, const TPen& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool drawEnd) {
  const TPixel color = ColorToPixel(pen.Color);
  const int64_t w = std::max<int32_t>(pen.Width, 1);
  // For w = 4 this is 1, so a stamp at x covers x - 1 to x + 2. The visiting range below is
  // therefore wider than the clip by 2 on the low side and 1 on the high side.
  const int64_t before = (w - 1) / 2;
  // Visit only the steps whose stamp can reach the clip.
  const int64_t xlo = p.Left() - (w - 1 - before), xhi = p.Right() + before;
  const int64_t ylo = p.Top() - (w - 1 - before), yhi = p.Bottom() + before;
  if (w == 1 && (x0 == x1) != (y0 == y1)) {
    // Axis-parallel (the curve columns): the same pixels as the walk, as one span or column.
    const int64_t lo = x0 == x1 ? std::min(y0, y1) : std::min(x0, x1);
    const int64_t hi = x0 == x1 ? std::max(y0, y1) : std::max(x0, x1);
    const bool forward = x0 == x1 ? y1 > y0 : x1 > x0;
    // Without drawEnd, the end point is trimmed from whichever side it lies on. From x = 5 to x =
    // 1, lo is the end, so pixels 2 to 5 are filled.
    const int64_t first = drawEnd || forward ? lo : lo + 1;  // the end pixel is lo or hi
    const int64_t last = drawEnd || !forward ? hi : hi - 1;
    if (y0 == y1) {
      p.Span(y0, first, last + 1, color);
    } else {
      p.Column(x0, first, last + 1, color);
    }
    return;
  }
  if (w == 1) {
    RasterLine(x0, y0, x1, y1, drawEnd, xlo, xhi, ylo, yhi, [&](int64_t x, int64_t y) { p.Plot(x, y, color); });
    return;
  }
  RasterLine(x0, y0, x1, y1, drawEnd, xlo, xhi, ylo, yhi,
             [&](int64_t x, int64_t y) { p.Box(x - before, y - before, x - before + w, y - before + w, color); });
}

}  // namespace

void TCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint from = penPos_;
  // The pen position moves before the early returns, so a clear pen or a canvas without a surface
  // still advances it.
  penPos_ = {x, y};
  if (Pen.Style == TPenStyle::psClear) return;
  TCanvasPainter p(*this);
  if (p.Idle()) return;
  StampLine(p, Pen, from.X, from.Y, x, y, false);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2 || Pen.Style == TPenStyle::psClear) return;
  TCanvasPainter p(*this);
  if (p.Idle()) return;
  // Each segment omits its end pixel, which the next one draws as its start; only the last point
  // stays undrawn. The pen position is neither used nor moved.
  for (size_t i = 1; i < points.size(); ++i)
    StampLine(p, Pen, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, false);
}

// Used by the shapes for the radii of a pie.
void DrawPenLine(TCanvas& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool drawEnd) {
  // Neither Pen.Style nor the pen position is consulted, so the caller decides whether a clear pen
  // should skip the line.
  TCanvasPainter p(c);
  if (p.Idle()) return;
  StampLine(p, c.Pen, x0, y0, x1, y1, drawEnd);
}

}  // namespace platform
