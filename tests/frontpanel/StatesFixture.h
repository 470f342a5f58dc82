/*
 * Wires a set of status values, made in code, to the device states and the status bar, so that a
 * test can change a value or tick the device and read the outcome. A changed value runs its
 * handler from Bind, which calls states or status; what these tell the front ends up in its plain
 * fields. Both objects are built on the same TStatusValues and the same front. SetUp therefore
 * makes the values first, then the two objects, and binds the handlers last, while TearDown
 * unhooks the value stack before it destroys what the handler uses. ToStart and ToVentilation
 * bring the device to the state a test begins from.
 */
#pragma once
// The device states and the status bar on their own: the real model, values, logbook and
// alarm-tone player (on the harness's recorder, in virtual time), the frame's status values
// made as the frame's description makes them, and a front that records what it was told.
// The device's data module is loaded from its description when a test asks for it; the
// process-wide objects come from the program harness's start-up.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontpanel/DeviceFront.h"
#include "frontpanel/DeviceStates.h"
#include "frontpanel/Q7ValuesModule.h"
#include "frontpanel/StatusBar.h"
#include "model/VentModel.h"
#include "platform/core/Component.h"
#include "tests/support/ProgramHarness.h"
#include "values/ValueStack.h"
#include "ventdata/VentLogger.h"

namespace frontpanel::testing {

// What the front was told last.
class TRecordingFront : public TDeviceFront {
 public:
  struct KeyState {
    bool enabled = true;
    uint8_t led = 0;
    int32_t controlValue = 0;
  };
  std::array<KeyState, kHardKeyCount> keys;
  bool lampsEnabled = false;
  bool lampsTest = false;
  int lampResets = 0;
  // The value -1 means that no page is shown.
  int32_t page = -1;
  // Indexed by page, so a shown page must be below 53. A test writes the tag it needs before the
  // page is shown.
  std::vector<int32_t> pageTags = std::vector<int32_t>(53, 0);
  bool standbyLook = false;
  bool clockRunning = false;
  // Counts every SetSelfTestClock call, including those that pass false.
  int clockRestarts = 0;
  bool previousPatientActive = true;
  TStatusLook alarmLook;
  bool niv = false;
  TNIVLook nivLook;
  int32_t triggerSymbol = -1;
  int ticks = 0;
  // Runs at the start of ShowStandbyLook (the first thing every change of state does).
  std::function<void()> onStateLook;
  // Runs after ticks has been raised, so on the first tick it sees 1. Left empty, it is skipped.
  std::function<void()> onTick;

  // The key's enum value is the array index, so it must be below kHardKeyCount.
  KeyState& Key(THardKeyId k) { return keys[static_cast<size_t>(k)]; }

  void SetKeyEnabled(THardKeyId key, bool enabled) override { Key(key).enabled = enabled; }
  void SetKeyLedState(THardKeyId key, uint8_t state) override { Key(key).led = state; }
  // The bit parameter is a mask, not a bit number: with led 5 and mask 4, off leaves 1 and on
  // gives 5 again. Other bits keep their state.
  void SetKeyLedFlag(THardKeyId key, uint8_t bit, bool on) override {
    uint8_t& led = Key(key).led;
    led = static_cast<uint8_t>(on ? led | bit : led & ~bit);
  }
  void SetKeyControlValue(THardKeyId key, int32_t value) override { Key(key).controlValue = value; }
  void SetAlarmLampsEnabled(bool enabled) override { lampsEnabled = enabled; }
  void SetAlarmLampsTest(bool on) override { lampsTest = on; }
  void ResetAlarmLamps() override { ++lampResets; }
  void ShowPage(int32_t p) override { page = p; }
  int32_t ShownPageTag() const override { return page >= 0 ? pageTags[static_cast<size_t>(page)] : -1; }
  void ShowStandbyLook(bool standby) override {
    // The hook runs before the new look is stored, so it still sees the old standbyLook.
    if (onStateLook) onStateLook();
    standbyLook = standby;
  }
  void SetSelfTestClock(bool running) override {
    clockRunning = running;
    ++clockRestarts;
  }
  void SetPreviousPatientKeyActive(bool active) override { previousPatientActive = active; }
  void SetAlarmFieldLook(const TStatusLook& look) override { alarmLook = look; }
  void ShowNIVLook(bool on, const TNIVLook& look) override {
    niv = on;
    nivLook = look;
  }
  void SetTriggerSymbol(int32_t bitmapIndex) override { triggerSymbol = bitmapIndex; }
  void TickAnimated() override {
    ++ticks;
    if (onTick) onTick();
  }
};

class StatesTest : public ::testing::Test {
 protected:
  // The program harness has made the process-wide objects (through the start-up routine).
  void SetUp() override {
    // The owner comes first because Make creates every value in it. Handlers are bound last, so
    // the starting values set in MakeValues do not reach states or status through them.
    owner = platform::CreateUnowned<platform::TComponent>();
    MakeValues();
    states = std::make_unique<TDeviceStates>(*model::VentModel, front, *statusValues);
    status = std::make_unique<TStatusBar>(front, *statusValues);
    Bind();
  }
  void TearDown() override {
    // This handler captures the fixture and calls status and states, so it is dropped before they
    // are destroyed.
    values::ValueStack().OnChange = nullptr;
    module.reset();
    status.reset();
    states.reset();
    // The values go with their owner, after the two objects that were built on them.
    owner.reset();
  }

