/*
 * Start points a cursor at a buffer it does not own; Render moves it, rewinds it after each loop
 * and goes inactive after the last.
 */
#include "platform/audio/Playback.h"

#include "platform/audio/WaveOut.h"

namespace platform {

void TPlayback::Start(const uint8_t* data, size_t size, int loops) {
  data_ = data;
  size_ = data ? size : 0;
  position_ = 0;
  loopsLeft_ = loops < 1 ? 1 : loops;
  active_ = size_ > 0;
}

uint8_t TPlayback::Scale(uint8_t sample, uint16_t volume) {
  if (volume == 65535) return sample;
  const int32_t centred = static_cast<int32_t>(sample) - kWaveSilence;
  // Sample 0 at volume 32768: -128 * 32768 / 65535 gives -64, so 64 is written.
  return static_cast<uint8_t>(kWaveSilence + centred * static_cast<int32_t>(volume) / 65535);
}

size_t TPlayback::Render(uint8_t* out, size_t n) {
  size_t written = 0;
  while (active_ && written < n) {
    out[written++] = Scale(data_[position_++], volume_);
    if (position_ == size_) {
      position_ = 0;
      if (--loopsLeft_ <= 0) active_ = false;
    }
  }
  return written;
}

}  // namespace platform
