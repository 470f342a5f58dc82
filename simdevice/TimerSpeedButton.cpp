#include "simdevice/TimerSpeedButton.h"

#include "platform/loop/Timer.h"

namespace simdevice {

using namespace platform;

TTimerSpeedButton::TTimerSpeedButton(TComponent* owner) : TSpeedButton(owner) {}

void TTimerSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TSpeedButton::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || !repeatAllowed_ || !Enabled()) return;
  if (!holdTimer_) {
    holdTimer_ = &Create<TTimer>(static_cast<TComponent&>(*this));
    holdTimer_->SetEnabled(false);
    holdTimer_->OnTimer = [this](TObject*) { TimerExpired(); };
  }
  holdTimer_->SetInterval(kInitialDelayMs);
  holdTimer_->SetEnabled(true);
}

void TTimerSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TSpeedButton::MouseUp(button, shift, x, y);
  if (button == TMouseButton::mbLeft) StopTimer();
}

void TTimerSpeedButton::StopTimer() {
  if (holdTimer_) holdTimer_->SetEnabled(false);
}

void TTimerSpeedButton::TimerExpired() {
  holdTimer_->SetInterval(kRepeatMs);
  // Without the capture the press is over (hidden, disabled, taken by another control): no
  // later tick could click, so the timer stops instead of waking up for nothing.
  if (!MouseCapture()) {
    StopTimer();
    return;
  }
  if (State() != TButtonState::bsDown) return;  // dragged off the button: wait for it to come back
  try {
    Click();
  } catch (...) {
    StopTimer();
    throw;
  }
}

}  // namespace simdevice
