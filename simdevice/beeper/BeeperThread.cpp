/*
 * Runs alarm sounds on a thread of its own. The setters store state under the mutex and post
 * command bits; Run sleeps until the device reports a finished sequence, a command arrives or the
 * repeat wait runs out, and ChooseAndPlay then decides what sounds next. Run copies shared state
 * under the lock and calls the device without it, because the done handler takes the same mutex.
 * The destructor posts the stop command and joins.
 */
#include "simdevice/beeper/BeeperThread.h"

#include <exception>
#include <utility>

#include "platform/core/Numbers.h"

namespace simdevice {

TBeeperThread::TBeeperThread(std::unique_ptr<platform::TWaveOut> device, std::unique_ptr<TBeeperClock> clock,
                             TBeepSequences sequences)
    : device_(std::move(device)), clock_(std::move(clock)), sequences_(std::move(sequences)) {
  // The constructor can return before the device is open, so a failed open shows up only through
  // Finished and FailureText.
  thread_ = std::thread([this] { Execute(); });
}

TBeeperThread::~TBeeperThread() {
  // Set before the stop is posted, so that a done signal handled ahead of the command already ends
  // the loop.
  terminated_.store(true);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Post(kCmdStop);
  }
  if (thread_.joinable()) thread_.join();
}

// Bits accumulate until the thread takes them: levels (2) and volume (4) posted during one
// sequence arrive together as 6.
void TBeeperThread::Post(uint8_t command) {
  pendingCommands_ |= command;
  cv_.notify_all();
}

void TBeeperThread::SetSilence(int reason, bool on) {
  if (reason < 0 || reason > kMaxSilenceReason) return;
  std::lock_guard<std::mutex> lock(mutex_);
  const uint8_t bit = static_cast<uint8_t>(1u << reason);
  const uint8_t before = silence_;
  silence_ = on ? (silence_ | bit) : (silence_ & ~bit);
  // Only the change between no reason and some reason matters to the thread. Reason 2 on (0 to 4)
  // posts; reason 0 on (4 to 5) and reason 2 off (5 to 1) do not.
  if ((before == 0) != (silence_ == 0)) Post(kCmdSilence);
}

void TBeeperThread::SetAlarmLevel(int level, bool present) {
  if (level < 0 || level >= kBeepLevelCount) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (levels_[level] == present) return;
  levels_[level] = present;
  Post(kCmdLevels);
}

void TBeeperThread::SetVolume(int volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (volume_ == volume) return;
  volume_ = volume;
  Post(kCmdVolume);
}

bool TBeeperThread::LevelPresent(int level) const {
  if (level < 0 || level >= kBeepLevelCount) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return levels_[level];
}

uint8_t TBeeperThread::Silence() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return silence_;
}

int TBeeperThread::Volume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return volume_;
}

std::string TBeeperThread::FailureText() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failure_;
}

uint16_t TBeeperThread::DeviceVolume(int volume) {
  // A volume above 16 would overflow the 16-bit level into a quiet one: saturate instead.
  const int64_t level = platform::MulDiv(volume < 0 ? 0 : (volume > 16 ? 16 : volume), 65535, 16);
  return static_cast<uint16_t>(level);
}

// An exception leaving a thread function would end the whole process, so both handlers turn it
// into failure text.
void TBeeperThread::Execute() {
  try {
    Run();
  } catch (const std::exception& e) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = e.what();
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = "unknown failure";
  }
  // Ends silently: from here on the user-interface side posts to nobody.
  if (device_) {
    try {
      device_->Close();
    } catch (...) {
    }
    device_->SetDoneHandler(nullptr);
  }
  finished_.store(true);
  clock_->ThreadEnded();
}

// Takes elapsed gap time off the repeat wait, stopping at 0 because a negative value means
// infinite. With 1000 ms left, a command after 300 ms leaves 700.
void TBeeperThread::Reduce(int64_t waitedMs) {
  if (wait_ < 0) return;
  wait_ = waitedMs >= wait_ ? 0 : wait_ - waitedMs;
}

void TBeeperThread::ApplyVolume() {
  int volume;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    volume = volume_;
  }
  device_->SetVolume(DeviceVolume(volume));
}

