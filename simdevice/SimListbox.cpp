/*
 * Works out how many rows of a list fit and which row comes first, so that the selected row stays
 * in view. A layout or font change measures the rows before it scrolls, because scrolling counts
 * in the rows just measured. Each scroll ends in SetTopIndex, which limits the index and repaints.
 */
#include "simdevice/SimListbox.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace simdevice {

int32_t TSimListbox::ItemCount() const {
  const values::TValue* value = Value();
  return value ? value->GetStrings().Count() : 0;
}

void TSimListbox::SetTopIndex(int32_t index) {
  // 10 items and 4 rows give 6. Fewer items than rows give a negative number, which the max below
  // turns into 0.
  const int64_t last = int64_t{ItemCount()} - ScrollRows();
  index = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(index, last), 0));
  if (index == topIndex_) return;
  topIndex_ = index;
  Redraw(spfFull);
}

void TSimListbox::ScrollToSelection() {
  const values::TValue* value = Value();
  if (!value) {
    SetTopIndex(0);
    return;
  }
  const int64_t selected = value->GetEditValue();
  const int64_t rows = ScrollRows();
  if (selected >= topIndex_ && selected - topIndex_ < rows) return;
  if (selected >= topIndex_) {
    // Puts the selection on the bottom row: selected 9 with 4 rows gives 6, showing rows 6 to 9.
    SetTopIndex(static_cast<int32_t>(selected + 1 - rows));  // rows >= 1: no overflow
  } else {
    SetTopIndex(static_cast<int32_t>(selected));
  }
}

void TSimListbox::LayoutChanged() {
  platform::TCanvas measure;  // the screen's measuring context
  measure.Font.Assign(Font());
  rowHeight_ = measure.TextHeight("Ag") + 2;
  visibleRows_ = (ClientHeight() - 2) / rowHeight_;
  ScrollToSelection();
  TSimValueDisplay::LayoutChanged();
}

void TSimListbox::FontChanged() {
  TSimValueDisplay::FontChanged();
  LayoutChanged();
}

}  // namespace simdevice
