/*
 * Paints the check list on top of the base panel: each line of Strings and its check mark share
 * one rectangle from LineRect, and the rules are drawn last, over the texts.
 */
#include "frontpanel/TouchCheckList.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"

namespace frontpanel {

namespace {
constexpr int kRows = 9;
constexpr int32_t kColumnWidth = 192;
constexpr int32_t kRowHeight = 14;
constexpr int32_t kFirstRow = 28;
}  // namespace

// Columns fill from top to bottom. Index 10 is column 1, row 1, so left is 192 + 5 = 197, top is
// 14 + 28 = 42, right is 384 and bottom 56.
platform::TRect TTouchCheckList::LineRect(int index) {
  const int32_t column = index / kRows * kColumnWidth;
  const int32_t top = index % kRows * kRowHeight + kFirstRow;
  return platform::Rect(column + 5, top, column + kColumnWidth, top + kRowHeight);
}

void TTouchCheckList::Paint() {
  TSimPanel::Paint();
  platform::TCanvas& canvas = Canvas();
  canvas.Font.Assign(Font());
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  using namespace simdevice;
  const auto& lines = Strings();
  for (int i = 0; i < lines.Count(); ++i) {
    const platform::TRect r = LineRect(i);
    DrawMarkup(canvas, lines.Line(i), r, rtfVCenter | rtfSingleLine);
    // Right-aligned in the same rectangle as the text, so a long line can run into the mark.
    DrawMarkup(canvas, "\\bmres26", r, rtfRight | rtfVCenter | rtfSingleLine);
  }
  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.MoveTo(0, kFirstRow);
  canvas.LineTo(ClientWidth(), kFirstRow);
  canvas.MoveTo(ClientWidth() - 1, 0);
  canvas.LineTo(ClientWidth() - 1, ClientHeight());
  canvas.MoveTo(kColumnWidth, 0);
  canvas.LineTo(kColumnWidth, kColumnWidth);
}

}  // namespace frontpanel
