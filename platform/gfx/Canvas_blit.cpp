/*
 * Transfers pixels between surfaces, either one to one or scaled by nearest neighbour, with a span
 * operation that copies, copies all but a key colour, or xors. The public calls turn their
 * arguments into 64-bit boxes, the destination in logical and the source in device coordinates,
 * and take the unscaled path when both sizes agree. Each path asks a TCanvasPainter for the clip
 * and the origin and cuts the work down before it writes a pixel. Parts of the source box that lie
 * off the source surface leave the destination as it was.
 */
#include <algorithm>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasPainter.h"
#include "platform/gfx/Graphic.h"
#include "platform/gfx/Span.h"

namespace platform {

namespace {

// Half-open: r and b lie one past the last pixel. With 64 bits, sums such as x + width of 32-bit
// values cannot overflow.
struct Box64 {
  int64_t l, t, r, b;
  bool Empty() const { return r <= l || b <= t; }
};

// The source pixels as they were before the blit: a copy when source and destination share
// a surface and the operation is not a plain copy in a safe row order.
struct SourceView {
  const TPixel* bits;
  // The stride counts pixels, not bytes.
  int64_t stride, width, height;
  std::vector<TPixel> copy;
};

// Without a snapshot the view points into src itself, so it must not outlive the bitmap.
SourceView ViewOf(const TBitmap& src, bool snapshot) {
  SourceView v{src.PixelData().data(), src.Width(), src.Width(), src.Height(), {}};
  if (snapshot) {
    v.copy.assign(src.PixelData().begin(), src.PixelData().end());
    v.bits = v.copy.data();
  }
  // bits stays valid across the return because a moved vector keeps its buffer; a copied
  // SourceView would still point into the first one's storage.
  return v;
}

// Unscaled transfer of dest (logical) from source device position (sx, sy).
void Blit(const TCanvas& dstCanvas, Box64 dest, const TBitmap& src, int64_t sx, int64_t sy, TSpanOp op, TPixel key) {
  TCanvasPainter p(dstCanvas);
  if (p.Idle() || dest.Empty()) return;
  // Leave out what falls outside the source surface.
  const int64_t shiftX = sx - dest.l, shiftY = sy - dest.t;  // source = dest + shift
  // With sx = -3 and dest.l = 10, shiftX is -13 and the left edge rises to 13, the column that
  // reads source column 0.
  dest.l = std::max({dest.l, p.Left(), -shiftX});
  dest.t = std::max({dest.t, p.Top(), -shiftY});
  dest.r = std::min({dest.r, p.Right(), int64_t{src.Width()} - shiftX});
  dest.b = std::min({dest.b, p.Bottom(), int64_t{src.Height()} - shiftY});
  if (dest.Empty()) return;
  const bool same = dstCanvas.Target() == &src;
  const bool snapshot = same && op != TSpanOp::Copy;
  SourceView view = ViewOf(src, snapshot);
  const auto n = static_cast<int32_t>(dest.r - dest.l);
  // y is logical: the painter's origin leads to the destination row, shiftY to the source row.
  auto row = [&](int64_t y) {
    TPixel* d = p.Row(y + p.OriginY()) + (dest.l + p.OriginX());
    const TPixel* s = view.bits + (y + shiftY) * view.stride + (dest.l + shiftX);
    SpanBlit(d, s, n, op, key);
  };
  // A copy within one surface runs against the direction of the move.
  if (same && !snapshot && shiftY < 0) {
    for (int64_t y = dest.b - 1; y >= dest.t; --y) row(y);
  } else {
    for (int64_t y = dest.t; y < dest.b; ++y) row(y);
  }
}

// Nearest-neighbour transfer of the source rectangle (device) onto dest (logical).
// Columns and Line are the caller's scratch storage.
void Stretch(const TCanvas& dstCanvas, const Box64& dest, const TBitmap& src, const Box64& source, TSpanOp op,
             TPixel key, std::vector<int64_t>& columns, std::vector<TPixel>& line) {
  TCanvasPainter p(dstCanvas);
  if (p.Idle() || dest.Empty() || source.Empty()) return;
  const int64_t dw = dest.r - dest.l, dh = dest.b - dest.t;
  const int64_t sw = source.r - source.l, sh = source.b - source.t;
  // Only the loop range is clipped. The mapping below still uses the full dest.l and dw, so a
  // pixel takes the same source column however small the clip is.
  const int64_t x0 = std::max(dest.l, p.Left()), x1 = std::min(dest.r, p.Right());
  const int64_t y0 = std::max(dest.t, p.Top()), y1 = std::min(dest.b, p.Bottom());
  if (x1 <= x0 || y1 <= y0) return;
  // When scaling within one surface, one source row may feed several destination rows, so it has
  // to be read from a copy.
  SourceView view = ViewOf(src, dstCanvas.Target() == &src);
  // Samples at the pixel's centre: (i + 1/2) * s / d, rounded down. Stretching 2 columns to 4
  // gives 0, 0, 1, 1; shrinking 4 to 2 gives 1 and 3. For i below d the result stays below s.
  auto map = [](int64_t i, int64_t s, int64_t d) {
    return static_cast<int64_t>((__int128{2} * i + 1) * s / (__int128{2} * d));
  };
  columns.resize(static_cast<size_t>(x1 - x0));
  for (int64_t x = x0; x < x1; ++x) columns[static_cast<size_t>(x - x0)] = source.l + map(x - dest.l, sw, dw);
  line.resize(columns.size());
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t syy = source.t + map(y - dest.t, sh, dh);
    // The source rectangle may reach beyond its surface; such rows are skipped.
    if (syy < 0 || syy >= view.height) continue;
    const TPixel* s = view.bits + syy * view.stride;
    TPixel* d = p.Row(y + p.OriginY()) + (x0 + p.OriginX());
    // Gather the row, then write it through the span routine; columns outside the source
    // are left out by running the span in pieces.
    size_t i = 0;
    while (i < columns.size()) {
      if (columns[i] < 0 || columns[i] >= view.width) {
        ++i;
        continue;
      }
      // Columns -1, 0, 0, 1 over a source 2 wide skip index 0, then run from i = 1 to j = 4 as one
      // span of 3. line shares its index with columns, so the same i fits both d and line.
      size_t j = i;
      while (j < columns.size() && columns[j] >= 0 && columns[j] < view.width) {
        line[j] = s[columns[j]];
        ++j;
      }
      SpanBlit(d + i, line.data() + i, static_cast<int32_t>(j - i), op, key);
      i = j;
    }
  }
}

TSpanOp OpOf(TCopyMode m) { return m == TCopyMode::cmSrcInvert ? TSpanOp::Xor : TSpanOp::Copy; }

}  // namespace

