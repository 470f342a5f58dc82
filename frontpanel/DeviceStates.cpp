/*
 * Runs the device's state machine. SetState records the new state, lets StateChanged set up the
 * front, the status values and the log, and then sets the model's standby flags. Time comes from
 * Tick, which counts down either the self test or the edit time-out, and both can end in another
 * SetState. Many effects take a detour through values: setting st_Menu, for instance, comes back
 * through MenuChange, which shows the page. EditStackChanged must be called on every change of the
 * edit stack, or the time-out does not follow the open edits.
 */
#include "frontpanel/DeviceStates.h"

#include <exception>

#include "frontpanel/Q7ValuesModule.h"
#include "model/VentModel.h"
#include "platform/core/ScopeGuard.h"
#include "model/VentModelValue.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "values/ValueStack.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {

namespace {

constexpr int32_t kLogPowerOff = 0;
constexpr int32_t kLogPowerOn = 1;
constexpr int32_t kLogStandbyEnded = 2;

// Runs the stages of one tick so that a failing stage does not stop the others; the first
// failure is passed on when all have run, unless the tick before failed too.
class Stages {
 public:
  template <class Stage>
  void Run(Stage&& stage) {
    try {
      stage();
    } catch (...) {
      if (!first_) first_ = std::current_exception();
    }
  }
  // Failing tells whether the previous tick failed. If ticks 5, 6 and 7 fail, only tick 5 throws;
  // a tick without failure makes the next one throw again.
  void Finish(bool& failing) {
    const bool failedBefore = failing;
    failing = first_ != nullptr;
    if (first_ && !failedBefore) std::rethrow_exception(first_);
  }

 private:
  std::exception_ptr first_;
};

}  // namespace

TDeviceStates::TDeviceStates(model::TVentModel& model, TDeviceFront& front, const TStatusValues& values)
    : model_(model), front_(front), v_(values) {}

void TDeviceStates::SetState(TDeviceState newState) {
  if (newState == state_) return;
  const TDeviceState oldState = state_;
  // Set before StateChanged, which may cancel the start confirmation: EditStackChanged then no
  // longer sees dsStart and does not open it again.
  state_ = newState;
  // Off, self test and start begin without alarms; a change between standby and ventilation keeps
  // them.
  if (state_ <= dsStart) {
    model_.Advisories->SetValue(0);
    model_.Cautions->SetValue(0);
    model_.Warnings->SetValue(0);
  }
  StateChanged(oldState);
  model_.SetFlag(model::VF_STANDBY, state_ != dsVentilation);
  model_.Warnings->SetBits(ventdata::kStandbyWarningMask, state_ == dsStandby);
  // Comes after the pulse of -1 that StateChanged sends on entering ventilation, so the flag gets
  // -1 first and then 1.
  if (state_ == dsVentilation) model_.Flags[model::VF_TRIGGER_CURVE_HOME]->Pulse(1);
}

