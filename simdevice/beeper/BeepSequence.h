#pragma once
// One alarm-tone sequence rendered into 8-bit PCM, ready for the wave-out device.

#include <cstdint>
#include <vector>

namespace simdevice {

// 22050 samples per second, unsigned 8-bit, mono: the only format the tones use.
inline constexpr int kBeepSampleRate = 22050;
inline constexpr uint8_t kBeepSilence = 128;

struct TBeepToneEntry {
  uint16_t frequencyHz;  // below 100 Hz is rendered as silence
  uint16_t toneMs;
  uint16_t pauseMs;
};

struct TBeepSequence {
  int32_t RepeatPeriod = -1;    // ms to wait after the sequence has ended; -1 = played once
  int32_t Loops = 1;            // times the device plays the buffer per start
  std::vector<uint8_t> Buffer;  // empty when rendering failed: the sequence has no data

  bool HasData() const { return !Buffer.empty(); }
  int32_t Size() const { return static_cast<int32_t>(Buffer.size()); }
};

}  // namespace simdevice
