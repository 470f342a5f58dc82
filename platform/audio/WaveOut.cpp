/*
 * Keeps the done handler and calls a copy of it outside the lock, so the handler may replace
 * itself.
 */
#include "platform/audio/WaveOut.h"

namespace platform {

void TWaveOut::SetDoneHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(handlerMutex_);
  onDone_ = std::move(handler);
}

void TWaveOut::SignalDone() {
  std::function<void()> handler;
  {
    std::lock_guard<std::mutex> lock(handlerMutex_);
    handler = onDone_;
  }
  if (handler) handler();
}

}  // namespace platform
