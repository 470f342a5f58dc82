/*
 * Draws cursor lines across a plot by XOR-copying a prepared strip, one pixel thick, over the
 * picture. Setters change the inputs and clear validity bits; Update rebuilds the parts whose bits
 * are missing, and Paint calls it before drawing a shown cursor. SetValue and Hide ask the owning
 * control for a repaint when the visible result changes, while extent and background changes leave
 * that to the caller. TGraphCursors owns the cursors of one axis and passes these calls on to
 * them.
 */
#include "curves/GraphCursor.h"

#include "curves/CustomScale.h"
#include "curves/GraphInterfaces.h"
#include "platform/gfx/Canvas.h"

namespace curves {

using platform::TColor;

TGraphCursor::TGraphCursor(TCustomScale& scale, TColor color, const TCursorPattern& pattern)
    : ownerScale_(&scale), lineColor_(color), pattern_(pattern) {}

// The order matters: resizing the strip forces its pattern to be redrawn, and the visibility test
// reads the position computed just before it.
void TGraphCursor::Update(uint8_t wanted) {
  const uint8_t missing = static_cast<uint8_t>(wanted & ~validBits_);
  if (missing == 0) return;
  const bool vertical = ownerScale_->Vertical();
  bool sized = false;
  if (missing & kStripSize) {
    if (!strip_) strip_ = std::make_unique<platform::TBitmap>();
    // A horizontal axis has vertical lines: the strip is a column, else a row.
    if (vertical) strip_->SetSize(lineLength_, 1);
    else strip_->SetSize(1, lineLength_);
    sized = true;
  }
  if ((missing & kStripPattern) || sized) {
    if (!strip_) strip_ = std::make_unique<platform::TBitmap>();
    const TColor x = (platform::ColorToRGB(background_) ^ platform::ColorToRGB(lineColor_)) & 0xFFFFFF;
    platform::TCanvas& c = strip_->Canvas();
    for (int32_t i = 0; i < lineLength_; ++i) {
      // The pattern repeats every 8 pixels. Black leaves the picture unchanged under XOR, which
      // makes the gaps.
      const TColor px = pattern_[static_cast<size_t>(i % 8)] == 1 ? x : platform::clBlack;
      if (vertical) c.SetPixel(i, 0, px);
      else c.SetPixel(0, i, px);
    }
  }
  // Not clipped, so a value outside the axis is found to be outside instead of sticking to its
  // edge.
  if (missing & kPosition) pos_ = ownerScale_->ValueToPixel(cursorValue_, false);
  if (missing & kVisibility) {
    const int32_t o = ownerScale_->Origin();
    const int32_t len = ownerScale_->AxisLength();
    // Both ends count, including one pixel past the last: origin 40 and length 100 accept 40 to
    // 140. 64 bits keep the sums from overflowing.
    const bool onAxis = vertical ? (int64_t{o} - len <= pos_ && pos_ <= o) : (o <= pos_ && int64_t{pos_} <= int64_t{o} + len);
    // An axis of fewer than two pixels has no place for a cursor.
    inRange_ = cursorShown_ && onAxis && ownerScale_->CanShowData();
  }
  validBits_ = static_cast<uint8_t>(validBits_ | missing);
}

void TGraphCursor::Paint(platform::TCanvas& canvas) {
  // A hidden cursor is not updated; Hide has already cleared inRange_, so the next line returns.
  if (cursorShown_) Update(kAll);
  if (!inRange_ || !strip_) return;
  // Painting twice over the same pixels removes the line again, so the plot beneath must be drawn
  // anew before each paint.
  if (ownerScale_->Vertical())
    platform::BitBlt(canvas, lineStart_, pos_, lineLength_, 1, strip_->Canvas(), 0, 0, platform::SRCINVERT);
  else
    platform::BitBlt(canvas, pos_, lineStart_, 1, lineLength_, strip_->Canvas(), 0, 0, platform::SRCINVERT);
}

void TGraphCursor::SetValue(int32_t v) {
  const int32_t oldPos = pos_;
  const bool oldInRange = inRange_;
  // Set before Update, because the visibility test depends on it.
  cursorShown_ = true;
  cursorValue_ = v;
  InvalidatePosition();
  Update(kAll);
  // Two values that fall on the same pixel cause no repaint.
  if (pos_ != oldPos || inRange_ != oldInRange) RepaintControl();
}

void TGraphCursor::Hide() {
  // Read before the flags are cleared, so hiding a cursor that was not visible costs no repaint.
  const bool wasDrawn = cursorShown_ && inRange_;
  inRange_ = false;
  cursorShown_ = false;
  if (wasDrawn) RepaintControl();
}

void TGraphCursor::SetExtent(int32_t start, int32_t length) {
  if (start == lineStart_ && length == lineLength_) return;
  lineStart_ = start;
  lineLength_ = length;
  // The pattern bit can stay, since a resized strip gets its pattern again anyway.
  validBits_ = static_cast<uint8_t>(validBits_ & ~(kStripSize | kPosition));
  // Undrawn until the next SetValue or the next change of the axis.
  inRange_ = false;
}

void TGraphCursor::SetBackground(TColor c) {
  if (c == background_) return;
  background_ = c;
  // The size and position stay valid; just the strip's pixels depend on the background.
  validBits_ = static_cast<uint8_t>(validBits_ & ~kStripPattern);
}

void TGraphCursor::RepaintControl() {
  // An axis may have no control, and then nothing is repainted.
  if (IScaleOwner* control = ownerScale_->Control()) control->RepaintCursors();
}

TGraphCursor& TGraphCursors::Add(const TCursorPattern& pattern, TColor color) {
  // Each cursor has its own allocation, so returned references stay valid when the list grows.
  items_.push_back(std::make_unique<TGraphCursor>(ownerScale_, color, pattern));
  return *items_.back();
}

void TGraphCursors::Paint(platform::TCanvas& canvas) {
  // XOR gives the same picture in whatever order the cursors are painted.
  for (auto& c : items_) c->Paint(canvas);
}

void TGraphCursors::SetBackground(TColor c) {
  // Reaches the cursors present now; one added later starts with its own default background.
  for (auto& cursor : items_) cursor->SetBackground(c);
}

void TGraphCursors::SetExtent(int32_t start, int32_t length) {
  for (auto& c : items_) c->SetExtent(start, length);
}

void TGraphCursors::InvalidatePositions() {
  // Nothing is computed here: the new positions are found at the next Update, when the axis has
  // its final geometry.
  for (auto& c : items_) c->InvalidatePosition();
}

}  // namespace curves
