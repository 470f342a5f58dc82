#pragma once
// The device's mains switch: seven frames of a rocker from off (frame 0) to on, played by a
// 50 ms animation. Clicking the hot spot toggles Down; with the switch on, pointing at it
// runs the frames back to 1 and moving away runs them forward to 6 again.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/JpegImage.h"
#include "simdevice/SimGraphicControl.h"

namespace platform {
class TTimer;
}

namespace simdevice {

class TKaveoPowerSwitch : public TSimGraphicControl {
 public:
  static constexpr int32_t kWidth = 138;
  static constexpr int32_t kHeight = 86;
  static constexpr int32_t kFrames = 7;
  static constexpr int32_t kLastFrame = kFrames - 1;
  static constexpr uint32_t kAnimationMs = 50;
  // The rocker: right and bottom edges outside.
  static constexpr platform::TRect kHotSpot{22, 25, 50, 54};

  enum : uint8_t { kNoAnimation = 0, kForward = 1, kBackward = 2 };

  explicit TKaveoPowerSwitch(platform::TComponent* owner);

  bool Down() const { return down_; }
  void SetDown(bool on);
  int32_t FrameIndex() const { return frameIndex_; }
  uint8_t Animation() const { return animation_; }
  bool Hot() const { return hot_; }
  // Made at the first animation, owned by the switch.
  platform::TTimer* AnimationTimer() const { return timer_; }

  // Frame I (0 .. 6) is the description's Graphic(I + 1).
  platform::TJPEGImage& Graphic(int32_t index) { return *graphics_.at(static_cast<size_t>(index)); }
  void SetGraphic(int32_t index, const platform::TJPEGImage& picture);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Click() override;

 protected:
  void Paint() override;
  void MouseMove(platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void SetAnimation(uint8_t a);
  void SetFrame(int32_t f);
  void AnimationTick();

  std::array<std::unique_ptr<platform::TJPEGImage>, kFrames> graphics_;
  bool down_ = false;
  int32_t frameIndex_ = 0;
  uint8_t animation_ = kNoAnimation;
  bool hot_ = false;
  platform::TTimer* timer_ = nullptr;
};

}  // namespace simdevice
