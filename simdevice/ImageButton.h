#pragma once
// A window-less button with the grouped, radio-like Down logic and the mouse tracking of a
// speed button, drawing nothing itself: descendants draw the four states.
//
// ButtonState: 0 up, 1 disabled, 2 pressed (the left button is held on it and it is not down),
// 3 down. Only a grouped button can be down; buttons of one group under one parent hear of
// each other through WM_IMAGEBUTTONPRESSED, and all of them share one AllowAllUp.

#include <cstdint>

#include "platform/ui/GraphicControl.h"

namespace simdevice {

// WParam the group index, LParam the sending button (a TControl*).
inline constexpr uint32_t WM_IMAGEBUTTONPRESSED = 1064;

inline constexpr uint8_t kImageButtonUp = 0;
inline constexpr uint8_t kImageButtonDisabled = 1;
inline constexpr uint8_t kImageButtonPressed = 2;
inline constexpr uint8_t kImageButtonDown = 3;

class TCustomImageButton : public platform::TGraphicControl {
 public:
  explicit TCustomImageButton(platform::TComponent* owner);

  void WndProc(platform::TMessage& message) override;

  int32_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int32_t value);
  bool Down() const { return down_; }
  void SetDown(bool value);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value);
  uint8_t ButtonState() const { return buttonState_; }
  bool MouseHeld() const { return mouseHeld_; }

  // Only a down button reports double clicks.
  void DblClick() override;

 protected:
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(platform::TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int32_t x, int32_t y) override;
  // The base part of every descendant's paint: brings ButtonState in line with Enabled.
  void Paint() override;
  // The row just below the client area counts as inside.
  bool Inside(int32_t x, int32_t y) const;

 private:
  void UpdateExclusive();
  void ButtonPressed(int32_t group, const TCustomImageButton& sender);
  bool DialogChar(int32_t ch);

  int32_t groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  uint8_t buttonState_ = kImageButtonUp;
  bool mouseHeld_ = false;
};

// The character after the first single '&' of the caption, compared without case.
bool IsAccelerator(int32_t ch, const std::string& caption);

}  // namespace simdevice
