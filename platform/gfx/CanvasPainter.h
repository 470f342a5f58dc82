#pragma once
// Internal to platform/gfx: the clipped pixel writer behind every TCanvas primitive.
// Coordinates are logical and 64-bit (origin added here), so no primitive overflows.

#include <algorithm>
#include <cstdint>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Span.h"

namespace platform {

class TCanvasPainter {
 public:
  explicit TCanvasPainter(const TCanvas& c) : ox_(c.origin_.X), oy_(c.origin_.Y) {
    if (c.target_) {
      bits_ = c.target_->PixelData().data();
      stride_ = c.target_->Width();
      clip_ = c.DeviceClip();
    }
  }
  // Nothing can be drawn: no surface, or an empty clip.
  bool Idle() const { return bits_ == nullptr || clip_.IsEmpty(); }
  // The clip in logical coordinates (64-bit).
  int64_t Left() const { return int64_t{clip_.Left} - ox_; }
  int64_t Top() const { return int64_t{clip_.Top} - oy_; }
  int64_t Right() const { return int64_t{clip_.Right} - ox_; }
  int64_t Bottom() const { return int64_t{clip_.Bottom} - oy_; }

  // Narrows the clip further to a logical rectangle (text in a rectangle).
  void Narrow(int64_t l, int64_t t, int64_t r, int64_t b) {
    const int64_t L = std::max<int64_t>(clip_.Left, l + ox_), T = std::max<int64_t>(clip_.Top, t + oy_);
    const int64_t R = std::min<int64_t>(clip_.Right, r + ox_), B = std::min<int64_t>(clip_.Bottom, b + oy_);
    if (R <= L || B <= T) {
      clip_ = TRect{};
      return;
    }
    clip_ = TRect{static_cast<int32_t>(L), static_cast<int32_t>(T), static_cast<int32_t>(R),
                  static_cast<int32_t>(B)};
  }

  void Plot(int64_t x, int64_t y, TPixel p) {
    x += ox_;
    y += oy_;
    if (x < clip_.Left || x >= clip_.Right || y < clip_.Top || y >= clip_.Bottom) return;
    bits_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x)] = p;
  }
  // Fills [x0, x1) of row y.
  void Span(int64_t y, int64_t x0, int64_t x1, TPixel p) {
    y += oy_;
    if (y < clip_.Top || y >= clip_.Bottom) return;
    x0 = std::max<int64_t>(x0 + ox_, clip_.Left);
    x1 = std::min<int64_t>(x1 + ox_, clip_.Right);
    if (x1 <= x0) return;
    SpanFill(bits_ + static_cast<size_t>(y) * stride_ + static_cast<size_t>(x0), static_cast<int32_t>(x1 - x0), p);
  }
  // Fills [y0, y1) of column x.
  void Column(int64_t x, int64_t y0, int64_t y1, TPixel p) {
    x += ox_;
    if (x < clip_.Left || x >= clip_.Right) return;
    y0 = std::max<int64_t>(y0 + oy_, clip_.Top);
    y1 = std::min<int64_t>(y1 + oy_, clip_.Bottom);
    TPixel* q = bits_ + static_cast<size_t>(std::max<int64_t>(y0, 0)) * stride_ + static_cast<size_t>(x);
    for (int64_t y = y0; y < y1; ++y, q += stride_) *q = p;
  }
  void Box(int64_t l, int64_t t, int64_t r, int64_t b, TPixel p) {
    const int64_t y0 = std::max(t, Top()), y1 = std::min(b, Bottom());
    for (int64_t y = y0; y < y1; ++y) Span(y, l, r, p);
  }
  // Device access for blends and blits (already clipped by the caller).
  TPixel* Row(int64_t deviceY) { return bits_ + static_cast<size_t>(deviceY) * stride_; }
  const TRect& DeviceClip() const { return clip_; }
  int64_t OriginX() const { return ox_; }
  int64_t OriginY() const { return oy_; }

 private:
  TPixel* bits_ = nullptr;
  int32_t stride_ = 0;
  TRect clip_;
  int64_t ox_, oy_;
};

}  // namespace platform
