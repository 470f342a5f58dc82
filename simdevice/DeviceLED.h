#pragma once
// A control of the device front with an LED: its state bits (On, Test, Blink) and the blink
// counter the frame's tick moves. What the LED looks like is the descendant's (PaintLED).

#include <cstdint>

#include "simdevice/LedBlink.h"
#include "simdevice/SimControl.h"

namespace simdevice {

class TDeviceLED : public TSimControl {
 public:
  explicit TDeviceLED(platform::TComponent* owner);

  uint8_t LEDState() const { return ledState_; }
  void SetState(uint8_t state);
  // Bit 0 On, 1 Test, 2 Blink.
  void SetStateFlag(int bit, bool on);
  int32_t BlinkCounter() const { return blinkCounter_; }
  // Color when lit (or under the lamp test), else the unlit grey.
  platform::TColor GetLEDColor() const { return LedColor(ledState_, blinkCounter_, Color()); }

  void Tick() override;

 protected:
  virtual void StateChanged(uint8_t removed, uint8_t added);
  virtual void PaintLED() {}

 private:
  uint8_t ledState_ = 0;
  int32_t blinkCounter_ = 0;
};

}  // namespace simdevice
