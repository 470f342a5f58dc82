/*
 * Holds the loop's timers and fires the due ones against a tick count the caller passes in, so it
 * works on a real or a virtual clock. Callbacks may set, kill or fire timers while a pass is under
 * way, so the pass works from a list of ids and looks each timer up again.
 */
#include "platform/loop/TimerQueue.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace platform {

TTimerQueue::Timer* TTimerQueue::Find(TTimerId id) {
  for (Timer& t : timers_)
    if (t.Id == id) return &t;
  return nullptr;
}

bool TTimerQueue::Exists(TTimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.Id == id; });
}

// Re-arms a live timer under its id; an id of 0 or one not found gets a new timer with a fresh id,
// so callers must keep the returned value. An interval of 0 becomes 1 ms.
TTimerId TTimerQueue::Set(TTimerId id, uint32_t intervalMs, TTimerProc proc, uint32_t now) {
  if (intervalMs == 0) intervalMs = 1;
  if (Timer* t = id ? Find(id) : nullptr) {
    t->Interval = intervalMs;
    t->Deadline = now + intervalMs;
    // A new sequence number makes a FireDue pass already under way skip its outdated entry for
    // this timer.
    t->Sequence = nextSequence_++;
    t->Proc = std::move(proc);
    return id;
  }
  TTimerId newId = nextId_++;
  // 0 means "no timer", so the counter skips it on wrapping.
  if (nextId_ == 0) nextId_ = 1;
  timers_.push_back(Timer{newId, intervalMs, now + intervalMs, nextSequence_++, false,
                          std::move(proc)});
  return newId;
}

bool TTimerQueue::Kill(TTimerId id) {
  auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.Id == id; });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

void TTimerQueue::FireDue(uint32_t now) {
  struct Due {
    TTimerId Id;
    int32_t Late;
    uint64_t Sequence;
  };
  std::vector<Due> due;
  for (const Timer& t : timers_) {
    int32_t late = TickDiff(now, t.Deadline);
    if (late >= 0 && !t.Firing) due.push_back(Due{t.Id, late, t.Sequence});
  }
  // At tick 1000, deadlines 980 and 995 are 20 and 5 late, so 980 fires first; ties go by the
  // order of arming.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    if (a.Late != b.Late) return a.Late > b.Late;  // the earliest deadline first
    return a.Sequence < b.Sequence;
  });
  for (const Due& d : due) {
    // Earlier callbacks may have killed or re-armed this timer: look again.
    Timer* t = Find(d.Id);
    if (!t || t->Firing || t->Sequence != d.Sequence) continue;
    if (TickDiff(now, t->Deadline) < 0) continue;  // a nested turn fired it already
    // Counted from now, not from the old deadline, so missed periods are dropped: interval 100,
    // due at 1000, fired at 1350, next at 1450.
    t->Deadline = now + t->Interval;
    t->Firing = true;
    TTimerProc proc = t->Proc;  // the callback may replace or kill its own timer
    try {
      if (proc) proc(d.Id, now);
    } catch (const std::exception& e) {
      // The callback may have moved or removed the entry, so t is no longer usable. The flag is
      // cleared before OnError, which may itself run nested turns.
      if (Timer* again = Find(d.Id)) again->Firing = false;
      if (OnError) OnError(e);
      continue;
    }
    if (Timer* again = Find(d.Id)) again->Firing = false;
  }
}

std::optional<uint32_t> TTimerQueue::NextDeadline() const {
  if (timers_.empty()) return std::nullopt;
  uint32_t best = timers_.front().Deadline;
  // Compared by signed tick difference, so the order holds when the tick count wraps.
  for (const Timer& t : timers_)
    if (TickDiff(t.Deadline, best) < 0) best = t.Deadline;
  return best;
}

}  // namespace platform
