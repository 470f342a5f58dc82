/*
 * Measures text and draws it on a canvas. Strings are decoded to code points, placed by the
 * alignment flags and blended glyph by glyph into the clipped rows; the narrow and wide calls
 * differ only in the decoding. codePoints_ is one buffer shared by these calls, so a decoded text
 * lasts only until the next of them. The realised face is cached and renewed when the font or the
 * font manager's generation changes. A recorder, if one is set, hears of a run before it is drawn.
 */
#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasPainter.h"
#include "platform/gfx/Charset.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/FontManager.h"
#include "platform/gfx/TextRunRecorder.h"

namespace platform {

namespace {

// Weighted mean of two channel values, rounded: d = 100, s = 200, a = 128 gives (25600 + 12700 +
// 127) / 255 = 150. a = 0 returns d and a = 255 returns s.
inline uint32_t Mix(uint32_t d, uint32_t s, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; }

inline TPixel Blend(TPixel d, TPixel s, uint32_t a) {
  if (a == 255) return s;
  return (Mix((d >> 16) & 0xFF, (s >> 16) & 0xFF, a) << 16) | (Mix((d >> 8) & 0xFF, (s >> 8) & 0xFF, a) << 8) |
         Mix(d & 0xFF, s & 0xFF, a);
}

// Sums advances, not ink, so a glyph may reach beyond the width; 64 bits keep a long run from
// overflowing.
int64_t RunWidth(TFontFace& face, std::u32string_view text) {
  int64_t w = 0;
  for (char32_t cp : text) w += face.Advance(cp);
  return w;
}

// One recorder serves all canvases. It is not owned: whoever sets it must keep it alive until it
// is replaced or set to null.
ITextRunRecorder* textRunRecorder = nullptr;

// Tells the recorder where the run's glyphs land (device coordinates) and what clips them.
void RecordTextRun(ITextRunRecorder& recorder, const TBitmap& surface, TFontFace& face, std::u32string_view text,
                   int64_t left, int64_t baseline, const TCanvasPainter& p) {
  // The inverted start lets the first inked glyph set all four edges. Glyphs without ink, such as
  // spaces, only move the pen, and a run without any ink fails l < r and leaves Ink at its
  // default.
  int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
  int64_t pen = left + p.OriginX();
  for (char32_t cp : text) {
    const TGlyph& g = face.Glyph(cp);
    if (g.Width > 0 && g.Height > 0) {
      const int64_t gx = pen + g.Left, gy = baseline + p.OriginY() - g.Top;
      l = std::min(l, gx);
      t = std::min(t, gy);
      r = std::max(r, gx + g.Width);
      b = std::max(b, gy + g.Height);
    }
    pen += g.Advance;
  }
  TTextRun run;
  run.Surface = &surface;
  if (l < r) run.Ink = TRect{Saturate32(l), Saturate32(t), Saturate32(r), Saturate32(b)};
  run.Clip = p.DeviceClip();
  run.Text = text;
  recorder.TextRunDrawn(run);
}

}  // namespace

void SetTextRunRecorder(ITextRunRecorder* recorder) { textRunRecorder = recorder; }
ITextRunRecorder* TextRunRecorder() { return textRunRecorder; }

TFontFace& TCanvas::Face() {
  TFontManager& fonts = TFontManager::Instance();
  // The three cached members change together, so the next call compares with the font and
  // generation that face_ was really made from.
  if (!face_ || !faceFont_.SameFace(Font) || faceGeneration_ != fonts.Generation()) {
    face_ = fonts.Realize(Font);
    faceFont_ = Font;
    faceGeneration_ = fonts.Generation();
  }
  return *face_;
}

TTextMetric TCanvas::GetTextMetrics() { return Face().Metrics(); }

TSize TCanvas::TextExtent(std::string_view text) {
  TFontFace& face = Face();
  DecodeWindows1252(text, codePoints_);
  // The width is capped at INT32_MAX rather than wrapped. The height is the font's, even for an
  // empty text.
  const int64_t w = RunWidth(face, codePoints_);
  return TSize{static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX)), face.Metrics().tmHeight};
}

TSize TCanvas::TextExtentW(std::u16string_view text) {
  TFontFace& face = Face();
  DecodeUtf16(text, codePoints_);
  const int64_t w = RunWidth(face, codePoints_);
  return TSize{static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX)), face.Metrics().tmHeight};
}

