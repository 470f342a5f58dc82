/*
 * Runs a windowless button from three pieces of state: down_ is the lasting latch of a grouped
 * button, dragging_ says a left press is in progress, and state_ is the look that Paint draws. The
 * mouse methods change the look while the button is held and settle the latch on release. Buttons
 * of a group find each other through a message broadcast by their common parent, so equal group
 * indexes under different parents do not affect each other.
 */
#include "platform/ui/SpeedButton.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WinControl.h"

namespace platform {

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  // Mouse capture keeps moves and the release coming after the pointer leaves the button, which
  // MouseMove and MouseUp rely on.
  SetControlStyle(csCaptureMouse | csDoubleClicks);
  SetBounds(0, 0, 23, 22);
  SetColor(clBtnFace);
  glyph_.SetTransparent(true);  // the bottom-left pixel's colour shows the face through
}

void TSpeedButton::SetGlyph(const TBitmap& b) {
  glyph_.Assign(b);
  glyph_.SetTransparent(true);
  glyph_.SetTransparentMode(TTransparentMode::tmAuto);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int32_t n) {
  if (n < 1) n = 1;
  if (n > 4) n = 4;
  if (n == numGlyphs_) return;
  numGlyphs_ = n;
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  if (v == flat_) return;
  flat_ = v;
  Invalidate();
}

// Latches or releases a grouped button; with group index 0 a request for true becomes false. Past
// the equality test, a button that is down can only be asked to go up, and that is refused unless
// allowAllUp_ is set, so a click on the chosen button of a group leaves it chosen.
void TSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  if (down_ && !allowAllUp_) return;
  down_ = v;
  if (v) {
    if (state_ == TButtonState::bsUp) Invalidate();
    state_ = TButtonState::bsExclusive;
  } else {
    state_ = TButtonState::bsUp;
    Repaint();
  }
  // Sent after down_ is set, because the siblings read Down() from the sender to decide whether to
  // release themselves.
  if (v) UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int32_t g) {
  if (g == groupIndex_) return;
  groupIndex_ = g;
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  if (v == allowAllUp_) return;
  allowAllUp_ = v;
  UpdateExclusive();
}

// The message carries the group in WParam and the sender in LParam. The sender is cast to
// TControl* first because WndProc casts the integer back to exactly that type; another pointer
// type could hold a different address.
void TSpeedButton::UpdateExclusive() {
  if (groupIndex_ == 0 || !Parent()) return;
  TMessage m{CM_BUTTONPRESSED, groupIndex_, reinterpret_cast<intptr_t>(static_cast<TControl*>(this)), 0};
  Parent()->Broadcast(m);
}

// Changes the fields directly, since SetDown(false) would be refused while allowAllUp_ is false.
// If A is down in group 1 and B is pressed, B's broadcast brings A up here. The sender's
// allowAllUp_ is copied even if nothing was released, which keeps the group in agreement.
void TSpeedButton::ButtonPressed(int32_t group, TSpeedButton* sender) {
  if (group != groupIndex_ || sender == this) return;
  if (sender->Down() && down_) {
    down_ = false;
    state_ = TButtonState::bsUp;
    Invalidate();
  }
  allowAllUp_ = sender->AllowAllUp();
}

void TSpeedButton::WndProc(TMessage& m) {
  if (m.Msg == CM_BUTTONPRESSED) {
    if (auto* sender = dynamic_cast<TSpeedButton*>(reinterpret_cast<TControl*>(m.LParam)))
      ButtonPressed(static_cast<int32_t>(m.WParam), sender);
    // Result is left as it came, so the parent's broadcast goes on to the remaining siblings
    // instead of stopping here.
    return;
  }
  TGraphicControl::WndProc(m);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  if (!down_) {
    state_ = TButtonState::bsDown;
    Repaint();
  }
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  // Inside the button an unlatched one looks pressed, and outside it looks up again. A latched one
  // keeps its exclusive look in both places.
  TButtonState s = TButtonState::bsUp;
  if (ClientRect().Contains(TPoint{x, y})) s = down_ ? TButtonState::bsExclusive : TButtonState::bsDown;
  else if (down_) s = TButtonState::bsExclusive;
  if (s != state_) {
    state_ = s;
    Repaint();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (!dragging_ || button != TMouseButton::mbLeft) return;
  // Disabling the button also clears dragging_, so a press interrupted that way ends without a
  // click.
  dragging_ = false;
  const bool inside = ClientRect().Contains(TPoint{x, y});
  if (groupIndex_ == 0) {
    state_ = TButtonState::bsUp;
    Repaint();
  } else if (inside) {
    SetDown(!down_);
    // SetDown may have refused to release the button, so the look is taken from down_ as it now
    // stands, not from the value asked for.
    state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
    Repaint();
  } else {
    state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
    Repaint();
  }
  // Comes last so that a click handler sees Down() and the look already settled.
  if (inside) Click();
}

void TSpeedButton::EnabledChanged() {
  if (!Enabled()) {
    dragging_ = false;
    state_ = TButtonState::bsDisabled;
  } else {
    // down_ is not touched while the button is disabled, so a latched button returns to its
    // latched look.
    state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
  }
  Invalidate();
}

void TSpeedButton::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color();
  c.FillRect(r);
  const bool pressed = state_ == TButtonState::bsDown || state_ == TButtonState::bsExclusive;
  if (!flat_ || pressed) {
    Frame3D(c, r, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnShadow : cl3DDkShadow, 1);
  }
  const int32_t offset = pressed ? 1 : 0;
  if (glyph_.Width() > 0 && glyph_.Height() > 0) {
    // The glyph is a strip of equal pictures. A 64-pixel strip with 4 pictures gives w = 16, and a
    // held button uses index 2, columns 32 to 47. With only 2 pictures index 2 does not exist, so
    // the first picture is used.
    const int32_t w = glyph_.Width() / numGlyphs_;
    int32_t index = 0;
    switch (state_) {
      case TButtonState::bsDisabled: index = 1; break;
      case TButtonState::bsDown: index = 2; break;
      case TButtonState::bsExclusive: index = 3; break;
      default: break;
    }
    if (index >= numGlyphs_) index = 0;
    TBitmap part(w, glyph_.Height());
    for (int32_t y = 0; y < glyph_.Height(); ++y)
      for (int32_t x = 0; x < w; ++x) part.ScanLine(y)[x] = glyph_.ScanLine(y)[index * w + x];
    part.SetTransparent(true);
    // Taken from the whole strip, so the pictures share one transparent colour whatever their own
    // corner pixels hold.
    part.SetTransparentColor(glyph_.TransparentColor());
    // A 16 by 16 picture on the default 23 by 22 button lands at (3, 3), and at (4, 4) when
    // pressed. With a caption the picture moves to the left edge, while the text stays centred on
    // the full button.
    int32_t gx = (Width() - w) / 2 + offset;
    int32_t gy = (Height() - glyph_.Height()) / 2 + offset;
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
