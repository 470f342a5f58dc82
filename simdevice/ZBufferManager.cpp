/*
 * Lends off-screen buffers to controls and takes them back, keeping the pool in one process-wide
 * pointer. A buffer is free when its owner_ is null; releasing it clears that pointer but leaves
 * the buffer in the vector for a later control of the same size.
 */
#include "simdevice/ZBufferManager.h"

#include "platform/gfx/GraphicError.h"
#include "platform/ui/Control.h"

namespace simdevice {

namespace {
std::unique_ptr<TZBufferManager> gManager;  // constant-initialised; set by CreateZBufferManager
}  // namespace

TZBuffer* TZBufferManager::FindFree(int32_t w, int32_t h) const {
  for (const auto& b : buffers_)
    if (b->owner_ == nullptr && b->width_ == w && b->height_ == h) return b.get();
  return nullptr;
}

TZBuffer* TZBufferManager::FindByOwner(const platform::TControl* control) const {
  for (const auto& b : buffers_)
    if (b->owner_ == control) return b.get();
  return nullptr;
}

void TZBufferManager::ReleaseOwner(const platform::TControl* control) {
  if (!control) return;
  for (const auto& b : buffers_) b->ReleaseFor(control);
}

TZBuffer* TZBufferManager::Acquire(const platform::TControl& control) {
  const int32_t w = control.Width();
  const int32_t h = control.Height();
  TZBuffer* b = FindByOwner(&control);
  // A control that shrank keeps its larger buffer. One that grew from 300x200 to 300x240 gives it
  // up and looks for exactly the new size.
  if (b && (b->width_ < w || b->height_ < h)) {
    b->ReleaseFor(&control);
    b = nullptr;
  }
  if (b) return b;
  b = FindFree(w, h);
  if (!b) {
    auto fresh = std::make_unique<TZBuffer>();
    try {
      fresh->SetSize(w, h);
    } catch (const platform::EInvalidGraphic&) {
      return nullptr;
    }
    // Added only after SetSize succeeded, so a buffer without bitmaps cannot enter the pool.
    buffers_.push_back(std::move(fresh));
    b = buffers_.back().get();
  }
  b->owner_ = &control;
  return b;
}

void CreateZBufferManager() { gManager = std::make_unique<TZBufferManager>(); }

void FreeZBufferManager() { gManager.reset(); }

TZBufferManager* ZBufferManager() { return gManager.get(); }

}  // namespace simdevice
