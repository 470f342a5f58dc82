#pragma once
// The loop's timers. A timer is due when the tick count reaches its deadline; the loop fires
// every due timer once per turn, in deadline order (then in the order they were armed), and
// re-arms it at now + interval, so a timer that is late fires once with no catch-up burst.
// Tick counts wrap at 32 bits; deadlines are compared by difference.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

using TTimerId = uintptr_t;
// The window-less timer callback: the timer's id and the tick count when it fired.
using TTimerProc = std::function<void(TTimerId id, uint32_t tickCount)>;

class TTimerQueue {
 public:
  // Arms a timer: Id 0 makes a new one; the id of a live timer re-arms it with the new
  // interval and callback, its deadline counted from Now. Interval 0 counts as 1 ms.
  // Returns the id.
  TTimerId Set(TTimerId id, uint32_t intervalMs, TTimerProc proc, uint32_t now);
  // False when there is no such timer.
  bool Kill(TTimerId id);
  bool Exists(TTimerId id) const;

  // Fires the timers due at Now (see the header comment). A callback may set, kill and
  // re-arm timers (its own too); a timer whose callback is running is not fired again by a
  // nested turn. Exceptions from callbacks go to OnError and the others still fire.
  void FireDue(uint32_t now);
  // The earliest deadline, or none without timers.
  std::optional<uint32_t> NextDeadline() const;
  int Count() const { return static_cast<int>(timers_.size()); }

  std::function<void(const std::exception&)> OnError;

 private:
  struct Timer {
    TTimerId Id;
    uint32_t Interval;
    uint32_t Deadline;
    uint64_t Sequence;  // arming order, for ties
    bool Firing;
    TTimerProc Proc;
  };
  Timer* Find(TTimerId id);
  std::vector<Timer> timers_;
  TTimerId nextId_ = 1;
  uint64_t nextSequence_ = 0;
};

}  // namespace platform
