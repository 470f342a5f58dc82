/*
 * Keeps the knob's position and turns wheel, key and mouse input into signed step reports. Keys
 * and wheel go through Rotate, which moves the picture and reports at once. A drag moves the
 * picture through SetPosition alone; Tick and EndDrag report the movement later, measured from
 * dragStart_. LeftButtonDown has to start the drag, as DragTo, Tick and EndDrag do nothing without
 * one.
 */
#include "simdevice/KnobDial.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "simdevice/Angles.h"

namespace simdevice {

using namespace platform;

namespace {

constexpr uint16_t kEnter = 13;
constexpr uint16_t kLeft = 37;
constexpr uint16_t kUp = 38;
constexpr uint16_t kRight = 39;
constexpr uint16_t kDown = 40;

int16_t Clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767)); }

}  // namespace

int32_t AccelerateSteps(int32_t positions) {
  // The clamp plus 3 keeps the index within 0 .. 6: 2 positions read entry 5, which is 3 steps.
  static constexpr int32_t kSteps[] = {-7, -3, -1, 0, 1, 3, 7};
  return kSteps[std::clamp(positions, -3, 3) + 3];
}

TKnobDial::TKnobDial() {
  // No real position is -1, so SetPosition(0) gets past its equality test and computes the grip
  // rectangle.
  position_ = -1;
  SetPosition(0);
}

void TKnobDial::SetPosition(int32_t n) {
  // Modulo, not one correction of 12: a large wheel turn must not index past the pictures.
  n %= kPositions;
  // The remainder keeps the sign of n: -1 stays -1 here and becomes 11.
  if (n < 0) n += kPositions;
  if (n == position_) return;
  position_ = n;
  TPoint grip{kGripDistance, 0};
  // The grip is turned about the origin first and only then moved to the axis.
  RotatePoint(position_ * kPositionAngle, grip);
  TranslateFlip(kCentreX, kCentreY, grip);
  gripRect_ = Rect(grip.X - kGripHalfSize, grip.Y - kGripHalfSize, grip.X + kGripHalfSize, grip.Y + kGripHalfSize);
  if (OnPositionChanged) OnPositionChanged();
}

bool TKnobDial::InGrip(int32_t x, int32_t y) const { return gripRect_.Contains(TPoint{x, y}); }

bool TKnobDial::InPushRadius(int32_t x, int32_t y) const {
  return IHypot(Clamp16(int64_t{x} - kCentreX), Clamp16(int64_t{y} - kCentreY)) <= kPushRadius;
}

void TKnobDial::Rotate(int32_t n) {
  wheelRemainder_ = 0;
  if (n == 0) return;
  // Reducing n first keeps the sum within -11 .. 22; the report below still carries the full n.
  SetPosition(static_cast<int32_t>((int64_t{position_} + n % kPositions)));
  if (OnReport) OnReport(n);
}

bool TKnobDial::Push() {
  if (dragging_) return false;
  if (OnReport) OnReport(0);
  return true;
}

void TKnobDial::KeyDown(uint16_t& key) {
  if (dragging_) return;
  switch (key) {
    case kEnter:
      if (OnReport) OnReport(0);
      break;
    case kLeft:
    case kDown:
      Rotate(1);
      break;
    case kUp:
    case kRight:
      Rotate(-1);
      break;
    default:
      return;
  }
  key = 0;
}

void TKnobDial::MouseWheel(TShiftState shift, int32_t wheelDelta, bool& handled) {
  constexpr TShiftState kModifiers = ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle;
  if (handled || (shift & kModifiers) != 0 || dragging_) {
    wheelRemainder_ = 0;
    return;
  }
  const int64_t sum = int64_t{wheelRemainder_} + wheelDelta;
  const int64_t size = sum < 0 ? -sum : sum;
  // Two deltas of 60 add up to one step. A single 300 gives 2 steps, and Rotate clears the
  // remainder, so the odd 60 is lost.
  if (size >= kWheelStep) {
    const auto steps = static_cast<int32_t>(size / kWheelStep);
    Rotate(sum < 0 ? -steps : steps);  // the rest below one step is dropped
  } else {
    wheelRemainder_ = static_cast<int32_t>(sum);
  }
  handled = true;
}

void TKnobDial::LeftButtonDown(int32_t x, int32_t y) {
  if (InGrip(x, y)) {
    dragging_ = true;
    dragStart_ = position_;
    tickCounter_ = kReportTicks;
    if (OnDraggingChanged) OnDraggingChanged(true);
  } else if (InPushRadius(x, y)) {
    if (OnReport) OnReport(0);
  }
}

void TKnobDial::DragTo(int32_t x, int32_t y) {
  if (!dragging_) return;
  wheelRemainder_ = 0;
  TPoint p{Clamp16(int64_t{x}), Clamp16(int64_t{y})};
  UnTranslateFlip(kCentreX, kCentreY, p);
  if (IHypot(Clamp16(p.X), Clamp16(p.Y)) <= kAxisRadius) return;
  SetPosition(MulDiv(AngleOfPoint(p), 1, kPositionAngle));
}

void TKnobDial::ReportMovement() {
  if (position_ == dragStart_) return;
  // From 11 to 1, back is 22, then 10, so d is -2 and the report is AccelerateSteps(2), or 3. An
  // exact half turn leaves d at 6 and counts as clockwise.
  int32_t back = dragStart_ - position_ + kPositions;  // the turn back to the last report
  if (back > kPositions - 1) back -= kPositions;
  const int32_t d = back < 7 ? back : back - kPositions;
  dragStart_ = position_;
  if (OnReport) OnReport(AccelerateSteps(-d));
}

void TKnobDial::Tick() {
  if (!dragging_) return;
  if (--tickCounter_ > 0) return;
  tickCounter_ = kReportTicks;
  ReportMovement();
}

void TKnobDial::EndDrag() {
  if (!dragging_) return;
  // Cleared before the callbacks, so they already see Dragging() as false.
  dragging_ = false;
  ReportMovement();
  if (OnDraggingChanged) OnDraggingChanged(false);
}

}  // namespace simdevice
