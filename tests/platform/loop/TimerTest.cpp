/*
 * Checks timer scheduling on a virtual clock: firing order, late firings, re-arming, killing,
 * exceptions and nested loops. The fixture puts the clock in place before it creates the
 * application, and time moves only when a test advances it. Callbacks then run when a turn of the
 * loop is processed, so a test can separate time passing from timers firing.
 */
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/loop/Application.h"
#include "platform/loop/SystemTimer.h"
#include "platform/loop/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Members are built in this order and destroyed in reverse, so the application goes before the
// clock it ran on.
struct TimerTest : ::testing::Test {
  TVirtualClock clock{0xFFFFF000u};  // close to the wrap of the tick count
  TClockScope scope{clock};
  TOwned<TApplication> app = CreateUnowned<TApplication>();
  std::vector<std::string> log;

  // Runs one turn after each advance of turnEvery ms. Time moves in whole steps, so an ms that is
  // not a multiple overshoots: Step(12, 5) advances 15. A turnEvery of 0 would never end.
  void Step(uint32_t ms, uint32_t turnEvery = 1) {
    for (uint32_t t = 0; t < ms; t += turnEvery) {
      clock.Advance(turnEvery);
      app->ProcessOneTurn();
    }
  }
};

TEST_F(TimerTest, TimersFireInDeadlineOrderAcrossTheTickWrap) {
  SetTimer(0, 30, [this](TTimerId, uint32_t) { log.push_back("30"); });
  SetTimer(0, 20, [this](TTimerId, uint32_t) { log.push_back("20"); });
  SetTimer(0, 50, [this](TTimerId, uint32_t) { log.push_back("50"); });
  // Every interval is a multiple of 5, so no firing is late and the counts are plain quotients; a
  // late one would push back those after it.
  Step(8000, 5);  // the tick count wraps after 4096 ms
  // 0..8000 ms: counts per interval
  int n20 = 0, n30 = 0, n50 = 0;
  for (auto& s : log) (s == "20" ? n20 : s == "30" ? n30 : n50)++;
  EXPECT_EQ(n20, 400);
  EXPECT_EQ(n30, 8000 / 30);
  EXPECT_EQ(n50, 160);
  EXPECT_EQ(log[0], "20");
  EXPECT_EQ(log[1], "30");
}

TEST_F(TimerTest, ALateTimerFiresOnceWithoutCatchUp) {
  std::vector<uint32_t> ticks;
  SetTimer(0, 100, [&](TTimerId, uint32_t tick) { ticks.push_back(tick); });
  clock.Advance(1000);  // ten intervals pass without a loop turn
  app->ProcessOneTurn();
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0], clock.GetTickCount());
  // The late firing at 1000 put the next deadline at 1100, so 1099 is still too early.
  clock.Advance(99);
  app->ProcessOneTurn();
  EXPECT_EQ(ticks.size(), 1u);  // the next one counts from the late firing
  clock.Advance(1);
  app->ProcessOneTurn();
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimerTest, EqualDeadlinesFireInArmingOrderAndCallbacksMayKillOthers) {
  // Captured by reference because the first callback is armed before this id is known.
  TTimerId b = 0;
  SetTimer(0, 10, [&](TTimerId, uint32_t) {
    log.push_back("a");
    KillTimer(b);
  });
  b = SetTimer(0, 10, [&](TTimerId, uint32_t) { log.push_back("b"); });
  SetTimer(0, 10, [&](TTimerId id, uint32_t) {
    log.push_back("c");
    KillTimer(id);  // its own
  });
  Step(30);
  // At 10 ms a kills b before its turn comes and c kills itself, so a alone fires at 20 and 30.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a", "a"}));
}

TEST_F(TimerTest, ReArmingAnIdCountsFromNow) {
  TTimerId id = SetTimer(0, 100, [&](TTimerId, uint32_t) { log.push_back("x"); });
  // Re-arming at 60 moves the deadline from 100 to 160 and replaces the callback, so "x" is never
  // logged.
  Step(60);
  EXPECT_EQ(SetTimer(id, 100, [&](TTimerId, uint32_t) { log.push_back("y"); }), id);
  Step(99);
  EXPECT_TRUE(log.empty());
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"y"}));
}

TEST_F(TimerTest, TimerComponentRearmsOnChangeAndStopsWhenDisabledOrFreed) {
  RegisterLoopClasses();
  auto& t = Create<TTimer>(*app);
  t.OnTimer = [&](TObject*) { log.push_back("t"); };
  t.SetInterval(2000);
  Step(1999);
  EXPECT_TRUE(log.empty());
  Step(1);
  EXPECT_EQ(log.size(), 1u);
  Step(1000);
  // Set at 3000, this replaces the deadline of 4000 with 3500.
  t.SetInterval(500);  // the next firing counts from here
  Step(499);
  EXPECT_EQ(log.size(), 1u);
  Step(1);
  EXPECT_EQ(log.size(), 2u);
  t.SetEnabled(false);
  Step(2000);
  EXPECT_EQ(log.size(), 2u);
  t.SetEnabled(true);
  Step(500);
  EXPECT_EQ(log.size(), 3u);
  t.Free();
  Step(2000);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(app->Timers().Count(), 0);
}

TEST_F(TimerTest, AnEscapingExceptionGoesToTheErrorBoxOnceAndTheLoopGoesOn) {
  std::vector<std::string> boxes;
  app->SetErrorBoxHook([&](const std::string& m) {
    boxes.push_back(m);
    // An error while the box is up is not shown as a second box.
    app->ShowErrorBox("nested");
  });
  SetTimer(0, 10, [](TTimerId, uint32_t) { throw Exception("boom"); });
  SetTimer(0, 10, [&](TTimerId, uint32_t) { log.push_back("ok"); });
  Step(20);
  EXPECT_EQ(boxes, (std::vector<std::string>{"boom", "boom"}));
  // Both timers are due in the same turns, at 10 and 20, so the throw neither stops the second
  // timer nor disarms the first.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimerTest, AHandlerThatRunsTheLoopDoesNotReenterItsTimer) {
  int depth = 0, maxDepth = 0, calls = 0;
  SetTimer(0, 10, [&](TTimerId, uint32_t) {
    ++calls;
    maxDepth = std::max(maxDepth, ++depth);
    // Moves past the timer's next deadlines, so the nested turn would call it again if nothing
    // held it back.
    clock.Advance(50);
    app->ProcessMessages();
    --depth;
  });
  Step(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(TimerTest, ATimerFiredByANestedTurnIsNotFiredAgainByTheOuterOne) {
  int other = 0;
  SetTimer(0, 10, [&](TTimerId, uint32_t) { app->ProcessMessages(); });
  SetTimer(0, 10, [&](TTimerId, uint32_t) { ++other; });
  // Both are due at 10. The nested turn fires the second, and the outer turn must then notice that
  // it is no longer due.
  Step(10);
  EXPECT_EQ(other, 1);
}

}  // namespace
