// Countdown values on the shared 200 ms window-less timer, on the virtual clock, including a
// countdown that runs across the wrap of the 32-bit tick count.

#include "ValueTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/loop/Application.h"
#include "values/TimeoutValue.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class Countdowns : public ValueTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  // Runs the loop for Ms milliseconds in turns of 100 ms (the timer fires every 200 ms).
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 100) {
      clock.Advance(100);
      app->ProcessOneTurn();
    }
  }
  platform::TVirtualClock clock{GetParam()};
  platform::TClockScope clockScope{clock};
  platform::TOwned<platform::TApplication> app = CreateUnowned<platform::TApplication>();
};

// Starting tick counts: plain, and 60 s before the 32-bit wrap so the countdown crosses it.
INSTANTIATE_TEST_SUITE_P(Ticks, Countdowns, ::testing::Values(1000u, 0xFFFFFFFFu - 60000u, 0xFFFFFFFFu));

TEST_P(Countdowns, CountDownStopAndHide) {
  auto v = CreateUnowned<TTimeoutValue>();
  EXPECT_FALSE(v->GetVisible());
  EXPECT_EQ(v->AsInteger(), 0);
  Recorder r;
  v->OnChange = r.Handler("v");
  v->Start(120);
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veText, veVisible})}));
  EXPECT_EQ(v->AsInteger(), 120);
  EXPECT_TRUE(TCustomTimerValue::SystemTimerRunning());
  Run(400);
  EXPECT_EQ(v->AsInteger(), 120) << "120 for the first half second";
  Run(600);
  EXPECT_EQ(v->AsInteger(), 119);
  r.Clear();
  Run(118000);
  EXPECT_EQ(v->AsInteger(), 1);
  EXPECT_EQ(r.heard.size(), 118u) << "one announcement per second shown";
  r.Clear();
  Run(1000);
  EXPECT_FALSE(v->GetVisible());
  EXPECT_EQ(v->AsInteger(), 0);
  EXPECT_EQ(r.Events(), (std::vector<uint32_t>{Bits({veValue, veText}), Bits({veText, veTimeout, veVisible})}));
  EXPECT_FALSE(TCustomTimerValue::SystemTimerRunning());
}

TEST_P(Countdowns, StartWithNoSecondsIsIgnored) {
  auto v = CreateUnowned<TTimeoutValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  v->Start(0);
  v->Start(-5);
  EXPECT_TRUE(r.heard.empty());
  EXPECT_FALSE(TCustomTimerValue::SystemTimerRunning());
}

TEST_P(Countdowns, OneTimerForAllCountdowns) {
  auto a = CreateUnowned<TTimeoutValue>();
  auto b = CreateUnowned<TTimeoutValue>();
  a->Start(10);
  b->Start(20);
  EXPECT_EQ(app->Timers().Count(), 1);
  a->Stop();
  EXPECT_TRUE(TCustomTimerValue::SystemTimerRunning());
  b->Stop();
  EXPECT_FALSE(TCustomTimerValue::SystemTimerRunning());
  EXPECT_EQ(app->Timers().Count(), 0);
}

TEST_P(Countdowns, RestartingStartsAnew) {
  auto v = CreateUnowned<TTimeoutValue>();
  v->Start(5);
  Run(3000);
  EXPECT_EQ(v->AsInteger(), 2);
  v->Start(5);
  EXPECT_EQ(v->AsInteger(), 5);
  Run(4000);
  EXPECT_TRUE(v->GetVisible());
}

// Mended: stopping a countdown that was not running announced a time-out.
TEST_P(Countdowns, StoppingAnIdleCountdownAnnouncesNoTimeout) {
  auto v = CreateUnowned<TTimeoutValue>();
  Recorder r;
  v->OnChange = r.Handler("v");
  v->Stop();
  EXPECT_TRUE(r.heard.empty());
  v->Start(3);
  v->Stop();
  r.Clear();
  v->Stop();
  EXPECT_TRUE(r.heard.empty());
}

TEST_P(Countdowns, EveryRegisteredValueIsTickedOnceWhenOneStopsDuringTheEvent) {
  auto a = CreateUnowned<TTimeoutValue>();
  auto b = CreateUnowned<TTimeoutValue>();
  a->Start(1);
  b->Start(30);
  int bTicks = 0;
  b->OnChange = [&](TValue*, TValueEvents) { ++bTicks; };
  Run(1200);  // a runs out in this stretch; b still gets every event
  EXPECT_FALSE(a->GetVisible());
  EXPECT_EQ(b->AsInteger(), 29);
  EXPECT_EQ(bTicks, 1);
}

TEST_P(Countdowns, AFreedCountdownLeavesTheTimer) {
  {
    auto v = CreateUnowned<TTimeoutValue>();
    v->Start(10);
  }
  EXPECT_FALSE(TCustomTimerValue::SystemTimerRunning());
  Run(400);
}

}  // namespace
}  // namespace values::test
