/*
 * Keeps the pressed, down and disabled state of a button, and the agreement between buttons of one
 * group. Mouse presses set a held flag, moves adjust the look while it is set, and the release
 * decides whether Down flips and a click fires. A change of group, of AllowAllUp or to down is
 * broadcast through the parent, and each button of the same group adjusts itself on receiving it.
 * Painting settles the enabled and disabled states, so descendants should call the base Paint
 * before they choose a picture.
 */
#include "simdevice/ImageButton.h"

#include <cctype>

#include "platform/ui/WinControl.h"

namespace simdevice {

using namespace platform;

// For "Cut && &Paste" the double ampersand is skipped and 'P' decides, so 'p' and 'P' both match.
// A trailing '&' has no character after it and matches nothing.
bool IsAccelerator(int32_t ch, const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {  // "&&" is a plain ampersand
      ++i;
      continue;
    }
    const auto a = static_cast<unsigned char>(caption[i + 1]);
    // The range test keeps toupper within the values it is defined for.
    return ch >= 0 && ch < 256 && std::toupper(a) == std::toupper(ch);
  }
  return false;
}

TCustomImageButton::TCustomImageButton(TComponent* owner) : TGraphicControl(owner) {
  // No other style: not opaque, no click on release from the framework (MouseUp clicks).
  SetControlStyle(csCaptureMouse | csDoubleClicks);
}

void TCustomImageButton::SetGroupIndex(int32_t value) {
  if (value == groupIndex_) return;
  groupIndex_ = value;
  UpdateExclusive();
}

void TCustomImageButton::SetAllowAllUp(bool value) {
  if (value == allowAllUp_) return;
  allowAllUp_ = value;
  UpdateExclusive();
}

void TCustomImageButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  // In a group without AllowAllUp, a down button is raised by another one going down, not by this
  // call.
  if (down_ && !allowAllUp_) return;
  down_ = value;
  buttonState_ = down_ ? kImageButtonDown : kImageButtonUp;
  Invalidate();
  if (down_) UpdateExclusive();
}

void TCustomImageButton::UpdateExclusive() {
  if (groupIndex_ == 0 || !Parent()) return;
  // Cast to TControl* before it becomes an integer, because the receiver turns the integer back
  // into exactly that type.
  TMessage m{WM_IMAGEBUTTONPRESSED, groupIndex_, reinterpret_cast<intptr_t>(static_cast<TControl*>(this)), 0};
  Parent()->Broadcast(m);
}

void TCustomImageButton::ButtonPressed(int32_t group, const TCustomImageButton& sender) {
  if (group != groupIndex_ || &sender == this) return;
  if (sender.Down() && down_) {
    // Written directly, since SetDown would refuse to raise the button while AllowAllUp is false.
    // Nothing is broadcast from here, so the buttons do not answer each other endlessly.
    down_ = false;
    buttonState_ = kImageButtonUp;
    Invalidate();
  }
  allowAllUp_ = sender.AllowAllUp();
}

bool TCustomImageButton::DialogChar(int32_t ch) {
  if (!Enabled() || !IsAccelerator(ch, Caption())) return false;
  Click();
  return true;
}

void TCustomImageButton::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_IMAGEBUTTONPRESSED:
      if (auto* sender = dynamic_cast<TCustomImageButton*>(reinterpret_cast<TControl*>(m.LParam)))
        ButtonPressed(static_cast<int32_t>(m.WParam), *sender);
      return;
    case CM_DIALOGCHAR:
      if (DialogChar(static_cast<int32_t>(m.WParam))) {
        m.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TGraphicControl::WndProc(m);
}

void TCustomImageButton::DblClick() {
  if (down_) TGraphicControl::DblClick();
}

bool TCustomImageButton::Inside(int32_t x, int32_t y) const {
  return x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
}

void TCustomImageButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  if (!down_) {
    buttonState_ = kImageButtonPressed;
    Repaint();
  }
  // Set for a down button too, so its release can still raise it and click.
  mouseHeld_ = true;
}

void TCustomImageButton::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!mouseHeld_) return;
  // Dragging off a button that is not down shows it up, and dragging back shows it pressed again;
  // a down button looks down throughout.
  const uint8_t state = down_ ? kImageButtonDown : Inside(x, y) ? kImageButtonPressed : kImageButtonUp;
  if (state == buttonState_) return;
  buttonState_ = state;
  Repaint();
}

void TCustomImageButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !mouseHeld_) return;
  mouseHeld_ = false;
  const bool inside = Inside(x, y);
  if (groupIndex_ == 0) {
    buttonState_ = kImageButtonUp;
  } else if (inside) {
    SetDown(!down_);
    // A down button that may not go up keeps its down look.
  }
  // Also clears the pressed look when the release fell outside or SetDown changed nothing.
  if (groupIndex_ != 0) buttonState_ = down_ ? kImageButtonDown : kImageButtonUp;
  Repaint();
  // Comes last, so a click handler reads the new Down and ButtonState.
  if (inside) Click();
}

void TCustomImageButton::Paint() {
  if (!Enabled()) {
    buttonState_ = kImageButtonDisabled;
    // Forgets the press, so a release after the disabled paint neither flips Down nor clicks.
    mouseHeld_ = false;
  } else if (buttonState_ == kImageButtonDisabled) {
    buttonState_ = down_ && groupIndex_ != 0 ? kImageButtonDown : kImageButtonUp;
  }
}

}  // namespace simdevice
