#pragma once
// Window-less timers on the application's loop: the callback gets the timer id and the tick
// count. SetTimer(0, …) makes a new timer; the id of a live timer re-arms it. Fired only from
// the loop; a late timer fires once.

#include "platform/loop/TimerQueue.h"

namespace platform {

TTimerId SetTimer(TTimerId id, uint32_t intervalMs, TTimerProc proc);
bool KillTimer(TTimerId id);

}  // namespace platform
