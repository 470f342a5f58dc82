#pragma once
// A hard key of the device front: a bitmap face with a small round LED in its top-left
// corner, one of five actions, and an optional bound value with the number the key stands for
// (ControlValue). Pressing any hard key first cancels the open edits. The delayed action
// (the standby key) must be held for 50 frame ticks to switch on, blinking meanwhile.

#include <cstdint>

#include "platform/gfx/Bitmap.h"
#include "simdevice/DeviceLED.h"
#include "simdevice/HardKeyActions.h"

namespace simdevice {

class THardKey : public TDeviceLED {
 public:
  static constexpr platform::TColor kGreenLed = 0x0200FF00;
  static constexpr platform::TCursor kHandCursor = 1;

  explicit THardKey(platform::TComponent* owner);

  THardKeyAction Action() const { return actions_.Action(); }
  void SetAction(THardKeyAction a) { actions_.SetAction(a); }
  int32_t ControlValue() const { return actions_.ControlValue(); }
  void SetControlValue(int32_t n) { actions_.SetControlValue(n); }
  values::TValue* Value() const { return actions_.Value(); }
  void SetValue(values::TValue* v) { actions_.SetValue(v); }
  int32_t DelayCount() const { return actions_.DelayCount(); }
  // The key face, drawn with the fixed transparent colour $00C080FF.
  platform::TBitmap& Bitmap() { return face_; }
  void SetBitmap(const platform::TBitmap& b);
  bool LED() const { return led_; }
  void SetLED(bool v);
  const platform::TRect& LEDRect() const { return ledRect_; }

  platform::TNotifyEvent OnRelease;

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Click() override;
  void Tick() override;

 protected:
  void Paint() override;
  void PaintLED() override;
  void Released() override;

 private:
  void DrawLED(platform::TCanvas& canvas);

  THardKeyActions actions_;
  platform::TBitmap face_;
  bool led_ = false;
  platform::TRect ledRect_;
};

}  // namespace simdevice
