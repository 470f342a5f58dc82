#include "platform/ui/GroupBox.h"

#include "platform/gfx/Canvas.h"

namespace platform {

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::Paint() {
  TCanvas& c = Canvas();
  c.Font = Font();
  const int32_t textHeight = c.TextHeight("0");
  // An etched frame: a dark line with a light one just inside it, from half the caption down.
  TRect r = Rect(0, textHeight / 2, Width(), Height());
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = clBtnHighlight;
  c.Rectangle(Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom));
  c.Pen.Color = clBtnShadow;
  c.Rectangle(Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
  if (!Caption().empty()) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.SetTextAlign(TA_LEFT | TA_TOP);
    c.TextOut(8, 0, Caption());
  }
}

}  // namespace platform
