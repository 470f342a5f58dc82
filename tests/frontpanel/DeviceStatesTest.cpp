// The device states tick by tick on the real model and values, with a recording front.

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/VentModelValueLink.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/frontpanel/StatesFixture.h"

namespace frontpanel {
namespace {

using testing::StatesTest;

// Bit 20 of the warning set, present while the device is in standby.
constexpr uint32_t kStandbyBit = 0x100000;

// Looks at bit 0 alone, so other bits in the silence mask do not affect the answer.
bool Silenced(const simdevice::TBeeperThread& tones) { return (tones.Silence() & 1) != 0; }

// True only if every key and the lamps agree with the wanted state. A mixed state fails for both
// values of on, so a check with false proves that no key is left in the test, which negating a
// check with true would not.
bool AllKeysTest(testing::TRecordingFront& f, bool on) {
  for (const auto& k : f.keys)
    if (((k.led & ledTest) != 0) != on) return false;
  return f.lampsTest == on;
}

// The count starts at 132 and falls by one each tick. It reaches 44 at tick 88, where the lamp
// test begins, and the lamps stay lit through tick 130, which makes 43 ticks. Tick 131 moves on to
// the start state and leaves the count at 0.
TEST_F(StatesTest, PowerOnRunsTheSelfTestWithTheLampTestInItsLast43Ticks) {
  states->SetState(dsSelfTest);
  EXPECT_EQ(front.page, 0);
  EXPECT_TRUE(front.clockRunning);
  EXPECT_EQ(states->BootCount(), 132);
  Ticks(87);
  EXPECT_TRUE(AllKeysTest(front, false));
  Ticks(1);  // tick 88: the count is 44
  EXPECT_TRUE(AllKeysTest(front, true));
  Ticks(42);
  EXPECT_EQ(states->State(), dsSelfTest);
  EXPECT_TRUE(AllKeysTest(front, true));
  Ticks(1);  // tick 131
  EXPECT_EQ(states->State(), dsStart);
  EXPECT_EQ(states->BootCount(), 0);
  EXPECT_TRUE(AllKeysTest(front, false));
  EXPECT_FALSE(front.clockRunning);
  EXPECT_EQ(front.page, 2);
  EXPECT_TRUE(st_Start->IsEditing());
  // The start confirmation sits at level 1 of the value stack, so the knob and the time-out both
  // act on it.
  EXPECT_EQ(values::ValueStack().At(1), st_Start);
  EXPECT_EQ(states->EditTimeout(), TDeviceStates::kEditTimeoutTicks);
}

TEST_F(StatesTest, WithoutInputTheStartStateBeginsVentilationAfterTheEditTimeout) {
  LoadModule();
  ToStart();
  // The time-out starts at 272, so 271 ticks leave 1. The next tick uses it up, and the start
  // state takes that as a confirmation instead of a cancelled edit.
  Ticks(271);
  EXPECT_EQ(states->State(), dsStart);
  EXPECT_EQ(states->EditTimeout(), 1);
  Ticks(1);
  EXPECT_EQ(states->State(), dsVentilation);
  EXPECT_FALSE(st_Start->IsEditing());
  EXPECT_EQ(values::ValueStack().GetTop(), nullptr);
  EXPECT_EQ(st_Menu->AsInteger(), 1);
  EXPECT_EQ(front.page, 8);
  EXPECT_EQ(LastLogText(), "Power on");
  EXPECT_TRUE(Log().GetEnabled());
}

TEST_F(StatesTest, TheEditTimeoutIsFrozenWhileTheSelfTestCounts) {
  states->SetState(dsSelfTest);
  values::TIntValue& other = platform::Create<values::TIntValue>(*owner);
  other.EditAt(3);
  EXPECT_EQ(states->EditTimeout(), 272);
  // 100 ticks stay within the 131 of the self test, so no change of state can close the edit or
  // restart its time-out.
  Ticks(100);
  EXPECT_EQ(states->EditTimeout(), 272);
  EXPECT_TRUE(other.IsEditing());
}

TEST_F(StatesTest, ConfirmingTheStartEntersVentilationOnlyInTheStartState) {
  ToStart();
  // A knob event of 0 is a press and confirms the open value; other numbers are steps.
  states->KnobEvent(0);
  EXPECT_EQ(states->State(), dsVentilation);
  EXPECT_EQ(LastLogText(), "Power on");
  // Confirmed in another state, nothing changes.
  states->StandbyClick();
  ASSERT_EQ(states->State(), dsStandby);
  // Opens the start value by hand in standby, so that the press really reaches it and only the
  // state check can stop ventilation from beginning.
  st_Start->EditAtWith(1, 1);
  states->KnobEvent(0);
  EXPECT_EQ(states->State(), dsStandby);
}

TEST_F(StatesTest, StandbySetsItsWarningAndLeavingItLogsStandbyTerminated) {
  ToVentilation();
  states->StandbyClick();
  EXPECT_EQ(states->State(), dsStandby);
  EXPECT_EQ(Warnings() & kStandbyBit, kStandbyBit);
  EXPECT_EQ(model::VentModel->GetFlag(model::VF_STANDBY), true);
  EXPECT_EQ(st_Menu->AsInteger(), 8);
  EXPECT_EQ(front.page, 1);
  EXPECT_TRUE(front.standbyLook);
  // The standard page key carries the menu number it selects: 8 leads back to the standby page,
  // and 0 to the normal page during ventilation.
  EXPECT_EQ(front.Key(THardKeyId::StdPage).controlValue, 8);
  EXPECT_EQ(front.Key(THardKeyId::Standby).led, ledOn);
  EXPECT_FALSE(front.previousPatientActive);
  states->StandbyClick();
  EXPECT_EQ(states->State(), dsVentilation);
  EXPECT_EQ(Warnings() & kStandbyBit, 0u);
  // Leaving standby returns to menu 0 and its page 7, whereas the first entry from the start state
  // shows menu 1 and page 8.
  EXPECT_EQ(front.page, 7);
  EXPECT_FALSE(front.standbyLook);
  EXPECT_EQ(front.Key(THardKeyId::StdPage).controlValue, 0);
  EXPECT_EQ(front.Key(THardKeyId::Standby).led, 0);
  EXPECT_EQ(LastLogText(), "Standby terminated");
}

TEST_F(StatesTest, EnteringVentilationPulsesTheCurveHomeWithMinusOneThenOne) {
  ToStart();
  std::vector<int32_t> pulses;
  // Attached after the start state is reached, so only the pulses of entering ventilation are
  // recorded. Each pulse reports its value and then the fall back to 0, which makes six entries
  // for three pulses.
  model::TVentModelValueLink link([&](model::TVentModelValueLink&, int32_t v) { pulses.push_back(v); });
  link.SetValue(model::VentModel->Flags[model::VF_TRIGGER_CURVE_HOME].get());
  states->KnobEvent(0);
  // The frame's -1 inside the set-up, the model's own 1 as it leaves standby, the frame's 1.
  EXPECT_EQ(pulses, (std::vector<int32_t>{-1, 0, 1, 0, 1, 0}));
  EXPECT_FALSE(model::VentModel->GetFlag(model::VF_STANDBY));
}

TEST_F(StatesTest, MessageSetsAreClearedBeforeTheStateIsSetUpAndStandbyComesAfter) {
  ToVentilation();
  model::VentModel->Warnings->SetValue(0x10000);
  model::VentModel->Cautions->SetValue(0x4);
  model::VentModel->Advisories->SetValue(0x1);
  // Neither 99 nor a cleared set is the same, so the check for 0 fails if the hook never runs.
  uint32_t seenWarnings = 99;
  bool seenStandby = false;
  // The hook runs in the middle of the state's set-up and records what the model holds at that
  // moment. Comparing this with the values after SetState returns proves the order of the steps.
  front.onStateLook = [&] {
    seenWarnings = Warnings();
    seenStandby = model::VentModel->GetFlag(model::VF_STANDBY);
  };
  states->SetState(dsOff);
  EXPECT_EQ(seenWarnings, 0u);
  EXPECT_FALSE(seenStandby) << "the standby switch follows the set-up";
  EXPECT_TRUE(model::VentModel->GetFlag(model::VF_STANDBY));
  EXPECT_EQ(model::VentModel->Cautions->Value, 0);
  EXPECT_EQ(model::VentModel->Advisories->Value, 0);
  // Standby adds its own warning after the set-up.
  states->SetState(dsSelfTest);
  // Takes the full way round to standby: the self test runs out, the press confirms the start, and
  // the click leaves ventilation. The hook records again at each set-up, so the last values seen
  // are those of standby.
  Ticks(131);
  states->KnobEvent(0);
  states->StandbyClick();
  EXPECT_EQ(seenWarnings & kStandbyBit, 0u);
  EXPECT_EQ(Warnings(), kStandbyBit);
}

TEST_F(StatesTest, HardKeysAreEnabledByState) {
  using K = THardKeyId;
  // The columns must stand in the numeric order of the states, because the loop picks the expected
  // value with the state as the index.
  struct Row {
    K key;
    bool off, selfTest, start, standby, ventilation;
  };
  const Row rows[] = {
      {K::Nebulizer, false, false, false, false, true},
      {K::O2, false, false, false, false, true},
      {K::InspHold, false, false, false, false, true},
      {K::ExpHold, false, false, false, false, true},
      {K::Print, false, false, false, false, true},
      {K::Values, false, false, false, false, true},
      {K::Manoeuvres, false, false, false, false, true},
      {K::Settings, false, false, false, true, true},
      {K::Limits, false, false, false, true, true},
      {K::Calibration, false, false, false, true, true},
      {K::Configuration, false, false, false, true, true},
      {K::Freeze, false, false, false, true, true},
      {K::Info, false, false, true, true, true},
      {K::StdPage, false, false, true, true, true},
      {K::Silence, false, false, true, true, true},
      {K::ResetCheck, false, false, true, true, true},
      {K::Standby, false, false, true, true, true},
      {K::Night, true, true, true, true, true},
  };
  const TDeviceState order[] = {dsOff, dsSelfTest, dsStart, dsStandby, dsVentilation};
  // Sets the keys up for the off state once before the loop, whose first step asks for that same
  // state.
  states->StateChanged(dsOff);
  for (TDeviceState s : order) {
    states->SetState(s);
    for (const Row& r : rows) {
      const bool want[] = {r.off, r.selfTest, r.start, r.standby, r.ventilation};
      EXPECT_EQ(front.Key(r.key).enabled, want[s]) << HardKeyName(r.key) << " in state " << int(s);
    }
    // Relies on standby and ventilation being the last two states in the enumeration.
    EXPECT_EQ(front.lampsEnabled, s >= dsStandby);
  }
}

TEST_F(StatesTest, AKnobStepRestartsTheEditTimeoutEvenWithNothingOpen) {
  ToVentilation();
  // With nothing open in ventilation there is no countdown, so 272 after the step can only come
  // from the knob.
  EXPECT_EQ(states->EditTimeout(), 0);
  states->KnobEvent(-1);
  EXPECT_EQ(states->EditTimeout(), 272);
  Ticks(10);
  values::TIntValue& v = platform::Create<values::TIntValue>(*owner);
  v.SetRange(0, 5);
  v.SetStyles({values::vsConfirm, values::vsIncrement});
  // Opening the edit also restarts the time-out. The 10 ticks before had brought it to 262, and
  // the 10 after it do so again; without the restart it would read 252.
  v.EditAt(3);
  Ticks(10);
  EXPECT_EQ(states->EditTimeout(), 262);
  states->KnobEvent(-3);  // beyond the range: the value stays, the time-out restarts
  EXPECT_EQ(states->EditTimeout(), 272);
  // The time-out closes the edit here but does not change the state, unlike in the start state.
  Ticks(272);
  EXPECT_FALSE(v.IsEditing());
  EXPECT_EQ(states->State(), dsVentilation);
}

TEST_F(StatesTest, TheTimeoutStopsAtAValueWithoutTimeout) {
  ToVentilation();
  values::TIntValue& log = platform::Create<values::TIntValue>(*owner);
  log.SetStyles({values::vsNoTimeout});
  values::TIntValue& upper = platform::Create<values::TIntValue>(*owner);
  log.EditAt(1);
  upper.EditAt(2);
  // The time-out clears the stack from the top down. It closes the value at level 2 and stops at
  // level 1, whose style exempts it.
  Ticks(272);
  EXPECT_FALSE(upper.IsEditing());
  EXPECT_TRUE(log.IsEditing());
}

TEST_F(StatesTest, SwitchingOffDuringTheSelfTestEndsItForGood) {
  states->SetState(dsSelfTest);
  // Stops the self test with 81 of its 131 ticks to go. The 200 ticks that follow would be more
  // than enough to reach the start state if the count were still running.
  Ticks(50);
  states->SetState(dsOff);
  EXPECT_EQ(states->BootCount(), 0);
  Ticks(200);
  EXPECT_TRUE(AllKeysTest(front, false)) << "no lamp test on a switched-off device";
  EXPECT_EQ(states->State(), dsOff);
  EXPECT_EQ(Log().GetEventCount(), 0) << "the self test never ventilated: nothing was enabled";
}

TEST_F(StatesTest, SwitchingOffLogsPowerOffOnlyWhenTheDeviceWasOn) {
  states->StateChanged(dsOff);  // the first set-up after loading
  EXPECT_EQ(Log().GetEventCount(), 0);
  ToVentilation();
  // Counted just before switching off, so that exactly one new entry is proved, whatever was
  // logged on the way to ventilation.
  const int n = Log().GetEventCount();
  states->SetState(dsOff);
  EXPECT_EQ(Log().GetEventCount(), n + 1);
  EXPECT_EQ(LastLogText(), "Power off");
  EXPECT_FALSE(Log().GetEnabled());
  // Menu -1 belongs to page -1, so no page is shown on a device that is off.
  EXPECT_EQ(st_Menu->AsInteger(), -1);
  EXPECT_EQ(front.page, -1);
  EXPECT_GE(front.lampResets, 1);
  for (const auto& k : front.keys) EXPECT_EQ(k.led, 0);
}

TEST_F(StatesTest, OffAndSelfTestSwitchInfoOffTheOtherStatesKeepIt) {
  ToVentilation();
  // Set during ventilation and checked twice: the value must survive the change to standby and be
  // reset only by switching off.
  st_Info->SetAsInteger(1);
  states->StandbyClick();
  EXPECT_EQ(st_Info->AsInteger(), 1);
  states->SetState(dsOff);
  EXPECT_EQ(st_Info->AsInteger(), 0);
}

// Silence: 120 s on the shared 200 ms timer, driven by the harness's virtual clock.
TEST_F(StatesTest, SilenceRunsItsCountdownAndEnds) {
  ToVentilation();
  simdevice::TBeeperThread& tones = st_Alarm->Beeper()->Thread();
  st_Silence->SetAsInteger(1);  // the key toggles its value to 1
  EXPECT_TRUE(Silenced(tones));
  EXPECT_EQ(st_SilenceTimeout->AsInteger(), 120);
  // 60000 ms are 300 periods of the 200 ms timer and take 60 s off the 120.
  harness.Run(60000);
  EXPECT_EQ(st_SilenceTimeout->AsInteger(), 60);
  // Switching silence on again while it runs does not restart the countdown.
  st_Silence->SetAsInteger(0);
  st_Silence->SetAsInteger(1);
  EXPECT_EQ(st_SilenceTimeout->AsInteger(), 120) << "off and on again starts afresh";
  harness.Run(30000);
  // Announces the value again although it is still 1. A handler that started the countdown on
  // every announcement would show 120 here instead of 90.
  st_Silence->Change({values::veValue});
  EXPECT_EQ(st_SilenceTimeout->AsInteger(), 90);
  // The remaining 90 s plus one timer period, so that the tick which ends the silence has run.
  harness.Run(90200);
  EXPECT_EQ(st_Silence->AsInteger(), 0);
  EXPECT_FALSE(st_SilenceTimeout->GetVisible());
  EXPECT_FALSE(Silenced(tones));
}

TEST_F(StatesTest, AChangeOfStateEndsTheSilenceSoOnePressSilencesAgain) {
  ToVentilation();
  simdevice::TBeeperThread& tones = st_Alarm->Beeper()->Thread();
  st_Silence->SetAsInteger(1);
  front.SetKeyLedFlag(THardKeyId::Silence, ledOn, true);  // the key's LED follows its value
  states->StandbyClick();
  EXPECT_FALSE(Silenced(tones));
  EXPECT_EQ(front.Key(THardKeyId::Silence).led & ledOn, 0);
  EXPECT_EQ(st_Silence->AsInteger(), 0);
  // The silence countdown was the only timer value running, so the shared system timer must stop
  // with it.
  EXPECT_FALSE(values::TCustomTimerValue::SystemTimerRunning());
  // One press: the key toggles 0 to 1.
  st_Silence->SetAsInteger(st_Silence->AsInteger() == 1 ? 0 : 1);
  EXPECT_TRUE(Silenced(tones));
  EXPECT_EQ(st_SilenceTimeout->AsInteger(), 120);
}

TEST_F(StatesTest, AHardKeyInTheStartStateLeavesTheAutomaticStart) {
  ToStart();
  Ticks(100);
  // 172 of the 272 ticks are left at this point. Cancelling the edits closes the start
  // confirmation, and the start state opens it again with a full time-out, so the automatic start
  // is delayed but not lost.
  HardKeyPress();  // e.g. Info: it cancels the open edits before it acts
  st_Info->SetAsInteger(1);
  EXPECT_TRUE(st_Start->IsEditing()) << "the start confirmation opens again";
  EXPECT_EQ(states->EditTimeout(), 272);
  Ticks(272);
  EXPECT_EQ(states->State(), dsVentilation);
}

TEST_F(StatesTest, ATouchKeyLowOnTheStackInTheStartStateLeavesTheAutomaticStart) {
  ToStart();
  // A choice key at level 1 opens its value there (closing the start), and its confirmation
  // empties the stack.
  values::TIntValue& choice = platform::Create<values::TIntValue>(*owner);
  choice.SetStyles({values::vsConfirm});
  choice.SetRange(0, 1);
  // Opening a value at level 1 replaces what was there, which closes the start confirmation
  // without cancelling it through a key.
  choice.EditAtWith(1, 1);
  EXPECT_FALSE(st_Start->IsEditing());
  EXPECT_EQ(values::ValueStack().GetTop(), &choice);
  // Confirming leaves the stack empty. In the start state this opens the start confirmation again,
  // and 272 further ticks then lead to ventilation.
  values::ValueStack().Confirm(&choice);
  EXPECT_TRUE(st_Start->IsEditing());
  EXPECT_EQ(front.page, 2);
  Ticks(272);
  EXPECT_EQ(states->State(), dsVentilation);
  EXPECT_FALSE(st_Start->IsEditing());
}

TEST_F(StatesTest, TheStartConfirmationDoesNotOutliveTheStartState) {
  ToStart();
  HardKeyPress();  // the standby key: cancelled, opened again
  ASSERT_TRUE(st_Start->IsEditing());
  // The confirmation was reopened by the key press itself, so the change to standby has to close
  // it. Otherwise an open start value would stay on the stack in a state that ignores it.
  states->StandbyClick();  // after 50 ticks held
  EXPECT_EQ(states->State(), dsStandby);
  EXPECT_FALSE(st_Start->IsEditing());
  EXPECT_EQ(values::ValueStack().GetTop(), nullptr);
}

TEST_F(StatesTest, ThePatientKeyOpensTheStartAgainInTheStartState) {
  ToStart();
  values::ValueStack().CancelValue(*st_Start);  // reopened at once
  front.page = 3;
  states->PatientClick();
  EXPECT_TRUE(st_Start->IsEditing());
}

TEST_F(StatesTest, ResetEndsApnoeaVentilationAndClearsTheLatchedWarning) {
  LoadModule();
  ToVentilation();
  model::VentModel->SetApnoeaVent(true);
  ASSERT_TRUE(model::VentModel->IsApnoeaVentActive());
  // Raised and cleared again, so the warning is no longer active but remains latched as number 45
  // until the reset. A latched number of -1 means there is none.
  model::VentModel->Warnings->SetValue(0x2000);  // "MV low"
  model::VentModel->Warnings->SetValue(0);
  ASSERT_EQ(st_Alarm->LatchedWarning(), 45);
  states->ResetCheckClick();
  EXPECT_FALSE(model::VentModel->IsApnoeaVentActive());
  EXPECT_EQ(st_Alarm->LatchedWarning(), -1);
}

TEST_F(StatesTest, TheHoldKeysHoldTheBreath) {
  LoadModule();
  ToVentilation();
  // Each hold is followed by a release, so both directions start from 0 and the release is checked
  // after each of them.
  const std::pair<int32_t, int8_t> rows[] = {{1, 1}, {0, 0}, {-1, -1}, {0, 0}};
  for (auto [key, hold] : rows) {
    st_ManHold->SetAsInteger(key);
    EXPECT_EQ(model::VentModel->HoldState, hold) << key;
  }
}

TEST_F(StatesTest, TheLogbookSnapshotTakesTheLivePatientCategory) {
  TdmQ7Values& dm = LoadModule();
  // Must be set before ventilation begins, because the snapshot is taken when the power-on event
  // is logged.
  dm.VS_PatientMode->SetAsInteger(1);
  ToVentilation();
  // The newest entry is the last one, at the event count minus one.
  const ventdata::TVentLogEvent* e = Log().Entry(Log().GetEventCount() - 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Settings[0], dm.VS_VentMode->AsInteger());
  EXPECT_EQ(e->Settings[1], 1) << "the patient column";
  EXPECT_EQ(e->Settings[4], dm.VS_VT->AsInteger());
  EXPECT_EQ(e->Settings[15], dm.VS_TLow->AsInteger());
}

TEST_F(StatesTest, WithoutADataModuleTheDeviceStillRuns) {
  ToVentilation();
  EXPECT_EQ(LastLogText(), "Power on");
  Ticks(100);
  // Simulated time has moved on, so the model is ticked even though no data module was ever
  // loaded.
  EXPECT_GT(model::VentModel->SimTime, 0u);
}

TEST_F(StatesTest, NoTickRunsOnceTheDataModuleIsGone) {
  LoadModule();
  ToVentilation();
  // Destroying the module clears the global pointer and stops both the model and the front. This
  // differs from a device that never had a module, which keeps running.
  module.reset();
  EXPECT_EQ(dmQ7Values, nullptr);
  const auto simTime = model::VentModel->SimTime;
  const int ticks = front.ticks;
  Ticks(20);
  EXPECT_EQ(model::VentModel->SimTime, simTime);
  EXPECT_EQ(front.ticks, ticks);
}

TEST_F(StatesTest, AFailingTickStageLeavesTheOthersRunning) {
  ToStart();
  // The front's stage throws. The model's stage and the edit countdown must still run in the same
  // tick, and the exception reaches the caller only after them.
  front.onTick = [] { throw std::runtime_error("lamp broken"); };
  const auto simTime = model::VentModel->SimTime;
  EXPECT_THROW(states->Tick(), std::runtime_error);
  EXPECT_GT(model::VentModel->SimTime, simTime);
  EXPECT_EQ(states->EditTimeout(), 271) << "the countdown went on";
  // The same failure again and again is told once; after a good tick a new one is told.
  EXPECT_NO_THROW(Ticks(5));
  // Five more failing ticks take the time-out from 271 to 266, so a repeated failure is kept quiet
  // without stopping the countdown.
  EXPECT_EQ(states->EditTimeout(), 266);
  front.onTick = nullptr;
  // One good tick forgets the reported failure, so the same text is thrown again the next time.
  EXPECT_NO_THROW(Ticks(1));
  front.onTick = [] { throw std::runtime_error("lamp broken"); };
  EXPECT_THROW(states->Tick(), std::runtime_error);
}

TEST_F(StatesTest, MenuNumbersShowTheirPagesAndFiveShowsNone) {
  ToVentilation();
  const std::pair<int32_t, int32_t> rows[] = {{0, 7}, {1, 8}, {2, 15}, {3, 18}, {4, 23},
                                              {6, 25}, {7, 29}, {8, 1}, {-1, -1}};
  for (auto [menu, page] : rows) {
    st_Menu->SetAsInteger(menu);
    EXPECT_EQ(front.page, page) << menu;
  }
  st_Menu->SetAsInteger(7);
  // Menu 5 has no page of its own, so page 29 of menu 7 stays on show.
  st_Menu->SetAsInteger(5);
  EXPECT_EQ(front.page, 29);
  // An equal number announces nothing, so another page shown stays.
  st_Menu->SetAsInteger(1);
  // Changes the page behind the menu's back, so that a repeated announcement of menu 1 would be
  // seen as a jump back to page 8.
  front.page = 9;
  st_Menu->SetAsInteger(1);
  EXPECT_EQ(front.page, 9);
}

}  // namespace
}  // namespace frontpanel
