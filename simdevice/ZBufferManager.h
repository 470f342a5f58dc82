#pragma once
// The pool of off-screen buffers shared by the graph controls: only the graphs of the open
// page show at a time, so a free buffer of exactly the right size is handed on before a new
// one is made. Buffers live until the pool is freed at exit. User-interface thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "simdevice/ZBuffer.h"

namespace simdevice {

class TZBufferManager {
 public:
  TZBufferManager() = default;
  TZBufferManager(const TZBufferManager&) = delete;
  TZBufferManager& operator=(const TZBufferManager&) = delete;

  // First in creation order without owner and of exactly w x h; null when none.
  TZBuffer* FindFree(int32_t w, int32_t h) const;
  TZBuffer* FindByOwner(const platform::TControl* control) const;
  // A buffer at least as large as the control: its own while it still fits, else a free
  // one of the control's size, else a new one (invalid in both last cases). Null when the
  // bitmaps cannot be made; the control then draws nothing that time.
  TZBuffer* Acquire(const platform::TControl& control);

  // Frees every buffer the control holds. Every screen control calls it when it is destroyed,
  // so no buffer keeps an owner that is gone.
  void ReleaseOwner(const platform::TControl* control);

  size_t Count() const { return buffers_.size(); }
  TZBuffer& Buffer(size_t i) const { return *buffers_.at(i); }

 private:
  std::vector<std::unique_ptr<TZBuffer>> buffers_;
};

// The process-wide pool: made in the first start-up stage, freed (with every buffer) at exit.
void CreateZBufferManager();
void FreeZBufferManager();
// Null outside the two calls above.
TZBufferManager* ZBufferManager();

}  // namespace simdevice
