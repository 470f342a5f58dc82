#pragma once
// A speed button that repeats its click while it is held: the first repeat 400 ms after the
// press, then every 100 ms, as long as it is drawn pressed and holds the mouse capture; the
// release over it clicks once more.

#include "platform/ui/SpeedButton.h"

namespace platform {
class TTimer;
}

namespace simdevice {

class TTimerSpeedButton : public platform::TSpeedButton {
 public:
  static constexpr uint32_t kInitialDelayMs = 400;
  static constexpr uint32_t kRepeatMs = 100;

  explicit TTimerSpeedButton(platform::TComponent* owner);

  bool RepeatAllowed() const { return repeatAllowed_; }
  void SetRepeatAllowed(bool v) { repeatAllowed_ = v; }
  // Made on the first press, owned by the button.
  platform::TTimer* HoldTimer() const { return holdTimer_; }

 protected:
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;

 private:
  void TimerExpired();
  void StopTimer();

  platform::TTimer* holdTimer_ = nullptr;
  bool repeatAllowed_ = false;
};

}  // namespace simdevice
