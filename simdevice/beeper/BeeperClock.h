#pragma once
// The tone thread's time source and timed wait. The program uses the steady clock; tests
// give the thread a virtual clock that moves only when the test advances it.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace simdevice {

class TBeeperClock {
 public:
  virtual ~TBeeperClock() = default;

  virtual int64_t NowMs() const = 0;
  // Blocks on `cv` with `lock` held until `ready` holds or, for a deadline >= 0, the clock
  // has reached it. Whoever makes `ready` true notifies `cv` under the same mutex, so no
  // wake-up is lost.
  virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                         int64_t deadlineMs, const std::function<bool()>& ready) = 0;
  // The tone thread has ended and will not wait again.
  virtual void ThreadEnded() {}
};

std::unique_ptr<TBeeperClock> CreateSteadyBeeperClock();

}  // namespace simdevice
