// The first rule of the canvas: a rectangle's right and bottom edges are exclusive.
#include <gtest/gtest.h>

#include "GridCanvas.h"

using namespace gfxtest;

TEST(CanvasRect, RightAndBottomAreExclusive) {
  GridCanvas g;
  g.C().Brush.Color = clRed;
  g.C().FillRect(Rect(2, 3, 5, 6));  // x 2..4, y 3..5
  EXPECT_GRID(g, {"..........",
                  "..........",
                  "..........",
                  "..ooo.....",
                  "..ooo.....",
                  "..ooo.....",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
  EXPECT_EQ(Rect(2, 3, 5, 6).Width(), 3);
  // The right edge 5 is the first column outside, while (4, 5) is the last covered pixel: 4 < 5
  // and 5 < 6.
  EXPECT_FALSE(Rect(2, 3, 5, 6).Contains(Point(5, 3)));
  EXPECT_TRUE(Rect(2, 3, 5, 6).Contains(Point(4, 5)));
}

TEST(CanvasRect, EmptyAndInvertedFillsDrawNothing) {
  GridCanvas g;
  g.C().Brush.Color = clRed;
  g.C().FillRect(Rect(4, 4, 4, 8));
  // Left 6 lies beyond right 3. Swapping the edges instead of drawing nothing would paint x 3..5,
  // y 3..5.
  g.C().FillRect(Rect(6, 6, 3, 3));
  g.C().Brush.Style = TBrushStyle::bsClear;
  g.C().FillRect(Rect(0, 0, 10, 10));
  EXPECT_GRID(g, std::vector<std::string>(10, ".........."));
}

TEST(CanvasRect, FillIsClippedToTheSurfaceAndTheClip) {
  GridCanvas g;
  g.C().Brush.Color = clRed;
  // The clip is given in logical coordinates, so this one is exactly the inner area. Without it
  // the first fill would run over the sentinel border.
  g.C().SetClipRect(Rect(0, 0, 10, 10));
  g.C().FillRect(Rect(-100000, -5, 3, 2000000000));  // wild coordinates stay inside the clip
  // Intersecting narrows the clip already set: (0, 0, 10, 10) with (8, 8, 20, 20) leaves (8, 8,
  // 10, 10), the 2 x 2 blue corner.
  g.C().IntersectClipRect(Rect(8, 8, 20, 20));
  g.C().Brush.Color = clBlue;
  // This width, 4294967294, does not fit a signed 32-bit integer, nor does the right edge once the
  // origin of 4 is added.
  g.C().FillRect(Rect(-2147483647, -2147483647, 2147483647, 2147483647));
  EXPECT_GRID(g, {"ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.......",
                  "ooo.....bb",
                  "ooo.....bb"});
}

TEST(CanvasRect, PixelReadsAndWritesThroughOriginAndClip) {
  GridCanvas g;
  g.C().SetPixel(3, 4, clRed);
  EXPECT_EQ(g.C().Pixel(3, 4), clRed);
  EXPECT_EQ(g.At(3, 4), clRed);
  EXPECT_EQ(g.C().Pixel(-100, 0), -1);  // outside the surface
  g.C().SetClipRect(Rect(0, 0, 10, 10));
  // With the origin at 4 this is bitmap column 3, a real border pixel, so the clip alone makes the
  // answer -1.
  EXPECT_EQ(g.C().Pixel(-1, 0), -1);     // outside the clip
  g.C().SetPixel(10, 0, clRed);          // clipped away
  EXPECT_TRUE(g.SentinelIntact());
  EXPECT_EQ(g.C().ClipRect(), Rect(0, 0, 10, 10));
}
