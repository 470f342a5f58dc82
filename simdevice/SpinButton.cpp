/*
 * Creates two repeating buttons and keeps them fitted to the control's size. SetBounds, Resize and
 * Loaded all lead to AdjustSize, which places the buttons and may correct the size. It does
 * nothing until both buttons exist and loading is over, so Loaded lays them out afterwards. Clicks
 * end in ButtonClick, which is empty here and meant to be overridden.
 */
#include "simdevice/SpinButton.h"

#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "simdevice/ResourceBitmap.h"
#include "simdevice/TimerSpeedButton.h"

namespace simdevice {

using namespace platform;

TSpinButton::TSpinButton(TComponent* owner) : TWinControl(owner) {
  SetControlStyle((ControlStyle() | csFramed | csOpaque) & ~(csAcceptsControls | csSetCaption));
}

TTimerSpeedButton* TSpinButton::MakeButton() {
  TTimerSpeedButton& b = Create<TTimerSpeedButton>(static_cast<TComponent&>(*this));
  b.SetRepeatAllowed(true);
  b.SetVisible(true);
  b.SetEnabled(true);
  b.SetNumGlyphs(1);
  b.SetParent(this);
  // The sender is ignored; the captured button tells ButtonClick which of the two was pressed.
  b.OnClick = [this, &b](TObject*) { ButtonClick(b); };
  return &b;
}

void TSpinButton::AfterConstruction() {
  TWinControl::AfterConstruction();
  increase_ = MakeButton();
  decrease_ = MakeButton();
  // Comes after both buttons are made, since AdjustSize would skip the layout otherwise.
  SetBounds(0, 0, 20, 25);
}

void TSpinButton::AdjustSize(int32_t& width, int32_t& height) {
  if (!ButtonsMade() || IsLoading()) return;
  width = std::max(width, kMinWidth);
  increase_->SetBounds(0, 0, width, height / 2);
  const int32_t upper = increase_->Height();
  // For a height of 25 the upper button takes 12, and the lower one starts at 11 with height 14,
  // ending exactly at 25.
  decrease_->SetBounds(0, upper - 1, width, height - upper + 1);
}

void TSpinButton::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  AdjustSize(width, height);
  TWinControl::SetBounds(left, top, width, height);
}

void TSpinButton::AdjustCurrentSize() {
  int32_t w = Width(), h = Height();
  AdjustSize(w, h);
  // Sets the bounds only when they differ: a Resize that follows finds the size already right, and
  // the calls come to an end.
  if (w != Width() || h != Height()) TWinControl::SetBounds(Left(), Top(), w, h);
}

void TSpinButton::Resize() {
  TWinControl::Resize();
  AdjustCurrentSize();
}

void TSpinButton::Loaded() {
  TWinControl::Loaded();
  if (ButtonsMade()) {
    TBitmap glyph;
    if (LoadResourceBitmap("SpinDown_", glyph)) decrease_->SetGlyph(glyph);
    if (LoadResourceBitmap("SpinUp_", glyph)) increase_->SetGlyph(glyph);
  }
  AdjustCurrentSize();
}

void TSpinButton::ButtonClick(TTimerSpeedButton&) {}

void TSpinButton::SetFocusControl(TWinControl* c) {
  if (c == focusControl_) return;
  if (focusControl_) RemoveFreeNotification(*focusControl_);
  focusControl_ = c;
  // Asks to hear of c's removal, so that Notification can clear the pointer before it dangles.
  if (c) FreeNotification(*c);
}

void TSpinButton::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == focusControl_) focusControl_ = nullptr;
  // With either button gone ButtonsMade is false, and later layouts leave the other alone.
  if (component == increase_) increase_ = nullptr;
  if (component == decrease_) decrease_ = nullptr;
}

}  // namespace simdevice
