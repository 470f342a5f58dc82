/*
 * Supplies a font face computed from integer arithmetic alone. The constructor derives the metrics
 * from height and style, MeasureGlyph turns them into a box, and Render and PaintGlyph produce
 * that box as a coverage buffer or as spans.
 */
#include "platform/gfx/TestFont.h"

#include <algorithm>

namespace platform {

namespace {

class TestFontFace final : public TFontFace {
 public:
  TestFontFace(int32_t height, TFontStyles style) : bold_(style.Contains(TFontStyle::fsBold)) {
    if (height == 0) height = -12;
    TTextMetric& m = metrics_;
    if (height < 0) {
      // INT32_MIN is tested first because negating it overflows. A height of -12 gives em 12,
      // leading 3, height 15, descent 3, ascent 12 and average width 6.
      const int32_t em = height == INT32_MIN ? 1 << 14 : std::min(-height, 1 << 14);
      m.tmInternalLeading = em / 4;
      m.tmHeight = em + em / 4;
    } else {
      m.tmHeight = std::min(height, 1 << 14);
      m.tmInternalLeading = m.tmHeight / 5;
    }
    m.tmDescent = m.tmHeight / 5;
    m.tmAscent = m.tmHeight - m.tmDescent;
    const int32_t em = m.tmHeight - m.tmInternalLeading;
    m.tmAveCharWidth = std::max(1, em / 2);
    m.tmMaxCharWidth = m.tmAveCharWidth;
    underlineOffset_ = 1;
    strikeOffset_ = -(m.tmAscent - m.tmInternalLeading) / 2;
    lineThickness_ = 1;
  }
  const char* FamilyName() const override { return kTestFontName; }

 protected:
  void MeasureGlyph(char32_t cp, TGlyph& g) override {
    const TTextMetric& m = metrics_;
    g.Advance = m.tmAveCharWidth + (bold_ ? 1 : 0);
    // Blank characters still advance; only the box is left out.
    if (cp <= 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0xA0) return;
    g.Left = 0;
    g.Width = std::max(g.Advance - 1, 0);
    g.Height = std::max(m.tmAscent - m.tmInternalLeading, 0);
    g.Top = g.Height;
  }
  void Render(char32_t cp, TGlyph& g) override {
    MeasureGlyph(cp, g);
    g.Alpha.assign(static_cast<size_t>(g.Width) * g.Height, 255);
  }
  void PaintGlyph(char32_t cp, const TRect& clip, const TSpanPaint& paint) override {
    TGlyph g;
    MeasureGlyph(cp, g);  // a solid box
    const int32_t x0 = std::max(clip.Left, g.Left), x1 = std::min(clip.Right, g.Left + g.Width);
    if (x1 <= x0) return;
    // Rows count from the baseline, negative upwards: for height -12 the box covers -9 to -1, cut
    // to clip, which uses the same coordinates.
    for (int32_t y = std::max(clip.Top, -g.Top); y < std::min(clip.Bottom, g.Height - g.Top); ++y)
      paint(x0, y, x1 - x0, 255);
  }

 private:
  bool bold_;
};

}  // namespace

std::unique_ptr<TFontFace> MakeTestFontFace(int32_t height, TFontStyles style) {
  return std::make_unique<TestFontFace>(height, style);
}

}  // namespace platform
