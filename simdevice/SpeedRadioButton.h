#pragma once
// A radio button drawn as a shaded circle with a coloured dot and a caption beside it: the dot
// shows while the button is down, lightened while it is pressed; a disabled button draws its
// caption embossed and no dot.

#include "simdevice/ImageButton.h"

namespace simdevice {

class TSpeedRadioButton : public TCustomImageButton {
 public:
  explicit TSpeedRadioButton(platform::TComponent* owner);

  platform::TColor DotColor() const { return dotColor_; }
  void SetDotColor(platform::TColor c);
  bool Transparent() const { return (ControlStyle() & platform::csOpaque) == 0; }
  void SetTransparent(bool v);

 protected:
  void Paint() override;
  void TextChanged() override { Invalidate(); }

 private:
  platform::TColor dotColor_ = platform::clBlack;
};

// The dot's colour while pressed: each of red, green and blue raised by 100, at most 255.
platform::TColor LightenedDotColor(platform::TColor c);

}  // namespace simdevice
