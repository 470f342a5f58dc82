#pragma once
// The device states of the ventilator and the main tick's countdowns, apart from the controls
// that show them: off, self test, start, standby and ventilation; what every change of state
// does to the front, the model, the status values and the logbook; the self test and the edit
// time-out counted by the 55 ms tick; the knob driving the edit stack; silence with its
// countdown, alarm reset and the manual holds.
//
// Besides what the device does, three things keep it sound:
// - every change of state ends the alarm silence as a whole: the silence value returns to 0
//   and its countdown stops, so one press of the key silences again afterwards;
// - in the start state the start confirmation stays open: when anything else (a hard key, a
//   touch key low on the edit stack) cancels it, it opens again, so the automatic start after
//   the edit time-out still comes;
// - switching off ends a running self test, so its lamp test never lights a switched-off
//   device.

#include <cstdint>

#include "frontpanel/DeviceFront.h"
#include "frontpanel/DeviceState.h"
#include "frontpanel/StatusValues.h"
#include "values/ValueEvents.h"

namespace model {
class TVentModel;
}  // namespace model

namespace values {
class TValue;
}

namespace frontpanel {

class TDeviceStates {
 public:
  static constexpr int32_t kSelfTestTicks = 132;
  static constexpr int32_t kLampTestAt = 44;
  static constexpr int32_t kEditTimeoutTicks = 272;
  static constexpr int32_t kSilenceSeconds = 120;

  TDeviceStates(model::TVentModel& model, TDeviceFront& front, const TStatusValues& values);
  TDeviceStates(const TDeviceStates&) = delete;
  TDeviceStates& operator=(const TDeviceStates&) = delete;

  TDeviceState State() const { return state_; }
  int32_t BootCount() const { return bootCount_; }
  int32_t EditTimeout() const { return editTimeout_; }
  bool IsOn() const { return state_ != dsOff; }

  // The only way the state changes; nothing happens when it is the state already.
  void SetState(TDeviceState newState);
  // Sets up the front for the state (also once after the values have loaded, with the state
  // and the old state both off).
  void StateChanged(TDeviceState oldState);

  // One 55 ms tick: the model, the animated controls, then the self test or the edit time-out.
  // A failing stage does not keep the others from running; the first failure is passed on,
  // once for a run of failing ticks (one error box, not one every 55 ms).
  // Nothing runs any more once the device's data module has been freed.
  void Tick();

  // The edit stack changed: the time-out restarts while a value is open. In the start state
  // an emptied stack opens the start confirmation again.
  void EditStackChanged();

  // --- operations of the frame --------------------------------------------------------------
  void SetLampTest(bool on);
  void SetSilenced(bool on);
  void SetLoopsReference(int32_t value);
  void EndApnoeaVentilation();

  // --- handlers -----------------------------------------------------------------------------
  // Steps <> 0 turn, 0 pushes.
  void KnobEvent(int32_t steps);
  void StartChange(values::TValueEvents events);
  void PatientClick();
  void StandbyClick();
  void ResetCheckClick();
  void SilenceChange(values::TValueEvents events);
  void SilenceTimeoutChange(values::TValueEvents events);
  void ManHoldChange(values::TValueEvents events);
  // The page of a hard-key menu number; any other number changes nothing.
  void MenuChange(values::TValueEvents events);

  // The page that menu number Menu shows (-1 none), or -2 when the number shows no page.
  static int32_t MenuPage(int32_t menu);

 private:
  void OpenStart();
  void LogPower();
  void SnapshotSettings();

  model::TVentModel& model_;
  TDeviceFront& front_;
  TStatusValues v_;
  TDeviceState state_ = dsOff;
  int32_t bootCount_ = 0;
  int32_t editTimeout_ = 0;
  // While the time-out itself cancels the open edits, the start confirmation stays closed.
  bool timingOut_ = false;
  bool valuesSeen_ = false;
  bool tickFailing_ = false;
};

}  // namespace frontpanel
