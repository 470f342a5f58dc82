/*
 * Keeps the picture by value beside the flags that steer its drawing; the picture's OnChange
 * handler ties the two together.
 */
#pragma once
// A picture without a window: drawn at its size, centred or stretched.

#include "platform/gfx/Picture.h"
#include "platform/ui/GraphicControl.h"

namespace platform {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  // Edits made through this reference reach the control by way of OnChange, so replacing that
  // handler stops the automatic resize and repaint.
  TPicture& Picture() { return picture_; }
  void SetPicture(const TPicture& p) { picture_.Assign(p); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

}  // namespace platform
