/*
 * Builds pixel sets from rectangles and ellipses, joins them and answers queries about them. The
 * factories clip their shape to the limit square and store one span list per row, counted from
 * top_. UnionWith merges two regions row by row, and Trim then drops empty rows at both ends, so
 * that having no rows means being empty.
 */
#include "platform/gfx/Region.h"

#include <algorithm>

#include "platform/gfx/ShapeRows.h"

namespace platform {

namespace {
// Regions are kept inside this square so that a wild rectangle cannot allocate millions of rows.
constexpr int32_t kLimit = 1 << 15;

// Puts reversed edges in order before clipping: (40000, 0, -10, 5) becomes (-10, 0, 32768, 5).
TRect Limited(const TRect& r) {
  TRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
  return Intersect(n, TRect{-kLimit, -kLimit, kLimit, kLimit});
}

// Sorting by X0 means a span can only join the last one written. Touching spans join too: [0, 5)
// and [5, 8) give [0, 8).
std::vector<TRegion::Span> MergeSpans(const std::vector<TRegion::Span>& a, const std::vector<TRegion::Span>& b) {
  std::vector<TRegion::Span> all(a);
  all.insert(all.end(), b.begin(), b.end());
  std::sort(all.begin(), all.end(), [](const TRegion::Span& x, const TRegion::Span& y) { return x.X0 < y.X0; });
  std::vector<TRegion::Span> out;
  for (const TRegion::Span& s : all) {
    if (!out.empty() && s.X0 <= out.back().X1)
      out.back().X1 = std::max(out.back().X1, s.X1);
    else
      out.push_back(s);
  }
  return out;
}
}  // namespace

TRegion TRegion::FromRect(const TRect& r) {
  TRegion g;
  const TRect n = Limited(r);
  if (n.IsEmpty()) return g;
  g.top_ = n.Top;
  g.rows_.assign(static_cast<size_t>(n.Height()), std::vector<Span>{Span{n.Left, n.Right}});
  return g;
}

TRegion TRegion::FromEllipse(const TRect& r) {
  TRegion g;
  TRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
  if (n.IsEmpty()) return g;
  const TRect lim = Limited(n);
  if (lim.IsEmpty()) return g;
  g.top_ = lim.Top;
  g.rows_.resize(static_cast<size_t>(lim.Height()));
  for (int32_t y = lim.Top; y < lim.Bottom; ++y) {
    int64_t x0, x1;
    // The row is computed from the unclipped ellipse and clipped afterwards; using lim here would
    // change the curve.
    if (!detail::EllipseRow(n.Left, n.Top, n.Right, n.Bottom, y, x0, x1)) continue;
    x0 = std::max<int64_t>(x0, lim.Left);
    x1 = std::min<int64_t>(x1, lim.Right);
    if (x1 > x0) g.rows_[static_cast<size_t>(y - lim.Top)].push_back(Span{static_cast<int32_t>(x0), static_cast<int32_t>(x1)});
  }
  // Narrow ellipses can have empty end rows: in a 2 x 10 box rows 0 and 9 hold no pixel, so top_
  // moves to 1 and 8 rows stay.
  g.Trim();
  return g;
}

void TRegion::UnionWith(const TRegion& other) {
  if (other.IsEmpty()) return;
  if (IsEmpty()) {
    *this = other;
    return;
  }
  const int32_t top = std::min(top_, other.top_);
  const int32_t bottom = std::max(top_ + RowCount(), other.top_ + other.RowCount());
  // Rows between two separate regions stay as empty lists: rows 0..1 joined with 5..6 give seven
  // rows, 2..4 of them empty. The result is built aside because RowSpans still reads the old top_
  // and rows_.
  std::vector<std::vector<Span>> rows(static_cast<size_t>(bottom - top));
  for (int32_t y = top; y < bottom; ++y) rows[static_cast<size_t>(y - top)] = MergeSpans(RowSpans(y), other.RowSpans(y));
  top_ = top;
  rows_ = std::move(rows);
  Trim();
}

TRegion TRegion::Union(const TRegion& a, const TRegion& b) {
  TRegion r = a;
  r.UnionWith(b);
  return r;
}

std::vector<TRegion::Span> TRegion::RowSpans(int32_t y) const {
  if (y < top_ || y >= top_ + RowCount()) return {};
  return rows_[static_cast<size_t>(y - top_)];
}

bool TRegion::Contains(TPoint p) const {
  if (p.Y < top_ || p.Y >= top_ + RowCount()) return false;
  for (const Span& s : rows_[static_cast<size_t>(p.Y - top_)])
    if (p.X >= s.X0 && p.X < s.X1) return true;
  return false;
}

TRect TRegion::BoundsRect() const {
  TRect r;
  bool any = false;
  for (int32_t i = 0; i < RowCount(); ++i) {
    for (const Span& s : rows_[static_cast<size_t>(i)]) {
      const TRect row{s.X0, top_ + i, s.X1, top_ + i + 1};
      // The qualifier is needed because TRegion::Union hides the rectangle function.
      r = any ? platform::Union(r, row) : row;
      any = true;
    }
  }
  return r;
}

void TRegion::Trim() {
  size_t first = 0;
  while (first < rows_.size() && rows_[first].empty()) ++first;
  if (first == rows_.size()) {
    rows_.clear();
    top_ = 0;
    return;
  }
  size_t last = rows_.size();
  while (last > first && rows_[last - 1].empty()) --last;
  // The tail goes first, since erasing the front would shift the index in last.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(last), rows_.end());
  rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
  top_ += static_cast<int32_t>(first);
}

}  // namespace platform
