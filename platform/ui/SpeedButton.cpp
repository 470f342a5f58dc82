#include "platform/ui/SpeedButton.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WinControl.h"

namespace platform {

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(csCaptureMouse | csDoubleClicks);
  SetBounds(0, 0, 23, 22);
  SetColor(clBtnFace);
  FGlyph.SetTransparent(true);  // the bottom-left pixel's colour shows the face through
}

void TSpeedButton::SetGlyph(const TBitmap& b) {
  FGlyph.Assign(b);
  FGlyph.SetTransparent(true);
  FGlyph.SetTransparentMode(TTransparentMode::tmAuto);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int32_t n) {
  if (n < 1) n = 1;
  if (n > 4) n = 4;
  if (n == FNumGlyphs) return;
  FNumGlyphs = n;
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  if (v == FFlat) return;
  FFlat = v;
  Invalidate();
}

void TSpeedButton::SetDown(bool v) {
  if (FGroupIndex == 0) v = false;
  if (v == FDown) return;
  if (FDown && !FAllowAllUp) return;
  FDown = v;
  if (v) {
    if (FState == TButtonState::bsUp) Invalidate();
    FState = TButtonState::bsExclusive;
  } else {
    FState = TButtonState::bsUp;
    Repaint();
  }
  if (v) UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int32_t g) {
  if (g == FGroupIndex) return;
  FGroupIndex = g;
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  if (v == FAllowAllUp) return;
  FAllowAllUp = v;
  UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || !Parent()) return;
  TMessage m{CM_BUTTONPRESSED, FGroupIndex, reinterpret_cast<intptr_t>(static_cast<TControl*>(this)), 0};
  Parent()->Broadcast(m);
}

void TSpeedButton::ButtonPressed(int32_t group, TSpeedButton* sender) {
  if (group != FGroupIndex || sender == this) return;
  if (sender->Down() && FDown) {
    FDown = false;
    FState = TButtonState::bsUp;
    Invalidate();
  }
  FAllowAllUp = sender->AllowAllUp();
}

void TSpeedButton::WndProc(TMessage& m) {
  if (m.Msg == CM_BUTTONPRESSED) {
    if (auto* sender = dynamic_cast<TSpeedButton*>(reinterpret_cast<TControl*>(m.LParam)))
      ButtonPressed(static_cast<int32_t>(m.WParam), sender);
    return;
  }
  TGraphicControl::WndProc(m);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  if (!FDown) {
    FState = TButtonState::bsDown;
    Repaint();
  }
  FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!FDragging) return;
  TButtonState s = TButtonState::bsUp;
  if (ClientRect().Contains(TPoint{x, y})) s = FDown ? TButtonState::bsExclusive : TButtonState::bsDown;
  else if (FDown) s = TButtonState::bsExclusive;
  if (s != FState) {
    FState = s;
    Repaint();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!FDragging || button != TMouseButton::mbLeft) return;
  FDragging = false;
  const bool inside = ClientRect().Contains(TPoint{x, y});
  if (FGroupIndex == 0) {
    FState = TButtonState::bsUp;
    Repaint();
  } else if (inside) {
    SetDown(!FDown);
    FState = FDown ? TButtonState::bsExclusive : TButtonState::bsUp;
    Repaint();
  } else {
    FState = FDown ? TButtonState::bsExclusive : TButtonState::bsUp;
    Repaint();
  }
  if (inside) Click();
}

void TSpeedButton::EnabledChanged() {
  if (!Enabled()) {
    FDragging = false;
    FState = TButtonState::bsDisabled;
  } else {
    FState = FDown ? TButtonState::bsExclusive : TButtonState::bsUp;
  }
  Invalidate();
}

void TSpeedButton::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color();
  c.FillRect(r);
  const bool pressed = FState == TButtonState::bsDown || FState == TButtonState::bsExclusive;
  if (!FFlat || pressed) {
    Frame3D(c, r, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnShadow : cl3DDkShadow, 1);
  }
  const int32_t offset = pressed ? 1 : 0;
  if (FGlyph.Width() > 0 && FGlyph.Height() > 0) {
    const int32_t w = FGlyph.Width() / FNumGlyphs;
    int32_t index = 0;
    switch (FState) {
      case TButtonState::bsDisabled: index = 1; break;
      case TButtonState::bsDown: index = 2; break;
      case TButtonState::bsExclusive: index = 3; break;
      default: break;
    }
    if (index >= FNumGlyphs) index = 0;
    TBitmap part(w, FGlyph.Height());
    for (int32_t y = 0; y < FGlyph.Height(); ++y)
      for (int32_t x = 0; x < w; ++x) part.ScanLine(y)[x] = FGlyph.ScanLine(y)[index * w + x];
    part.SetTransparent(true);
    part.SetTransparentColor(FGlyph.TransparentColor());
    int32_t gx = (Width() - w) / 2 + offset;
    int32_t gy = (Height() - FGlyph.Height()) / 2 + offset;
    if (!Caption().empty()) gx = 4 + offset;
    c.Draw(gx, gy, part);
  }
  if (!Caption().empty()) {
    c.Font = Font();
    c.Brush.Style = TBrushStyle::bsClear;
    TRect t = Offset(ClientRect(), offset, offset);
    DrawText(c, Caption(), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

}  // namespace platform
