#include <gtest/gtest.h>

#include "GridCanvas.h"

using namespace gfxtest;

namespace {
void PenAndBrush(TCanvas& c) {
  c.Pen.Color = clBlack;
  c.Brush.Color = clRed;
}
}  // namespace

TEST(Shape, RectangleOutlinesItsEdgesInsideTheBounds) {
  GridCanvas g;
  PenAndBrush(g.C());
  g.C().Rectangle(1, 1, 6, 5);
  g.C().Brush.Style = TBrushStyle::bsClear;
  g.C().Rectangle(7, 6, 10, 10);  // outline only, touching the area's far edges
  EXPECT_GRID(g, {"..........",
                  ".#####....",
                  ".#ooo#....",
                  ".#ooo#....",
                  ".#####....",
                  "..........",
                  ".......###",
                  ".......#.#",
                  ".......#.#",
                  ".......###"});
}

TEST(Shape, WidePenDrawsInsideTheFrameAndClearPenFillsAll) {
  GridCanvas g;
  PenAndBrush(g.C());
  g.C().Pen.Width = 2;
  g.C().Rectangle(0, 0, 8, 6);
  g.C().Pen.Style = TPenStyle::psClear;
  g.C().Brush.Color = clBlue;
  g.C().Rectangle(0, 7, 10, 10);
  EXPECT_GRID(g, {"########..",
                  "########..",
                  "##oooo##..",
                  "##oooo##..",
                  "########..",
                  "########..",
                  "..........",
                  "bbbbbbbbbb",
                  "bbbbbbbbbb",
                  "bbbbbbbbbb"});
}

TEST(Shape, EllipseCoversThePixelCentresInsideItsBounds) {
  GridCanvas g;
  PenAndBrush(g.C());
  g.C().Ellipse(0, 0, 10, 10);
  EXPECT_GRID(g, {"...####...",
                  ".##oooo##.",
                  ".#oooooo#.",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  ".#oooooo#.",
                  ".##oooo##.",
                  "...####..."});
}

TEST(Shape, EllipseWithoutPenFillsTheSameOutline) {
  GridCanvas a, b;
  PenAndBrush(a.C());
  a.C().Ellipse(1, 0, 8, 9);
  b.C().Brush.Color = clBlack;
  b.C().Pen.Style = TPenStyle::psClear;
  b.C().Ellipse(1, 0, 8, 9);
  // Same covered pixels; only the colours of the ring differ.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(a.At(x, y) != kPaper, b.At(x, y) != kPaper) << x << "," << y;
  EXPECT_TRUE(a.SentinelIntact());
}

TEST(Shape, RoundRectRoundsItsCornersByTheCornerEllipse) {
  GridCanvas g;
  PenAndBrush(g.C());
  g.C().RoundRect(0, 0, 10, 8, 4, 4);
  EXPECT_GRID(g, {".########.",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  "#oooooooo#",
                  ".########.",
                  "..........",
                  ".........."});
}

