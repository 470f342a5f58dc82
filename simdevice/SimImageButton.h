#pragma once
// A four-picture button: up, hover (the mouse over it), down (latched) and disabled. It acts
// on the framework's click (button released over it); with Latch it toggles between down and
// up, without it returns to up. A missing picture falls back as UpdatePicture says.

#include <array>
#include <cstdint>

#include "platform/gfx/Picture.h"
#include "simdevice/SimGraphicControl.h"

namespace simdevice {

class TSimImageButton : public TSimGraphicControl {
 public:
  enum TPictureKind : int32_t { ipUp = 0, ipHover = 1, ipDown = 2, ipDisabled = 3 };
  enum TButtonState : uint8_t { bsUp = 0, bsHover = 1, bsDown = 2 };

  explicit TSimImageButton(platform::TComponent* owner);

  // The picture shown (TPictureKind) and the state.
  int32_t PictureIndex() const { return pictureIndex_; }
  uint8_t State() const { return state_; }
  bool Down() const { return state_ == bsDown; }
  void SetDown(bool down);
  bool Latch() const { return latch_; }
  void SetLatch(bool latch) { latch_ = latch; }

  platform::TPicture& Picture(int32_t kind) { return pictures_.at(static_cast<size_t>(kind)); }
  // Copies the picture (in the designer the button then takes the largest picture's size).
  void SetPicture(int32_t kind, const platform::TPicture& picture);

  platform::TNotifyEvent OnMouseOver;
  platform::TNotifyEvent OnMouseOut;

  void Click() override;

 protected:
  virtual void DoMouseOver();
  virtual void DoMouseOut();
  // Chooses the picture for the state: disabled first, down falls back to hover, any missing
  // one to the first present.
  void UpdatePicture();
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;
  void Loaded() override;
  // The chosen picture at (0, 0); no background.
  void Paint() override;

 private:
  void PictureChanged();
  void FitToPictures();

  int32_t pictureIndex_ = ipUp;
  uint8_t state_ = bsUp;
  std::array<platform::TPicture, 4> pictures_;
  bool latch_ = false;
};

}  // namespace simdevice
