/*
 * Checks exactly which pixels a line covers. Inked turns a grid into a set of black pixels and
 * DrawLine does so for a single line, so that whole lines can be compared as sets. The tests hold
 * lines to one rounding rule in all directions, then check the pen position, polylines, wide pens
 * and clipping. The rounding rule is what makes a line and its reverse agree.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "GridCanvas.h"

using namespace gfxtest;

namespace {

std::set<std::pair<int, int>> Inked(const GridCanvas& g, int w, int h) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (g.At(x, y) == clBlack) s.insert({x, y});
  return s;
}

// Draws on a fresh grid with the default pen. The 21 x 21 area has its centre at (10, 10), so ends
// up to 8 away stay inside it.
std::set<std::pair<int, int>> DrawLine(int x0, int y0, int x1, int y1) {
  GridCanvas g(21, 21);
  g.C().MoveTo(x0, y0);
  g.C().LineTo(x1, y1);
  EXPECT_TRUE(g.SentinelIntact());
  return Inked(g, 21, 21);
}

}  // namespace

TEST(Line, LeavesOutTheEndPixelAndHasOnePixelPerMajorStep) {
  // Every direction from the centre: all four sides of the square of radius 8.
  for (int k = -8; k <= 8; ++k) {
    for (auto [dx, dy] : {std::pair{k, -8}, std::pair{k, 8}, std::pair{-8, k}, std::pair{8, k}}) {
      const int x0 = 10, y0 = 10, x1 = 10 + dx, y1 = 10 + dy;
      const auto px = DrawLine(x0, y0, x1, y1);
      // The longer of the two distances is the number of steps. With the end left out it is also
      // the number of pixels.
      const int D = std::max(std::abs(dx), std::abs(dy));
      SCOPED_TRACE(testing::Message() << "to " << dx << "," << dy);
      EXPECT_EQ(static_cast<int>(px.size()), D);
      EXPECT_TRUE(px.count({x0, y0})) << "start pixel drawn";
      EXPECT_FALSE(px.count({x1, y1})) << "end pixel left out";
      // The rule: the minor coordinate nearest the true line, halves to the smaller one.
      const bool xMajor = std::abs(dx) >= std::abs(dy);
      for (auto [x, y] : px) {
        const int i = xMajor ? std::abs(x - x0) : std::abs(y - y0);
        const int m = xMajor ? y - y0 : x - x0;
        const int dm = xMajor ? dy : dx;
        // Kept in integers so that halves compare exactly. For a line to (8, 4), one step along,
        // the true offset is 0.5: pixel 0 gives 0 - 2 * 1 * 4 = -8, an allowed tie with D = 8,
        // while pixel 1 gives 16 - 8 = 8 and fails.
        const int err2 = 2 * m * D - 2 * i * dm;  // 2 * D * (pixel - true line)
        EXPECT_LE(std::abs(err2), D) << "pixel " << x << "," << y << " is off the line";
        if (std::abs(err2) == D) {
          EXPECT_LT(err2, 0) << "a half must go to the smaller coordinate";
        }
      }
    }
  }
}

TEST(Line, AndItsReverseShareEveryPixelButTheirEnds) {
  for (int k = -8; k <= 8; ++k) {
    for (auto [dx, dy] : {std::pair{k, -8}, std::pair{k, 8}, std::pair{-8, k}, std::pair{8, k}, std::pair{k, 3}}) {
      auto fwd = DrawLine(10, 10, 10 + dx, 10 + dy);
      auto back = DrawLine(10 + dx, 10 + dy, 10, 10);
      // Each line lacks its own end, so that point is added to both sets before comparing. They
      // match only if ties do not depend on the drawing direction.
      fwd.insert({10 + dx, 10 + dy});
      back.insert({10, 10});
      EXPECT_EQ(fwd, back) << "to " << dx << "," << dy;
    }
  }
}

TEST(Line, TiesFollowTheDocumentedRule) {
  GridCanvas g(6, 3);
  g.C().MoveTo(0, 0);
  g.C().LineTo(4, 1);  // the exact half at x = 2 goes up (y 0)
  g.C().MoveTo(0, 2);
  g.C().LineTo(2, 1);  // the half at x = 1 goes up (y 1)
  // At x = 3 the first line's true height is 0.75, which rounds to row 1. The ends (4, 1) and (2,
  // 1) stay blank.
  EXPECT_GRID(g, {"###...",
                  ".#.#..",
                  "#....."});
}

TEST(Line, ClearPenOnlyMovesAndLineToUpdatesThePosition) {
  GridCanvas g;
  g.C().Pen.Style = TPenStyle::psClear;
  g.C().MoveTo(1, 1);
  g.C().LineTo(8, 1);
  EXPECT_EQ(g.C().PenPos(), Point(8, 1));
  g.C().Pen.Style = TPenStyle::psSolid;
  // Starts at (8, 1), where the clear pen stopped, and so covers rows 1 to 3.
  g.C().LineTo(8, 4);
  EXPECT_EQ(g.C().PenPos(), Point(8, 4));
  EXPECT_GRID(g, {"..........",
                  "........#.",
                  "........#.",
                  "........#.",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
}

TEST(Line, PolylineLeavesOutOnlyTheLastPointAndKeepsThePen) {
  GridCanvas g;
  // A position away from the points shows that Polyline neither starts from the pen nor moves it.
  g.C().MoveTo(9, 9);
  const TPoint pts[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
  // The corners (5, 1) and (5, 5) are drawn because the next segment starts there; (1, 5) starts
  // none and stays blank.
  g.C().Polyline(pts);
  EXPECT_EQ(g.C().PenPos(), Point(9, 9));
  EXPECT_GRID(g, {"..........",
                  ".#####....",
                  ".....#....",
                  ".....#....",
                  ".....#....",
                  "..####....",
                  "..........",
                  "..........",
                  "..........",
                  ".........."});
}

TEST(Line, WidePenStampsASquareAtEveryPixel) {
  GridCanvas g;
  g.C().Pen.Width = 2;  // square from the pixel to one right and one down
  g.C().MoveTo(1, 1);
  // The line's own pixels are x 1..4 on row 1; the 2 x 2 stamps widen that to x 1..5, y 1..2.
  g.C().LineTo(5, 1);
  g.C().Pen.Width = 3;  // centred square
  g.C().MoveTo(2, 6);
  // Pixels (2, 6) and (2, 7), each grown by one on every side, cover x 1..3, y 5..8.
  g.C().LineTo(2, 8);
  EXPECT_GRID(g, {"..........",
                  ".#####....",
                  ".#####....",
                  "..........",
                  "..........",
                  ".###......",
                  ".###......",
                  ".###......",
                  ".###......",
                  ".........."});
}

TEST(Line, ClippingNeverMovesAPixel) {
  // The same lines drawn with and without a clip agree inside the clip.
  const std::pair<TPoint, TPoint> lines[] = {{{-30, -7}, {40, 13}}, {{3, -50}, {6, 60}}, {{12, 2}, {-3, 9}},
                                             {{-2147483647, 5}, {2147483647, 6}}};
  // The last line spans 4294967294 columns, more than a signed 32-bit integer holds, and climbs a
  // single row on the way.
  for (const auto& [a, b] : lines) {
    GridCanvas full, clipped;
    full.C().MoveTo(a.X, a.Y);
    full.C().LineTo(b.X, b.Y);
    // Restarting the line from a rounded point on the clip's edge would shift later pixels, so the
    // steps must still follow the original ends.
    clipped.C().SetClipRect(Rect(2, 2, 7, 8));
    clipped.C().MoveTo(a.X, a.Y);
    clipped.C().LineTo(b.X, b.Y);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool in = Rect(2, 2, 7, 8).Contains(Point(x, y));
        EXPECT_EQ(clipped.At(x, y), in ? full.At(x, y) : kPaper) << x << "," << y;
      }
    // Only the clipped grid is checked, as the unclipped lines may run across the border.
    EXPECT_TRUE(clipped.SentinelIntact());
  }
}
