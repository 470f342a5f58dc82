#pragma once
// One realised font at one pixel size: its metrics and its glyphs. A glyph's advance and ink
// box are measured without rendering it, so text can be measured and laid out at any size for
// little memory; its coverage is rendered only when it is drawn. The face keeps the rendered
// glyphs it used last within a memory limit, and reports every change of what it holds to
// the font manager, which keeps all faces together within its budget (FontManager.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Rect.h"
#include "platform/gfx/TextMetric.h"

namespace platform {

struct TGlyph {
  int32_t Advance = 0;   // pixels the pen moves
  int32_t Left = 0;      // bitmap's left edge relative to the pen
  int32_t Top = 0;       // bitmap's top row above the baseline (positive = up)
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Alpha;  // Width x Height coverage, 0..255, rows top down
};

class TFontFace {
 public:
  // The rendered glyphs a face keeps, and the largest glyph it keeps at all (a larger one is
  // rendered each time it is drawn, into one slot that the next such glyph reuses).
  static constexpr size_t kMaxRenderedBytes = size_t{1} << 20;
  static constexpr size_t kMaxKeptGlyphBytes = size_t{64} << 10;

  virtual ~TFontFace() = default;
  const TTextMetric& Metrics() const { return metrics_; }
  // A glyph's advance and ink box, measured without rendering (the box may be a pixel larger
  // than the rendered one); Alpha is empty. A code point the font lacks gives its
  // missing-glyph shape.
  const TGlyph& Measure(char32_t cp);
  int32_t Advance(char32_t cp) { return Measure(cp).Advance; }
  // The glyph with its coverage rendered. The reference holds until the next call of Glyph
  // on this face or of ForgetGlyphs.
  const TGlyph& Glyph(char32_t cp);
  // The coverage of a glyph inside clip, a box relative to the glyph's origin (x to the right,
  // y down from the baseline), as runs paint(x, y, length, coverage) in the same coordinates:
  // for a glyph too large to keep, rendered into what can be seen only and not kept.
  using TSpanPaint = std::function<void(int32_t x, int32_t y, int32_t length, uint8_t coverage)>;
  virtual void PaintGlyph(char32_t cp, const TRect& clip, const TSpanPaint& paint);
  // Drops every measured and rendered glyph (they are made again when asked for).
  void ForgetGlyphs();
  // Bytes the face's glyphs hold.
  size_t GlyphBytes() const { return bytes_; }
  // Told the change of GlyphBytes whenever it changes (the font manager's accounting).
  std::function<void(TFontFace& face, std::ptrdiff_t delta)> OnGlyphBytesChanged;

  // Underline and strike-out bars: top row relative to the baseline (positive = below), height.
  int32_t UnderlineOffset() const { return underlineOffset_; }
  int32_t StrikeOffset() const { return strikeOffset_; }
  int32_t LineThickness() const { return lineThickness_; }
  // The family the face was made from (for diagnostics and tests).
  virtual const char* FamilyName() const = 0;

 protected:
  // Advance and ink box only.
  virtual void MeasureGlyph(char32_t cp, TGlyph& g) = 0;
  // Advance, the exact box and the coverage.
  virtual void Render(char32_t cp, TGlyph& g) = 0;
  TTextMetric metrics_;
  int32_t underlineOffset_ = 1;
  int32_t strikeOffset_ = -1;
  int32_t lineThickness_ = 1;

 private:
  struct TEntry {
    TGlyph glyph;
    bool rendered = false;
    std::list<char32_t>::iterator lru;  // its place among the rendered ones, when rendered
  };
  TEntry& Entry(char32_t cp);
  void Account(std::ptrdiff_t delta);
  void DropRendered(TEntry& e);

  std::array<std::unique_ptr<TEntry>, 256> low_;
  std::unordered_map<char32_t, std::unique_ptr<TEntry>> high_;
  std::list<char32_t> rendered_;  // most recently drawn first
  size_t renderedBytes_ = 0;
  size_t bytes_ = 0;
  TGlyph large_;                  // the last glyph too large to keep
};

}  // namespace platform
