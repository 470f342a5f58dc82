/*
 * Checks text layout with a test font whose cells have a fixed size, so that positions can be
 * worked out by hand. UseFont prepares a grid, DrawText places the text, and the result is read
 * either as the bounding box from InkBox or as rows of characters. The tests cover alignment,
 * wrapping, measuring, clipping and the background fill.
 */
#include <gtest/gtest.h>

#include "GridCanvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/gfx/TestFont.h"

using namespace gfxtest;

namespace {
// Font -8: cell 10 high, 4 per character, glyph boxes 3 x 6 from row 2 of the cell.
void UseFont(GridCanvas& g) {
  g.C().Font.SetName(kTestFontName);
  g.C().Font.SetHeight(-8);
  g.C().Font.SetColor(clBlack);
  // A solid brush would also paint the cell behind the glyphs, and InkBox would then count that
  // colour as ink.
  g.C().Brush.Style = TBrushStyle::bsClear;
}
// Returns the smallest rectangle around the pixels that differ from paper, or an empty one if
// there are none.
TRect InkBox(const GridCanvas& g, int w, int h) {
  TRect r;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (g.At(x, y) != kPaper) r = Union(r, Rect(x, y, x + 1, y + 1));
  return r;
}
}  // namespace

TEST(DrawText, SingleLineAlignmentFlags) {
  struct Case {
    uint32_t flags;
    TRect ink;  // glyph boxes of "Ab" (7 wide, 6 high) in (0, 0, 20, 20)
  };
  // "Ab" advances 2 * 4 = 8, and its last column is a gap. Centred, it starts at (20 - 8) / 2 = 6;
  // the cell's top is (20 - 10) / 2 = 5, so ink starts at row 5 + 2 = 7.
  const Case cases[] = {
      {DT_SINGLELINE, Rect(0, 2, 7, 8)},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, Rect(6, 7, 13, 13)},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, Rect(12, 12, 19, 18)},
      {DT_RIGHT | DT_VCENTER, Rect(12, 2, 19, 8)},  // vertical centring needs a single line
  };
  for (const Case& k : cases) {
    GridCanvas g(20, 20);
    UseFont(g);
    TRect r = Rect(0, 0, 20, 20);
    EXPECT_EQ(DrawText(g.C(), "Ab", r, k.flags), 10);
    EXPECT_EQ(InkBox(g, 20, 20), k.ink) << "flags " << k.flags;
  }
}

TEST(DrawText, LinesBreakAtLineEndsAndWrapAtSpaces) {
  GridCanvas g(20, 30);
  UseFont(g);
  TRect r = Rect(0, 0, 20, 30);
  // "aa bb" is exactly 20 wide; "cc" wraps; the LF starts "d".
  EXPECT_EQ(DrawText(g.C(), "aa bb cc\nd", r, DT_WORDBREAK), 30);
  const auto rows = g.Rows();
  // Lines are 10 apart, so rows 2, 12 and 22 are the top glyph rows of the three lines.
  EXPECT_EQ(rows[2], "###.###.....###.###.");
  EXPECT_EQ(rows[12], "###.###.............");
  EXPECT_EQ(rows[22], "###.................");
  EXPECT_TRUE(g.SentinelIntact());
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
  GridCanvas g(20, 30);
  UseFont(g);
  TRect r = Rect(2, 3, 22, 100);
  EXPECT_EQ(DrawText(g.C(), "aa bb cc", r, DT_WORDBREAK | DT_CALCRECT), 20);
  // Two lines of 10 put the bottom at 3 + 20 = 23. The longest line, "aa bb", takes the full 20,
  // so the right edge stays at 22.
  EXPECT_EQ(r, Rect(2, 3, 22, 23));
  TRect one = Rect(0, 0, 5, 5);
  DrawText(g.C(), "abc\r\nde", one, DT_CALCRECT | DT_SINGLELINE);
  // Seven characters, CR and LF included, of 4 each make 28.
  EXPECT_EQ(one, Rect(0, 0, 28, 10));  // single line: the line ends are characters too
  EXPECT_EQ(InkBox(g, 20, 30), TRect{});
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  GridCanvas a(20, 12), b(20, 12);
  UseFont(a);
  UseFont(b);
  TRect r = Rect(0, 0, 6, 12);
  DrawText(a.C(), "Ab", r, DT_SINGLELINE);
  DrawText(b.C(), "Ab", r, DT_SINGLELINE | DT_NOCLIP);
  // The rectangle ends at x = 6, which cuts off the last column of "b".
  EXPECT_EQ(InkBox(a, 20, 12), Rect(0, 2, 6, 8));
  EXPECT_EQ(InkBox(b, 20, 12), Rect(0, 2, 7, 8));
  EXPECT_EQ(a.C().ClipRect(), Rect(-GridCanvas::kBorder, -GridCanvas::kBorder, 20 + GridCanvas::kBorder,
                                   12 + GridCanvas::kBorder));  // the clip is put back
}

TEST(DrawText, SolidBrushFillsEachLinesCell) {
  GridCanvas g(12, 12);
  UseFont(g);
  g.C().Brush.Style = TBrushStyle::bsSolid;
  g.C().Brush.Color = clRed;
  TRect r = Rect(0, 0, 12, 12);
  DrawTextW(g.C(), u"a", r, DT_CENTER | DT_SINGLELINE);
  // The cell starts at (12 - 4) / 2 = 4 and covers rows 0 to 9, so row 10 stays paper.
  EXPECT_EQ(g.Rows()[0], "....oooo....");
  EXPECT_EQ(g.Rows()[2], "....###o....");
  EXPECT_EQ(g.Rows()[10], "............");
}
