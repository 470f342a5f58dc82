#pragma once
// The tone thread: plays the sequence of the highest present alarm level on the wave-out
// device, repeats it at its period and never cuts a sequence short for another level.
//
// The user-interface thread only stores levels, silence reasons and volume and posts
// command bits; everything lives under one mutex with a condition variable, so a command
// posted while the thread is busy wakes it again.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/WaveOut.h"
#include "simdevice/beeper/BeepSequence.h"
#include "simdevice/beeper/BeepTones.h"
#include "simdevice/beeper/BeeperClock.h"

namespace simdevice {

using TBeepSequences = std::array<TBeepSequence, kBeepLevelCount>;

class TBeeperThread {
 public:
  enum TCommand : uint8_t { kCmdStop = 1, kCmdLevels = 2, kCmdVolume = 4, kCmdSilence = 8 };
  static constexpr int kMaxSilenceReason = 7;
  static constexpr int kDefaultVolume = 8;

  // Starts the thread at once; it opens `device` itself.
  TBeeperThread(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock,
                TBeepSequences sequences);
  // Stops a running sequence at once and returns after the thread has ended.
  ~TBeeperThread();
  TBeeperThread(const TBeeperThread&) = delete;
  TBeeperThread& operator=(const TBeeperThread&) = delete;

  void SetSilence(int reason, bool on);
  void SetAlarmLevel(int level, bool present);
  void SetVolume(int volume);

  bool LevelPresent(int level) const;
  uint8_t Silence() const;
  int Volume() const;
  const TBeepSequence& Sequence(int level) const { return sequences_[level]; }
  // True once the thread has ended (no device, a failure, or destruction).
  bool Finished() const { return finished_.load(); }
  // Why the thread ended early: the device's open error or the failure's text.
  std::string FailureText() const;

  // The device level for a volume of 0..16: MulDiv(volume, 65535, 16), kept within 16 bits.
  static uint16_t DeviceVolume(int volume);

 private:
  void Post(uint8_t command);  // mutex_ held
  void Execute();
  void Run();
  void ChooseAndPlay(bool force);
  void ApplyVolume();
  void Reduce(int64_t waitedMs);

  std::unique_ptr<platform::TWaveOut> device_;
  std::unique_ptr<TBeeperClock> clock_;
  const TBeepSequences sequences_;

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  uint8_t pendingCommands_ = 0;
  bool doneSignalled_ = false;
  std::array<bool, kBeepLevelCount> levels_{};
  uint8_t silence_ = 0;
  int volume_ = kDefaultVolume;
  std::string failure_;

  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  // Tone-thread state.
  int lastChosen_ = -1;
  int64_t wait_ = -1;  // repeat time-out in ms, -1 = infinite

  std::thread thread_;  // last: starts once everything above is initialised
};

}  // namespace simdevice