void TDeviceStates::StateChanged(TDeviceState oldState) {
  const bool standby = state_ == dsStandby;
  front_.ShowStandbyLook(standby);
  SetLampTest(false);
  SetLoopsReference(0);
  SetSilenced(false);
  // The silence ends as a whole: its value and countdown too, or the next press of the key
  // would only clear it.
  v_.st_Silence.SetAsInteger(0);
  v_.st_SilenceTimeout.Stop();
  // The start confirmation belongs to the start state alone.
  if (oldState == dsStart && state_ != dsStart && v_.st_Start.IsEditing())
    values::ValueStack().CancelValue(v_.st_Start);
  if (state_ < dsStart) v_.st_Info.SetAsInteger(0);
  front_.SetSelfTestClock(state_ == dsSelfTest);
  // Goes by the new state alone, so the result does not depend on the state left behind.
  for (THardKeyId key : AllHardKeys())
    if (HardKeyFollowsState(key)) front_.SetKeyEnabled(key, HardKeyEnabledIn(key, state_));
  front_.SetAlarmLampsEnabled(state_ >= dsStandby);
  front_.SetKeyLedState(THardKeyId::Standby, standby ? ledOn : 0);

  switch (state_) {
    case dsOff:
      EndApnoeaVentilation();
      v_.st_Menu.SetAsInteger(-1);
      // Clears the whole LED state of every key, the night key included, which the loop above
      // leaves out.
      for (THardKeyId key : AllHardKeys()) front_.SetKeyLedState(key, 0);
      model_.SetFlag(model::VF_CURVESTOP, false);
      front_.ResetAlarmLamps();
      // A self test cut short must not light the lamp test of a switched-off device later.
      bootCount_ = 0;
      v_.st_OnOffLog.SetAsInteger(kLogPowerOff);
      // The first call after loading has both states off and must not log a power-off. The entry
      // is written before the logger is disabled.
      if (oldState != dsOff) LogPower();
      if (ventdata::VentLogger) ventdata::VentLogger->SetEnabled(false);
      break;
    case dsSelfTest:
      // The tick counts 132 down to 1, so the self test lasts 131 ticks, about 7.2 seconds. The
      // lamp test lights at 44, after 88 ticks, and goes out with the next change of state.
      bootCount_ = kSelfTestTicks;
      front_.ShowPage(0);
      break;
    case dsStart:
      // The next tick only uses up this 1 and leaves the edit time-out alone. When Tick itself
      // ends the self test, it sets the count to 0 right after.
      bootCount_ = 1;
      OpenStart();
      break;
    case dsStandby:
      front_.SetKeyControlValue(THardKeyId::StdPage, 8);
      v_.st_Menu.SetAsInteger(8);
      front_.SetPreviousPatientKeyActive(false);
      break;
    case dsVentilation:
      front_.SetKeyControlValue(THardKeyId::StdPage, 0);
      // Coming back from standby opens menu 0, which is page 7; any other way into ventilation
      // opens menu 1, page 8, and logs a power-on instead of the end of standby.
      if (oldState == dsStandby) {
        v_.st_Menu.SetAsInteger(0);
        v_.st_OnOffLog.SetAsInteger(kLogStandbyEnded);
      } else {
        v_.st_Menu.SetAsInteger(1);
        v_.st_OnOffLog.SetAsInteger(kLogPowerOn);
      }
      // The settings are handed over and the logger is enabled before the power entry is written.
      SnapshotSettings();
      if (ventdata::VentLogger) ventdata::VentLogger->SetEnabled(true);
      LogPower();
      model_.Flags[model::VF_TRIGGER_CURVE_HOME]->Pulse(-1);
      break;
    default:
      break;
  }
}

void TDeviceStates::Tick() {
  // The frame outlives the data module: once the module has gone, nothing runs any more.
  if (dmQ7Values)
    valuesSeen_ = true;
  else if (valuesSeen_)
    return;
  // The lambdas run at once and in this order, so the countdown sees what the model has done in
  // the same tick. A return inside a lambda ends only its own stage.
  Stages stages;
  stages.Run([&] { model_.Run(); });
  stages.Run([&] { front_.TickAnimated(); });
  stages.Run([&] {
    if (bootCount_ > 0) {
      --bootCount_;
      if (bootCount_ == kLampTestAt) SetLampTest(true);
      if (bootCount_ == 1 && state_ == dsSelfTest) {
        SetState(dsStart);
        bootCount_ = 0;
      }
      // While the boot count runs, the edit time-out stands still.
      return;
    }
    // 0 means no time-out is running. A started one takes 272 ticks, about 15 seconds.
    if (editTimeout_ <= 0) return;
    if (--editTimeout_ > 0) return;
    // Cancelling empties the stack and so calls EditStackChanged; the flag stops it from opening
    // the start confirmation again just before the start below.
    timingOut_ = true;
    platform::WithEnd([] { values::ValueStack().CancelFrom(0, false); }, [this] { timingOut_ = false; });
    if (state_ == dsStart) SetState(dsVentilation);
  });
  stages.Finish(tickFailing_);
}

void TDeviceStates::EditStackChanged() {
  const bool open = values::ValueStack().GetTop() != nullptr;
  // Set before OpenStart, because opening the confirmation changes the stack again: that inner
  // call sets 272, which a later assignment of 0 would wipe out.
  editTimeout_ = open ? kEditTimeoutTicks : 0;
  if (!open && state_ == dsStart && !timingOut_) OpenStart();
}

void TDeviceStates::SetLampTest(bool on) {
  for (THardKeyId key : AllHardKeys()) front_.SetKeyLedFlag(key, ledTest, on);
  front_.SetAlarmLampsTest(on);
}

