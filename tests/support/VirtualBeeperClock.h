#pragma once
// Virtual time for the tone thread, for tests and the headless harness: the caller moves time,
// the recorder consumes the samples of that time, and the thread reacts to each play end and
// time-out before time moves on. The caller must not advance the recorder itself.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/BeeperClock.h"

namespace testsupport {

class TVirtualBeeperClock final : public simdevice::TBeeperClock {
 public:
  explicit TVirtualBeeperClock(platform::TRecorderWaveOut& recorder) : recorder_(recorder) {}

  int64_t NowMs() const override { return now_.load(); }
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, int64_t deadlineMs,
                 const std::function<bool()>& ready) override;
  void ThreadEnded() override;

  // Returns once the thread waits with nothing to do, or has ended.
  void Settle();
  // Moves time to `ms`, stopping at every play end and time-out on the way.
  void AdvanceTo(int64_t ms);
  void Advance(int64_t ms) { AdvanceTo(NowMs() + ms); }

  // The recorder's sample clock at a time, and the first millisecond at or after a sample.
  static uint64_t SampleAt(int64_t ms) { return static_cast<uint64_t>(ms) * 22050 / 1000; }
  static int64_t MsAt(uint64_t sample) { return static_cast<int64_t>((sample * 1000 + 22049) / 22050); }

 private:
  bool Idle() const;              // beeper mutex held
  int64_t PlayEndMs() const;      // -1 when nothing plays

  platform::TRecorderWaveOut& recorder_;
  std::atomic<int64_t> now_{0};
  std::atomic<std::mutex*> beeperMutex_{nullptr};
  std::atomic<bool> ended_{false};
  // Under the beeper mutex:
  std::condition_variable idle_;
  std::condition_variable* threadCv_ = nullptr;
  const std::function<bool()>* ready_ = nullptr;
  bool waiting_ = false;
  bool advancing_ = false;
  int64_t deadline_ = -1;
};

}  // namespace testsupport
