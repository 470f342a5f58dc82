/*
 * Shows a value's texts as a pop-up list for as long as the value is being edited. ValueChanged
 * opens, scrolls and closes the list from the value's events; Paint draws the frame and scroll
 * arrows and leaves the texts to PaintRows. Both work from the top index and the visible row count
 * kept by the base class, and RowRect turns an item number into its place on screen.
 */
#include "frontpanel/TSListBox.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "simdevice/SimUpdateScope.h"
#include "values/Value.h"

namespace frontpanel {

using platform::TCanvas;
using platform::TPoint;
using platform::TRect;
using namespace simdevice;

TTSListBox::TTSListBox(platform::TComponent* owner) : TSimListbox(owner) {}

void TTSListBox::AfterConstruction() {
  TSimListbox::AfterConstruction();
  // Starts hidden; the first edit event activates it.
  SetActive(false);
}

void TTSListBox::ValueChanged(values::TValue* value, values::TValueEvents events) {
  if (events.Has(values::veEditState)) {
    const bool editing = value->IsEditing();
    // Taken before SetActive changes the state, so that a further edit event during the same edit
    // does not scroll the list back.
    const bool opened = editing && !Active();
    SetActive(editing);
    if (opened) {
      // The list pops up over the page's keys beside it, whichever the form gives first.
      BringToFront();
      // Starting from the top drops the scroll position left by the previous edit; the selection
      // is then scrolled to from there.
      SetTopIndex(0);
      ScrollToSelection();
    }
    return;
  }
  if (Active() && events.Has(values::veText)) {
    TSimUpdateScope update(*this, true);
    ScrollToSelection();
  }
}

TRect TTSListBox::RowRect(int32_t item) const {
  // With rows 20 high and top index 1, item 3 starts at 1 + 2 * 20 = 41. The product is formed in
  // 64 bits, and the clamp to half the 32-bit range leaves room to add the height.
  const int64_t top = 1 + (int64_t{item} - TopIndex()) * RowHeight();
  return platform::Bounds(12, static_cast<int32_t>(std::clamp<int64_t>(top, INT32_MIN / 2, INT32_MAX / 2)),
                          ClientWidth() - 14, RowHeight());
}

void TTSListBox::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  if (PaintFlags() & spfFull) {
    canvas.Pen = platform::TPen{platform::clBlack, 1, platform::TPenStyle::psSolid};
    canvas.Brush = platform::TBrush{Color(), platform::TBrushStyle::bsSolid};
    canvas.Rectangle(client);
    canvas.MoveTo(10, 0);
    canvas.LineTo(10, client.Bottom);
  }
  const values::TValue* value = Value();
  if (!value || value->GetStrings().Count() == 0) return;
  const int32_t items = value->GetStrings().Count();
  const int32_t h = ClientHeight();

  canvas.Pen = platform::TPen{platform::clBlack, 1, platform::TPenStyle::psSolid};
  canvas.Brush = platform::TBrush{Color(), platform::TBrushStyle::bsSolid};
  // Cleared on partial paints as well, or an arrow that no longer applies would stay; the frame
  // and the rule at x = 10 are left untouched.
  canvas.FillRect(platform::Rect(1, 1, 10, h - 1));  // the arrow column, cleared
  canvas.Brush.Color = platform::clBlack;
  if (TopIndex() > 0) {
    const TPoint up[] = {{2, 12}, {5, 5}, {9, 12}};
    canvas.Polygon(up);
  }
  // With top index 2 and 5 visible rows, 8 items give 7 < 8 and the arrow is drawn; 7 items give
  // none.
  if (int64_t{TopIndex()} + VisibleRows() < items) {
    const TPoint down[] = {{2, h - 12}, {5, h - 5}, {9, h - 12}};
    canvas.Polygon(down);
  }
  PaintRows(canvas);
}

void TTSListBox::PaintRows(TCanvas& canvas) {
  const values::TValue* value = Value();
  const platform::TStrings& texts = value->GetStrings();
  const int32_t items = texts.Count();
  const int32_t last = static_cast<int32_t>(std::min<int64_t>(items, int64_t{TopIndex()} + VisibleRows()));
  canvas.Font.Assign(Font());
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  constexpr uint32_t flags = rtfVCenter | rtfSingleLine;
  for (int32_t i = TopIndex(); i < last; ++i) DrawMarkup(canvas, texts.Get(i), RowRect(i), flags);
  // The chosen row last, on yellow, its fill one pixel further left.
  const int32_t chosen = value->GetEditValue();
  // A choice scrolled out of view, or outside the list, gets no highlight.
  if (!value->IsEditing() || chosen < TopIndex() || chosen >= last) return;
  TRect row = RowRect(chosen);
  TRect fill = row;
  fill.Left -= 1;
  canvas.Brush = platform::TBrush{GetColor(8), platform::TBrushStyle::bsSolid};
  // Covers the text the loop has already drawn for this row, which is why the text is drawn again
  // below.
  canvas.FillRect(fill);
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawMarkup(canvas, texts.Get(chosen), row, flags);
}

}  // namespace frontpanel
