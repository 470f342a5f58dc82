/*
 * Draws small bitmaps onto a GridCanvas and compares the result as rows of letters, or pixel by
 * pixel where exact colours matter. Plain and transparent drawing, raster copies, overlapping
 * copies and stretching are covered, along with resizing a bitmap. In the grids '.' is untouched
 * paper, o red, b blue, g lime and # black; k is the key colour once Legend has assigned it. Some
 * tests also ask SentinelIntact whether a drawing call wrote outside its area.
 */
#include <gtest/gtest.h>

#include "GridCanvas.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicError.h"

using namespace gfxtest;

namespace {
// A 3 x 2 picture: red blue key / lime black key.
TBitmap Sample() {
  TBitmap b(3, 2);
  const TColor c[2][3] = {{clRed, clBlue, clTransparentKey}, {clLime, clBlack, clTransparentKey}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.Canvas().SetPixel(x, y, c[y][x]);
  return b;
}
}  // namespace

TEST(Blit, DrawCopiesAndTransparentDrawSkipsTheKeyColour) {
  GridCanvas g;
  g.Legend(clTransparentKey, 'k');
  TBitmap b = Sample();
  g.C().Draw(1, 1, b);
  b.SetTransparent(true);
  b.SetTransparentColor(clTransparentKey);
  // Setting a colour explicitly switches the mode to fixed; without it the mode stays automatic,
  // as the next test shows.
  EXPECT_EQ(b.TransparentMode(), TTransparentMode::tmFixed);
  g.C().Draw(5, 1, b);
  // Only columns 8 and 9 exist here, so the picture's third column, the key colour, falls off the
  // edge.
  g.C().Draw(8, 8, b);  // partly outside: clipped at the area's edge, sentinel intact
  EXPECT_GRID(g, {"..........",
                  ".obk.ob...",
                  ".g#k.g#...",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "........ob",
                  "........g#"});
}

TEST(Blit, AutoTransparencyTakesTheBottomLeftPixel) {
  TBitmap b = Sample();
  b.SetTransparent(true);
  EXPECT_EQ(b.TransparentMode(), TTransparentMode::tmAuto);
  // The bottom left pixel of the sample is lime. It is therefore lime that is left out below,
  // while the key colour is drawn like any other.
  EXPECT_EQ(b.TransparentColor(), clLime);
  GridCanvas g;
  g.C().Draw(0, 0, b);
  g.Legend(clTransparentKey, 'k');
  EXPECT_EQ(g.Rows()[0], "obk.......");
  EXPECT_EQ(g.Rows()[1], ".#k.......");
}

TEST(Blit, XorTwiceRestoresThePicture) {
  GridCanvas g(20, 12);
  TCanvas& c = g.C();
  // The factors keep the channels within a byte: 19 * 12 = 228 and 11 * 20 = 220.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) c.SetPixel(x, y, RGB(static_cast<uint8_t>(x * 12), static_cast<uint8_t>(y * 20), 77));
  // Has to be an independent copy, since the canvas goes on drawing into the original.
  const TBitmap before = g.Bitmap();
  TBitmap strip(1, 10);
  // Four coloured pixels alternate with four zero ones. The strip is placed at y = 1, so row 1
  // meets strip pixel 0, which is coloured, and row 5 meets pixel 4, a gap where xor with 0
  // changes nothing.
  for (int i = 0; i < 10; ++i) strip.Canvas().SetPixel(0, i, i % 8 < 4 ? 0x00FF00FF : 0);
  ASSERT_TRUE(BitBlt(c, 7, 1, 1, 10, strip.Canvas(), 0, 0, SRCINVERT));
  EXPECT_EQ(c.Pixel(7, 1), RGB(84, 20, 77) ^ 0x00FF00FF);  // xor where the pattern is drawn
  EXPECT_EQ(c.Pixel(7, 5), RGB(84, 100, 77));              // gaps leave the picture
  ASSERT_TRUE(BitBlt(c, 7, 1, 1, 10, strip.Canvas(), 0, 0, SRCINVERT));
  EXPECT_TRUE(std::equal(before.PixelData().begin(), before.PixelData().end(), g.Bitmap().PixelData().begin()));
  EXPECT_TRUE(g.SentinelIntact());
}

TEST(Blit, XorOfBackgroundAndLineColourShowsTheLineColour) {
  // The cursor strip trick: background xor line colour over the background gives the line colour.
  GridCanvas g;
  g.C().Brush.Color = RGB(10, 20, 30);
  g.C().FillRect(Rect(0, 0, 10, 10));
  TBitmap strip(10, 1);
  // Per channel this is 10 ^ 255 = 245, 20 ^ 255 = 235 and 30 ^ 0 = 30. Xor with the background
  // again gives 255, 255, 0, which is yellow.
  strip.Canvas().Brush.Color = RGB(10, 20, 30) ^ clYellow;
  strip.Canvas().FillRect(Rect(0, 0, 10, 1));
  g.C().CopyMode = TCopyMode::cmSrcInvert;
  // The target is one row high, so row 5 keeps the background.
  g.C().CopyRect(Rect(0, 4, 10, 5), strip.Canvas(), Rect(0, 0, 10, 1));
  EXPECT_EQ(g.C().Pixel(3, 4), clYellow);
  EXPECT_EQ(g.C().Pixel(3, 5), RGB(10, 20, 30));
}

TEST(Blit, BitBltRefusesOtherRasterOperations) {
  GridCanvas g;
  TBitmap b = Sample();
  // An unsupported operation must return false and leave the target as it was.
  EXPECT_FALSE(BitBlt(g.C(), 0, 0, 3, 2, b.Canvas(), 0, 0, 0x00EE0086));
  EXPECT_EQ(g.At(0, 0), kPaper);
}

TEST(Blit, CopyLeavesOutSourcePixelsOutsideTheSource) {
  GridCanvas g;
  TBitmap b = Sample();
  // Target pixel (x, y) reads source pixel (x - 2, y - 1), so the picture lands at (2, 1). The
  // rest of the 10 x 10 area has no source pixel and must keep its paper.
  ASSERT_TRUE(BitBlt(g.C(), 0, 0, 10, 10, b.Canvas(), -2, -1, SRCCOPY));
  g.Legend(clTransparentKey, 'k');
  EXPECT_EQ(g.Rows()[0], "..........");
  EXPECT_EQ(g.Rows()[1], "..obk.....");
  EXPECT_EQ(g.Rows()[2], "..g#k.....");
  EXPECT_EQ(g.Rows()[3], "..........");
}

TEST(Blit, CopyWithinOneSurfaceHandlesOverlap) {
  GridCanvas g;
  TCanvas& c = g.C();
  for (int x = 0; x < 10; ++x) c.SetPixel(x, 0, x % 2 ? clRed : clBlue);
  // Each row is copied from the one above it, which carries the pattern of row 0 down to row 9.
  for (int y = 1; y < 10; ++y) c.CopyRect(Rect(0, y, 10, y + 1), c, Rect(0, y - 1, 10, y));  // copy down
  // Source and target share columns 1 to 8. Copying left to right in place would read pixels
  // already overwritten and smear the blue of column 0 across the row.
  c.CopyRect(Rect(1, 0, 10, 10), c, Rect(0, 0, 9, 10));  // shift right by one, overlapping
  for (int y = 0; y < 10; ++y) EXPECT_EQ(g.Rows()[y], "bbobobobob") << y;
  c.CopyRect(Rect(0, 0, 10, 9), c, Rect(0, 1, 10, 10));  // up, overlapping
  EXPECT_EQ(g.Rows()[0], "bbobobobob");
  EXPECT_TRUE(g.SentinelIntact());
}

TEST(Blit, StretchDrawTakesTheNearestSourcePixel) {
  GridCanvas g;
  TBitmap b = Sample();
  g.Legend(clTransparentKey, 'k');
  g.C().StretchDraw(Rect(0, 0, 6, 4), b);  // twice the size
  // The mapping is (2i + 1) * 3 / 4 in integers: 0 for i = 0 and 2 for i = 1, so the blue and
  // black middle column is skipped.
  g.C().StretchDraw(Rect(7, 0, 9, 2), b);  // 3 -> 2 columns: source columns 0 and 2
  EXPECT_GRID(g, {"oobbkk.ok.",
                  "oobbkk.gk.",
                  "gg##kk....",
                  "gg##kk....",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
}

TEST(Blit, StretchDrawShrinksByTheDocumentedMapping) {
  // 122 x 44 onto 97 x 33: destination column i reads source column (2i + 1) * 122 / 194.
  TBitmap src(122, 44);
  // Each pixel stores its own position, x in the low byte and y above it, so a target pixel tells
  // which source pixel it came from. This works because 121 fits in a byte.
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 122; ++x) src.ScanLine(y)[x] = static_cast<TPixel>(x | (y << 8));
  TBitmap dst(97, 33);
  dst.Canvas().StretchDraw(Rect(0, 0, 97, 33), src);
  // First, second, middle and last column: they read source columns 0, 1, 61 and 121. Rows 0, 16
  // and 32 read 0, 22 and 43.
  for (int i : {0, 1, 48, 96})
    for (int j : {0, 16, 32}) {
      const TPixel p = dst.ScanLine(j)[i];
      EXPECT_EQ(static_cast<int>(p & 0xFF), (2 * i + 1) * 122 / 194);
      EXPECT_EQ(static_cast<int>(p >> 8), (2 * j + 1) * 44 / 66);
    }
}

TEST(Blit, EmptyBitmapDrawsNothing) {
  GridCanvas g;
  TBitmap empty;
  g.C().Draw(0, 0, empty);
  g.C().StretchDraw(Rect(0, 0, 10, 10), empty);
  EXPECT_GRID(g, std::vector<std::string>(10, ".........."));
}

TEST(Bitmap, ResizeKeepsTheOverlapAndWhitensNewPixels) {
  TBitmap b(2, 2);
  b.Canvas().Brush.Color = clRed;
  b.Canvas().FillRect(Rect(0, 0, 2, 2));
  b.SetSize(3, 1);
  EXPECT_EQ(b.Canvas().Pixel(1, 0), clRed);
  EXPECT_EQ(b.Canvas().Pixel(2, 0), clWhite);
  b.SetWidth(0);
  EXPECT_TRUE(b.Empty());
  // The refused size must leave the bitmap unchanged, so the height is still 1 afterwards.
  EXPECT_THROW(b.SetSize(100000, 100000), EInvalidGraphic);
  EXPECT_EQ(b.Height(), 1);
}
