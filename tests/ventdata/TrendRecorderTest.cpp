/*
 * Checks how the recorder turns model time into trend points and breath samples, and how its time
 * cursor walks back over them. Some tests run the model tick by tick; others write the time stamp
 * flag directly, which gives exact control over when a point falls due. A measured value has a
 * ring only while somebody holds a trend reference on it, so AddTrendRef comes before the points a
 * test wants to read. The write index moves before a point is stored, which is why the first one
 * lands in slot 1.
 */
#include "ventdata/VentMonitorValueList.h"

#include "tests/ventdata/VentDataFixture.h"
#include "values/ValueLink.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/VentMonitorValue.h"

namespace ventdata {
namespace {

class TrendRecorder : public testing::VentDataTest {
 protected:
  TVentMonitorValueList& Rec() { return *VentMonitorValueList; }
  // The recorder's own integer as its links see it.
  std::vector<int32_t> pulses;
  std::unique_ptr<values::TValueLink> pulseLink;
  // Collects each value the recorder announces about itself: 1 for a trend point, 2 for a breath
  // sample, and 0 in between. The list is emptied after attaching, so it holds only what follows.
  void WatchPulses() {
    pulseLink = std::make_unique<values::TValueLink>(
        [this](values::TValue* v, values::TValueEvents e) {
          if (e.Has(values::veValue)) pulses.push_back(v->GetAsInteger());
        });
    pulseLink->SetValue(VentMonitorValueList);
    pulses.clear();
  }
  void TearDown() override {
    // The link points at the recorder and its handler at this fixture, so it has to go before the
    // base class takes the process-wide objects down.
    pulseLink.reset();
    VentDataTest::TearDown();
  }
};

TEST_F(TrendRecorder, TakesAPointEvery21200MsOfSimulatedTime) {
  Model().SetFlag(VF_STANDBY, false);
  auto pulse = platform::CreateUnowned<TVentMonitorValue>();
  pulse->SetVentMonitor(MON_Pulse);
  pulse->AddTrendRef();
  const int32_t start = Rec().LastTrendTime();
  WatchPulses();
  std::vector<int32_t> pointTimes;
  uint16_t index = Rec().WriteIndex();
  // 2000 ticks of 55 ms make about 110000 ms, enough for five points of 21200 ms.
  for (int tick = 0; tick < 2000; ++tick) {
    Model().Run();
    if (Rec().WriteIndex() != index) {
      EXPECT_EQ(Rec().WriteIndex(), (index + 1) & 4095) << "one point per period";
      index = Rec().WriteIndex();
      pointTimes.push_back(Model().SimTime - start);
    }
  }
  ASSERT_EQ(pointTimes.size(), static_cast<size_t>((Model().SimTime - start) / 21200));
  for (size_t i = 0; i < pointTimes.size(); ++i) {
    // The first time stamp at or after each multiple of 21.2 s.
    EXPECT_GE(pointTimes[i], 21200 * static_cast<int32_t>(i + 1));
    // Time moves in steps of 55 ms, so a point can be late by less than one tick. The first is due
    // at 21200 ms, and 386 ticks make 21230 ms.
    EXPECT_LT(pointTimes[i], 21200 * static_cast<int32_t>(i + 1) + 55);
  }
  // The recorder advances its own time by whole periods and not to the tick that triggered the
  // point, so the lateness of single points never adds up.
  EXPECT_EQ(Rec().LastTrendTime() - start, 21200 * static_cast<int32_t>(pointTimes.size()));
  const TTrendBuffer& ring = *pulse->TrendBuffer();
  for (size_t i = 1; i <= pointTimes.size(); ++i) EXPECT_EQ(ring[i], 68) << i;
  EXPECT_EQ(ring[0], kNoTrendPoint);
  EXPECT_EQ(ring[pointTimes.size() + 1], kNoTrendPoint);
  // Each point pulses the recorder with 1, each breath sample with 2.
  int points = 0;
  // A point's 1 has to be followed directly by a 0. The bound is asserted before the next entry is
  // read, because a 1 at the very end would have no successor.
  for (size_t i = 0; i < pulses.size(); ++i) {
    if (pulses[i] == 1) {
      ++points;
      ASSERT_LT(i + 1, pulses.size());
      EXPECT_EQ(pulses[i + 1], 0);
    }
  }
  EXPECT_EQ(points, static_cast<int>(pointTimes.size()));
}

TEST_F(TrendRecorder, TakesSeveralPointsAtOnceWhenTheModelTimeMovedOnFurther) {
  auto ov = platform::CreateUnowned<TOVMonitorValue>();
  ov->SetAsInteger(123);
  ov->AddTrendRef();
  WatchPulses();
  std::vector<platform::TDateTime> times;
  values::TValueLink cursorLink([&](values::TValue* c, values::TValueEvents e) {
    if (e.Has(values::veData)) times.push_back(c->GetDateTime());
  });
  cursorLink.SetValue(&Rec().TimeCursor());
  times.clear();  // the attach announcement
  // Three periods are 63600 ms; the extra 100 ms belong to the next one. One time stamp must
  // therefore yield three points and leave the last trend time 100 ms behind.
  const int32_t t = Rec().LastTrendTime() + 63600 + 100;
  Model().Flags[VF_TIMESTAMP]->SetValue(t);
  EXPECT_EQ(Rec().WriteIndex(), 3);
  EXPECT_EQ(Rec().LastTrendTime(), t - 100);
  const TTrendBuffer& ring = *ov->TrendBuffer();
  EXPECT_EQ(ring[1], 123);
  EXPECT_EQ(ring[2], 123);
  EXPECT_EQ(ring[3], 123);
  EXPECT_EQ(ring[4], kNoTrendPoint);
  EXPECT_EQ(std::count(pulses.begin(), pulses.end(), 1), 3);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(times[0], times[2]) << "taken together, one time";
}

TEST_F(TrendRecorder, PointsSaturateAndKeepTheNoValueMarker) {
  auto ov = platform::CreateUnowned<TOVMonitorValue>();
  ov->AddTrendRef();
  // Values beyond 16 bits are clamped and not cut off: 65535 becomes 32767, where plain narrowing
  // would give -1. -32768 is the no-value marker and passes unchanged, and -32767 is the lowest
  // real value.
  const std::pair<int32_t, int16_t> cases[] = {{40000, 32767}, {-40000, -32768}, {-32768, -32768},
                                               {-32767, -32767}, {65535, 32767}};
  int32_t t = Rec().LastTrendTime();
  for (auto [in, out] : cases) {
    ov->SetAsInteger(in);
    t += 21200;
    Model().Flags[VF_TIMESTAMP]->SetValue(t);
    EXPECT_EQ((*ov->TrendBuffer())[Rec().WriteIndex()], out) << in;
  }
}

TEST_F(TrendRecorder, RingCreatedInMidRunHoldsOnlyTheNewPoints) {
  auto ov = platform::CreateUnowned<TOVMonitorValue>();
  ov->SetAsInteger(7);
  int32_t t = Rec().LastTrendTime();
  // These five points pass while nobody holds a reference, so no ring exists and the 7 is not kept
  // for them.
  for (int i = 0; i < 5; ++i) Model().Flags[VF_TIMESTAMP]->SetValue(t += 21200);
  EXPECT_EQ(ov->TrendBuffer(), nullptr);
  ov->AddTrendRef();
  ov->AddTrendRef();
  Model().Flags[VF_TIMESTAMP]->SetValue(t += 21200);
  // The new ring starts full of markers and takes its slot from the shared write index. The sixth
  // point goes to slot 6, which leaves 4096 - 1 = 4095 markers.
  const TTrendBuffer& ring = *ov->TrendBuffer();
  EXPECT_EQ(std::count(ring.begin(), ring.end(), kNoTrendPoint), 4095);
  EXPECT_EQ(ring[6], 7);
  ov->ReleaseTrendRef();
  EXPECT_NE(ov->TrendBuffer(), nullptr) << "one user is left";
  ov->ReleaseTrendRef();
  EXPECT_EQ(ov->TrendBuffer(), nullptr);
  ov->ReleaseTrendRef();  // no users: nothing
  EXPECT_EQ(ov->TrendRefCount(), 0);
}

TEST_F(TrendRecorder, MeasuredValueFollowsTheRunningModel) {
  auto peak = platform::CreateUnowned<TVentMonitorValue>();
  peak->SetVentMonitor(MON_PPeak);
  peak->SetFormat(values::vfmtInteger);
  int announced = 0;
  peak->OnChange = [&](values::TValue*, values::TValueEvents e) { announced += e.Has(values::veValue); };
  Model().SetFlag(VF_STANDBY, false);
  RunMs(20000);
  EXPECT_GT(announced, 0);
  EXPECT_GT(peak->GetAsInteger(), 0) << "breaths give a peak pressure";
  EXPECT_EQ(peak->GetAsInteger(), Model().Monitor[MON_PPeak]->Value);
  EXPECT_EQ(peak->GetText(), std::to_string(peak->GetAsInteger()));
  Model().SetFlag(VF_STANDBY, true);
  EXPECT_EQ(peak->GetText(), "---") << "standby clears every measured value";
  // The counter is declared after the value and so is destroyed before it; the handler that refers
  // to it must be gone by then.
  peak->OnChange = nullptr;
}

TEST_F(TrendRecorder, MeasuredValueShowsNoValueAsDashes) {
  auto m = platform::CreateUnowned<TVentMonitorValue>();
  m->SetVentMonitor(MON_PPeak);
  m->SetFormat(values::vfmtInteger);
  std::string s;
  // Everything from -32768 down reads as no value, so -40000 gives dashes too, while -32767 is
  // printed as a number.
  m->FormatValue(-32768, s);
  EXPECT_EQ(s, "---");
  m->FormatValue(-40000, s);
  EXPECT_EQ(s, "---");
  m->FormatValue(-32767, s);
  EXPECT_EQ(s, "-32767");
  EXPECT_EQ(m->GetAsInteger(), -32768) << "in standby the model has no value";
}

// The model's own breath events come at its will; the time stamps are published here directly.
TEST_F(TrendRecorder, BreathSampleFirstTickThenEvery181TicksOrAtEachBreath) {
  WatchPulses();
  int32_t t = Model().SimTime;
  auto tick = [&] { Model().Flags[VF_TIMESTAMP]->SetValue(t += 55); };
  tick();
  EXPECT_EQ(Rec().BreathIndex(), 1) << "the first time stamp forces a breath sample";
  EXPECT_EQ(Rec().BreathCountdown(), kBreathSampleTicks);
  // The sample reloads the countdown, so one tick fewer than its length must change nothing and
  // the next tick takes the second sample.
  for (int i = 0; i < kBreathSampleTicks - 1; ++i) tick();
  EXPECT_EQ(Rec().BreathIndex(), 1);
  tick();
  EXPECT_EQ(Rec().BreathIndex(), 2);
  EXPECT_EQ(std::count(pulses.begin(), pulses.end(), 2), 2);

  for (int i = 0; i < 50; ++i) tick();
  // The flag goes up and comes back to 0, but only the rise counts: the index moves from 2 to 3
  // and not to 4.
  Model().Flags[VF_TRIGGER_CYCLE]->SetValue(4);  // a patient effort
  Model().Flags[VF_TRIGGER_CYCLE]->SetValue(0);
  EXPECT_EQ(Rec().BreathIndex(), 3);
  EXPECT_EQ(Rec().BreathCountdown(), kBreathSampleTicks) << "a breath restarts the countdown";

  // These ticks use up part of the countdown, so that the restart below can be told from a
  // countdown that was still full.
  for (int i = 0; i < 50; ++i) tick();
  Model().SetFlag(VF_STANDBY, false);  // ventilation begins: the countdown starts again
  EXPECT_EQ(Rec().BreathCountdown(), kBreathSampleTicks);
}

TEST_F(TrendRecorder, BreathEventsOfTheRunningModelTakeBreathSamples) {
  Model().SetFlag(VF_STANDBY, false);
  int events = 0;
  // Counts only the rises of the trigger flag; its return to 0 is no breath.
  TVentModelValueLink counter([&](TVentModelValueLink&, int32_t v) { events += v > 0; });
  counter.SetValue(Model().Flags[VF_TRIGGER_CYCLE].get());
  const uint16_t before = Rec().BreathIndex();
  RunMs(30000);
  ASSERT_GT(events, 3) << "the patient breathes";
  const int samples = TrendRingDiff(Rec().BreathIndex(), before);
  EXPECT_GE(samples, events);
  // On top of one sample per breath there can be timed ones, at most as many as full countdowns
  // fit into 30000 ms, plus one for the first time stamp.
  EXPECT_LE(samples, events + 30000 / (55 * kBreathSampleTicks) + 1);
}

TEST_F(TrendRecorder, TimeCursorMovesOverThePoints) {
  TVentCursorValue& cursor = Rec().TimeCursor();
  int32_t t = Rec().LastTrendTime();
  for (int i = 0; i < 10; ++i) Model().Flags[VF_TIMESTAMP]->SetValue(t += 21200);
  EXPECT_EQ(Rec().CursorIndex(), Rec().WriteIndex()) << "at 0 the cursor is on the newest point";
  EXPECT_EQ(cursor.GetDateTime(), Rec().NewestTime());

  cursor.SetAsInteger(-3);
  // The write index is 10 after ten points, so three points back is slot 7; the next point moves
  // both on by one.
  EXPECT_EQ(Rec().CursorIndex(), 7);
  EXPECT_DOUBLE_EQ(cursor.GetDateTime(), Rec().NewestTime() - 3 / kTrendPointsPerDay);
  Model().Flags[VF_TIMESTAMP]->SetValue(t += 21200);  // the cursor stays 3 points back
  EXPECT_EQ(Rec().CursorIndex(), 8);

  Rec().SetCursorRange(-4075, 0);  // 24 hours
  EXPECT_EQ(cursor.StepSize(), 20);
  cursor.SetAsInteger(-4075);
  // 4075 back equals 21 forward in a ring of 4096 slots: with the write index at 11, 11 - 4075 +
  // 4096 = 32.
  EXPECT_EQ(Rec().CursorIndex(), (Rec().WriteIndex() + 21) & 4095);
  Rec().SetCursorRange(-169, 0);  // 1 hour: the cursor is pulled into the range
  EXPECT_EQ(cursor.StepSize(), 1);
  EXPECT_EQ(cursor.GetAsInteger(), -169);
  EXPECT_EQ(Rec().CursorIndex(), TrendRingAdd(Rec().WriteIndex(), -169));
}

TEST_F(TrendRecorder, CursorRangesOfTheTrendTimeScales) {
  // The spans are 1, 3, 6, 12 and 24 hours in whole points of 21.2 s: 3 hours are 10800 s, or 509
  // points. The step grows with the span, so that crossing it takes between 169 and 255 steps.
  const std::pair<int32_t, int32_t> cases[] = {{169, 1}, {509, 2}, {1018, 5}, {2037, 10}, {4075, 20}};
  for (auto [span, step] : cases) {
    Rec().SetCursorRange(-span, 0);
    EXPECT_EQ(Rec().TimeCursor().StepSize(), step) << span;
    EXPECT_EQ(Rec().TimeCursor().GetIntMin(), -span);
  }
}

TEST_F(TrendRecorder, CursorStepsByItsStepSizeAndStaysOpenOnConfirm) {
  TVentCursorValue& cursor = Rec().TimeCursor();
  Rec().SetCursorRange(-1018, 0);
  // The span of 1018 points has a step of 5, so three steps down give -15.
  EXPECT_EQ(cursor.GetDelta(0, -3), -15);
  EXPECT_TRUE(cursor.Styles().Has(values::vsNoTimeout));
  EXPECT_TRUE(cursor.GetLiveEdit());
  EXPECT_FALSE(cursor.ConfirmEdit());
}

}  // namespace
}  // namespace ventdata
