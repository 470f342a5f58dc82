/*
 * Measures and paints caption text. Changes to the text, font, wrapping or auto-size lead to
 * AdjustBounds, which measures with the same flags that Paint draws with, so the fitted size
 * matches the drawn lines.
 */
#include "platform/ui/Label.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/WinControl.h"

namespace platform {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);  // a label shows its parent's colour unless told otherwise
}

uint32_t TCustomLabel::TextFlags() const {
  uint32_t flags = wordWrap_ ? DT_WORDBREAK : 0;
  if (alignment_ == TAlignment::taCenter) flags |= DT_CENTER;
  else if (alignment_ == TAlignment::taRightJustify) flags |= DT_RIGHT;
  return flags;
}

void TCustomLabel::Paint() {
  TCanvas& c = Canvas();
  const TRect client = ClientRect();
  if (!Transparent()) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.FillRect(client);
  }
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font = Font();
  TRect r = client;
  if (layout_ != TTextLayout::tlTop) {
    TRect measure = client;
    DrawText(c, Caption(), measure, TextFlags() | DT_CALCRECT);
    const int64_t h = measure.Height();
    const int64_t free = client.Height() - h;
    // Text 20 high in a 50 high label leaves 30 free: centred text moves down 15, bottom text 30.
    // Text taller than the label makes this negative and starts above the top edge.
    r.Top += static_cast<int32_t>(layout_ == TTextLayout::tlCenter ? free / 2 : free);
  }
  DrawText(c, Caption(), r, TextFlags());
}

void TCustomLabel::AdjustBounds() {
  // Fitting waits while the label loads, as its properties are still arriving; Loaded fits it
  // afterwards.
  if (!autoSize_ || IsLoading()) return;
  TCanvas measure;
  measure.Font = Font();
  // With wrapping the current width limits the lines; otherwise the limit is 32767, wide enough to
  // keep ordinary captions from being cut. An empty caption is measured as a space, so the label
  // keeps a line's height.
  TRect r = Rect(0, 0, wordWrap_ ? Width() : 0x7FFF, 0);
  DrawText(measure, Caption().empty() ? std::string_view(" ") : std::string_view(Caption()), r,
           TextFlags() | DT_CALCRECT);
  int32_t left = Left();
  const int32_t w = static_cast<int32_t>(r.Width());
  // Keeps the aligned edge or centre in place: at Left 100 and Width 65, a new width of 40 moves
  // Left to 125 when right-justified, or 112 when centred.
  if (alignment_ == TAlignment::taRightJustify) left += Width() - w;
  else if (alignment_ == TAlignment::taCenter) left += (Width() - w) / 2;
  SetBounds(left, Top(), w, static_cast<int32_t>(r.Height()));
}

void TCustomLabel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}
void TCustomLabel::SetLayout(TTextLayout l) {
  if (l == layout_) return;
  layout_ = l;
  Invalidate();
}
void TCustomLabel::SetWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}
void TCustomLabel::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  AdjustBounds();
}
void TCustomLabel::SetTransparent(bool v) {
  if (v == Transparent()) return;
  SetControlStyle(v ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}
void TCustomLabel::TextChanged() {
  Invalidate();
  AdjustBounds();
}
void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}
void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

}  // namespace platform
