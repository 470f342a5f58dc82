#pragma once
// A set of pixels kept as sorted, disjoint [x0, x1) spans per row: rectangles, ellipses and
// their unions, filled with a brush by TCanvas::FillRegion. Coordinates are limited to
// [-32768, 32768) on both axes.

#include <cstdint>
#include <vector>

#include "platform/gfx/Rect.h"

namespace platform {

class TRegion {
 public:
  struct Span {
    int32_t X0, X1;  // [X0, X1)
    friend bool operator==(const Span&, const Span&) = default;
  };

  TRegion() = default;
  static TRegion FromRect(const TRect& r);
  // The ellipse inscribed in r, the same pixels TCanvas::Ellipse covers.
  static TRegion FromEllipse(const TRect& r);

  // This := this or other.
  void UnionWith(const TRegion& other);
  static TRegion Union(const TRegion& a, const TRegion& b);

  bool IsEmpty() const { return rows_.empty(); }
  bool Contains(TPoint p) const;
  TRect BoundsRect() const;
  // Spans of row y (empty when the row holds nothing).
  std::vector<Span> RowSpans(int32_t y) const;
  int32_t TopRow() const { return top_; }
  int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }

 private:
  friend class TCanvas;
  // rows_[i] holds the spans of row top_ + i; trailing empty rows are trimmed.
  int32_t top_ = 0;
  std::vector<std::vector<Span>> rows_;
  void Trim();
};

}  // namespace platform
