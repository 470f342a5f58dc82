#pragma once
// A shapes control with a background picture from the screen's bitmap table. A full paint
// (paint-flag bit 0) draws the border, fills the inside with Color when the control is opaque
// and has no picture or a transparent one, and draws the picture: unscaled when it has the
// inside's size, else stretched onto it. The shapes are painted on every paint.
//
// A BmpIndex outside the table finds no picture: the inside is filled as without one.

#include <cstdint>

#include "simdevice/CustomSimShapes.h"

namespace simdevice {

class TCustomSimImage : public TCustomSimShapes {
 public:
  explicit TCustomSimImage(platform::TComponent* owner) : TCustomSimShapes(owner) {}

  // Index into the bitmap table; -1 none.
  int32_t BmpIndex() const { return bmpIndex_; }
  // When different: stores and Redraw(0).
  void SetBmpIndex(int32_t index);

 protected:
  void Paint() override;
  // To another image control also BmpIndex.
  void AssignTo(platform::TPersistent& dest) const override;
  // Border, background and picture, as a full paint draws them.
  void PaintBackground(platform::TCanvas& canvas);

 private:
  int32_t bmpIndex_ = -1;
};

}  // namespace simdevice