  // The device's data module, read from the program's descriptions.
  TdmQ7Values& LoadModule() {
    // The fixture keeps ownership; the returned reference is good until TearDown or another
    // LoadModule call.
    module = platform::CreateUnowned<TdmQ7Values>();
    return *module;
  }

  // What the frame's tick does, n times.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) states->Tick();
  }
  // Switched on and through the self test into the start state.
  void ToStart() {
    states->SetState(dsSelfTest);
    // The self test needs these ticks to reach dsStart. ASSERT_EQ returns from the helper, which
    // must therefore stay void, and a failure leaves only this helper, not the calling test.
    Ticks(131);
    ASSERT_EQ(states->State(), dsStart);
  }
  void ToVentilation() {
    ToStart();
    // The knob event leads to ventilation from dsStart, which is why ToStart runs first.
    states->KnobEvent(0);
    ASSERT_EQ(states->State(), dsVentilation);
  }
  // A hard key press cancels the open edits first.
  void HardKeyPress() { values::ValueStack().CancelFrom(0, false); }
  uint32_t Warnings() const { return static_cast<uint32_t>(model::VentModel->Warnings->Value); }

  ventdata::TVentLogger& Log() { return *ventdata::VentLogger; }
  // The newest entry has the highest index, count - 1. At least one entry must exist, or the index
  // would be -1.
  std::string LastLogText() { return Log().GetEventText(Log().GetEventCount() - 1); }

  // Declared first, so it is constructed before the other members and destroyed after them; SetUp
  // already uses the process-wide objects it makes.
  testsupport::TProgramHarness harness;
  TRecordingFront front;
  platform::TOwned<platform::TComponent> owner;
  platform::TOwned<TdmQ7Values> module;
  // The value pointers do not own anything: the objects belong to owner and are gone after
  // TearDown.
  values::TIntValue* st_Start = nullptr;
  values::TIntValue* st_Menu = nullptr;
  values::TIntValue* st_Silence = nullptr;
  values::TTimeoutValue* st_SilenceTimeout = nullptr;
  values::TIntValue* st_ManHold = nullptr;
  values::TIntValue* st_Info = nullptr;
  ventdata::TVentAlarmValue* st_Alarm = nullptr;
  values::TStringsValue* st_OnOffLog = nullptr;
  values::TStringsValue* vtxt_AlarmInfo = nullptr;
  values::TStringsValue* vtxt_ContextInfo = nullptr;
  std::unique_ptr<TStatusValues> statusValues;
  std::unique_ptr<TDeviceStates> states;
  std::unique_ptr<TStatusBar> status;

