#pragma once
// One realised font at one pixel size: its metrics and its glyphs, rendered once and cached.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
  virtual ~TFontFace() = default;
  const TTextMetric& Metrics() const { return metrics_; }
  // The glyph of a code point; a code point the font lacks gives its missing-glyph shape.
  const TGlyph& Glyph(char32_t cp);
  int32_t Advance(char32_t cp) { return Glyph(cp).Advance; }
  // Underline and strike-out bars: top row relative to the baseline (positive = below), height.
  int32_t UnderlineOffset() const { return underlineOffset_; }
  int32_t StrikeOffset() const { return strikeOffset_; }
  int32_t LineThickness() const { return lineThickness_; }
  // The family the face was made from (for diagnostics and tests).
  virtual const char* FamilyName() const = 0;

 protected:
  virtual void Render(char32_t cp, TGlyph& g) = 0;
  TTextMetric metrics_;
  int32_t underlineOffset_ = 1;
  int32_t strikeOffset_ = -1;
  int32_t lineThickness_ = 1;

 private:
  std::array<std::unique_ptr<TGlyph>, 256> low_;
  std::unordered_map<char32_t, std::unique_ptr<TGlyph>> high_;
};

}  // namespace platform
