/*
 * Draws a raised, lowered or blank edge around a panel, with a filled face and a one-line caption
 * inside it. The setters ignore a value equal to the current one and otherwise store it and
 * invalidate, so the new look appears when Paint next runs. Paint works inward on one rectangle,
 * which the bevels and the border width shrink in turn.
 */
#include "platform/ui/Panel.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"

namespace platform {

// Draws one ring per pixel of width and stops early once r is empty. With r = (0, 0, 185, 41) and
// width 1 the lines run along x = 0 and y = 0, then x = 184 and y = 40, and r comes back as (1, 1,
// 184, 40).
void Frame3D(TCanvas& c, TRect& r, TColor topColor, TColor bottomColor, int32_t width) {
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psSolid;
  for (int32_t i = 0; i < width && !r.IsEmpty(); ++i) {
    c.Pen.Color = topColor;
    c.MoveTo(r.Left, r.Bottom - 1);
    c.LineTo(r.Left, r.Top);
    c.LineTo(r.Right - 1, r.Top);
    c.Pen.Color = bottomColor;
    c.LineTo(r.Right - 1, r.Bottom - 1);
    c.LineTo(r.Left - 1, r.Bottom - 1);
    r = Inflate(r, -1, -1);
  }
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TPanelBevel b) {
  if (b == bevelOuter_) return;
  bevelOuter_ = b;
  Invalidate();
}
void TCustomPanel::SetBevelInner(TPanelBevel b) {
  if (b == bevelInner_) return;
  bevelInner_ = b;
  Invalidate();
}
void TCustomPanel::SetBevelWidth(int32_t w) {
  // Clamped before the comparison, so asking for 0 while the width is 1 causes no repaint.
  if (w < 1) w = 1;
  if (w == bevelWidth_) return;
  bevelWidth_ = w;
  Invalidate();
}
void TCustomPanel::SetBorderWidth(int32_t w) {
  if (w < 0) w = 0;
  if (w == borderWidth_) return;
  borderWidth_ = w;
  Invalidate();
}
void TCustomPanel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Invalidate();
}

void TCustomPanel::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  auto bevel = [&](TPanelBevel b) {
    if (b == TPanelBevel::bvNone) return;
    if (b == TPanelBevel::bvSpace) {
      r = Inflate(r, -bevelWidth_, -bevelWidth_);
      return;
    }
    const bool raised = b == TPanelBevel::bvRaised;
    Frame3D(c, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, bevelWidth_);
  };
  // The order matters: each step leaves in r the area for the next, and the caption is laid out in
  // what remains.
  bevel(bevelOuter_);
  r = Inflate(r, -borderWidth_, -borderWidth_);
  bevel(bevelInner_);
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color();
  c.FillRect(r);
  if (!Caption().empty()) {
    c.Font = Font();
    c.Brush.Style = TBrushStyle::bsClear;
    uint32_t flags = DT_SINGLELINE | DT_VCENTER;
    if (alignment_ == TAlignment::taCenter) flags |= DT_CENTER;
    else if (alignment_ == TAlignment::taRightJustify) flags |= DT_RIGHT;
    DrawText(c, Caption(), r, flags);
  }
}

}  // namespace platform
