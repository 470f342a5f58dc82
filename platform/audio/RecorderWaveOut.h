#pragma once
// A wave-out device in virtual time for tests: nothing plays until the test advances the
// sample clock, and every sample that would have reached the speaker is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Playback.h"
#include "platform/audio/WaveOut.h"

namespace platform {

class TRecorderWaveOut : public TWaveOut {
 public:
  enum class EventKind { Open, Play, Stop, Volume, End, Close };
  struct Event {
    uint64_t sample;  // sample clock when it happened
    EventKind kind;
    size_t bytes;     // Play: buffer size
    int loops;        // Play: loop count
    uint16_t volume;  // volume in force after the event
  };

  TRecorderWaveOut() = default;
  ~TRecorderWaveOut() override = default;

  // The next Open fails with this message (empty: opens normally).
  void SetOpenFailure(std::string message);

  bool Open(std::string& error) override;
  void Close() override;
  bool IsOpen() const override;
  void Play(const uint8_t* data, size_t size, int loops) override;
  void Stop() override;
  void SetVolume(uint16_t volume) override;
  bool IsPlaying() const override;

  // Consumes n samples. A play that ends inside fires the done signal at its exact sample,
  // before the rest is consumed (the handler may start the next play).
  void AdvanceSamples(uint64_t n);
  // Advances by milliseconds; the sample clock follows the total time exactly
  // (floor(total ms * 22050 / 1000)), so steps of 55 ms lose nothing.
  void AdvanceMs(uint64_t ms);

  uint64_t SampleClock() const;
  // Everything consumed while open: played samples at their volume, 128 when idle.
  std::vector<uint8_t> Output() const;
  std::vector<Event> Events() const;
  void ClearRecording();

  // Writes Output() as a PCM WAV file.
  bool WriteWav(const std::string& path, std::string& error) const;

 private:
  void AddEvent(EventKind kind, size_t bytes = 0, int loops = 0);

  mutable std::mutex mutex_;
  std::string openFailure_;
  bool open_ = false;
  TPlayback playback_;
  uint64_t sampleClock_ = 0;
  uint64_t totalMs_ = 0;
  std::vector<uint8_t> output_;
  std::vector<Event> events_;
};

}  // namespace platform
