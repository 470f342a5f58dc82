/*
 * Runs the message loop: each turn dispatches host events through the hooks, fires due timers,
 * then lets the hooks finish the turn. A global pointer to the first application constructed
 * serves Application() and the free timer functions. Standard exceptions from the hooks, timers
 * and activation handlers end in ShowErrorBox, so the loop survives them.
 */
#include "platform/loop/Application.h"

#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/loop/LoopHooks.h"
#include "platform/loop/SystemTimer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>

namespace platform {

namespace {
TApplication* gApplication = nullptr;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  // The first application wins; a later one made while it lives does not replace it.
  if (!gApplication) gApplication = this;
  timers_.OnError = [this](const std::exception& e) { HandleException(e); };
}

TApplication::~TApplication() {
  // Cleared before the members are destroyed, so a KillTimer call arriving after this returns
  // false instead of reaching a dying queue.
  if (gApplication == this) gApplication = nullptr;
}

TApplication& Application() {
  if (!gApplication) throw EInvalidOperation("There is no application");
  return *gApplication;
}

bool HasApplication() { return gApplication != nullptr; }

void TApplication::FireTimers() { timers_.FireDue(GetTickCount()); }

// The time to the nearest deadline, kept between 0 and kMaxWaitMs. A timer due in 40 ms gives 40,
// an overdue one 0, and no deadline at all 250.
int32_t TApplication::WaitTime() {
  uint32_t now = GetTickCount();
  int32_t wait = kMaxWaitMs;
  auto consider = [&](std::optional<uint32_t> deadline) {
    if (deadline) wait = std::min(wait, std::max(0, TickDiff(*deadline, now)));
  };
  consider(timers_.NextDeadline());
  if (hooks_) consider(hooks_->NextDeadline());
  return wait;
}

// May be called from inside a handler. A timer whose callback is still running is skipped by
// FireDue, so it cannot re-enter itself through here.
void TApplication::ProcessMessages() {
  if (hooks_) {
    try {
      if (!hooks_->WaitAndDispatch(0)) terminated_ = true;
    } catch (const std::exception& e) {
      HandleException(e);
    }
  }
  FireTimers();
}

void TApplication::ProcessOneTurn() {
  ProcessMessages();
  if (hooks_) {
    try {
      hooks_->EndTurn();
    } catch (const std::exception& e) {
      HandleException(e);
    }
  }
}

// Nothing here clears terminated_, so running again after Terminate returns at once. A quit found
// while dispatching ends the loop before the turn's timers and EndTurn.
void TApplication::Run() {
  while (!terminated_) {
    if (hooks_) {
      try {
        if (!hooks_->WaitAndDispatch(WaitTime())) terminated_ = true;
      } catch (const std::exception& e) {
        HandleException(e);
      }
    }
    if (terminated_) break;
    FireTimers();
    if (hooks_) {
      try {
        hooks_->EndTurn();
      } catch (const std::exception& e) {
        HandleException(e);
      }
    } else if (timers_.Count() == 0) {
      break;  // nothing can ever happen again
    } else {
      // Timers only (no windowing side): wait for the next one on the real clock.
      std::this_thread::sleep_for(std::chrono::milliseconds(WaitTime()));
    }
  }
}

void TApplication::Activate(bool active) {
  if (active == active_) return;
  // Stored before the handlers run, so a nested report of the same state returns early.
  active_ = active;
  try {
    if (active && OnActivate) OnActivate(this);
    if (!active && OnDeactivate) OnDeactivate(this);
  } catch (const std::exception& e) {
    HandleException(e);
  }
}

void TApplication::HandleException(const std::exception& e) { ShowErrorBox(e.what()); }

// If the hook runs nested turns and another error arises there, showingError_ sends it to stderr
// instead of opening a second box.
void TApplication::ShowErrorBox(const std::string& message) {
  if (showingError_ || !errorBox_) {
    std::fprintf(stderr, "Error: %s\n", message.c_str());
    return;
  }
  showingError_ = true;
  try {
    errorBox_(message);
  } catch (const std::exception& inner) {
    std::fprintf(stderr, "Error: %s\n", inner.what());
  }
  showingError_ = false;
}

TTimerId SetTimer(TTimerId id, uint32_t intervalMs, TTimerProc proc) {
  return Application().Timers().Set(id, intervalMs, std::move(proc), GetTickCount());
}

// Tolerates a missing application, unlike SetTimer, which throws; TTimer's destructor may run
// after the application is gone.
bool KillTimer(TTimerId id) {
  if (!HasApplication()) return false;
  return Application().Timers().Kill(id);
}

}  // namespace platform
