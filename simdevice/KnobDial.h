#pragma once
// The rotary knob's turning and pushing, apart from its picture: the position shown, the
// wheel's accumulation, dragging the grip around the axis with the movement reported every
// second tick and accelerated, the push radius and the keys. The knob control feeds it its
// input and paints Position; reports go to OnReport: steps > 0 counter-clockwise, < 0
// clockwise, 0 a push.
//
// Control coordinates throughout (y down); the axis is (40, 42), not the picture's centre.

#include <cstdint>
#include <functional>

#include "platform/gfx/Rect.h"
#include "platform/ui/Messages.h"

namespace simdevice {

// -3 .. 3 (the argument clamped to that range) to -7, -3, -1, 0, 1, 3, 7.
int32_t AccelerateSteps(int32_t positions);

class TKnobDial {
 public:
  static constexpr int32_t kPositions = 12;
  static constexpr int32_t kPositionAngle = 170;  // 30 degrees in 2040ths of a turn
  static constexpr int32_t kCentreX = 40;
  static constexpr int32_t kCentreY = 42;
  static constexpr int32_t kPushRadius = 36;
  static constexpr int32_t kGripDistance = 23;  // from the axis
  static constexpr int32_t kGripHalfSize = 11;  // the grip rectangle is 22 x 22
  static constexpr int32_t kWheelStep = 120;
  static constexpr int32_t kReportTicks = 2;  // a drag reports every 110 ms
  // Within this distance of the axis a drag has no meaningful angle: the knob stays put.
  static constexpr int32_t kAxisRadius = 3;

  // Needs the sine table (CreateSinTab).
  TKnobDial();

  std::function<void(int32_t steps)> OnReport;
  // The picture to show changed.
  std::function<void()> OnPositionChanged;
  // A drag began or ended: the knob ticks only while dragging.
  std::function<void(bool dragging)> OnDraggingChanged;

  int32_t Position() const { return position_; }
  // Any number, brought into 0 .. 11.
  void SetPosition(int32_t n);
  const platform::TRect& GripRect() const { return gripRect_; }
  bool Dragging() const { return dragging_; }
  int32_t DragStart() const { return dragStart_; }
  int32_t TickCounter() const { return tickCounter_; }
  int32_t WheelRemainder() const { return wheelRemainder_; }

  bool InGrip(int32_t x, int32_t y) const;
  bool InPushRadius(int32_t x, int32_t y) const;

  // Turns by N positions and reports N (nothing for 0); always forgets the wheel's remainder.
  void Rotate(int32_t n);
  // A push unless dragging; false while dragging.
  bool Push();
  // Enter pushes, Left and Down turn counter-clockwise, Up and Right clockwise; a handled key
  // becomes 0. Ignored while dragging.
  void KeyDown(uint16_t& key);
  void MouseWheel(platform::TShiftState shift, int32_t wheelDelta, bool& handled);
  // The left button went down at (X, Y): on the grip a drag begins, else within the push
  // radius the knob is pushed.
  void LeftButtonDown(int32_t x, int32_t y);
  // The pointer moved while dragging: the picture follows the pointer's angle at once.
  void DragTo(int32_t x, int32_t y);
  // The drag ends (button up, or the press was lost): the movement since the last report is
  // reported as a tick would.
  void EndDrag();
  // One frame tick while dragging.
  void Tick();

 private:
  void ReportMovement();

  int32_t position_ = 0;
  platform::TRect gripRect_;
  bool dragging_ = false;
  int32_t dragStart_ = 0;
  int32_t tickCounter_ = 0;
  int32_t wheelRemainder_ = 0;
};

}  // namespace simdevice
