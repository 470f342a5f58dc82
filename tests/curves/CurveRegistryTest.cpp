// The curve registry against stand-in curves and loops: what every model flag and setting
// value makes it do, and in which order.

#include <gmock/gmock.h>

#include "curves/VentCurveList.h"
#include "curves/VentTimeScaleValue.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/FakeGraphs.h"
#include "values/InputValue.h"
#include "values/ValueStack.h"

namespace curves {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TFakeCurve;
using testing::TFakeLoop;
using testing::TJournal;

// Fakes write each call they receive into `journal`, and Take empties it, so every expectation
// covers only the calls since the previous Take. Inside this namespace `testing::` means
// curves::testing; the gmock names need the leading `::`.
class CurveRegistry : public testing::CurvesTest {
 protected:
  TVentCurveList& R() { return *VentCurves; }
  TJournal Take() { return std::exchange(journal, {}); }
  std::string Idx() { return std::to_string(Model().SampleIndex); }
  TJournal journal;
};

TEST_F(CurveRegistry, TimeScaleValuesAreMadeForEveryPeriodUpToTheOneAskedFor) {
  EXPECT_EQ(R().LongestPeriod(), -1);
  TVentTimeScaleValue& v3 = R().TimeScaleValue(3);
  EXPECT_EQ(R().TimeScaleValueCount(), 4u);
  EXPECT_EQ(R().LongestPeriod(), 3);
  for (int p = 0; p <= 3; ++p) EXPECT_EQ(R().TimeScaleValue(p).SweepPeriod(), p);
  // The reference from the first call must stay valid: asking again returns the same object and
  // makes no new one.
  EXPECT_EQ(&R().TimeScaleValue(3), &v3);
  EXPECT_EQ(R().TimeScaleValueCount(), 4u);
  EXPECT_EQ(v3.GetUnitText(), "s");
}

// The loop is registered first yet advances last, so the order by kind outranks the order of
// registration.
TEST_F(CurveRegistry, EveryTimeStampAdvancesTheCurvesThenTheLoops) {
  TFakeLoop loop(journal, "L");
  TFakeCurve a(journal, "A", 0), b(journal, "B", 1);
  R().AddCurve(a);  // a second registration changes nothing
  EXPECT_EQ(R().CurveCount(), 2u);
  EXPECT_EQ(R().AutoScaleDelay(), kAutoScaleDelayTicks);
  Ticks(1);
  TJournal j = Take();
  ASSERT_GE(j.size(), 3u);
  j.erase(j.begin(), j.end() - 3);  // the model's first run may also bring a breath
  EXPECT_THAT(j, ElementsAre("A:advance(" + Idx() + ")", "B:advance(" + Idx() + ")", "L:advance(" + Idx() + ")"));
  EXPECT_EQ(R().TickIndex(), Model().SampleIndex);
  EXPECT_EQ(R().AutoScaleDelay(), kAutoScaleDelayTicks - 1);
}

// Registration order is B, A, C, D. A frees B after its turn and C frees D before its turn, so the
// first tick logs three advances and the second only those of A and C. On the second tick the
// callbacks reset pointers that are already empty, which does nothing.
TEST_F(CurveRegistry, AGraphFreedDuringAWalkIsSkippedAndForgotten) {
  auto b = std::make_unique<TFakeCurve>(journal, "B", 0);
  TFakeCurve a(journal, "A", 0);
  TFakeCurve c(journal, "C", 0);
  a.onAdvance = [&] { b.reset(); };  // B registered first, so it already advanced
  auto d = std::make_unique<TFakeCurve>(journal, "D", 0);
  c.onAdvance = [&] { d.reset(); };
  R().Tick();
  EXPECT_EQ(Take().size(), 3u) << "B, A, C; D left before its turn";
  EXPECT_EQ(R().CurveCount(), 2u);
  R().Tick();
  EXPECT_EQ(Take().size(), 2u);
}

// Period 0 restarts at every breath and period 1 at every second one. The logged word is the state
// the curve sees during its restart, so the first breath logs "unsynced" although the time axis is
// synced once the call returns.
TEST_F(CurveRegistry, BreathsRestartEachPeriodAfterItsCountOfBreaths) {
  TFakeLoop loop(journal, "L");
  TFakeCurve p0(journal, "P0", 0), p1(journal, "P1", 1);
  // Unsynchronised at first: the first breath restarts both at once.
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), ElementsAre("P0:restart(unsynced)", "P1:restart(unsynced)", "L:breath"));
  EXPECT_TRUE(R().TimeScaleValue(0).Synced());
  R().BreathTrigger(4);
  EXPECT_THAT(Take(), ElementsAre("P0:restart(synced)", "L:breath"));
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), ElementsAre("P0:restart(synced)", "P1:restart(synced)", "L:breath"));
  R().BreathTrigger(0);
  R().BreathTrigger(-2);
  EXPECT_THAT(Take(), IsEmpty()) << "values <= 0 are no breath";
}

