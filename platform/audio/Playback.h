#pragma once
// One play of a prepared buffer: where it stands, how many loops are left, at what volume.
// Both backends render through it, so they produce the same samples.

#include <cstddef>
#include <cstdint>

namespace platform {

class TPlayback {
 public:
  void Start(const uint8_t* data, size_t size, int loops);
  void Stop() { active_ = false; }
  bool Active() const { return active_; }
  void SetVolume(uint16_t volume) { volume_ = volume; }
  uint16_t Volume() const { return volume_; }

  // Fills up to n samples; stops early when the play ends (the caller then sees !Active()).
  // Returns the number of samples written.
  size_t Render(uint8_t* out, size_t n);

  // The sample at the volume: 128 + (s - 128) * volume / 65535, truncated toward zero.
  static uint8_t Scale(uint8_t sample, uint16_t volume);

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t position_ = 0;
  int loopsLeft_ = 0;
  bool active_ = false;
  uint16_t volume_ = 65535;
};

}  // namespace platform
