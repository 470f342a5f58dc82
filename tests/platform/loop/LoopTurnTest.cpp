/*
 * Drives the application's loop turn by turn and checks the order of its steps and when Run
 * returns. A fake windowing side logs each request and, instead of sleeping, advances a virtual
 * clock by the wait asked for, so the log shows exactly how waits, timer callbacks and paints
 * follow each other. The last tests do without that side, and finally without an application.
 */
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/loop/Application.h"
#include "platform/loop/LoopHooks.h"
#include "platform/loop/SystemTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A windowing side that records what the loop asks of it and lets virtual time pass while
// the loop waits.
struct TFakeHooks : ILoopHooks {
  TVirtualClock& clock;
  std::vector<std::string>& log;
  int turnsLeft;
  // An absolute tick, not a duration: 1070 on a clock at 1000 means 70 ms from now.
  std::optional<uint32_t> ownDeadline;
  TFakeHooks(TVirtualClock& c, std::vector<std::string>& l, int turns)
      : clock(c), log(l), turnsLeft(turns) {}
  bool WaitAndDispatch(int32_t maxWaitMs) override {
    log.push_back("wait " + std::to_string(maxWaitMs));
    clock.Advance(static_cast<uint32_t>(maxWaitMs));
    // Starting from 4, the fourth wait returns false, and Run ends there without painting that
    // turn.
    return --turnsLeft > 0;
  }
  void EndTurn() override { log.push_back("paint"); }
  std::optional<uint32_t> NextDeadline() override { return ownDeadline; }
};

TEST(Loop, RunWaitsUpToTheNextDeadlineThenFiresTimersThenPaints) {
  TVirtualClock clock(1000);
  TClockScope scope(clock);
  auto app = CreateUnowned<TApplication>();
  std::vector<std::string> log;
  TFakeHooks hooks(clock, log, 4);
  hooks.ownDeadline = 1000 + 70;
  app->SetLoopHooks(&hooks);
  SetTimer(0, 30, [&](TTimerId, uint32_t tick) { log.push_back("timer " + std::to_string(tick)); });
  app->Run();
  // The third wait is only 10 because 1070 comes before the timer's next deadline, 1090. The
  // hook's deadline is not moved on, so the fourth wait is 0.
  EXPECT_EQ(log, (std::vector<std::string>{"wait 30", "timer 1030", "paint", "wait 30", "timer 1060",
                                           "paint", "wait 10", "paint", "wait 0"}));
  EXPECT_TRUE(app->Terminated());
}

TEST(Loop, TerminateFromAHandlerEndsRunAfterTheTurn) {
  TVirtualClock clock;
  TClockScope scope(clock);
  auto app = CreateUnowned<TApplication>();
  std::vector<std::string> log;
  TFakeHooks hooks(clock, log, 100);
  app->SetLoopHooks(&hooks);
  SetTimer(0, 100, [&](TTimerId, uint32_t) { app->Terminate(); });
  app->Run();
  EXPECT_EQ(log, (std::vector<std::string>{"wait 100", "paint"}));
}

TEST(Loop, WithoutAWindowingSideRunEndsWhenTheLastTimerIsGone) {
  auto app = CreateUnowned<TApplication>();  // on the real clock
  int fired = 0;
  SetTimer(0, 2, [&](TTimerId id, uint32_t) {
    // Killing the timer in its third callback leaves none armed, which is what lets Run return.
    if (++fired == 3) KillTimer(id);
  });
  app->Run();
  EXPECT_EQ(fired, 3);
}

TEST(Loop, ActivationEventsFireOnChangeOnly) {
  auto app = CreateUnowned<TApplication>();
  std::vector<std::string> log;
  app->OnActivate = [&](TObject*) { log.push_back("on"); };
  app->OnDeactivate = [&](TObject*) { log.push_back("off"); };
  // Logs nothing, as the application already counts as active.
  app->Activate(true);
  app->Activate(false);
  app->Activate(false);
  app->Activate(true);
  EXPECT_EQ(log, (std::vector<std::string>{"off", "on"}));
}

// Relies on the other tests' applications having died with their local owners.
TEST(Loop, WithoutAnApplicationThereAreNoTimers) {
  EXPECT_FALSE(HasApplication());
  EXPECT_THROW(SetTimer(0, 10, nullptr), EInvalidOperation);
  EXPECT_FALSE(KillTimer(1));
}

}  // namespace