void TCanvas::Draw(int32_t x, int32_t y, const TGraphic& g) {
  const TBitmap* bmp = g.AsBitmap();
  // A graphic without a bitmap, or with an empty one, draws nothing.
  if (!bmp || bmp->Empty()) return;
  const bool transparent = bmp->Transparent();
  Blit(*this, Box64{x, y, int64_t{x} + bmp->Width(), int64_t{y} + bmp->Height()}, *bmp, 0, 0,
       transparent ? TSpanOp::CopySkipKey : TSpanOp::Copy,
       transparent ? ColorToPixel(bmp->TransparentColor()) : 0);
}

void TCanvas::StretchDraw(const TRect& dest, const TGraphic& g) {
  const TBitmap* bmp = g.AsBitmap();
  if (!bmp || bmp->Empty()) return;
  const bool transparent = bmp->Transparent();
  const TSpanOp op = transparent ? TSpanOp::CopySkipKey : TSpanOp::Copy;
  const TPixel key = transparent ? ColorToPixel(bmp->TransparentColor()) : 0;
  // Reversed edges make an empty box, which draws nothing; there is no mirroring.
  const Box64 d{dest.Left, dest.Top, dest.Right, dest.Bottom};
  if (dest.Width() == bmp->Width() && dest.Height() == bmp->Height())
    Blit(*this, d, *bmp, 0, 0, op, key);
  else
    Stretch(*this, d, *bmp, Box64{0, 0, bmp->Width(), bmp->Height()}, op, key, stretchColumns_, stretchLine_);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& src, const TRect& sourceRect) {
  if (!src.Target()) return;
  const Box64 d{dest.Left, dest.Top, dest.Right, dest.Bottom};
  // The source moves by its own canvas's origin here, while the destination stays logical because
  // the painter adds that origin later.
  const Box64 s{int64_t{sourceRect.Left} + src.Origin().X, int64_t{sourceRect.Top} + src.Origin().Y,
                int64_t{sourceRect.Right} + src.Origin().X, int64_t{sourceRect.Bottom} + src.Origin().Y};
  if (dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height())
    Blit(*this, d, *src.Target(), s.l, s.t, OpOf(CopyMode), 0);
  else
    Stretch(*this, d, *src.Target(), s, OpOf(CopyMode), 0, stretchColumns_, stretchLine_);
}

bool BitBlt(TCanvas& dst, int32_t x, int32_t y, int32_t w, int32_t h, const TCanvas& src, int32_t sx, int32_t sy,
            uint32_t rop) {
  // False means only an operation other than these two; a source without a surface or a size of
  // zero or less counts as success with nothing drawn.
  if (rop != SRCCOPY && rop != SRCINVERT) return false;
  if (!src.Target() || w <= 0 || h <= 0) return true;
  Blit(dst, Box64{x, y, int64_t{x} + w, int64_t{y} + h}, *src.Target(), int64_t{sx} + src.Origin().X,
       int64_t{sy} + src.Origin().Y, rop == SRCINVERT ? TSpanOp::Xor : TSpanOp::Copy, 0);
  return true;
}

}  // namespace platform