 private:
  template <class T>
  T& Make(const char* name) {
    T& v = platform::Create<T>(*owner);
    v.SetName(name);
    return v;
  }
  // Appends the lines in order, and a line's position is the index that selects it: for
  // st_OnOffLog, 0 is "Power off" and 1 is "Power on".
  static void Texts(values::TStringsValue& v, std::initializer_list<const char*> lines) {
    for (const char* l : lines) v.Strings().Add(l);
  }
  void MakeValues() {
    st_Start = &Make<values::TIntValue>("st_Start");
    st_Start->SetStyles({values::vsConfirm});
    st_Menu = &Make<values::TIntValue>("st_Menu");
    // The range is widened first, so that -1, no page, lies inside it when it is set.
    st_Menu->SetRange(-1, 8);
    st_Menu->SetAsInteger(-1);
    st_Silence = &Make<values::TIntValue>("st_Silence");
    st_Silence->SetRange(0, 1);
    st_SilenceTimeout = &Make<values::TTimeoutValue>("st_SilenceTimeout");
    st_ManHold = &Make<values::TIntValue>("st_ManHold");
    st_ManHold->SetRange(-1, 1);
    st_Info = &Make<values::TIntValue>("st_Info");
    st_Info->SetRange(0, 1);
    st_Alarm = &Make<ventdata::TVentAlarmValue>("st_Alarm");
    // Each text sits at its alarm's index, the number that the advice table and the tests use.
    // Just the alarms named here get a text.
    st_Alarm->Strings().Put(0, "Nebulizer on");
    st_Alarm->Strings().Put(18, "Apnoea ventilation");
    st_Alarm->Strings().Put(45, "MV low");
    st_Alarm->Strings().Put(52, "Standby activated");
    st_OnOffLog = &Make<values::TStringsValue>("st_OnOffLog");
    Texts(*st_OnOffLog, {"Power off", "Power on", "Standby terminated"});
    st_OnOffLog->SetAsInteger(0);
    vtxt_AlarmInfo = &Make<values::TStringsValue>("vtxt_AlarmInfo");
    // Each text carries its own index, so a test can tell from "advice 44" which row was chosen.
    // Row 0 is then blanked, as index 0 stands for no advice.
    for (int i = 0; i < 59; ++i) vtxt_AlarmInfo->Strings().Add("advice " + std::to_string(i));
    vtxt_AlarmInfo->Strings().Put(0, "");
    vtxt_AlarmInfo->SetVisible(false);
    vtxt_ContextInfo = &Make<values::TStringsValue>("vtxt_ContextInfo");
    for (int i = 0; i < 54; ++i) vtxt_ContextInfo->Strings().Add("help " + std::to_string(i));
    vtxt_ContextInfo->Strings().Put(0, "");
    vtxt_ContextInfo->SetVisible(false);
    // The order must follow the members of TStatusValues. Neighbours such as st_Start, st_Menu and
    // st_Silence share a type, so swapping two of them could go unnoticed by the compiler.
    statusValues.reset(new TStatusValues{*st_Start, *st_Menu, *st_Silence, *st_SilenceTimeout,
                                         *st_ManHold, *st_Info, *st_Alarm, *st_OnOffLog,
                                         *vtxt_AlarmInfo, *vtxt_ContextInfo});
  }
  // The handlers the frame's description binds.
  void Bind() {
    st_Start->OnChange = [this](values::TValue*, values::TValueEvents e) { states->StartChange(e); };
    // The states handle the change before the status bar does, so the bar works out its help line
    // after them. The bar is told only when the value itself changed, not for other events.
    st_Menu->OnChange = [this](values::TValue*, values::TValueEvents e) {
      states->MenuChange(e);
      if (e.Has(values::veValue)) status->PageChanged();
    };
    st_Silence->OnChange = [this](values::TValue*, values::TValueEvents e) { states->SilenceChange(e); };
    st_SilenceTimeout->OnChange = [this](values::TValue*, values::TValueEvents e) {
      states->SilenceTimeoutChange(e);
    };
    st_ManHold->OnChange = [this](values::TValue*, values::TValueEvents e) { states->ManHoldChange(e); };
    st_Info->OnChange = [this](values::TValue*, values::TValueEvents e) { status->InfoChange(e); };
    st_Alarm->OnChange = [this](values::TValue*, values::TValueEvents e) { status->AlarmChange(e); };
    // The stack has one handler for both listeners: the bar is told first, then the states.
    values::ValueStack().OnChange = [this](values::TValueStack&) {
      status->EditStackChanged();
      states->EditStackChanged();
    };
  }
};

}  // namespace frontpanel::testing
