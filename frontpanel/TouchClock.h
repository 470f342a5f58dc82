#pragma once
// The self-test progress clock: a green circle whose filled sector grows clockwise from
// 12 o'clock by 13 angle units at every frame tick while the device frame animates it (the
// self-test state). Its bounds are always square.

#include <cstdint>

#include "simdevice/SimControl.h"

namespace frontpanel {

class TTouchClock : public simdevice::TSimControl {
 public:
  explicit TTouchClock(platform::TComponent* owner) : TSimControl(owner) {}

  // Angle units swept (2040 a turn).
  int32_t Count() const { return count_; }
  void SetCount(int32_t count);

  // The side is the larger of Width and Height.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Count + 13, drawn at once when showing.
  void Tick() override;

 protected:
  void Paint() override;

 private:
  int32_t count_ = 0;
};

}  // namespace frontpanel
