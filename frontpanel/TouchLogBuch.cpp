/*
 * Draws a scrolling list of logged events beside the settings belonging to the selected one.
 * Showing the view opens the logbook value for editing and hiding it cancels that edit. In
 * between, a text announcement moves topRow_ after the selection and asks for a repaint, and Paint
 * reads the entries afresh from the logbook. Without a logbook the grid and captions are still
 * drawn, but no entries or settings.
 */
#include "frontpanel/TouchLogBuch.h"

#include <algorithm>
#include <array>

#include "frontpanel/LogbookRows.h"
#include "platform/core/DateTime.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "values/ValueStack.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {

using platform::Rect;
using platform::TCanvas;
using platform::TPoint;
using namespace simdevice;

namespace {
constexpr int32_t kRowHeight = 14;
// Two rows high, which is why the frame in Paint adds 2 to the row number.
constexpr int32_t kHeader = 28;
// The screen's colour 2, the view's background.
constexpr platform::TColor kLightGrey = 0x00DFDFDF;
constexpr uint32_t kRowFlags = rtfVCenter | rtfSingleLine;

// Gives null both for no value and for a value of another class, so callers test the result.
const ventdata::TVentLogger* Logbook(const values::TValue* value) {
  return dynamic_cast<const ventdata::TVentLogger*>(value);
}
}  // namespace

TTouchLogBuch::TTouchLogBuch(platform::TComponent* owner) : TSimListbox(owner) { SetColor(kLightGrey); }

void TTouchLogBuch::AfterConstruction() {
  TSimListbox::AfterConstruction();
  SetValue(ventdata::VentLogger);
}

void TTouchLogBuch::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TSimListbox::ValueChanged(value, events);
  if (!events.Has(values::veText)) return;
  topRow_ = LogbookTopRow(topRow_, value->GetEditValue());
  Redraw(0);
}

// Acts on changes of visibility alone: opened_ remembers the last state handled, so a repeated
// notice neither reopens nor cancels the edit. While there is no value, opened_ stays as it was.
void TTouchLogBuch::ShowingChanged() {
  TSimListbox::ShowingChanged();
  values::TValue* value = Value();
  const bool showing = IsShowing();
  if (!value || showing == opened_) return;
  opened_ = showing;
  if (showing) {
    value->EditAt(0);
  } else if (values::TValueStack* stack = values::ValueStackIfCreated()) {
    // The logbook survives the edit time-out (vsNoTimeout): only leaving the view closes it.
    stack->CancelValue(*value);
  }
}

void TTouchLogBuch::Paint() {
  TCanvas& canvas = Canvas();
  if (PaintFlags() & spfFull) PaintBackground(canvas);
  const ventdata::TVentLogger* log = Logbook(Value());
  const int32_t entries = log ? log->GetEventCount() : 0;
  // Without a logbook, -1 matches no entry, so neither frame nor header time is drawn.
  const int32_t selected = log ? log->GetEditValue() : -1;
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();

  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush = platform::TBrush{GetColor(0), platform::TBrushStyle::bsSolid};
  PaintArrows(canvas, entries);
  // The verticals part the arrow column (up to 11), the times (up to 73), the texts (up to 256)
  // and the settings pane.
  for (auto [x0, y0, x1, y1] : {std::array{0, 28, 448, 28}, std::array{256, 56, 448, 56}, std::array{11, 0, 11, h},
                                std::array{73, 0, 73, h}, std::array{256, 0, 256, h}}) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
  }
  // Only a selected entry is framed: with none the frame would land in the header.
  if (LogbookShowsSelection(topRow_, selected, entries)) {
    canvas.Brush.Style = platform::TBrushStyle::bsClear;
    // With topRow_ 3 and entry 5 selected, the frame runs from (5 - 3 + 2) * 14 = 56 to 70, the
    // same band PaintEntries gives that entry.
    canvas.Rectangle(12, (selected - topRow_ + 2) * kRowHeight, 256, (selected - topRow_ + 3) * kRowHeight);
  }

  canvas.Font.Assign(GetFont(0));
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  const auto& lines = Strings();
  if (lines.Count() > 0) DrawMarkup(canvas, lines.Line(0), Rect(25, 0, 256, kHeader), rtfVCenter);
  const platform::TRect pane = Rect(258, 0, w - 2, kHeader);
  if (lines.Count() > 1) DrawMarkup(canvas, lines.Line(1), pane, rtfVCenter);
  // The range check keeps an invalid index from GetEventTime; entries above 0 also implies that
  // log is not null.
  if (entries > 0 && selected >= 0 && selected < entries)
    DrawMarkup(canvas, platform::FormatDateTime(kTimeFormat, log->GetEventTime(selected)), pane,
               rtfRight | rtfVCenter | rtfSingleLine);
  if (log) PaintSettings(canvas);
  PaintEntries(canvas, entries);
}

void TTouchLogBuch::PaintArrows(TCanvas& canvas, int32_t entries) {
  const int32_t h = ClientHeight();
  if (LogbookUpArrow(topRow_)) {
    const TPoint up[] = {{2, 40}, {5, 33}, {9, 40}};
    canvas.Polygon(up);
  }
  if (LogbookDownArrow(topRow_, entries)) {
    const TPoint down[] = {{2, h - 12}, {5, h - 5}, {9, h - 12}};
    canvas.Polygon(down);
  }
}

// Dereferences the logbook unchecked, so Paint calls it just when there is one.
void TTouchLogBuch::PaintSettings(TCanvas& canvas) {
  const ventdata::TVentLogger& log = *Logbook(Value());
  DrawMarkup(canvas, log.GetSettingText(0), Rect(258, 28, 448, 42), kRowFlags);
  DrawMarkup(canvas, log.GetSettingText(1), Rect(258, 42, 448, 56), kRowFlags);
  // Settings 0 and 1 take a full line each; the other 14 go in pairs, so row 6 shows settings 14
  // and 15 at top 140.
  for (int row = 0; row < 7; ++row) {
    const int32_t top = 56 + row * kRowHeight;
    DrawMarkup(canvas, log.GetSettingText(2 + 2 * row), Rect(258, top, 350, top + kRowHeight), kRowFlags);
    DrawMarkup(canvas, log.GetSettingText(3 + 2 * row), Rect(354, top, 446, top + kRowHeight), kRowFlags);
  }
}

void TTouchLogBuch::PaintEntries(TCanvas& canvas, int32_t entries) {
  const ventdata::TVentLogger* log = Logbook(Value());
  if (!log) return;
  // Ends at the last entry when fewer than a full page remain.
  const int32_t last = std::min(entries, topRow_ + kLogbookRows);
  for (int32_t e = std::max(topRow_, 0); e < last; ++e) {
    const int32_t top = kHeader + (e - topRow_) * kRowHeight;
    DrawMarkup(canvas, platform::FormatDateTime(kTimeFormat, log->GetEventTime(e)), Rect(13, top, 73, top + kRowHeight),
               kRowFlags);
    DrawMarkup(canvas, log->GetEventText(e), Rect(75, top, 256, top + kRowHeight), kRowFlags);
  }
}

}  // namespace frontpanel