TEST_F(CurveRegistry, ASweepEndRestartsItsPeriodUnsynchronised) {
  TFakeCurve p0(journal, "P0", 0), p1(journal, "P1", 1);
  R().BreathTrigger(2);
  Take();
  R().SweepEnd(1);
  EXPECT_THAT(Take(), ElementsAre("P1:restart(synced)")) << "the curve still sees the state before the restart";
  EXPECT_FALSE(R().TimeScaleValue(1).Synced());
  // Only one breath has passed since period 1 last synced, so by count it would not be due. It
  // restarts because the sweep end left it unsynchronised.
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), ElementsAre("P0:restart(synced)", "P1:restart(unsynced)"));
}

// Curve A has the longest period, 1, so its time axis is held and its sweep end completes the
// freeze. Until then the stop is pending: breaths are ignored, while period 0 can still restart at
// its own sweep end.
TEST_F(CurveRegistry, AFreezeCompletesAtTheLongestSweepsEndAfterTheWholeTick) {
  TFakeLoop loop(journal, "L");
  TFakeCurve a(journal, "A", 1), b(journal, "B", 0);
  R().BreathTrigger(2);
  Take();
  R().CurveStop(1);
  EXPECT_EQ(R().FreezeState(), TVentCurveList::fsPending);
  EXPECT_TRUE(R().TimeScaleValue(1).Frozen());
  EXPECT_FALSE(R().TimeScaleValue(0).Frozen());
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), IsEmpty()) << "no restart and no new loop while a stop is pending";
  R().SweepEnd(0);
  EXPECT_THAT(Take(), ElementsAre("B:restart(synced)")) << "another period just restarts";
  EXPECT_FALSE(R().TimeScaleValue(0).Synced());
  // The longest sweep ends inside A's advance: B still advances before anything freezes.
  a.onAdvance = [&] { R().SweepEnd(1); };
  Ticks(1);
  // The freeze falls between the curves and the loops: both curves have taken the sample before
  // either freezes, and the loop still advances afterwards.
  EXPECT_THAT(Take(), ElementsAre("A:advance(" + Idx() + ")", "B:advance(" + Idx() + ")", "A:freeze", "B:freeze",
                                  "L:advance(" + Idx() + ")"));
  EXPECT_EQ(R().FreezeState(), TVentCurveList::fsFrozen);
  EXPECT_EQ(Model().DisplayCurves[0], Model().LiveCurves[0]) << "the rings were copied";
  a.onAdvance = nullptr;
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), IsEmpty());
  R().CurveStop(0);
  EXPECT_THAT(Take(), ElementsAre("A:unfreeze(" + Idx() + ")", "B:unfreeze(" + Idx() + ")"));
  EXPECT_EQ(R().FreezeState(), TVentCurveList::fsNone);
  EXPECT_FALSE(R().TimeScaleValue(1).Frozen());
  // SweepEnd(1) would normally clear this flag, but here it completed the freeze instead of
  // restarting the period.
  EXPECT_TRUE(R().TimeScaleValue(1).Synced()) << "the values keep their state from before the freeze";
}

// The sweep never ended, so no curve was frozen and none needs an unfreeze; the journal stays
// empty.
TEST_F(CurveRegistry, ReleasingAPendingStopCancelsItWithoutRestarts) {
  TFakeCurve a(journal, "A", 1);
  R().CurveStop(1);
  R().CurveStop(1);  // no change
  R().CurveStop(0);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(R().FreezeState(), TVentCurveList::fsNone);
  EXPECT_FALSE(R().TimeScaleValue(1).Frozen());
}

// With only a loop registered there is no longest sweep to wait for. The state still becomes
// pending and blocks the loop's breaths until the stop is released.
TEST_F(CurveRegistry, ACurveStopWithoutCurvesHoldsNoTimeAxis) {
  TFakeLoop loop(journal, "L");
  R().CurveStop(1);
  EXPECT_EQ(R().FreezeState(), TVentCurveList::fsPending);
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), IsEmpty()) << "no loop begins while the stop is on";
  R().CurveStop(0);
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), ElementsAre("L:breath"));
}

TEST_F(CurveRegistry, TheReferenceRequestCapturesAtTheNextBreathAndClearsWhenSwitchedOff) {
  TFakeLoop a(journal, "A"), b(journal, "B");
  R().LoopsReference(1);
  R().LoopsReference(0);
  EXPECT_THAT(Take(), IsEmpty()) << "off before a breath clears nothing";
  R().LoopsReference(1);
  EXPECT_EQ(R().LoopRefState(), TVentCurveList::lrRequested);
  R().BreathTrigger(2);
  R().BreathTrigger(2);
  // One request captures once: the first breath captures in both loops and the second is an
  // ordinary breath.
  EXPECT_THAT(Take(), ElementsAre("A:breath(capture)", "B:breath(capture)", "A:breath", "B:breath"));
  EXPECT_EQ(R().LoopRefState(), TVentCurveList::lrCaptured);
  R().LoopsReference(0);
  EXPECT_THAT(Take(), ElementsAre("A:clearref", "B:clearref"));
}