TEST(Shape, PieRunsCounterClockwiseFromTheFirstRadial) {
  GridCanvas g;
  g.C().Brush.Color = clRed;
  g.C().Pen.Style = TPenStyle::psClear;
  g.C().Pie(0, 0, 10, 10, 10, 5, 5, 0);  // from 3 o'clock to 12 o'clock: the upper right quarter
  EXPECT_GRID(g, {".....oo...",
                  ".....oooo.",
                  ".....oooo.",
                  ".....ooooo",
                  ".....ooooo",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
}

TEST(Shape, PieTheOtherWayRoundCoversTheRest) {
  GridCanvas quarter, rest, whole;
  for (GridCanvas* g : {&quarter, &rest, &whole}) {
    g->C().Brush.Color = clRed;
    g->C().Pen.Style = TPenStyle::psClear;
  }
  quarter.C().Pie(0, 0, 10, 10, 10, 5, 5, 0);
  rest.C().Pie(0, 0, 10, 10, 5, 0, 10, 5);
  whole.C().Pie(0, 0, 10, 10, 9, 5, 9, 5);  // equal radials: the whole ellipse
  GridCanvas ellipse;
  ellipse.C().Brush.Color = clRed;
  ellipse.C().Pen.Style = TPenStyle::psClear;
  ellipse.C().Ellipse(0, 0, 10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(whole.At(x, y), ellipse.At(x, y));
      // Both boundary radials belong to both pies; elsewhere the two never overlap.
      if (ellipse.At(x, y) == clRed) {
        EXPECT_TRUE(quarter.At(x, y) == clRed || rest.At(x, y) == clRed) << x << "," << y;
      }
    }
}

TEST(Shape, PieOutlineAndArcStayInsideTheBounds) {
  GridCanvas g(12, 12);
  PenAndBrush(g.C());
  g.C().Pie(1, 1, 11, 11, 11, 6, 1, 6);  // the upper half, with its radii
  EXPECT_TRUE(g.SentinelIntact());
  EXPECT_EQ(g.At(6, 1), clBlack);  // the arc at the top
  EXPECT_EQ(g.At(6, 3), clRed);    // inside the upper half
  EXPECT_EQ(g.At(7, 5), clBlack);  // the radius along the diameter
  EXPECT_EQ(g.At(6, 8), kPaper);   // the lower half stays empty
  GridCanvas a(12, 12);
  a.C().Pen.Color = clBlack;
  a.C().Arc(0, 0, 12, 12, 12, 6, 0, 6);
  EXPECT_TRUE(a.SentinelIntact());
  EXPECT_EQ(a.At(5, 0), clBlack);
  EXPECT_EQ(a.At(5, 5), kPaper);  // an arc fills nothing
  for (int x = 0; x < 12; ++x) EXPECT_EQ(a.At(x, 11), kPaper);
}

TEST(Shape, PolygonFillsPixelCentresAndOutlinesItsVertices) {
  GridCanvas g;
  PenAndBrush(g.C());
  const TPoint arrow[] = {{2, 7}, {5, 1}, {8, 7}};
  g.C().Polygon(arrow);
  EXPECT_GRID(g, {"..........",
                  ".....#....",
                  "....##....",
                  "....#o#...",
                  "...#oo#...",
                  "...#ooo#..",
                  "..#oooo#..",
                  "..#######.",
                  "..........",
                  ".........."});
}

TEST(Shape, ClippedShapesKeepTheirPixels) {
  GridCanvas full, clipped;
  for (GridCanvas* g : {&full, &clipped}) PenAndBrush(g->C());
  clipped.C().SetClipRect(Rect(3, 2, 8, 7));
  for (GridCanvas* g : {&full, &clipped}) {
    g->C().Ellipse(-4, -3, 9, 12);
    g->C().RoundRect(5, 5, 14, 13, 6, 6);
  }
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(clipped.At(x, y), Rect(3, 2, 8, 7).Contains(Point(x, y)) ? full.At(x, y) : kPaper) << x << "," << y;
  EXPECT_TRUE(clipped.SentinelIntact());
}

TEST(Shape, HugeShapesAreClippedWithoutWalkingTheirWholeSize) {
  GridCanvas g;
  PenAndBrush(g.C());
  g.C().SetClipRect(Rect(0, 0, 10, 10));
  g.C().Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(g.At(5, 5), clRed);
  g.C().Rectangle(-2147483647 - 1, -5, 2147483647, 3);
  EXPECT_EQ(g.At(5, 2), clBlack);
  EXPECT_TRUE(g.SentinelIntact());
}

TEST(Shape, DialRingIsOpenAtTheBottom) {
  // The rotary key's three-quarter ring: from the radial through the bottom-right corner
  // counter-clockwise to the radial through the bottom-left corner.
  GridCanvas g(80, 80);
  PenAndBrush(g.C());
  g.C().Pie(8, 9, 69, 70, 69, 70, 8, 70);
  EXPECT_TRUE(g.SentinelIntact());
  EXPECT_EQ(g.At(38, 9), clBlack);   // the arc at the top
  EXPECT_EQ(g.At(38, 20), clRed);    // inside, above the centre
  EXPECT_EQ(g.At(10, 40), clRed);    // left
  EXPECT_EQ(g.At(66, 40), clRed);    // right
  EXPECT_EQ(g.At(38, 66), kPaper);   // the open quarter at the bottom
  EXPECT_EQ(g.At(38, 69), kPaper);
  for (int x = 0; x < 80; ++x) EXPECT_EQ(g.At(x, 75), kPaper);
}

TEST(Shape, ExtremeCoordinatesStayDefined) {
  // Under the sanitizers any overflow here fails the test.
  constexpr int32_t lo = -2147483647 - 1, hi = 2147483647;
  GridCanvas g;
  TCanvas& c = g.C();
  PenAndBrush(c);
  c.SetClipRect(Rect(0, 0, 10, 10));
  c.Pen.Width = 1000;
  c.MoveTo(lo, lo);
  c.LineTo(hi, hi);
  c.Pen.Width = 1;
  const TPoint poly[] = {{lo, lo}, {hi, 5}, {lo, hi}};
  c.Polygon(poly);
  c.Pie(lo, lo, hi, hi, hi, 0, 0, lo);
  c.Arc(lo, lo, hi, hi, lo, lo, lo, lo);
  c.RoundRect(lo, lo, hi, hi, hi, hi);
  c.Font.SetName("Kaveo Test Fixed");
  c.Font.SetHeight(lo);
  c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  c.TextOut(lo, lo, "abc");
  c.TextOut(hi, hi, "abc");
  EXPECT_EQ(c.PenPos().Y, hi);
  TBitmap small(3, 3);
  c.StretchDraw(Rect(lo, lo, hi, hi), small);
  c.CopyRect(Rect(lo, 0, hi, 1), small.Canvas(), Rect(0, 0, 3, 1));
  EXPECT_TRUE(g.SentinelIntact());
}
