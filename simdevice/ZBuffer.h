#pragma once
// A pair of off-screen bitmaps for one graph control: the background holds the static
// picture and is rendered only when invalid; each paint copies it onto the work bitmap,
// draws the live data there and copies the result to the screen.

#include <cstdint>

#include "platform/gfx/Bitmap.h"

namespace platform {
class TCanvas;
class TControl;
}  // namespace platform

namespace simdevice {

class TZBufferManager;

class TZBuffer {
 public:
  TZBuffer() = default;
  TZBuffer(const TZBuffer&) = delete;
  TZBuffer& operator=(const TZBuffer&) = delete;

  const platform::TControl* Owner() const { return owner_; }
  bool Valid() const { return valid_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  platform::TBitmap& Background() { return background_; }
  platform::TBitmap& Work() { return work_; }

  // Both bitmaps get the size. Throws EInvalidGraphic (and keeps the old size) when they
  // cannot be made.
  void SetSize(int32_t w, int32_t h);
  platform::TCanvas& BackCanvas() { return background_.Canvas(); }
  // Background onto work at (0, 0); returns the work surface to draw the live data on.
  platform::TCanvas& RestoreWork();
  // Work onto canvas at (0, 0).
  void PaintTo(platform::TCanvas& canvas);

  // These do nothing for a control that is not the owner, so a control that lost its
  // buffer cannot disturb the new owner.
  bool IsOwnedBy(const platform::TControl* control) const { return owner_ == control; }
  void ValidateFor(const platform::TControl* control);
  void InvalidateFor(const platform::TControl* control);
  void ReleaseFor(const platform::TControl* control);

 private:
  friend class TZBufferManager;

  const platform::TControl* owner_ = nullptr;
  bool valid_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
  platform::TBitmap background_;
  platform::TBitmap work_;
};

}  // namespace simdevice
