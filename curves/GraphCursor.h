#pragma once
// A dashed line across the plot at one value of an axis, drawn by XOR over the finished
// picture: painting it twice leaves the picture as it was, so showing and hiding never draws
// the data again. The strip of XOR colours, the position and the visibility are cached and
// recomputed only when invalidated.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace platform {
class TCanvas;
}

namespace curves {

class TCustomScale;

using TCursorPattern = std::array<uint8_t, 8>;  // 1 = pixel drawn, repeated along the line

class TGraphCursor {
 public:
  // What the cache holds.
  static constexpr uint8_t kStripSize = 1, kStripPattern = 2, kPosition = 4, kVisibility = 8;
  static constexpr uint8_t kAll = 15;

  TGraphCursor(TCustomScale& scale, platform::TColor color, const TCursorPattern& pattern);

  // Shows the cursor at V; repaints the control when its place or visibility changed.
  void SetValue(int32_t v);
  // Repaints the control when the cursor was drawn.
  void Hide();
  void Paint(platform::TCanvas& canvas);
  // The line's start and length across the plot.
  void SetExtent(int32_t start, int32_t length);
  // The colour the line is drawn over; a pixel of exactly this colour shows LineColor.
  void SetBackground(platform::TColor c);
  void InvalidatePosition() { validBits_ = static_cast<uint8_t>(validBits_ & ~(kPosition | kVisibility)); }
  void Update(uint8_t wanted);

  TCustomScale& OwnerScale() const { return *ownerScale_; }
  int32_t Pos() const { return pos_; }
  int32_t CursorValue() const { return cursorValue_; }
  platform::TColor LineColor() const { return lineColor_; }
  platform::TColor Background() const { return background_; }
  const TCursorPattern& Pattern() const { return pattern_; }
  bool CursorShown() const { return cursorShown_; }
  // Without repainting (a curve that is not a pressure curve only forgets the cursor).
  void ClearShown() { cursorShown_ = false; }
  bool InRange() const { return inRange_; }
  int32_t LineStart() const { return lineStart_; }
  int32_t LineLength() const { return lineLength_; }
  uint8_t ValidBits() const { return validBits_; }

 private:
  void RepaintControl();

  TCustomScale* ownerScale_;
  uint8_t validBits_ = 0;
  int32_t pos_ = 0;
  int32_t cursorValue_ = 0;
  platform::TColor lineColor_;
  platform::TColor background_ = platform::clWhite;
  TCursorPattern pattern_;
  std::unique_ptr<platform::TBitmap> strip_;
  bool cursorShown_ = false;
  bool inRange_ = false;
  int32_t lineLength_ = 0;
  int32_t lineStart_ = 0;
};

// The cursors of one axis, owned, in the order they were added.
class TGraphCursors {
 public:
  explicit TGraphCursors(TCustomScale& scale) : ownerScale_(scale) {}
  TGraphCursors(const TGraphCursors&) = delete;
  TGraphCursors& operator=(const TGraphCursors&) = delete;

  TGraphCursor& Add(const TCursorPattern& pattern, platform::TColor color);
  int GetCount() const { return static_cast<int>(items_.size()); }
  TGraphCursor& GetItem(int i) const { return *items_.at(static_cast<size_t>(i)); }
  void Paint(platform::TCanvas& canvas);
  void SetBackground(platform::TColor c);
  void SetExtent(int32_t start, int32_t length);
  void InvalidatePositions();

 private:
  TCustomScale& ownerScale_;
  std::vector<std::unique_ptr<TGraphCursor>> items_;
};

}  // namespace curves
