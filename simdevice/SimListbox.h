#pragma once
// The geometry of a list of the bound value's texts: the row height (the height of "Ag" in
// the control's font plus 2), the whole rows that fit, and the first row shown, kept so that
// the selected row (the value's edit value) is in view. The rows themselves are painted by the
// device's list controls, which call ScrollToSelection when the selection moves.
//
// A list too low for one row still scrolls as if one row showed, so TopIndex never passes the
// last item.

#include <cstdint>

#include "simdevice/SimValueDisplay.h"

namespace simdevice {

class TSimListbox : public TSimValueDisplay {
 public:
  explicit TSimListbox(platform::TComponent* owner) : TSimValueDisplay(owner) {}

  int32_t TopIndex() const { return topIndex_; }
  // Index, at most ItemCount less the visible rows, at least 0; when it differs, stores it and
  // repaints in full.
  void SetTopIndex(int32_t index);
  int32_t RowHeight() const { return rowHeight_; }
  int32_t VisibleRows() const { return visibleRows_; }

  // The number of the bound value's texts; 0 without a value.
  virtual int32_t ItemCount() const;
  // Moves TopIndex just far enough to show the selected row; to 0 without a value.
  void ScrollToSelection();

 protected:
  // Measures the rows, scrolls to the selection, then invalidates.
  void LayoutChanged() override;
  // As every screen control (FontIndex := -1), then the rows are measured again.
  void FontChanged() override;

 private:
  // The rows scrolling counts with: at least one.
  int32_t ScrollRows() const { return visibleRows_ > 0 ? visibleRows_ : 1; }

  int32_t topIndex_ = 0;
  int32_t rowHeight_ = 0;
  int32_t visibleRows_ = 0;
};

}  // namespace simdevice
