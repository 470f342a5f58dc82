/*
 * Supplies time and waiting from the steady clock, so setting the system time does not move a
 * deadline.
 */
#include "simdevice/beeper/BeeperClock.h"

#include <chrono>

namespace simdevice {

namespace {

class TSteadyBeeperClock final : public TBeeperClock {
 public:
  int64_t NowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, int64_t deadlineMs,
                 const std::function<bool()>& ready) override {
    // A negative deadline means none: the wait ends only when ready holds, whatever wakes it.
    if (deadlineMs < 0) {
      cv.wait(lock, ready);
      return;
    }
    // Counted from the same epoch as NowMs, so a deadline is a NowMs result plus a delay.
    const std::chrono::steady_clock::time_point deadline{std::chrono::milliseconds(deadlineMs)};
    cv.wait_until(lock, deadline, ready);
  }
};

}  // namespace

std::unique_ptr<TBeeperClock> CreateSteadyBeeperClock() { return std::make_unique<TSteadyBeeperClock>(); }

}  // namespace simdevice
