#include "simdevice/ZBuffer.h"

#include "platform/gfx/Canvas.h"

namespace simdevice {

void TZBuffer::SetSize(int32_t w, int32_t h) {
  // The size check is the same for both, so only a failed allocation can stop the second:
  // then the first goes back to the old size too and the contents count as lost.
  background_.SetSize(w, h);
  try {
    work_.SetSize(w, h);
  } catch (...) {
    valid_ = false;
    background_.SetSize(width_, height_);
    throw;
  }
  width_ = w;
  height_ = h;
}

platform::TCanvas& TZBuffer::RestoreWork() {
  platform::TCanvas& work = work_.Canvas();
  platform::BitBlt(work, 0, 0, width_, height_, background_.Canvas(), 0, 0, platform::SRCCOPY);
  return work;
}

void TZBuffer::PaintTo(platform::TCanvas& canvas) {
  platform::BitBlt(canvas, 0, 0, width_, height_, work_.Canvas(), 0, 0, platform::SRCCOPY);
}

void TZBuffer::ValidateFor(const platform::TControl* control) {
  if (owner_ == control) valid_ = true;
}

void TZBuffer::InvalidateFor(const platform::TControl* control) {
  if (owner_ == control) valid_ = false;
}

void TZBuffer::ReleaseFor(const platform::TControl* control) {
  if (owner_ != control) return;
  owner_ = nullptr;
  valid_ = false;
}

}  // namespace simdevice