void TBeeperThread::Run() {
  if (!device_) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = "no sound device";
    return;
  }
  device_->SetDoneHandler([this] {
    std::lock_guard<std::mutex> lock(mutex_);
    doneSignalled_ = true;
    cv_.notify_all();
  });
  std::string error;
  if (!device_->Open(error)) {
    std::lock_guard<std::mutex> lock(mutex_);
    failure_ = error.empty() ? "no sound device" : error;
    return;
  }
  // The first sequence must not start at whatever volume the device had.
  ApplyVolume();

  bool terminated = false;
  // A stop alone does not leave the loop: while the device still reports playing, the thread keeps
  // waiting for its done signal.
  while (!(terminated && !device_->IsPlaying())) {
    enum { kDone, kCommand, kTimeout } wake;
    uint8_t commands = 0;
    // Only the gap after a sequence counts against the repeat wait: time spent playing
    // does not, so a command during a sequence leaves the next start where it was.
    const bool inGap = !device_->IsPlaying();
    const int64_t start = clock_->NowMs();
    {
      std::unique_lock<std::mutex> lock(mutex_);
      clock_->WaitUntil(lock, cv_, wait_ < 0 ? -1 : start + wait_,
                        [this] { return doneSignalled_ || pendingCommands_ != 0; });
      // The done signal goes first. Commands posted meanwhile stay pending, so the next wait
      // returns at once and handles them.
      if (doneSignalled_) {
        doneSignalled_ = false;
        wake = kDone;
      } else if (pendingCommands_ != 0) {
        commands = std::exchange(pendingCommands_, uint8_t{0});
        wake = kCommand;
      } else {
        wake = kTimeout;
      }
    }
    const int64_t waited = clock_->NowMs() - start;

    switch (wake) {
      case kDone:
        if (terminated_.load()) {
          terminated = true;
          break;
        }
        if (inGap) Reduce(waited);
        if (!device_->IsPlaying()) ChooseAndPlay(false);
        break;
      case kCommand:
        if (inGap) Reduce(waited);
        if (commands & kCmdStop) {
          terminated = true;
          if (device_->IsPlaying()) device_->Stop();
          break;
        }
        // During a sequence this does nothing; the new level is picked up by the same call when
        // the sequence is done.
        if (commands & kCmdLevels) ChooseAndPlay(false);
        if (commands & kCmdVolume) ApplyVolume();
        if (commands & kCmdSilence) {
          if (Silence() != 0) {
            if (device_->IsPlaying()) device_->Stop();
            // Forgetting the last choice makes the level count as new when the silence ends, so it
            // plays without force.
            lastChosen_ = -1;
            // Nothing can start while silenced, and the end of the silence starts the
            // sequence anew: a repeat wait run down to 0 would otherwise time out at once,
            // over and over, for as long as the silence lasts.
            wait_ = -1;
          } else {
            ChooseAndPlay(false);
          }
        }
        break;
      case kTimeout:
        ChooseAndPlay(true);
        break;
    }
  }
}

// Starts the highest present level that has data, if it differs from the last one or `force` asks
// for a repeat after a time-out. The early return leaves lastChosen_ alone, so a change made
// during a sequence is still noticed afterwards.
void TBeeperThread::ChooseAndPlay(bool force) {
  std::array<bool, kBeepLevelCount> levels;
  uint8_t silence;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    levels = levels_;
    silence = silence_;
  }
  if (silence != 0 || device_->IsPlaying()) return;

  // A sequence that could not be rendered is passed over; the others still sound.
  int chosen = -1;
  for (int level = kBeepLevelCount - 1; level >= 0; --level) {
    if (levels[level] && sequences_[level].HasData()) {
      chosen = level;
      break;
    }
  }
  if (chosen < 0) {
    // With nothing to repeat, only a command or a done signal wakes the thread.
    wait_ = -1;
  } else if (force || chosen != lastChosen_) {
    const TBeepSequence& seq = sequences_[chosen];
    if (!(force && seq.RepeatPeriod < 0)) {
      device_->Play(seq.Buffer.data(), seq.Buffer.size(), seq.Loops);
      wait_ = seq.RepeatPeriod < 0 ? -1 : seq.RepeatPeriod;
    }
  }
  lastChosen_ = chosen;
}

}  // namespace simdevice
