#pragma once
// The alarm-tone player: one process-wide object, created by the first alarm value and
// freed at exit. It forwards levels, silence reasons and volume to its tone thread.

#include <memory>

#include "platform/audio/WaveOut.h"
#include "simdevice/beeper/BeeperClock.h"
#include "simdevice/beeper/BeeperThread.h"

namespace simdevice {

class TAlarmBeeper {
 public:
  // The three sequences are rendered here, before the thread starts.
  TAlarmBeeper(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock);
  TAlarmBeeper(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock,
               TBeepSequences sequences);
  ~TAlarmBeeper();
  TAlarmBeeper(const TAlarmBeeper&) = delete;
  TAlarmBeeper& operator=(const TAlarmBeeper&) = delete;

  // Reason 0 is the alarm-silence key, 1 the program being inactive; above 7 is ignored.
  void SetSilence(int reason, bool on) { thread_->SetSilence(reason, on); }
  // Level 0 advisory, 1 caution, 2 warning.
  void SetAlarmLevel(int level, bool present) { thread_->SetAlarmLevel(level, present); }
  // 1..16 from the device's volume setting; 8 until set.
  void SetVolume(int volume) { thread_->SetVolume(volume); }

  TBeeperThread& Thread() { return *thread_; }

 private:
  std::unique_ptr<TBeeperThread> thread_;
};

TBeepSequences RenderBeepSequences();

// The shared player; none until the first alarm value creates it.
extern TAlarmBeeper* AlarmBeeper;

// What the shared player plays on. The program leaves the sound card (and the steady clock);
// tests and the headless harness put their recorder here before the first alarm value.
struct TBeeperOutput {
  std::unique_ptr<platform::TWaveOut> device;
  std::unique_ptr<TBeeperClock> clock;
};
using TBeeperOutputFactory = TBeeperOutput (*)();
void SetAlarmBeeperOutputFactory(TBeeperOutputFactory factory);  // nullptr: the sound card

// Creates `AlarmBeeper` when it does not exist yet; returns it.
TAlarmBeeper& EnsureAlarmBeeper();
// Frees `AlarmBeeper` (stopping its tones at once); nothing when there is none.
void FreeAlarmBeeper();

}  // namespace simdevice
