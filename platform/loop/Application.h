#pragma once
// The application: the message loop on the one user-interface thread, its timers and the
// error box. Made once by the program (or a test) with CreateUnowned<TApplication>() and
// reached through Application() while it lives.
//
// One loop turn: host events (ILoopHooks::WaitAndDispatch), then the due timers, then
// ILoopHooks::EndTurn (paint and present). Timers fire only here, never re-entrantly. An
// exception that escapes a handler goes to HandleException: one error box at a time, and the
// loop goes on.

#include "platform/core/Component.h"
#include "platform/core/StringList.h"
#include "platform/loop/TimerQueue.h"

#include <exception>
#include <functional>
#include <string>

namespace platform {

class ILoopHooks;

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // The windowing side; borrowed, null for none (timers only).
  void SetLoopHooks(ILoopHooks* hooks) { hooks_ = hooks; }
  ILoopHooks* LoopHooks() const { return hooks_; }

  // Turns until Terminate (or the host quits), waiting for events up to the next deadline.
  // Without hooks it sleeps until the next timer on the real clock and ends when no timer is
  // left (tests on a virtual clock step with ProcessOneTurn instead).
  void Run();
  // One turn without waiting (the test harness steps the virtual clock between turns).
  void ProcessOneTurn();
  // Pending host events and due timers, without painting (for handlers that must let the
  // loop run).
  void ProcessMessages();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // The windowing side reports activation changes; OnActivate / OnDeactivate fire on change.
  void Activate(bool active);
  bool Active() const { return active_; }
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

  // Shows Message in the error box (the hook), one at a time: an error raised while a box is
  // showing is written to stderr instead. Without a hook the message goes to stderr.
  void HandleException(const std::exception& e);
  void ShowErrorBox(const std::string& message);
  using TErrorBoxHook = std::function<void(const std::string& message)>;
  void SetErrorBoxHook(TErrorBoxHook hook) { errorBox_ = std::move(hook); }

  TTimerQueue& Timers() { return timers_; }
  // The longest the loop waits for events when nothing is due (ms).
  static constexpr int32_t kMaxWaitMs = 250;

 private:
  void FireTimers();
  int32_t WaitTime();

  ILoopHooks* hooks_ = nullptr;
  TTimerQueue timers_;
  TErrorBoxHook errorBox_;
  bool terminated_ = false;
  bool active_ = true;
  bool showingError_ = false;
};

// The living application; EInvalidOperation when there is none.
TApplication& Application();
bool HasApplication();

}  // namespace platform
