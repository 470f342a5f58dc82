// The device frame on the headless harness, tick by tick on the virtual clock: power-on, the
// self test, the start state, ventilation, standby, the hard keys, silence, holds and the
// frame without its data module.

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/VentModelValueLink.h"
#include "platform/audio/RecorderWaveOut.h"
#include "tests/frontpanel/FrameFixture.h"

namespace frontpanel {
namespace {

using testing::FrameTest;
using simdevice::THardKey;

// Steps the booted frame along the virtual clock and checks its state at exact ticks: 131 ticks
// from power-on to the start state, then 272 more until ventilation begins by itself. Most tests
// reach their state through ToStart or ToVentilation, press keys with the mouse, and read the
// outcome from the page index, LED bits, model flags and logbook. The model, the edit stack and
// the logbook are reached outside the frame, so the last tests remove the frame or the data module
// and check that what remains runs on without errors.
constexpr uint32_t kStandbyBit = 0x100000;

// True only if every key LED and the alarm lamps agree with the flag. Called with false it means
// that none is in its test, which is stricter than "not all are": with a single LED testing, both
// calls return false.
bool EveryLedTests(TKaveo7Frame& f, bool on) {
  for (THardKeyId key : AllHardKeys())
    if (((f.HardKey(key).LEDState() & simdevice::kLedTest) != 0) != on) return false;
  return ((f.ALARM->LampState() & simdevice::kLampTest) != 0) == on;
}

TEST_F(FrameTest, LoadingTheValuesGivesTheFrameItsFirstState) {
  EXPECT_EQ(ActiveKaveo7Frame, &F());
  EXPECT_EQ(State(), dsOff);
  EXPECT_EQ(Page(), -1) << "off: no page";
  EXPECT_FALSE(F().HARDKEY_SETTINGS->Enabled());
  EXPECT_TRUE(F().HARDKEY_NIGHT->Enabled());
  EXPECT_FALSE(F().ALARM->Enabled());
  EXPECT_EQ(Log().GetEventCount(), 0) << "no power-off entry for the first set-up";
  // The model's standby flag is already set while the device is off; it is cleared when
  // ventilation begins.
  EXPECT_TRUE(Model().GetFlag(model::VF_STANDBY));
}

TEST_F(FrameTest, PowerOnShowsTheLampTestAtTick88AndTheStartPageAtTick131) {
  F().SetOn(true);
  EXPECT_EQ(State(), dsSelfTest);
  EXPECT_EQ(Page(), 0);
  // The steps surround both changes: 87 ticks are still dark and the 88th lights the lamps; 88 +
  // 42 = 130 is still the self test and the 131st tick ends it.
  Ticks(87);
  EXPECT_TRUE(EveryLedTests(F(), false));
  Ticks(1);
  EXPECT_TRUE(EveryLedTests(F(), true));
  Save("frame-lamp-test");
  // The LED of a key and both lamp bars show their test colours on the screen.
  const platform::TRect led = F().HARDKEY_SETTINGS->LEDRect();
  // LEDRect is in the key's own coordinates, which is what PixelOf expects; three pixels in from
  // the corner keeps clear of the edge.
  EXPECT_EQ(PixelOf(*F().HARDKEY_SETTINGS, led.Left + 3, led.Top + 3), platform::TColor(0x0000FF00));
  EXPECT_EQ(PixelOf(*F().ALARM, 17, 3), platform::TColor(0x000000FF)) << "the red bar";
  Ticks(42);
  EXPECT_EQ(State(), dsSelfTest);
  Ticks(1);
  EXPECT_EQ(State(), dsStart);
  EXPECT_TRUE(EveryLedTests(F(), false));
  EXPECT_EQ(Page(), 2);
  // The start state holds an open edit of st_Start. Its time-out or its confirmation is what
  // begins ventilation.
  EXPECT_TRUE(F().st_Start->IsEditing());
  Save("frame-start");
}

TEST_F(FrameTest, SwitchedOffDuringTheSelfTestNothingLightsLater) {
  F().SetOn(true);
  // Tick 40 lies before the lamp test at 88. The 100 ticks that follow reach 140, past both 88 and
  // 131, so a self test that went on counting would show itself.
  Ticks(40);
  F().SetOn(false);
  Ticks(100);
  EXPECT_EQ(State(), dsOff);
  EXPECT_TRUE(EveryLedTests(F(), false));
  EXPECT_EQ(F().States().BootCount(), 0);
}

TEST_F(FrameTest, TheStartStateBeginsVentilationAfterTheEditTimeout) {
  ToStart();
  // 272 ticks of 55 ms are 14960 ms, about 15 seconds. The pair 271 and 1 pins the change to a
  // single tick.
  Ticks(271);
  EXPECT_EQ(State(), dsStart);
  Ticks(1);
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(F().st_Menu->AsInteger(), 1);
  EXPECT_EQ(Page(), 8);
  EXPECT_EQ(LastLog(), "Power on");
  EXPECT_FALSE(Model().GetFlag(model::VF_STANDBY));
  Save("frame-ventilation");
}

TEST_F(FrameTest, AHardKeyInTheStartStateKeepsTheAutomaticStart) {
  ToStart();
  // The click comes 100 ticks into the time-out, cancels the start edit and has it opened anew
  // with its full time. Had the old count run on, ventilation would begin 172 ticks after the
  // click, and the check after 271 would fail.
  Ticks(100);
  Click(*F().HARDKEY_INFO);  // cancels the open edits first
  EXPECT_EQ(F().st_Info->AsInteger(), 1);
  EXPECT_TRUE(F().st_Start->IsEditing());
  Ticks(271);
  EXPECT_EQ(State(), dsStart);
  Ticks(1);
  EXPECT_EQ(State(), dsVentilation);
}

TEST_F(FrameTest, AKeyLowOnTheEditStackInTheStartStateKeepsTheAutomaticStart) {
  ToStart();
  // A touch key at edit level 1 opens its choice there and confirms it on a second click.
  values::TIntValue& choice = platform::Create<values::TIntValue>(static_cast<platform::TComponent&>(F()));
  choice.SetStyles({values::vsConfirm});
  choice.SetRange(0, 1);
  choice.EditAtWith(1, 1);
  // The edit opened at level 1 displaces the start edit. It has to come back once the choice is
  // confirmed, since without an open start edit no time-out would begin ventilation.
  EXPECT_FALSE(F().st_Start->IsEditing());
  values::ValueStack().Confirm(&choice);
  EXPECT_TRUE(F().st_Start->IsEditing());
  Ticks(272);
  EXPECT_EQ(State(), dsVentilation);
}

TEST_F(FrameTest, TheKnobPushedOnTheFrontConfirmsTheStartButNotOverTheScreen) {
  ToStart();
  const platform::TPoint screen = At(*F().Q7Display);
  h.Click(screen.X, screen.Y, platform::THostButton::Middle);
  EXPECT_EQ(State(), dsStart) << "the screen is a window of its own";
  PushKnob();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(LastLog(), "Power on");
}

TEST_F(FrameTest, EnterOnTheKeyboardPushesTheKnob) {
  ToStart();
  // KeyDown takes the key by reference and sets it to 0 to mark it as handled, so a variable is
  // needed here and is checked afterwards.
  uint16_t key = 13;
  F().KeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(State(), dsVentilation);
}

TEST_F(FrameTest, StandbyAfterHoldingTheKeyAndBackWithOnePress) {
  ToVentilation();
  // 49 ticks are 2695 ms and 51 are 2805 ms, so the key's delay must lie between the two. Changing
  // that delay or the tick length means changing both numbers.
  Hold(*F().HARDKEY_STANDBY, 49);
  EXPECT_EQ(State(), dsVentilation) << "released before the delay ran out";
  Hold(*F().HARDKEY_STANDBY, 51);
  EXPECT_EQ(State(), dsStandby);
  // The mask is stored as a signed value; the cast makes the bit test unsigned.
  EXPECT_EQ(static_cast<uint32_t>(Model().Warnings->Value) & kStandbyBit, kStandbyBit);
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(F().PAGE_STANDBYHEADER->Visible());
  EXPECT_FALSE(F().PAGE_STARTHEADER->Visible());
  EXPECT_EQ(F().st_Alarm->GetText(), "Standby activated !!!");
  EXPECT_TRUE(F().ALARM->Enabled());
  Ticks(2);
  Save("frame-standby");
  // Leaving standby takes a plain click, with no hold. It also withdraws the standby warning and
  // opens page 7, not the page shown before.
  Click(*F().HARDKEY_STANDBY);
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(static_cast<uint32_t>(Model().Warnings->Value) & kStandbyBit, 0u);
  EXPECT_EQ(Page(), 7);
  EXPECT_EQ(LastLog(), "Standby terminated");
}

TEST_F(FrameTest, MenuKeysWorkOnlyInTheStatesThatEnableThem) {
  ToStart();
  Click(*F().HARDKEY_SETTINGS);
  // -1 stands for no menu chosen; a click that got through would have changed it.
  EXPECT_EQ(F().st_Menu->AsInteger(), -1) << "disabled in the start state";
  PushKnob();
  Click(*F().HARDKEY_LIMITS);
  EXPECT_EQ(Page(), 15);
  // The LED follows the menu that is open: lit on the limits key, dark on the settings key.
  EXPECT_NE(F().HARDKEY_LIMITS->LEDState() & simdevice::kLedOn, 0);
  EXPECT_EQ(F().HARDKEY_SETTINGS->LEDState() & simdevice::kLedOn, 0);
  Click(*F().HARDKEY_STDPAGE);
  EXPECT_EQ(Page(), 7);
  // O2, night and print do nothing.
  Click(*F().HARDKEY_NIGHT);
  Click(*F().HARDKEY_PRINT);
  Click(*F().HARDKEY_O2);
  EXPECT_EQ(Page(), 7);
  EXPECT_EQ(State(), dsVentilation);
}

TEST_F(FrameTest, SilenceLastsTwoMinutesAndOnePressSilencesAfterAStateChange) {
  ToVentilation();
  simdevice::TBeeperThread& tones = F().st_Alarm->Beeper()->Thread();
  Click(*F().HARDKEY_SILENCE);
  EXPECT_EQ(F().st_Silence->AsInteger(), 1);
  EXPECT_NE(tones.Silence() & 1, 0);
  EXPECT_NE(F().HARDKEY_SILENCE->LEDState() & simdevice::kLedOn, 0);
  // 119 s are still silent, and 119000 + 1400 ms = 120.4 s are just past the two minutes.
  h.Run(119000);
  EXPECT_EQ(F().st_Silence->AsInteger(), 1);
  h.Run(1400);
  EXPECT_EQ(F().st_Silence->AsInteger(), 0);
  EXPECT_EQ(tones.Silence() & 1, 0);
  EXPECT_EQ(F().HARDKEY_SILENCE->LEDState() & simdevice::kLedOn, 0);
  // Silenced, then standby: the silence ends, and one press silences again.
  Click(*F().HARDKEY_SILENCE);
  Hold(*F().HARDKEY_STANDBY, 51);
  ASSERT_EQ(State(), dsStandby);
  // The change of state must reset the value as well as the tones. The key toggles, so if the
  // value were still 1, the next press would switch silence off instead of on.
  EXPECT_EQ(F().st_Silence->AsInteger(), 0);
  EXPECT_EQ(tones.Silence() & 1, 0);
  Click(*F().HARDKEY_SILENCE);
  EXPECT_EQ(F().st_Silence->AsInteger(), 1);
  EXPECT_NE(tones.Silence() & 1, 0);
  // The new silence starts from the full 120 s, not from what was left of the one cut short.
  EXPECT_EQ(F().st_SilenceTimeout->AsInteger(), 120);
}

TEST_F(FrameTest, ResetEndsApnoeaVentilationAndTheLatchedWarning) {
  ToVentilation();
  Model().SetApnoeaVent(true);
  Model().Warnings->SetValue(0x2000);
  // Raising and clearing the warning leaves it latched. 0x2000 is bit 13, and its number 45 is 32
  // + 13; warnings count from 32, the bound the warning test below uses too.
  Model().Warnings->SetValue(0);
  ASSERT_EQ(F().st_Alarm->LatchedWarning(), 45);
  Click(*F().HARDKEY_RESETCHECK);
  EXPECT_FALSE(Model().IsApnoeaVentActive());
  EXPECT_EQ(F().st_Alarm->LatchedWarning(), -1);
}

TEST_F(FrameTest, NebulizerFreezeAndTheHoldsFollowTheirKeys) {
  ToVentilation();
  Click(*F().HARDKEY_NEBULIZER);
  EXPECT_TRUE(Model().GetFlag(model::VF_NEBULIZER));
  EXPECT_NE(F().HARDKEY_NEBULIZER->LEDState() & simdevice::kLedOn, 0);
  Click(*F().HARDKEY_NEBULIZER);
  EXPECT_FALSE(Model().GetFlag(model::VF_NEBULIZER));
  Click(*F().HARDKEY_FREEZE);
  EXPECT_TRUE(Model().GetFlag(model::VF_CURVESTOP));
  // Freeze blinks its LED, where the nebulizer key above lights it steadily.
  EXPECT_NE(F().HARDKEY_FREEZE->LEDState() & simdevice::kLedBlink, 0);
  Click(*F().HARDKEY_FREEZE);
  EXPECT_FALSE(Model().GetFlag(model::VF_CURVESTOP));
  // Holds last while their key is held.
  const platform::TPoint insp = At(*F().HARDKEY_INSPHOLD);
  h.MoveTo(insp.X, insp.Y);
  h.Press(insp.X, insp.Y);
  EXPECT_EQ(F().st_ManHold->AsInteger(), 1);
  // HoldState is 1 for the inspiratory hold, -1 for the expiratory one and 0 for none. It changes
  // with the press and the release themselves: no tick runs between the press and this check.
  EXPECT_EQ(Model().HoldState, 1);
  Ticks(10);
  h.Release(insp.X, insp.Y);
  EXPECT_EQ(F().st_ManHold->AsInteger(), 0);
  EXPECT_EQ(Model().HoldState, 0);
  const platform::TPoint exp = At(*F().HARDKEY_EXPHOLD);
  h.MoveTo(exp.X, exp.Y);
  h.Press(exp.X, exp.Y);
  EXPECT_EQ(Model().HoldState, -1);
  h.Release(exp.X, exp.Y);
  EXPECT_EQ(Model().HoldState, 0);
}

TEST_F(FrameTest, SwitchingOffLogsPowerOffAndClearsTheFront) {
  ToVentilation();
  Click(*F().HARDKEY_INFO);
  F().SetOn(false);
  EXPECT_EQ(LastLog(), "Power off");
  // The log is disabled once the device is off, yet its entries can still be read.
  EXPECT_FALSE(Log().GetEnabled());
  EXPECT_EQ(Page(), -1);
  EXPECT_EQ(F().HARDKEY_INFO->LEDState(), 0);
  EXPECT_EQ(F().st_Info->AsInteger(), 0);
  EXPECT_FALSE(F().ALARM->Enabled());
}

TEST_F(FrameTest, AWarningOfTheModelSoundsOnTheRecorderAndIsLogged) {
  ToVentilation();
  // 200 ticks, 11 s of virtual time, let ventilation run before the limit is lowered; the 400
  // ticks after it give the alarm 22 s to come up.
  Ticks(200);
  // The airway-pressure limit far below the running pressures: "Airway pressure high".
  Dm().VA_Paw->SetAsInteger(Dm().VA_Paw->GetIntMin());
  Ticks(400);
  ASSERT_GE(F().st_Alarm->AsInteger(), 32) << F().st_Alarm->GetText();
  bool warningPlayed = false;
  // The recorder is searched for a playback of 48033 bytes, the length that identifies the warning
  // tone here. A tone of another length needs a new number.
  for (const auto& e : h.Audio().Events())
    if (e.kind == platform::TRecorderWaveOut::EventKind::Play && e.bytes == 48033) warningPlayed = true;
  EXPECT_TRUE(warningPlayed);
  bool logged = false;
  for (int i = 0; i < Log().GetEventCount(); ++i)
    if (Log().Entry(i)->Kind == ventdata::lkAlarm) logged = true;
  EXPECT_TRUE(logged);
  Save("frame-warning");
}

TEST_F(FrameTest, AFailingTickShowsOneErrorAndTheDeviceGoesOn) {
  ToStart();
  // A subscriber of the model's time stamp that fails at every tick.
  model::TVentModelValueLink failing([](model::TVentModelValueLink&, int32_t) { throw std::runtime_error("broken"); });
  failing.SetValue(Model().Flags[model::VF_TIMESTAMP].get());
  // The subscriber throws on each of these 272 ticks, yet only one error box may appear, and the
  // edit time-out must still end on its usual tick.
  Ticks(272);
  EXPECT_EQ(h.ErrorBoxes().size(), 1u);
  EXPECT_EQ(State(), dsVentilation) << "the edit time-out went on counting";
}

TEST_F(FrameTest, AFreedFrameLeavesNoTraceForTheValuesThatOutliveIt) {
  ToVentilation();
  // The frame is registered twice, as an object and through its interface. The cast gives the
  // address of the interface part, which can differ from that of the frame.
  EXPECT_EQ(ActiveKaveo7FrameOps, static_cast<IKaveo7FrameOps*>(&F()));
  F().Free();
  // The fixture's pointer would dangle after Free. From here on F() and the helpers that use it
  // must not be called.
  frame = nullptr;
  EXPECT_EQ(ActiveKaveo7Frame, nullptr);
  EXPECT_EQ(ActiveKaveo7FrameOps, nullptr);
  // The data module's rules and the edit stack find no frame to tell.
  Dm().strt_NIV->SetAsInteger(1);
  Dm().VS_PatientMode->SetAsInteger(1);
  Dm().VS_PEEP->EditAt(3);
  // Cancels from the bottom of the stack, which ends the PEEP edit just opened at level 3 with no
  // frame there to be told.
  values::ValueStack().CancelFrom(0, true);
  Ticks(5);
  EXPECT_TRUE(h.ErrorBoxes().empty());
}

// Answering false keeps SetUp from booting the frame, so the pointer stays null and F() must not
// be used until the test has called Boot itself.
class FrameWithoutValues : public FrameTest {
 protected:
  bool BootsWithValues() const override { return false; }
};

TEST_F(FrameWithoutValues, TheFrameRunsAndVentilatesWithoutItsDataModule) {
  Boot(false);
  EXPECT_EQ(h.Values(), nullptr);
  // Nothing announced the first state: the front is as its description left it.
  F().SetOn(true);
  // Self test and start time-out in one run: 131 + 272 = 403 ticks, the same timing as with the
  // data module.
  Ticks(131 + 272);
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(LastLog(), "Power on");
  Click(*F().HARDKEY_NEBULIZER);  // no value bound
  Click(*F().HARDKEY_SETTINGS);
  EXPECT_EQ(Page(), 8);
  EXPECT_TRUE(h.ErrorBoxes().empty());
}

TEST_F(FrameTest, NoTickRunsOnceTheDataModuleIsGone) {
  ToVentilation();
  h.FreeValues();
  EXPECT_EQ(h.Values(), nullptr);
  // The model outlives the data module and can still be read, but its time must stand still: 20
  // further ticks may not move it.
  const uint32_t simTime = Model().SimTime;
  Ticks(20);
  EXPECT_EQ(Model().SimTime, simTime);
  EXPECT_TRUE(h.ErrorBoxes().empty());
}

}  // namespace
}  // namespace frontpanel