// text usually views codePoints_, so nothing in here may decode another string. x and y are
// logical; clip, if given, narrows the canvas's own clip further.
void TCanvas::TextOutAny(int32_t x, int32_t y, std::u32string_view text, const TRect* clip) {
  TFontFace& face = Face();
  const TTextMetric& m = face.Metrics();
  const int64_t width = RunWidth(face, text);
  int64_t left = x;
  // The masked value is compared as a whole because TA_CENTER (6) also contains the bit of
  // TA_RIGHT (2).
  if ((textAlign_ & TA_CENTER) == TA_CENTER)
    left = x - width / 2;
  else if ((textAlign_ & TA_CENTER) == TA_RIGHT)
    left = x - width;
  int64_t top = y;
  // With y = 100, an ascent of 12 and a height of 15, baseline alignment gives top 88, bottom
  // alignment gives 85, and top alignment keeps 100.
  if ((textAlign_ & TA_BASELINE) == TA_BASELINE)
    top = int64_t{y} - m.tmAscent;
  else if ((textAlign_ & TA_BASELINE) == TA_BOTTOM)
    top = int64_t{y} - m.tmHeight;
  const int64_t baseline = top + m.tmAscent;

  TCanvasPainter p(*this);
  if (clip) p.Narrow(clip->Left, clip->Top, clip->Right, clip->Bottom);
  // Comes before the Idle test, so runs that are clipped away entirely are reported too.
  if (textRunRecorder && target_) RecordTextRun(*textRunRecorder, *target_, face, text, left, baseline, p);
  if (p.Idle()) return;
  // The background spans the advance width and must come first, as the glyphs blend with what lies
  // beneath them.
  if (Brush.Style == TBrushStyle::bsSolid) p.Box(left, top, left + width, top + m.tmHeight, ColorToPixel(Brush.Color));

  const TPixel ink = ColorToPixel(Font.Color());
  const TRect& dc = p.DeviceClip();
  int64_t pen = left;
  for (char32_t cp : text) {
    // Only a glyph whose measured box (a pixel wider for its rounding) reaches the clip is
    // rendered: text at any size outside the clip costs its measure only.
    const TGlyph& box = face.Measure(cp);
    const int64_t bx = pen + box.Left + p.OriginX(), by = baseline - box.Top + p.OriginY();
    const bool visible = box.Width > 0 && box.Height > 0 && bx - 1 < dc.Right && bx + box.Width + 1 > dc.Left &&
                         by - 1 < dc.Bottom && by + box.Height + 1 > dc.Top;
    // The pen moves on before the drawing, so both branches below place the glyph by this saved
    // origin.
    const int64_t origin = pen;
    pen += box.Advance;
    if (visible && static_cast<size_t>(box.Width) * box.Height > TFontFace::kMaxKeptGlyphBytes) {
      // Too large to keep: rendered into the clip only.
      const int64_t ox = origin + p.OriginX(), oy = baseline + p.OriginY();
      // The clip as seen from the glyph's origin, the coordinates PaintGlyph works in.
      const TRect within{Saturate32(dc.Left - ox), Saturate32(dc.Top - oy), Saturate32(dc.Right - ox),
                         Saturate32(dc.Bottom - oy)};
      face.PaintGlyph(cp, within, [&](int32_t x, int32_t y, int32_t length, uint8_t coverage) {
        const int64_t yy = oy + y;
        if (yy < dc.Top || yy >= dc.Bottom) return;
        TPixel* row = p.Row(yy);
        // With ox = 100, x = -2 and length = 5 the span covers 98 to 102; a clip starting at 100
        // keeps 100, 101 and 102.
        const int64_t x1 = std::min<int64_t>(ox + x + length, dc.Right);
        for (int64_t xx = std::max<int64_t>(ox + x, dc.Left); xx < x1; ++xx) row[xx] = Blend(row[xx], ink, coverage);
      });
    } else if (visible) {
      const TGlyph& g = face.Glyph(cp);
      const int64_t gx = origin + g.Left + p.OriginX(), gy = baseline - g.Top + p.OriginY();
      const int64_t x0 = std::max<int64_t>(gx, dc.Left), x1 = std::min<int64_t>(gx + g.Width, dc.Right);
      const int64_t y0 = std::max<int64_t>(gy, dc.Top), y1 = std::min<int64_t>(gy + g.Height, dc.Bottom);
      for (int64_t yy = y0; yy < y1; ++yy) {
        TPixel* row = p.Row(yy);
        // Skips the clipped rows and columns of the mask: two rows down and three columns in, at
        // width 8, starts at byte 19.
        const uint8_t* a = g.Alpha.data() + (yy - gy) * g.Width + (x0 - gx);
        for (int64_t xx = x0; xx < x1; ++xx, ++a)
          if (const uint32_t alpha = *a) row[xx] = Blend(row[xx], ink, alpha);
      }
    }
    // The extra line height leaves room for glyphs whose ink begins left of their pen position.
    if (pen > p.Right() + m.tmHeight) break;  // the rest lies right of the clip
  }
  // Both lines run the full width, even when the loop above stopped early.
  const TFontStyles style = Font.Style();
  if (style.Contains(TFontStyle::fsUnderline))
    p.Box(left, baseline + face.UnderlineOffset(), left + width, baseline + face.UnderlineOffset() + face.LineThickness(), ink);
  if (style.Contains(TFontStyle::fsStrikeOut))
    p.Box(left, baseline + face.StrikeOffset(), left + width, baseline + face.StrikeOffset() + face.LineThickness(), ink);
}

void TCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  DecodeWindows1252(text, codePoints_);
  TextOutAny(x, y, codePoints_, nullptr);
  // The pen position moves by the full advance width from x, whatever the alignment, and is capped
  // at INT32_MAX.
  penPos_ = {static_cast<int32_t>(std::min<int64_t>(int64_t{x} + RunWidth(Face(), codePoints_), INT32_MAX)), y};
}

void TCanvas::TextOutW(int32_t x, int32_t y, std::u16string_view text) {
  DecodeUtf16(text, codePoints_);
  TextOutAny(x, y, codePoints_, nullptr);
  penPos_ = {static_cast<int32_t>(std::min<int64_t>(int64_t{x} + RunWidth(Face(), codePoints_), INT32_MAX)), y};
}

void TCanvas::TextRect(const TRect& r, int32_t x, int32_t y, std::string_view text) {
  // Fills before drawing, or the fill would cover the text. Unlike TextOut, the TextRect calls
  // leave the pen position alone.
  FillRect(Intersect(r, ClipRect()));
  DecodeWindows1252(text, codePoints_);
  TextOutAny(x, y, codePoints_, &r);
}

void TCanvas::TextRectW(const TRect& r, int32_t x, int32_t y, std::u16string_view text) {
  FillRect(Intersect(r, ClipRect()));
  DecodeUtf16(text, codePoints_);
  TextOutAny(x, y, codePoints_, &r);
}

}  // namespace platform
