#pragma once
// The wave-out device the alarm tones play on: 22050 Hz, unsigned 8-bit, mono. A prepared
// buffer is played a number of times back to back; stop and volume act at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

constexpr int kWaveSampleRate = 22050;
constexpr uint8_t kWaveSilence = 128;

class TWaveOut {
 public:
  virtual ~TWaveOut() = default;
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  // False with a message when there is no device; the object then stays closed and every
  // other call is harmless.
  virtual bool Open(std::string& error) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Plays size bytes `loops` times (at least once). The caller keeps the buffer alive until
  // the done signal. A play that is still running is cut off first.
  virtual void Play(const uint8_t* data, size_t size, int loops) = 0;
  // Cuts the running play off at once; counts as done.
  virtual void Stop() = 0;
  // Linear, 0 silent .. 65535 unchanged; applies from the next sample without restarting.
  virtual void SetVolume(uint16_t volume) = 0;
  virtual bool IsPlaying() const = 0;

  // Called after a successful open, after the last loop of a play ended and after a stop cut
  // a play off. It may run on the device's thread; it is never called under a lock of ours
  // and must not block.
  void SetDoneHandler(std::function<void()> handler);

 protected:
  TWaveOut() = default;
  void SignalDone();

 private:
  mutable std::mutex handlerMutex_;
  std::function<void()> onDone_;
};

// The sound card through SDL2 (pull callback).
std::unique_ptr<TWaveOut> CreateSdlWaveOut();

}  // namespace platform
