#pragma once
// The rotary knob on the device front: a picture of the knob in one of twelve positions,
// turned by dragging its grip, by the wheel or the arrow keys, pushed by a left click near its
// axis or Enter. It only reports, through OnEvent: steps > 0 counter-clockwise, < 0 clockwise,
// 0 a push; the device frame drives the edit stack from the reports.
//
// The middle button is the device frame's: it turns middle presses on the front into Push, so
// the knob itself ignores them (one click must push once).

#include <array>
#include <cstdint>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "simdevice/KnobDial.h"
#include "simdevice/SimControl.h"

namespace simdevice {

using TKnobEvent = std::function<void(platform::TObject* sender, int32_t steps)>;
using TKnobRButtonEvent = std::function<void(platform::TObject* sender, bool rButtonDown)>;

class TKnob : public TSimControl {
 public:
  static constexpr int32_t kSize = 86;
  static constexpr platform::TCursor kHandCursor = 1;
  static constexpr platform::TCursor kTurnCursor = 2;

  // Needs the sine table (CreateSinTab).
  explicit TKnob(platform::TComponent* owner);

  int32_t Position() const { return dial_.Position(); }
  void SetPosition(int32_t n) { dial_.SetPosition(n); }
  const platform::TRect& GripRect() const { return dial_.GripRect(); }
  bool Dragging() const { return dial_.Dragging(); }
  const platform::TBitmap& KnobBitmap(int32_t position) const { return bitmaps_.at(static_cast<size_t>(position)); }

  void Rotate(int32_t n) { dial_.Rotate(n); }
  // The device frame's push (a middle press on the front); false while dragging.
  bool Push() { return dial_.Push(); }
  // From the device frame while the device is on: Enter pushes, the arrow keys turn.
  void KeyDown(uint16_t& key) { dial_.KeyDown(key); }
  // From the main window for every wheel message.
  void MouseWheel(platform::TShiftState shift, int32_t wheelDelta, platform::TPoint mousePos, bool& handled);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // One frame tick while dragging.
  void Tick() override;

  TKnobEvent OnEvent;
  TKnobRButtonEvent OnRButton;

 protected:
  void Paint() override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;

 private:
  void Report(int32_t steps);
  void DraggingChanged(bool dragging);
  // The button-up can be lost (capture taken away, the window deactivated): the drag ends then.
  bool DragLost() const;

  TKnobDial dial_;
  std::array<platform::TBitmap, TKnobDial::kPositions> bitmaps_;
};

}  // namespace simdevice
