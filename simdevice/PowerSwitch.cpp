/*
 * Shows one of seven pictures for a switch and steps through them with a timer. SetDown, the mouse
 * handlers and AnimationTick all work through SetAnimation, which runs or stops the timer, and
 * SetFrame, which redraws on a change. Frame 0 is the off picture, so the animation moves only
 * between 1 and 6. Click relies on hot_, which the last MouseMove left behind.
 */
#include "simdevice/PowerSwitch.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/loop/Timer.h"

namespace simdevice {

using namespace platform;

TKaveoPowerSwitch::TKaveoPowerSwitch(TComponent* owner) : TSimGraphicControl(owner) {
  // Every slot gets an empty picture, as Graphic dereferences it without a test; Paint skips empty
  // ones.
  for (auto& g : graphics_) g = std::make_unique<TJPEGImage>();
  TSimGraphicControl::SetBounds(Left(), Top(), kWidth, kHeight);
}

// The requested size is ignored: the switch can be moved but not resized.
void TKaveoPowerSwitch::SetBounds(int32_t left, int32_t top, int32_t, int32_t) {
  TSimGraphicControl::SetBounds(left, top, kWidth, kHeight);
}

void TKaveoPowerSwitch::SetGraphic(int32_t index, const TJPEGImage& picture) {
  // Passing a frame's own picture back changes nothing. An index outside 0 .. 6 throws from at().
  if (&Graphic(index) == &picture) return;
  graphics_.at(static_cast<size_t>(index)) = std::make_unique<TJPEGImage>(picture);
  if (index == frameIndex_) Invalidate();
}

void TKaveoPowerSwitch::SetDown(bool on) {
  if (on == down_) return;
  down_ = on;
  // Switching on starts at frame 1 and plays up to 6; switching off jumps to 0 without an
  // animation.
  SetFrame(on ? 1 : 0);
  SetAnimation(on ? kForward : kNoAnimation);
}

void TKaveoPowerSwitch::SetAnimation(uint8_t a) {
  if (a == animation_) return;
  animation_ = a;
  if (a != kNoAnimation) {
    if (!timer_) {
      timer_ = &Create<TTimer>(static_cast<TComponent&>(*this));
      // Kept disabled until interval and handler are set.
      timer_->SetEnabled(false);
      timer_->SetInterval(kAnimationMs);
      timer_->OnTimer = [this](TObject*) { AnimationTick(); };
    }
    timer_->SetEnabled(true);
  } else if (timer_) {
    timer_->SetEnabled(false);
  }
}

void TKaveoPowerSwitch::SetFrame(int32_t f) {
  if (f == frameIndex_) return;
  frameIndex_ = f;
  Redraw(0);
}

void TKaveoPowerSwitch::Paint() {
  const TJPEGImage& frame = Graphic(frameIndex_);
  if (!frame.Empty()) Canvas().Draw(0, 0, frame);
}

void TKaveoPowerSwitch::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TSimGraphicControl::MouseMove(shift, x, y);
  hot_ = Enabled() && kHotSpot.Contains(TPoint{x, y});
  if (hot_) {
    SetCursor(crHandPoint);
    // Over the rocker the picture must rest, so the run is cut short and an on switch jumps to
    // frame 1.
    SetAnimation(kNoAnimation);
    SetFrame(down_ ? 1 : 0);
  } else {
    SetCursor(crDefault);
  }
}

void TKaveoPowerSwitch::Click() {
  if (!Enabled() || !hot_) return;
  // Toggled before the inherited Click, so whatever that runs sees the new Down.
  SetDown(!down_);
  TSimGraphicControl::Click();
}

void TKaveoPowerSwitch::MouseEnter() {
  TSimGraphicControl::MouseEnter();
  if (Enabled() && down_) SetAnimation(kBackward);
}

void TKaveoPowerSwitch::MouseLeave() {
  TSimGraphicControl::MouseLeave();
  hot_ = false;
  if (down_ && frameIndex_ < kLastFrame) SetAnimation(kForward);
}

void TKaveoPowerSwitch::AnimationTick() {
  if (animation_ == kBackward) {
    // The pointer is polled on each backward tick, so the run turns round even if no MouseLeave
    // arrives. The turning tick itself leaves the frame as it is.
    const TPoint p = ScreenToClient(Screen().CursorPos());
    if (!ClientRect().Contains(p)) {
      SetAnimation(kForward);
      return;
    }
    if (frameIndex_ > 1) SetFrame(frameIndex_ - 1);
    else SetAnimation(kNoAnimation);
  } else if (animation_ == kForward) {
    if (frameIndex_ < kLastFrame) SetFrame(frameIndex_ + 1);
    else SetAnimation(kNoAnimation);
  }
}

}  // namespace simdevice
