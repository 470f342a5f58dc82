/*
 * Makes glyphs on demand and bounds the coverage a face keeps. Entry measures a code point once;
 * Glyph adds the coverage and orders the kept glyphs by last use, dropping the oldest when over
 * the limit. Changes in held bytes go through Account, which informs the listener.
 */
#include "platform/gfx/FontFace.h"

#include <algorithm>

namespace platform {

namespace {
// What one glyph entry costs besides its coverage: the entry and, above code 255, its map node.
constexpr std::ptrdiff_t kEntryBytes = 128;
}  // namespace

TFontFace::TEntry& TFontFace::Entry(char32_t cp) {
  std::unique_ptr<TEntry>& slot = cp < low_.size() ? low_[cp] : high_[cp];
  if (!slot) {
    slot = std::make_unique<TEntry>();
    MeasureGlyph(cp, slot->glyph);
    // The listener must not call ForgetGlyphs on this face, because slot is still read below.
    Account(kEntryBytes);
  }
  return *slot;
}

const TGlyph& TFontFace::Measure(char32_t cp) { return Entry(cp).glyph; }

const TGlyph& TFontFace::Glyph(char32_t cp) {
  if (!large_.Alpha.empty()) {
    Account(-static_cast<std::ptrdiff_t>(large_.Alpha.size()));
    large_ = TGlyph{};
  }
  TEntry& e = Entry(cp);
  if (e.rendered) {
    // Splicing moves the node without invalidating e.lru.
    rendered_.splice(rendered_.begin(), rendered_, e.lru);
    return e.glyph;
  }
  TGlyph g;
  Render(cp, g);
  const size_t size = g.Alpha.size();
  // A 256 x 256 glyph is exactly 65536 bytes and is still kept; a larger one leaves its entry
  // measured but not rendered.
  if (size > kMaxKeptGlyphBytes) {
    large_ = std::move(g);
    Account(static_cast<std::ptrdiff_t>(size));
    return large_;
  }
  e.glyph = std::move(g);
  // A flag is needed because a blank glyph has empty coverage even after rendering.
  e.rendered = true;
  rendered_.push_front(cp);
  e.lru = rendered_.begin();
  renderedBytes_ += size;
  Account(static_cast<std::ptrdiff_t>(size));
  // The glyphs drawn longest ago make room; never the one just rendered.
  while (renderedBytes_ > kMaxRenderedBytes && rendered_.size() > 1) DropRendered(Entry(rendered_.back()));
  return e.glyph;
}

void TFontFace::PaintGlyph(char32_t cp, const TRect& clip, const TSpanPaint& paint) {
  TGlyph g;
  Render(cp, g);
  const int32_t y0 = std::max(clip.Top, -g.Top), y1 = std::min(clip.Bottom, g.Height - g.Top);
  const int32_t x0 = std::max(clip.Left, g.Left), x1 = std::min(clip.Right, g.Left + g.Width);
  for (int32_t y = y0; y < y1; ++y) {
    // Shifted by Left so that row[x] takes x relative to the origin. With Top 10, y = -10 is row
    // 0.
    const uint8_t* row = g.Alpha.data() + static_cast<size_t>(y + g.Top) * g.Width - g.Left;
    for (int32_t x = x0; x < x1;) {
      // Equal neighbours merge into one run: 0 0 255 255 128 paints a run of two and a run of one.
      int32_t end = x + 1;
      while (end < x1 && row[end] == row[x]) ++end;
      if (row[x] != 0) paint(x, y, end - x, row[x]);
      x = end;
    }
  }
}

void TFontFace::DropRendered(TEntry& e) {
  const size_t size = e.glyph.Alpha.size();
  // The swap releases the memory, which clear() would keep; advance and box stay for measuring.
  std::vector<uint8_t>().swap(e.glyph.Alpha);
  rendered_.erase(e.lru);
  e.rendered = false;
  renderedBytes_ -= size;
  Account(-static_cast<std::ptrdiff_t>(size));
}

void TFontFace::ForgetGlyphs() {
  for (auto& slot : low_) slot.reset();
  high_.clear();
  rendered_.clear();
  renderedBytes_ = 0;
  large_ = TGlyph{};
  Account(-static_cast<std::ptrdiff_t>(bytes_));
}

void TFontFace::Account(std::ptrdiff_t delta) {
  // Updated before the call, so the listener reads the new total from GlyphBytes.
  bytes_ = static_cast<size_t>(static_cast<std::ptrdiff_t>(bytes_) + delta);
  if (OnGlyphBytesChanged && delta != 0) OnGlyphBytesChanged(*this, delta);
}

}  // namespace platform
