/*
 * Lays out, draws and serves a ten-key number pad. PlaceAreas fills one table of rectangles that
 * painting and hit testing both read, so a drawn key and its touch area stay together. A left
 * press goes through KeyAt into the entry object and repaints the entry field alone; once the
 * entry is full, it is checked against the access code.
 */
#include "frontpanel/TouchCode.h"

#include <string>

#include "frontpanel/KeyBody.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"

namespace frontpanel {

using platform::Rect;
using platform::TCanvas;

namespace {
// Paint-flag bit of a paint that draws only the entry field.
constexpr int32_t kPaintEntry = 0x2;
constexpr platform::TCursor kHandCursor = 1;
}  // namespace

TTouchCode::TTouchCode(platform::TComponent* owner) : TQ7CustomButton(owner) { PlaceAreas(); }

void TTouchCode::PlaceAreas() {
  // Key 0 sits one row step below key 2: left 256 + 42, top 81 + 39.
  areas_[0] = Rect(298, 120, 335, 157);
  for (int i = 1; i <= 9; ++i) {
    // Rows count upwards from 1-2-3: key 5 lands at left 298, top 42, and key 9 at left 340, top
    // 3.
    const int32_t left = ((i - 1) % 3) * 42 + 256;
    const int32_t top = 81 - ((i - 1) / 3) * 39;
    areas_[static_cast<size_t>(i)] = platform::Bounds(left, top, 37, 37);
  }
  areas_[kCaptionArea] = Rect(5, 40, 261, 80);
  areas_[kEntryArea] = Rect(110, 120, 174, 160);
}

void TTouchCode::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TQ7CustomButton::SetBounds(left, top, width, height);
  PlaceAreas();
}

int TTouchCode::KeyAt(platform::TPoint p) const {
  // Stops at 9, so the caption and entry areas in the same table never count as keys.
  for (int i = 0; i <= 9; ++i)
    if (areas_[static_cast<size_t>(i)].Contains(p)) return i;
  return -1;
}

void TTouchCode::Paint() {
  TCanvas& canvas = Canvas();
  // An equality test, not a bit test: if another flag is set too, the keys must also be drawn.
  if (PaintFlags() == kPaintEntry) {
    PaintEntry(canvas);
    return;
  }
  if (PaintFlags() & simdevice::spfFull) PaintBackground(canvas);
  using namespace simdevice;
  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush = platform::TBrush{GetColor(6), platform::TBrushStyle::bsSolid};
  canvas.Font.Assign(GetFont(4));
  for (int i = 0; i <= 9; ++i) {
    const platform::TRect& r = areas_[static_cast<size_t>(i)];
    // The digit of the previous key left the brush clear; the face needs it solid again.
    canvas.Brush.Style = platform::TBrushStyle::bsSolid;
    canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, kKeyCorner, kKeyCorner);
    canvas.Brush.Style = platform::TBrushStyle::bsClear;
    DrawPlainText(canvas, std::string(1, static_cast<char>('0' + i)), r, rtfCenter | rtfVCenter | rtfSingleLine);
  }
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawPlainText(canvas, CaptionLine(0), areas_[kCaptionArea], rtfCenter | rtfSingleLine);
  PaintEntry(canvas);
}

void TTouchCode::PaintEntry(TCanvas& canvas) {
  const platform::TRect& r = areas_[kEntryArea];
  // Clears the old stars, because both strings below are drawn over each other with a clear brush.
  FillBackground(canvas, r);
  canvas.Font.Assign(GetFont(4));
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  using namespace simdevice;
  DrawPlainText(canvas, "____", r, rtfVCenter | rtfSingleLine);
  DrawPlainText(canvas, std::string(static_cast<size_t>(entry_.Count()), '*'), r, rtfVCenter | rtfSingleLine);
}

void TTouchCode::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) {
  // Not the key's ordinary press: that would run its click and hide the access-code hint.
  TSimGraphicControl::MouseDown(button, shift, x, y);
  if (button != platform::TMouseButton::mbLeft || !Enabled()) return;
  const int digit = KeyAt({x, y});
  if (digit >= 0 && entry_.AddDigit(digit)) Redraw(kPaintEntry);
  if (entry_.Full() && entry_.Finish(accessCode_)) GotoTargetPage();
}

void TTouchCode::MouseMove(platform::TShiftState shift, int32_t x, int32_t y) {
  TQ7CustomButton::MouseMove(shift, x, y);
  SetCursor(KeyAt({x, y}) >= 0 ? kHandCursor : platform::crDefault);
}

}  // namespace frontpanel