// Drives only the beeper and the key's LED; st_Silence and its countdown are left to the caller.
// Without a beeper the LED still changes.
void TDeviceStates::SetSilenced(bool on) {
  if (simdevice::TAlarmBeeper* beeper = v_.st_Alarm.Beeper()) beeper->SetSilence(0, on);
  front_.SetKeyLedFlag(THardKeyId::Silence, ledOn, on);
}

void TDeviceStates::SetLoopsReference(int32_t value) { model_.Flags[model::VF_LOOPSREF]->SetValue(value); }

void TDeviceStates::EndApnoeaVentilation() {
  if (model_.IsApnoeaVentActive()) model_.SetApnoeaVent(false);
}

void TDeviceStates::KnobEvent(int32_t steps) {
  if (steps != 0) {
    // Turning the knob counts as activity and restarts the time-out.
    editTimeout_ = kEditTimeoutTicks;
    values::ValueStack().StepTop(steps);
  } else {
    values::ValueStack().Confirm(nullptr);
  }
}

void TDeviceStates::StartChange(values::TValueEvents events) {
  if (events.Has(values::veEditState) && v_.st_Start.IsEditing()) front_.ShowPage(2);
  // Confirming starts ventilation only from the start state; in any other state the event has no
  // effect here.
  if (events.Has(values::veConfirmed) && state_ == dsStart) SetState(dsVentilation);
}

void TDeviceStates::PatientClick() {
  if (state_ == dsStart) OpenStart();
}

void TDeviceStates::StandbyClick() { SetState(state_ == dsStandby ? dsVentilation : dsStandby); }

void TDeviceStates::ResetCheckClick() {
  model_.SetApnoeaVent(false);
  v_.st_Alarm.ResetAlarms();
}

// Keeps countdown and beeper in step with st_Silence. When the countdown ends,
// SilenceTimeoutChange sets the value to 0, and that change arrives here to make the beeper sound
// again.
void TDeviceStates::SilenceChange(values::TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  bool silence = false;
  if (v_.st_Silence.AsInteger() <= 0) {
    v_.st_SilenceTimeout.Stop();
  } else {
    // A running countdown is not restarted.
    if (v_.st_SilenceTimeout.AsInteger() == 0) v_.st_SilenceTimeout.Start(kSilenceSeconds);
    silence = true;
  }
  if (simdevice::TAlarmBeeper* beeper = v_.st_Alarm.Beeper()) beeper->SetSilence(0, silence);
}

void TDeviceStates::SilenceTimeoutChange(values::TValueEvents events) {
  if (events.Has(values::veTimeout)) v_.st_Silence.SetAsInteger(0);
}

void TDeviceStates::ManHoldChange(values::TValueEvents events) {
  if (events.Has(values::veValue)) model_.SetHold(v_.st_ManHold.AsInteger());
}

int32_t TDeviceStates::MenuPage(int32_t menu) {
  switch (menu) {
    case -1: return -1;
    case 0: return 7;
    case 1: return 8;
    case 2: return 15;
    case 3: return 18;
    case 4: return 23;
    case 6: return 25;
    case 7: return 29;
    case 8: return 1;
    default: return -2;
  }
}

void TDeviceStates::MenuChange(values::TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  const int32_t page = MenuPage(v_.st_Menu.AsInteger());
  // -1 is passed on and means no page, while -2, as for menu 5, leaves the shown page alone.
  if (page != -2) front_.ShowPage(page);
}

void TDeviceStates::OpenStart() { v_.st_Start.EditAtWith(1, 1); }

void TDeviceStates::LogPower() {
  if (!ventdata::VentLogger) return;
  ventdata::VentLogger->LogEvent(ventdata::lkPower, v_.st_OnOffLog);
}

void TDeviceStates::SnapshotSettings() {
  ventdata::TdmVentValues* dm = dmQ7Values;
  // Without the data module or the logger there is nothing to copy, and entering ventilation goes
  // on.
  if (!dm || !ventdata::VentLogger) return;
  // The patient column takes the live patient category.
  ventdata::VentLogger->AssignSettings({
      dm->VS_VentMode, dm->VS_PatientMode, dm->VS_O2Konz, dm->VS_PMAX, dm->VS_VT, dm->VS_InspFlow,
      dm->VS_Freq, dm->VS_PEEP, dm->VS_PInsp, dm->VS_Ti, dm->VS_PASB, dm->VS_TASB, dm->VS_PHigh,
      dm->VS_THigh, dm->VS_PLow, dm->VS_TLow,
  });
}

}  // namespace frontpanel
