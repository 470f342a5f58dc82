/*
 * Paints filled and outlined shapes row by row. Rectangles, rounded rectangles and ellipses share
 * one painter, which asks a row function for the shape's span at a given inset and splits the row
 * into a pen ring and a brush interior. Pies and arcs use the same split on an ellipse but test
 * each pixel against a sector. Polygons are filled from sorted edge crossings and outlined with
 * DrawPenLine, and regions are filled from their stored spans. Coordinates stay logical and are
 * widened to 64 bits, so insets and sums of edges cannot overflow.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasPainter.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/ShapeRows.h"

namespace platform {

void DrawPenLine(TCanvas& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool drawEnd);

namespace {

// Half-open, as in the row functions: r and b are not part of the shape.
struct Box64 {
  int64_t l, t, r, b;
};

// Lets callers give the two corners in any order.
Box64 Normalised(int32_t l, int32_t t, int32_t r, int32_t b) {
  return Box64{std::min<int64_t>(l, r), std::min<int64_t>(t, b), std::max<int64_t>(l, r), std::max<int64_t>(t, b)};
}

// Row y of the shape's outline ring and interior. The ring is what the pen paints: the shape
// less the interior, where the interior is the pixels of the shape inset by (width - 1) whose
// four neighbours lie in that inset shape too. rows(k, y, x0, x1) gives the shape inset by k.
template <class Rows>
struct RingRow {
  bool any = false;           // the row holds the shape
  int64_t ox0 = 0, ox1 = 0;   // the shape's span
  int64_t ix0 = 0, ix1 = 0;   // the interior's span (empty when ix1 <= ix0)

  // Without a pen the whole span becomes interior, so the brush also covers what would have been
  // the ring.
  RingRow(Rows& rows, int64_t inset, bool withPen, int64_t y) {
    any = rows(0, y, ox0, ox1);
    if (!any) return;
    if (!withPen) {
      ix0 = ox0;
      ix1 = ox1;
      return;
    }
    int64_t a0, a1, u0, u1, d0, d1;
    // The first and last rows of the inset shape fail one of the neighbour tests, which leaves the
    // whole row to the pen: these are the ring's top and bottom.
    if (rows(inset, y, a0, a1) && rows(inset, y - 1, u0, u1) && rows(inset, y + 1, d0, d1)) {
      // For a box from 0 to 10, a pen of width 1 has inset 0 and gives an interior of 1 to 9;
      // width 3 has inset 2, so a0 = 2 and a1 = 8 give 3 to 7, three ring pixels on either side.
      ix0 = std::max({a0 + 1, u0, d0, ox0});
      ix1 = std::min({a1 - 1, u1, d1, ox1});
    }
    // An empty interior collapses onto ox0, so that the caller's two pen spans, ox0 to ix0 and ix1
    // to ox1, still cover the row exactly once.
    if (ix1 <= ix0) ix0 = ix1 = ox0;
  }
};

// Brush and pen spans of a row do not overlap, so no pixel is painted twice. Rows are cut to the
// clip up front; columns are handed to the painter as they are.
template <class Rows>
void PaintFilledShape(TCanvas& c, const Box64& box, Rows rows) {
  if (box.r <= box.l || box.b <= box.t) return;
  TCanvasPainter p(c);
  if (p.Idle()) return;
  const bool withPen = c.Pen.Style != TPenStyle::psClear;
  const bool withBrush = c.Brush.Style != TBrushStyle::bsClear;
  // A pen width of zero or less counts as 1.
  const int64_t inset = std::max<int32_t>(c.Pen.Width, 1) - 1;
  const TPixel pen = ColorToPixel(c.Pen.Color), brush = ColorToPixel(c.Brush.Color);
  const int64_t y0 = std::max(box.t, p.Top()), y1 = std::min(box.b, p.Bottom());
  for (int64_t y = y0; y < y1; ++y) {
    RingRow<Rows> row(rows, inset, withPen, y);
    if (!row.any) continue;
    if (withBrush) p.Span(y, row.ix0, row.ix1, brush);
    if (withPen) {
      p.Span(y, row.ox0, row.ix0, pen);
      p.Span(y, row.ix1, row.ox1, pen);
    }
  }
}

// The box is captured by value, so the returned function does not depend on the caller's variable.
auto EllipseRows(const Box64& b) {
  return [b](int64_t k, int64_t y, int64_t& x0, int64_t& x1) {
    return detail::EllipseRow(b.l + k, b.t + k, b.r - k, b.b - k, y, x0, x1);
  };
}

// Sector test in doubled pixel-centre coordinates around the ellipse's centre, with y turned
// upwards so that counter-clockwise is as seen on the screen.
struct Sector {
  __int128 sx, sy, ex, ey;
  bool full;
  int sweep;  // 1: below 180 degrees, 0: exactly 180, -1: above

  static __int128 Cross(__int128 ax, __int128 ay, __int128 bx, __int128 by) { return ax * by - ay * bx; }

  // Doubling keeps pixel centres whole: in a box from 0 to 10, the point (9, 5) lies at 2 * 9 + 1
  // - 10 = 9 across and -(2 * 5 + 1 - 10) = -1 up from the centre.
  Sector(const Box64& b, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    sx = 2 * x1 + 1 - (b.l + b.r);
    sy = -(2 * y1 + 1 - (b.t + b.b));
    ex = 2 * x2 + 1 - (b.l + b.r);
    ey = -(2 * y2 + 1 - (b.t + b.b));
    // A point on the very centre has no direction and is taken as pointing right.
    if (sx == 0 && sy == 0) sx = 1;
    if (ex == 0 && ey == 0) ex = 1;
    const __int128 cr = Cross(sx, sy, ex, ey);
    const __int128 dot = sx * ex + sy * ey;
    // Start and end in the same direction mean the whole ellipse, not an empty sector.
    full = cr == 0 && dot > 0;
    sweep = cr > 0 ? 1 : cr < 0 ? -1 : 0;
  }
  bool Contains(const Box64& b, int64_t x, int64_t y) const {
    if (full) return true;
    const __int128 px = 2 * x + 1 - (b.l + b.r), py = -(2 * y + 1 - (b.t + b.b));
    // The centre has no angle and belongs to every sector.
    if (px == 0 && py == 0) return true;
    const bool afterStart = Cross(sx, sy, px, py) >= 0;
    const bool beforeEnd = Cross(px, py, ex, ey) >= 0;
    // Up to 180 degrees a point must lie past the start and before the end; above that, either is
    // enough. With start (1, 0) and end (0, -1), a sweep of 270 degrees, (-1, 0) passes the start
    // test and is inside, while (1, -1) fails both.
    if (sweep > 0) return afterStart && beforeEnd;
    if (sweep == 0) return afterStart;
    return afterStart || beforeEnd;
  }
};

// Where the radial through (x, y) leaves the ellipse, as a pixel.
TPoint RadialEnd(const Box64& b, int64_t x, int64_t y) {
  const double W = static_cast<double>(b.r - b.l), H = static_cast<double>(b.b - b.t);
  double vx = static_cast<double>(2 * x + 1 - (b.l + b.r)), vy = static_cast<double>(2 * y + 1 - (b.t + b.b));
  if (vx == 0 && vy == 0) vx = 1;
  // Reach the pixel centres' ellipse with semi-axes (W - 1) / 2 and (H - 1) / 2 (doubled).
  const double aw = W - 1, ah = H - 1;
  // s scales (vx, vy) onto the ellipse. In an 11 by 11 box at 0, the point (20, 5) gives vx = 30,
  // vy = 0, den = 300 and s = 1/3, so px = (10 + 10) / 2 = 10, the last column. A box of a single
  // pixel has den = 0 and keeps its centre.
  const double den = std::sqrt(vx * vx * ah * ah + vy * vy * aw * aw);
  const double s = den > 0 ? aw * ah / den : 0;
  const double px = (static_cast<double>(b.l + b.r) - 1 + s * vx) / 2;
  const double py = (static_cast<double>(b.t + b.b) - 1 + s * vy) / 2;
  // floor(v + 0.5) rounds the same way on both sides of zero, where a plain cast would cut towards
  // it.
  return TPoint{static_cast<int32_t>(std::floor(px + 0.5)), static_cast<int32_t>(std::floor(py + 0.5))};
}

// Goes pixel by pixel, since a sector can cut a row into several pieces. For an arc, pie is false
// and the brush is left out.
void PaintSector(TCanvas& c, const Box64& box, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool pie) {
  if (box.r <= box.l || box.b <= box.t) return;
  TCanvasPainter p(c);
  if (p.Idle()) return;
  const bool withPen = c.Pen.Style != TPenStyle::psClear;
  const bool withBrush = pie && c.Brush.Style != TBrushStyle::bsClear;
  if (!withPen && !withBrush) return;
  const int64_t inset = std::max<int32_t>(c.Pen.Width, 1) - 1;
  const TPixel pen = ColorToPixel(c.Pen.Color), brush = ColorToPixel(c.Brush.Color);
  const Sector sector(box, x1, y1, x2, y2);
  auto rows = EllipseRows(box);
  // An arc's ring is drawn with the pen even when it would be the interior of a pie.
  const bool ring = withPen || !pie;
  const int64_t y0 = std::max(box.t, p.Top()), yEnd = std::min(box.b, p.Bottom());
  for (int64_t y = y0; y < yEnd; ++y) {
    RingRow<decltype(rows)> row(rows, inset, ring, y);
    if (!row.any) continue;
    const int64_t xa = std::max(row.ox0, p.Left()), xb = std::min(row.ox1, p.Right());
    for (int64_t x = xa; x < xb; ++x) {
      if (!sector.Contains(box, x, y)) continue;
      const bool inside = x >= row.ix0 && x < row.ix1;
      if (inside) {
        if (withBrush) p.Plot(x, y, brush);
      } else if (withPen) {
        p.Plot(x, y, pen);
      }
    }
  }
  // The two straight edges come after the fill, which would otherwise cover them. A full ellipse
  // has none.
  if (pie && withPen && !sector.full) {
    const int64_t cx = (box.l + box.r - 1) / 2, cy = (box.t + box.b - 1) / 2;
    const TPoint a = RadialEnd(box, x1, y1), e = RadialEnd(box, x2, y2);
    // A wide pen's squares must not reach past the pie's bounds either.
    TCanvasStateGuard keep(c);
    c.IntersectClipRect(TRect{static_cast<int32_t>(box.l), static_cast<int32_t>(box.t), static_cast<int32_t>(box.r),
                              static_cast<int32_t>(box.b)});
    DrawPenLine(c, cx, cy, a.X, a.Y, true);
    DrawPenLine(c, cx, cy, e.X, e.Y, true);
  }
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Style == TBrushStyle::bsClear || r.IsEmpty()) return;
  TCanvasPainter p(*this);
  if (p.Idle()) return;
  p.Box(r.Left, r.Top, r.Right, r.Bottom, ColorToPixel(Brush.Color));
}

void TCanvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  const Box64 box = Normalised(l, t, r, b);
  PaintFilledShape(*this, box, [box](int64_t k, int64_t y, int64_t& x0, int64_t& x1) {
    // Once the inset uses up the box there is no interior: 4 columns with a pen of width 3 have
    // inset 2, and 4 - 2 <= 0 + 2 leaves every row to the pen.
    if (y < box.t + k || y >= box.b - k || box.r - k <= box.l + k) return false;
    x0 = box.l + k;
    x1 = box.r - k;
    return true;
  });
}

void TCanvas::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cornerW, int32_t cornerH) {
  const Box64 box = Normalised(l, t, r, b);
  const int64_t cw = std::max<int64_t>(cornerW, 0), ch = std::max<int64_t>(cornerH, 0);
  PaintFilledShape(*this, box, [box, cw, ch](int64_t k, int64_t y, int64_t& x0, int64_t& x1) {
    // Insetting by k takes k from both sides, so the corner size loses 2k; a corner of 8 is 4 at
    // inset 2 and square from inset 4 on.
    return detail::RoundRectRow(box.l + k, box.t + k, box.r - k, box.b - k, std::max<int64_t>(cw - 2 * k, 0),
                                std::max<int64_t>(ch - 2 * k, 0), y, x0, x1);
  });
}

void TCanvas::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
  const Box64 box = Normalised(l, t, r, b);
  PaintFilledShape(*this, box, EllipseRows(box));
}

void TCanvas::Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  PaintSector(*this, Normalised(l, t, r, b), x1, y1, x2, y2, true);
}

void TCanvas::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  PaintSector(*this, Normalised(l, t, r, b), x1, y1, x2, y2, false);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  // Fewer than three points enclose nothing, but are still outlined below.
  if (Brush.Style != TBrushStyle::bsClear && points.size() >= 3) {
    TCanvasPainter p(*this);
    if (!p.Idle()) {
      int64_t top = points[0].Y, bottom = points[0].Y;
      for (const TPoint& pt : points) {
        top = std::min<int64_t>(top, pt.Y);
        bottom = std::max<int64_t>(bottom, pt.Y);
      }
      const TPixel brush = ColorToPixel(Brush.Color);
      std::vector<int64_t> xs;
      const int64_t y0 = std::max(top, p.Top()), y1 = std::min(bottom, p.Bottom());
      for (int64_t y = y0; y < y1; ++y) {
        // Crossings of the row's centre line y + 1/2, each as the first pixel whose centre
        // lies at or right of it.
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
          const TPoint& a0 = points[i];
          const TPoint& a1 = points[(i + 1) % points.size()];
          if (a0.Y == a1.Y) continue;
          const TPoint& lo = a0.Y < a1.Y ? a0 : a1;
          const TPoint& hi = a0.Y < a1.Y ? a1 : a0;
          // Each edge owns its upper end but not its lower one, so a vertex shared by two edges is
          // not counted twice on the way down and the crossings stay even in number.
          if (y < lo.Y || y >= hi.Y) continue;
          // x = lo.X + (y + 1/2 - lo.Y) * dx / dy; first pixel: ceil(x - 1/2).
          const __int128 dy = int64_t{hi.Y} - lo.Y, dx = int64_t{hi.X} - lo.X;
          // For the edge (0, 0) to (10, 4) at y = 1, num = 60 - 8 = 52 and den = 16; 3.25 rounds
          // up to pixel 4.
          const __int128 num = __int128{2} * lo.X * 2 * dy + 2 * (2 * (y - lo.Y) + 1) * dx - 2 * dy;
          const __int128 den = 4 * dy;
          __int128 q = num / den;
          // Division cuts towards zero, which already rounds a negative quotient up; only positive
          // ones need the extra step.
          if (num % den != 0 && num > 0) ++q;
          xs.push_back(static_cast<int64_t>(q));
        }
        std::sort(xs.begin(), xs.end());
        // Filling between pairs is the even-odd rule: the middle of a five-pointed star drawn in
        // one stroke stays empty.
        for (size_t i = 0; i + 1 < xs.size(); i += 2) p.Span(y, xs[i], xs[i + 1], brush);
      }
    }
  }
  if (Pen.Style != TPenStyle::psClear) {
    for (size_t i = 0; i < points.size(); ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[(i + 1) % points.size()];
      // The modulo closes the outline. An edge leaves its end point to the next edge, which starts
      // there; a lone point has no next edge, so it asks for its end to be drawn.
      DrawPenLine(*this, a.X, a.Y, b.X, b.Y, points.size() == 1);
    }
  }
}

void TCanvas::FillRegion(const TRegion& rgn) {
  if (Brush.Style == TBrushStyle::bsClear || rgn.IsEmpty()) return;
  TCanvasPainter p(*this);
  if (p.Idle()) return;
  const TPixel brush = ColorToPixel(Brush.Color);
  for (int32_t i = 0; i < rgn.RowCount(); ++i) {
    // Row i of the region lies at logical y = top_ + i; rows outside the clip are passed over.
    const int64_t y = int64_t{rgn.top_} + i;
    if (y < p.Top() || y >= p.Bottom()) continue;
    for (const TRegion::Span& s : rgn.rows_[static_cast<size_t>(i)]) p.Span(y, s.X0, s.X1, brush);
  }
}

}  // namespace platform
