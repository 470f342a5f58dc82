/*
 * Connects mouse, wheel and ticks to a dial object that keeps the position and the drag, and shows
 * the picture for that position. The dial answers through three callbacks: steps go on to OnEvent,
 * a new position redraws, and a drag starting or ending switches the ticks on or off. A drag can
 * end by button release, by a move without the left button, or by a tick that finds it lost.
 */
#include "simdevice/Knob.h"

#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "simdevice/ResourceBitmap.h"

namespace simdevice {

using namespace platform;

TKnob::TKnob(TComponent* owner) : TSimControl(owner) {
  EnableStandardEvents();
  SetControlStyle(ControlStyle() | csCaptureMouse);
  SetTransparent(true);
  for (int32_t p = 0; p < TKnobDial::kPositions; ++p) {
    TBitmap& b = bitmaps_[static_cast<size_t>(p)];
    // Pictures are numbered from 1 and positions from 0, so position 0 loads "bmp_Knob1". Paint
    // skips an empty slot.
    if (!LoadResourceBitmap("bmp_Knob" + std::to_string(p + 1), b)) b.SetSize(0, 0);  // an empty slot
    b.SetTransparent(true);
    b.SetTransparentMode(TTransparentMode::tmAuto);
  }
  TSimControl::SetBounds(Left(), Top(), kSize, kSize);
  dial_.OnReport = [this](int32_t steps) { Report(steps); };
  dial_.OnPositionChanged = [this] { Redraw(0); };
  dial_.OnDraggingChanged = [this](bool dragging) { DraggingChanged(dragging); };
}

// The requested size is ignored; only the place can change.
void TKnob::SetBounds(int32_t left, int32_t top, int32_t, int32_t) {
  TSimControl::SetBounds(left, top, kSize, kSize);
}

void TKnob::Report(int32_t steps) {
  if (OnEvent) OnEvent(this, steps);
}

void TKnob::DraggingChanged(bool dragging) {
  SetAnimated(dragging);  // the knob ticks only while dragging
  if (!dragging) {
    SetCursor(crDefault);
    // Capture may already be gone when a drag ends, so it is given up only if still held.
    if (MouseCapture()) SetMouseCapture(false);
  }
}

void TKnob::MouseWheel(TShiftState shift, int32_t wheelDelta, TPoint, bool& handled) {
  dial_.MouseWheel(shift, wheelDelta, handled);
}

void TKnob::Paint() {
  const TBitmap& b = bitmaps_[static_cast<size_t>(dial_.Position())];
  if (b.Width() > 0 && b.Height() > 0) Canvas().Draw(0, 0, b);
}

void TKnob::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TSimControl::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbRight) {
    if (OnRButton) OnRButton(this, true);
  } else if (button == TMouseButton::mbLeft) {
    dial_.LeftButtonDown(x, y);
  }
}

void TKnob::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TSimControl::MouseUp(button, shift, x, y);
  if (button == TMouseButton::mbRight) {
    if (OnRButton) OnRButton(this, false);
  } else if (button == TMouseButton::mbLeft) {
    dial_.EndDrag();
    SetCursor(crDefault);
  }
}

void TKnob::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TSimControl::MouseMove(shift, x, y);
  if (dial_.Dragging()) {
    if (shift & ssLeft) dial_.DragTo(x, y);
    else dial_.EndDrag();  // the release never came
    return;
  }
  // A left press that started no drag leaves the cursor alone until the button is up.
  if (shift & ssLeft) return;
  if (!ClientRect().Contains(TPoint{x, y})) return;
  // The grip is tested first, so the turn cursor wins wherever it overlaps the push radius.
  if (dial_.InGrip(x, y)) SetCursor(kTurnCursor);
  else if (dial_.InPushRadius(x, y)) SetCursor(kHandCursor);
  else SetCursor(crDefault);
}

bool TKnob::DragLost() const {
  const TDesktop* d = CurrentDesktop();
  // With no desktop object, capture alone decides.
  return !MouseCapture() || (d && !d->Active());
}

void TKnob::Tick() {
  // Checked before the dial ticks, so a lost drag gets no further tick.
  if (dial_.Dragging() && DragLost()) {
    dial_.EndDrag();
    return;
  }
  dial_.Tick();
}

}  // namespace simdevice
