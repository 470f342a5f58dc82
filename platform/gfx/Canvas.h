#pragma once
// Software drawing on a TBitmap (or measuring only, without one).
//
// Pixel rules (every coordinate is logical: Origin is added, then the clip rectangle applies
// per pixel, never by moving end points, so clipping never changes which pixels a shape has):
// - FillRect(r) covers [Left, Right) x [Top, Bottom).
// - MoveTo/LineTo and Polyline leave out the end pixel. The line walks its major axis
//   (x when |dx| >= |dy|) one pixel per step; the minor coordinate is the one nearest the
//   true line, and an exact half goes to the smaller coordinate (up or left). So a line and
//   its reverse cover the same pixels apart from their end points. A pen wider than 1 stamps
//   a Width x Width square at every pixel, its top-left (Width - 1) / 2 up and left.
// - Rectangle, RoundRect, Ellipse, Pie and Arc stay inside [Left, Right) x [Top, Bottom):
//   the pen draws a Width-thick outline inside those bounds, the brush fills what the outline
//   leaves. With a clear pen the brush fills the whole shape.
// - An ellipse inscribed in W x H covers the pixels whose centres lie inside it:
//   (2x + 1 - (L + R))^2 * H^2 + (2y + 1 - (T + B))^2 * W^2 <= W^2 * H^2.
// - Polygon fills the pixels whose centres lie inside (alternate rule), then outlines the
//   closed path with the pen; every vertex pixel is drawn, so it covers its vertices'
//   bounding box including its right and bottom vertex (as the outline lines reach them).
// - Pie and Arc run counter-clockwise (as seen on screen) from the radial through (x1, y1)
//   to the radial through (x2, y2); equal radials give the whole ellipse.
// - Text: see TextOut.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Brush.h"
#include "platform/gfx/CanvasState.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/TextMetric.h"

namespace platform {

class TBitmap;
class TGraphic;
class TRegion;
class TFontFace;

class TCanvas {
 public:
  // A canvas without a surface measures text and draws nothing (the screen's measuring context).
  TCanvas();
  explicit TCanvas(TBitmap& target);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode = TCopyMode::cmSrcCopy;

  TBitmap* Target() const { return target_; }

  // --- state -------------------------------------------------------------------------------
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }
  uint32_t TextAlign() const { return textAlign_; }
  void SetTextAlign(uint32_t flags) { textAlign_ = flags; }
  // Device position of logical (0, 0): a control paints on its parent's surface this way.
  TPoint Origin() const { return origin_; }
  void SetOrigin(TPoint deviceOffset) { origin_ = deviceOffset; }
  // The clip rectangle in logical coordinates.
  TRect ClipRect() const;
  // Replaces the clip with r (logical), limited to the surface.
  void SetClipRect(const TRect& r);
  // Narrows the clip to its common part with r (logical).
  void IntersectClipRect(const TRect& r);
  // Clip := the whole surface.
  void ResetClip();

  TCanvasState SaveState() const;
  void RestoreState(const TCanvasState& s);

  // --- pixels and lines --------------------------------------------------------------------
  // -1 outside the surface or the clip; otherwise the RGB colour ($00BBGGRR).
  TColor Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, TColor c);

  void MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }
  void LineTo(int32_t x, int32_t y);
  void Polyline(std::span<const TPoint> points);

  // --- shapes ------------------------------------------------------------------------------
  void FillRect(const TRect& r);
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cornerW, int32_t cornerH);
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Polygon(std::span<const TPoint> points);
  // Fills the region (logical coordinates) with the brush; a clear brush fills nothing.
  void FillRegion(const TRegion& rgn);

  // --- pictures ----------------------------------------------------------------------------
  // At its own size; a transparent bitmap leaves out its transparent colour.
  void Draw(int32_t x, int32_t y, const TGraphic& g);
  // Nearest neighbour: destination pixel i takes source pixel ((2i + 1) * srcW) / (2 * dstW).
  void StretchDraw(const TRect& dest, const TGraphic& g);
  // Copies (or, with cmSrcInvert, XORs) src's sourceRect onto dest, stretching when the sizes
  // differ. Source pixels outside the source surface are left out.
  void CopyRect(const TRect& dest, const TCanvas& src, const TRect& sourceRect);

  // --- text --------------------------------------------------------------------------------
  // TextOut draws at (x, y) by TextAlign: the cell's left, right or centre at x; its top,
  // baseline or bottom at y. With a solid brush the cell (text width x tmHeight) is filled
  // first; with a clear brush only the glyphs are drawn. The pen moves to x + text width
  // (left alignment's end), as the framework's TextOut does.
  // 8-bit text is Windows-1252.
  void TextOut(int32_t x, int32_t y, std::string_view text);
  void TextOutW(int32_t x, int32_t y, std::u16string_view text);
  // TextOut clipped to r; with a solid brush r is filled first.
  void TextRect(const TRect& r, int32_t x, int32_t y, std::string_view text);
  void TextRectW(const TRect& r, int32_t x, int32_t y, std::u16string_view text);
  // Width = the sum of the advances; height = tmHeight.
  TSize TextExtent(std::string_view text);
  TSize TextExtentW(std::u16string_view text);
  int32_t TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int32_t TextHeight(std::string_view text) { return TextExtent(text).cy; }
  int32_t TextWidthW(std::u16string_view text) { return TextExtentW(text).cx; }
  int32_t TextHeightW(std::u16string_view text) { return TextExtentW(text).cy; }
  TTextMetric GetTextMetrics();

  // The realised face of Font (cached per name, height and style).
  TFontFace& Face();

 private:
  TBitmap* target_ = nullptr;
  TPoint penPos_;
  uint32_t textAlign_ = TA_LEFT | TA_TOP;
  TPoint origin_;
  TRect clip_;  // device
  bool clipSet_ = false;  // false: follow the surface size
  std::shared_ptr<TFontFace> face_;
  TFont faceFont_;               // the description face_ was made for
  uint32_t faceGeneration_ = 0;  // the font manager's generation then
  // Scratch storage kept between calls, so that drawing text and stretching pictures
  // allocate nothing once they have run: the code points of a text, and a stretch's source
  // columns and gathered row.
  std::u32string codePoints_;
  std::vector<int64_t> stretchColumns_;
  std::vector<TPixel> stretchLine_;

  TRect DeviceClip() const;
  void TextOutAny(int32_t x, int32_t y, std::u32string_view text, const TRect* clip);
  friend class TCanvasPainter;
};

// Keeps a canvas's state for a scope and puts it back at the end.
class TCanvasStateGuard {
 public:
  explicit TCanvasStateGuard(TCanvas& c) : canvas_(c), saved_(c.SaveState()) {}
  ~TCanvasStateGuard() { canvas_.RestoreState(saved_); }
  TCanvasStateGuard(const TCanvasStateGuard&) = delete;
  TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;
  const TCanvasState& Saved() const { return saved_; }

 private:
  TCanvas& canvas_;
  TCanvasState saved_;
};

// Block transfer of w x h pixels from src (sx, sy) to dst (x, y); rop SRCCOPY or SRCINVERT.
// False for any other raster operation.
bool BitBlt(TCanvas& dst, int32_t x, int32_t y, int32_t w, int32_t h, const TCanvas& src,
            int32_t sx, int32_t sy, uint32_t rop);

}  // namespace platform