// The breath during the stop is swallowed without using up the request, so the first breath after
// the release captures.
TEST_F(CurveRegistry, TheReferenceIsNotCapturedDuringAFreeze) {
  TFakeLoop a(journal, "A");
  R().LoopsReference(1);
  R().CurveStop(1);
  R().BreathTrigger(2);
  R().CurveStop(0);
  EXPECT_THAT(Take(), IsEmpty());
  R().BreathTrigger(2);
  EXPECT_THAT(Take(), ElementsAre("A:breath(capture)"));
}

TEST_F(CurveRegistry, TheEndOfStandbyRestartsEveryCurveUnsynchronisedAndDelaysTheValueAxes) {
  TFakeCurve a(journal, "A", 0), b(journal, "B", 1);
  R().BreathTrigger(2);
  Ticks(5);
  // Drops the restarts from the breath above and whatever the five ticks logged, so that the
  // standby changes start from an empty journal.
  Take();
  EXPECT_EQ(R().AutoScaleDelay(), kAutoScaleDelayTicks - 5);
  Model().SetFlag(VF_STANDBY, true);
  EXPECT_THAT(Take(), IsEmpty());
  Model().SetFlag(VF_STANDBY, false);
  // Both restarts log "synced" because the curves are called before their time axes lose the
  // state, as at a sweep end.
  EXPECT_THAT(Take(), ElementsAre("A:restart(synced)", "B:restart(synced)"));
  EXPECT_FALSE(R().TimeScaleValue(0).Synced());
  EXPECT_FALSE(R().TimeScaleValue(1).Synced());
  EXPECT_EQ(R().AutoScaleDelay(), kAutoScaleDelayTicks);
}

TEST_F(CurveRegistry, ThePressureLimitMovesCursorZero) {
  TFakeCurve a(journal, "A", 0);
  Model().SetLimit(VA_Paw, 45);
  // Cursor positions are in tenths: a limit of 45 is shown at 450.
  EXPECT_THAT(Take(), ElementsAre("A:show(0,450)"));
}

class SettingCursors : public CurveRegistry {
 protected:
  // The caller owns the value. The range 0 to 100 leaves room for every number used below,
  // including 20 stepped up to 22.
  platform::TOwned<values::TInputValue> Setting(int32_t v) {
    auto s = platform::CreateUnowned<values::TInputValue>();
    s->SetRange(0, 100);
    s->SetAsInteger(v);
    return s;
  }
  void TearDown() override {
    values.clear();
    CurveRegistry::TearDown();
  }
  std::vector<platform::TOwned<values::TInputValue>> values;
};

// Pinsp and PASB share cursor 3, while PEEP uses cursor 2; each shows only while its value is
// being edited and hides on cancel or confirm. The argument of EditAt is not the cursor number:
// peep->EditAt(3) shows cursor 2.
TEST_F(SettingCursors, TheirCursorsFollowTheEditStack) {
  TFakeCurve a(journal, "A", 0);
  auto pinsp = Setting(20), peep = Setting(5), pasb = Setting(12), plimit = Setting(40);
  R().PinspLink().SetValue(pinsp.get());
  R().PEEPLink().SetValue(peep.get());
  R().PASBLink().SetValue(pasb.get());
  EXPECT_THAT(Take(), ElementsAre("A:hide(3)", "A:hide(2)", "A:hide(3)")) << "attaching takes the state at once";
  pinsp->EditAt(3);
  EXPECT_THAT(Take(), ElementsAre("A:show(3,200)"));
  int32_t count = 0;
  // A negative step raises the value: 20 becomes 22, shown at 220.
  pinsp->Step(-2, count);  // two steps up
  EXPECT_THAT(Take(), ElementsAre("A:show(3,220)"));
  pinsp->CancelViaStack();
  EXPECT_THAT(Take(), ElementsAre("A:hide(3)"));
  peep->EditAt(3);
  EXPECT_THAT(Take(), ElementsAre("A:show(2,50)"));
  peep->CancelViaStack();
  Take();
  // The support stands on the PEEP setting, in mbar.
  Model().SetSetting(VS_PEEP, 8);
  pasb->EditAt(3);
  EXPECT_THAT(Take(), ElementsAre("A:show(3,200)"));
  pasb->ConfirmViaStack();
  EXPECT_THAT(Take(), ElementsAre("A:hide(3)"));

  // The pressure limit drives two cursors. Cursor 1 shows as soon as the value is attached and
  // visible, without an edit; cursor 2, shared with PEEP, appears only during an edit.
  R().PLimitLink().SetValue(plimit.get());
  EXPECT_THAT(Take(), ElementsAre("A:show(1,400)", "A:hide(2)"));
  plimit->SetVisible(false);
  EXPECT_THAT(Take(), ElementsAre("A:hide(1)"));
  plimit->SetVisible(true);
  plimit->EditAt(3);
  // One Take covers both calls: becoming visible brings back cursor 1 and the edit adds cursor 2,
  // both at 40 * 10 = 400.
  EXPECT_THAT(Take(), ElementsAre("A:show(1,400)", "A:show(2,400)"));
}

}  // namespace
}  // namespace curves
