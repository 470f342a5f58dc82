/*
 * Keeps the tone thread and the time-moving caller in step. The thread parks in WaitUntil and
 * leaves its condition and deadline there; AdvanceTo waits until it is idle, moves recorder and
 * time to the nearest stop, wakes it and starts over. The shared state is guarded by the thread's
 * own mutex, which becomes known here with the first wait.
 */
#include "tests/support/VirtualBeeperClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace testsupport {

void TVirtualBeeperClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                                    int64_t deadlineMs, const std::function<bool()>& ready) {
  beeperMutex_.store(lock.mutex());
  threadCv_ = &cv;
  ready_ = &ready;
  deadline_ = deadlineMs;
  waiting_ = true;
  idle_.notify_all();
  // While advancing_ is set the thread stays parked, so it can't act between the recorder's move
  // and the clock's. A negative deadline means no time-out.
  cv.wait(lock, [&] {
    return !advancing_ && (ready() || (deadlineMs >= 0 && now_.load() >= deadlineMs));
  });
  waiting_ = false;
  ready_ = nullptr;
}

void TVirtualBeeperClock::ThreadEnded() {
  // Set before the mutex is looked up: a thread that never waited has none, and Settle's polling
  // then ends on this flag alone.
  ended_.store(true);
  if (std::mutex* m = beeperMutex_.load()) {
    std::lock_guard<std::mutex> lock(*m);
    idle_.notify_all();
  }
}

bool TVirtualBeeperClock::Idle() const {
  if (ended_.load()) return true;
  if (!waiting_ || advancing_) return false;
  // A thread whose condition already holds is about to wake, so it doesn't count as idle although
  // waiting_ is still set.
  if ((*ready_)()) return false;
  return deadline_ < 0 || now_.load() < deadline_;
}

void TVirtualBeeperClock::Settle() {
  while (beeperMutex_.load() == nullptr && !ended_.load())
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  std::mutex* m = beeperMutex_.load();
  if (m == nullptr) return;  // ended before it ever waited
  std::unique_lock<std::mutex> lock(*m);
  idle_.wait(lock, [&] { return Idle(); });
}

int64_t TVirtualBeeperClock::PlayEndMs() const {
  if (!recorder_.IsPlaying()) return -1;
  const auto events = recorder_.Events();
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    // Counts one byte as one sample: 48033 bytes in two loops from sample 0 end at sample 96066,
    // which rounds up to 4357 ms.
    if (it->kind == platform::TRecorderWaveOut::EventKind::Play)
      return MsAt(it->sample + static_cast<uint64_t>(it->bytes) * it->loops);
  }
  return -1;
}

void TVirtualBeeperClock::AdvanceTo(int64_t ms) {
  for (;;) {
    Settle();
    const int64_t now = now_.load();
    int64_t next = ms;
    std::mutex* m = beeperMutex_.load();
    if (m != nullptr) {
      std::lock_guard<std::mutex> lock(*m);
      if (!ended_.load() && waiting_ && deadline_ >= 0) next = std::min(next, deadline_);
      advancing_ = true;
    }
    const int64_t playEnd = PlayEndMs();
    if (playEnd > now) next = std::min(next, playEnd);
    if (next <= now) {
      if (m != nullptr) {
        std::lock_guard<std::mutex> lock(*m);
        advancing_ = false;
      }
      return;
    }
    // The recorder moves first, so a thread woken by the new time finds the play's end already
    // recorded.
    recorder_.AdvanceMs(static_cast<uint64_t>(next - now));
    if (m != nullptr) {
      std::lock_guard<std::mutex> lock(*m);
      now_.store(next);
      advancing_ = false;
      if (threadCv_ != nullptr) threadCv_->notify_all();
    } else {
      now_.store(next);
    }
  }
}

}  // namespace testsupport
