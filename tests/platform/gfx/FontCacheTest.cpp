// The font cache keeps what it holds within its budget whatever sizes and glyphs are asked
// for: faces and glyphs used least recently make room, a face a canvas still holds keeps
// drawing the same pixels, and text outside the clip is measured without being rendered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/FontManager.h"
#include "platform/gfx/TestFont.h"

using namespace platform;

namespace {

class FontCache : public ::testing::Test {
 protected:
  void SetUp() override { TFontManager::Instance().Clear(); }
  void TearDown() override { TFontManager::Instance().Clear(); }

  static size_t Held() { return TFontManager::Instance().CacheBytes(); }

  // Draws text in a font of that em height and name into the small bitmap's top left.
  void Draw(const char* name, int32_t em, std::string_view text) {
    TCanvas& c = small.Canvas();
    c.Font.SetName(name);
    c.Font.SetHeight(-em);
    c.TextOut(0, 0, text);
  }

  TBitmap small{64, 32};
};

TEST_F(FontCache, ItsMemoryStaysWithinTheBudgetAtEverySize) {
  // Every em height up to the largest a face is drawn at, with a real font and the test font.
  for (const char* name : {"Arial", kTestFontName}) {
    SCOPED_TRACE(name);
    for (int32_t em = 10; em <= 2048; em += 3) {
      Draw(name, em, "AW");
      ASSERT_LE(Held(), TFontManager::kCacheBudget) << em;
    }
    EXPECT_GT(Held(), TFontManager::kCacheBudget / 2);  // it does fill up, then makes room
  }
}

TEST_F(FontCache, OneFaceKeepsItsRenderedGlyphsWithinItsOwnLimit) {
  // Many different glyphs of one large face, all visible.
  TBitmap screen(1024, 768);
  TCanvas& c = screen.Canvas();
  c.Font.SetName("Arial");
  c.Font.SetHeight(-180);
  for (char32_t cp = 0x21; cp < 0x17F; ++cp) {
    const std::u16string one(1, static_cast<char16_t>(cp));
    c.TextOutW(0, 0, one);
    ASSERT_LE(c.Face().GlyphBytes(), TFontFace::kMaxRenderedBytes + 0x200 * 128) << static_cast<uint32_t>(cp);
  }
  EXPECT_LE(Held(), TFontManager::kCacheBudget);
}

TEST_F(FontCache, AFaceDroppedFromTheCacheDrawsTheSamePixelsAgain) {
  TBitmap first(64, 32), again(64, 32);
  TCanvas& c = first.Canvas();
  c.Font.SetName("Arial");
  c.Font.SetHeight(-20);
  c.TextOut(2, 2, "Ag");
  const size_t kept = c.Face().GlyphBytes();
  ASSERT_GT(kept, 0u);
  // Enough other sizes to push it out of the cache: it forgets its glyphs.
  for (int32_t em = 300; em < 700; ++em) Draw("Arial", em, "A");
  EXPECT_LT(c.Face().GlyphBytes(), kept);
  // The canvas still holds the face; the glyphs are rendered again, to the same pixels.
  TCanvas& d = again.Canvas();
  d.Font = c.Font;
  d.TextOut(2, 2, "Ag");
  c.TextOut(2, 2, "Ag");  // over the first drawing: identical pixels stay identical
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(first.ScanLine(y)[x], again.ScanLine(y)[x]) << x << "," << y;
}

TEST_F(FontCache, AGlyphPaintedIntoAClipHasTheCoverageOfItsRendering) {
  for (const char* name : {"Arial", kTestFontName}) {
    TCanvas c;
    c.Font.SetName(name);
    c.Font.SetHeight(-400);
    TFontFace& face = c.Face();
    for (const char32_t cp : {U'A', U'g', U'W', U'@'}) {
      SCOPED_TRACE(testing::Message() << name << " " << static_cast<uint32_t>(cp));
      const TGlyph g = face.Glyph(cp);  // a copy: the reference holds only until the next call
      ASSERT_GT(g.Width, 0);
      // The whole box, and a window across its middle.
      const TRect whole{g.Left, -g.Top, g.Left + g.Width, g.Height - g.Top};
      const TRect window{g.Left + g.Width / 3, -g.Top + g.Height / 4, g.Left + g.Width / 2,
                         -g.Top + g.Height / 2};
      for (const TRect& clip : {whole, window}) {
        std::vector<uint8_t> painted(g.Alpha.size(), 0);
        face.PaintGlyph(cp, clip, [&](int32_t x, int32_t y, int32_t length, uint8_t coverage) {
          ASSERT_GE(x, clip.Left);
          ASSERT_LE(x + length, clip.Right);
          ASSERT_GE(y, clip.Top);
          ASSERT_LT(y, clip.Bottom);
          for (int32_t i = 0; i < length; ++i)
            painted[static_cast<size_t>(y + g.Top) * g.Width + (x + i - g.Left)] = coverage;
        });
        for (int32_t y = clip.Top; y < clip.Bottom; ++y)
          for (int32_t x = clip.Left; x < clip.Right; ++x) {
            const size_t at = static_cast<size_t>(y + g.Top) * g.Width + (x - g.Left);
            ASSERT_EQ(painted[at], g.Alpha[at]) << x << "," << y;
          }
      }
    }
  }
}

TEST_F(FontCache, TextOutsideTheClipIsMeasuredButNotRendered) {
  TCanvas& c = small.Canvas();
  c.Font.SetName("Arial");
  c.Font.SetHeight(-2048);
  const std::string text = "AWMQ";
  const int32_t width = c.TextWidth(text);
  EXPECT_GT(width, 2048);
  c.TextOut(100, 0, text);    // right of the 64 x 32 bitmap
  c.TextOut(0, 5000, text);   // below it
  // Only the measures are held: no glyph of 2048 px was rendered.
  EXPECT_LT(c.Face().GlyphBytes(), size_t{4} << 10);
  // A glyph that reaches the bitmap is drawn, and not kept (too large to keep).
  c.Font.SetColor(clBlack);
  c.TextOut(-600, -1200, "W");
  bool inked = false;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) inked = inked || PixelToRGB(small.ScanLine(y)[x]) != clWhite;
  EXPECT_TRUE(inked);
  EXPECT_LT(Held(), TFontManager::kCacheBudget);
}

}  // namespace
