// The tone thread's repeat wait at its edges, on a clock whose wake-ups the test holds back,
// so that a command can land exactly when the repeat time-out is due.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/AlarmBeeper.h"

namespace simdevice {
namespace {

using platform::TRecorderWaveOut;
using Kind = TRecorderWaveOut::EventKind;

class TGateClock final : public TBeeperClock {
 public:
  int64_t NowMs() const override { return now_.load(); }
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, int64_t deadlineMs,
                 const std::function<bool()>& ready) override {
    mutex_.store(lock.mutex());
    cv_ = &cv;
    ready_ = &ready;
    deadline_ = deadlineMs;
    if (deadlineMs >= 0 && now_.load() >= deadlineMs && !ready()) {
      // A time-out already due: the thread would come straight back. Count it, and after a
      // few stop it until something is posted, so that a spinning thread cannot hang the test.
      if (++dueTimeouts_ <= 20) return;
      deadline_ = -1;
    }
    waiting_ = true;
    idle_.notify_all();
    cv.wait(lock, [&] {
      return !held_ && (ready() || (deadline_ >= 0 && now_.load() >= deadline_));
    });
    waiting_ = false;
    ready_ = nullptr;
  }
  void ThreadEnded() override {
    ended_.store(true);
    if (std::mutex* m = mutex_.load()) {
      std::lock_guard<std::mutex> lock(*m);
      idle_.notify_all();
    }
  }

  // Returns once the thread waits with nothing due.
  void Settle() {
    while (mutex_.load() == nullptr && !ended_.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::unique_lock<std::mutex> lock(*mutex_.load());
    idle_.wait(lock, [&] {
      return ended_.load() ||
             (waiting_ && !(*ready_)() && (deadline_ < 0 || now_.load() < deadline_));
    });
  }
  // Keeps the waiting thread asleep while time moves and commands are posted.
  void Hold(bool on) {
    std::lock_guard<std::mutex> lock(*mutex_.load());
    held_ = on;
    if (!on && cv_) cv_->notify_all();
  }
  void SetNow(int64_t ms) { now_.store(ms); }
  int DueTimeouts() const { return dueTimeouts_; }

 private:
  std::atomic<int64_t> now_{0};
  std::atomic<std::mutex*> mutex_{nullptr};
  std::atomic<bool> ended_{false};
  // Under the beeper's mutex:
  std::condition_variable idle_;
  std::condition_variable* cv_ = nullptr;
  const std::function<bool()>* ready_ = nullptr;
  int64_t deadline_ = -1;
  bool waiting_ = false;
  bool held_ = false;
  int dueTimeouts_ = 0;
};

size_t PlayCount(const TRecorderWaveOut& rec) {
  size_t n = 0;
  for (const auto& e : rec.Events()) n += e.kind == Kind::Play;
  return n;
}

// The silence key pressed in the very millisecond the warning is due again: the thread waits
// quietly for the silence to end instead of timing out over and over.
TEST(BeeperWait, SilenceAtTheDueRepeatLeavesTheThreadAsleep) {
  auto recorder = std::make_unique<TRecorderWaveOut>();
  TRecorderWaveOut& rec = *recorder;
  auto clock = std::make_unique<TGateClock>();
  TGateClock& gate = *clock;
  TAlarmBeeper beeper(std::move(recorder), std::move(clock));
  gate.Settle();

  beeper.SetAlarmLevel(2, true);
  gate.Settle();
  ASSERT_EQ(PlayCount(rec), 1u);
  const int64_t end = static_cast<int64_t>((2 * beeper.Thread().Sequence(kBeepHigh).Buffer.size() * 1000 + 22049) / 22050);
  gate.SetNow(end);
  rec.AdvanceMs(static_cast<uint64_t>(end));  // the sequence ends: the repeat wait begins
  gate.Settle();

  gate.Hold(true);
  gate.SetNow(end + 7560);  // the repeat is due ...
  beeper.SetSilence(0, true);  // ... and the silence command is there first
  gate.Hold(false);
  gate.Settle();
  EXPECT_EQ(gate.DueTimeouts(), 0) << "the silenced thread keeps timing out at once";
  EXPECT_EQ(PlayCount(rec), 1u);

  beeper.SetSilence(0, false);  // the warning sounds again at once
  gate.Settle();
  EXPECT_EQ(PlayCount(rec), 2u);
}

}  // namespace
}  // namespace simdevice
