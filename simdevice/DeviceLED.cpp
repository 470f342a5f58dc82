/*
 * Keeps the LED's state bits and turns each change into a removed and an added mask, from which
 * blinking is switched and the LED repainted.
 */
#include "simdevice/DeviceLED.h"

namespace simdevice {

TDeviceLED::TDeviceLED(platform::TComponent* owner) : TSimControl(owner) {}

void TDeviceLED::SetState(uint8_t state) {
  if (state == ledState_) return;
  const uint8_t old = ledState_;
  ledState_ = state;
  // Going from On and Test (3) to Test and Blink (6) gives removed 1 and added 4.
  StateChanged(static_cast<uint8_t>(old & ~state), static_cast<uint8_t>(state & ~old));
}

void TDeviceLED::SetStateFlag(int bit, bool on) {
  const auto mask = static_cast<uint8_t>(1u << bit);
  SetState(on ? static_cast<uint8_t>(ledState_ | mask) : static_cast<uint8_t>(ledState_ & ~mask));
}

void TDeviceLED::StateChanged(uint8_t removed, uint8_t added) {
  if (added & kLedBlink) {
    SetAnimated(true);
    blinkCounter_ = BlinkStartCounter(ledState_);
  }
  if (removed & kLedBlink) SetAnimated(false);
  PaintLED();
}

void TDeviceLED::Tick() {
  if (!(ledState_ & kLedBlink)) return;
  if (BlinkTick(blinkCounter_)) PaintLED();
}

}  // namespace simdevice
