#include <gtest/gtest.h>

#include "GridCanvas.h"
#include "platform/gfx/Region.h"

using namespace gfxtest;

TEST(Region, RectAndEllipseUnionFillsLikeTheShapes) {
  // The alarm-lamp bar: a rectangle between two end circles.
  GridCanvas viaRegion(16, 6), viaShapes(16, 6);
  TRegion bar = TRegion::FromRect(Rect(3, 0, 13, 6));
  bar.UnionWith(TRegion::FromEllipse(Rect(0, 0, 6, 6)));
  bar.UnionWith(TRegion::FromEllipse(Rect(10, 0, 16, 6)));
  viaRegion.C().Brush.Color = clRed;
  viaRegion.C().FillRegion(bar);
  TCanvas& s = viaShapes.C();
  s.Brush.Color = clRed;
  s.Pen.Style = TPenStyle::psClear;
  s.FillRect(Rect(3, 0, 13, 6));
  s.Ellipse(0, 0, 6, 6);
  s.Ellipse(10, 0, 16, 6);
  EXPECT_EQ(Show(viaRegion.Rows()), Show(viaShapes.Rows()));
  EXPECT_GRID(viaRegion, {".oooooooooooooo.",
                          "oooooooooooooooo",
                          "oooooooooooooooo",
                          "oooooooooooooooo",
                          "oooooooooooooooo",
                          ".oooooooooooooo."});
  EXPECT_EQ(bar.BoundsRect(), Rect(0, 0, 16, 6));
  EXPECT_TRUE(bar.Contains(Point(15, 3)));
  EXPECT_FALSE(bar.Contains(Point(0, 0)));
  EXPECT_FALSE(bar.Contains(Point(16, 3)));
}

TEST(Region, FillUsesTheOriginAndTheClipAndAClearBrushFillsNothing) {
  GridCanvas g;
  const TRegion r = TRegion::FromRect(Rect(0, 0, 4, 4));
  g.C().Brush.Color = clRed;
  g.C().SetOrigin({GridCanvas::kBorder + 7, GridCanvas::kBorder + 7});  // partly off the area
  g.C().SetClipRect(Rect(-7, -7, 3, 3));
  g.C().FillRegion(r);
  g.C().Brush.Style = TBrushStyle::bsClear;
  g.C().FillRegion(TRegion::FromRect(Rect(-7, -7, 3, 3)));
  EXPECT_GRID(g, {"..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".......ooo",
                  ".......ooo",
                  ".......ooo"});
}

TEST(Region, WildRectanglesAreLimitedNotAllocated) {
  const TRegion r = TRegion::FromRect(Rect(-2147483647, -2147483647, 2147483647, 2147483647));
  EXPECT_EQ(r.RowCount(), 65536);
  EXPECT_TRUE(TRegion::FromEllipse(Rect(5, 5, 5, 9)).IsEmpty());
  TRegion a = TRegion::FromRect(Rect(0, 0, 2, 1));
  a.UnionWith(TRegion::FromRect(Rect(2, 0, 4, 1)));
  ASSERT_EQ(a.RowSpans(0).size(), 1u);  // touching spans merge
  EXPECT_EQ(a.RowSpans(0)[0], (TRegion::Span{0, 4}));
}
