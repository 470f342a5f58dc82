// The device's data module read through the real reader, its description inherited over the
// base one: texts, symbols, styles and help tags, the device's rules with and without a frame,
// and the logbook entry of every change of a logged setting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RegisterKaveoResources.h"
#include "frontpanel/Q7ValuesModule.h"
#include "frontpanel/Registration.h"
#include "model/VentModel.h"
#include "platform/core/ClassRegistry.h"
#include "tests/ventdata/DmModuleFixture.h"
#include "values/ValueStack.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {
namespace {

using values::TValue;

// Records what the rules ask of the frame, one line per call.
class TFakeFrame : public IKaveo7FrameOps {
 public:
  // Lines stay in call order and pile up from the moment the module loads, so a test clears the
  // list just before the step whose calls it wants to see.
  std::vector<std::string> calls;
  void ShowPage(int page) override { Add("page " + std::to_string(page)); }
  void SetModeListValue(TValue* v) override { Add("modes " + v->Name()); }
  void SetTubeListValue(TValue* v) override { Add("tube " + v->Name()); }
  // The panel goes in as its number, so the rules' calls read "panel 1 on" or "panel 1 off", which
  // is what the tests compare with.
  void SetSetInfoPanelActive(TSetInfoPanel p, bool a) override {
    Add("panel " + std::to_string(p) + (a ? " on" : " off"));
  }
  void SetApnoeaDisplaysActive(bool a) override { Add(a ? "apnoea on" : "apnoea off"); }
  void SetRateKeyActive(bool a) override { Add(a ? "rate on" : "rate off"); }
  void ShowTubeCompensationExp(int32_t i) override { Add("tubeexp " + std::to_string(i)); }
  void SetTracheaCurveVisible(bool v) override { Add(v ? "ptrach on" : "ptrach off"); }
  void NewPatientConfirmed(int32_t c) override { Add("patient " + std::to_string(c)); }
  void UpdateConfModeButtons() override { Add("modebuttons"); }
  void UpdateBodyWeightControls() override { Add("weight"); }
  void UpdateNIVDisplay() override { Add("niv"); }
  void UpdatePatientSymbol() override { Add("symbol"); }
  // The number recorded is the state the device left, not the one it entered.
  void StateChanged(int32_t old) override { Add("state " + std::to_string(old)); }
  void AfterValuesLoaded() override { Add("loaded"); }

  // Compares whole lines: "panel 1" does not match "panel 1 on", so a caller has to spell out the
  // argument too. It tells neither how often nor in which order a call came; Count answers the
  // first.
  bool Saw(const std::string& c) const {
    for (const auto& x : calls)
      if (x == c) return true;
    return false;
  }
  int Count(const std::string& c) const {
    int n = 0;
    for (const auto& x : calls) n += x == c;
    return n;
  }

 private:
  void Add(std::string c) { calls.push_back(std::move(c)); }
};

// The file is read at the first call and the text kept for the whole run, as every test that calls
// this builds its module from the same description.
const std::string& DeviceModuleText() {
  static const std::string text = ventdata::testing::ReadFormFile(KAVEO_FORMS_DIR "/dmQ7Values.txt");
  return text;
}

class Q7Module : public ::testing::Test {
 protected:
  // With a frame unless told otherwise; the frame exists before the module, as in the program.
  void Make(bool withFrame = true) {
    // The frame has to be in place before CreateModule below, because loading the module already
    // calls it: the "state 0" and "loaded" lines are recorded during Make.
    if (withFrame) ActiveKaveo7FrameOps = &frame;
    fixture_ = std::make_unique<ventdata::testing::TDmFixture>(false);
    // The module is asked for by its class name as a string, so the classes are registered before
    // CreateModule.
    RegisterFrontPanelClasses();
    ventdata::CreateVentLogger();
    dm_ = &fixture_->CreateModule<TdmQ7Values>(DeviceModuleText(), "TdmQ7Values");
  }
  void SetUp() override { Make(); }
  // Taken down in the reverse order of use: first the fixture with the module, while the logger
  // and the frame its rules may call still exist, then the logger. The global pointer is cleared
  // last, since it points at a member of this test object, which is about to be destroyed.
  void TearDown() override {
    fixture_.reset();
    ventdata::FreeVentLogger();
    ActiveKaveo7FrameOps = nullptr;
  }

  TdmQ7Values& dm() { return *dm_; }
  ventdata::TVentLogger& Log() { return *ventdata::VentLogger; }
  values::TValueStack& stack() { return values::ValueStack(); }
  // Puts the value into edit on the value stack. Up and Push name no value and work on the stack,
  // so a test opens the value it means first.
  void Open(TValue& v) { v.EditAt(3); }
  void Up() { stack().StepTop(-1); }
  // The result says whether the stack took the confirmation; tests assert it, since the checks
  // after it would otherwise look at a value that was only dialled.
  bool Push() { return stack().Confirm(nullptr); }
  // Entries of the logbook made for V.
  int EntriesFor(const TValue& v) {
    // Entries are matched by the address of the value object, not by name or number, so changes
    // that a rule makes to other values do not count here.
    int n = 0;
    for (int i = 0; i < Log().GetEventCount(); ++i) n += Log().Entry(i)->Value == &v;
    return n;
  }

  TFakeFrame frame;
  std::unique_ptr<ventdata::testing::TDmFixture> fixture_;
  // Only a pointer to the module made through fixture_; it dangles once TearDown has reset the
  // fixture.
  TdmQ7Values* dm_ = nullptr;
};

// ------------------------------------------------------------------ the description

TEST_F(Q7Module, TheDeviceDescriptionChangesTextsSymbolsAndStylesOverTheBase) {
  TdmQ7Values& d = dm();
  EXPECT_EQ(d.Name(), "dmQ7Values");
  struct Row {
    TValue* value;
    std::string text;
  };
  const std::vector<Row> texts = {
      {d.Unit_O2, "Vol%"},
      {d.Unit_freq, "bpm"},
      {d.Unit_R, "{\\super mbar}/{\\sub L/s}"},
      {d.Unit_RSB, "{\\super 1}/{\\sub min*L}"},
      {d.strt_Patient, "Adults"},
      {d.strt_PatientChoice, "Adults or Paediatrics"},  // starts at index 3
      {d.strt_TubeMask, "Tube"},
      {d.strt_ATCTubeType, "ET\\line Tube"},
      {d.strt_HME, " Active\\line Humid."},
  };
  // The value's name goes into the message because all rows share this one line, and a failure
  // would not tell otherwise which row it was.
  for (const Row& r : texts) EXPECT_EQ(r.value->GetText(), r.text) << r.value->Name();
  EXPECT_EQ(d.strt_ModeName->Strings()[7], "Apnoea vent.");
  EXPECT_EQ(d.strt_ModeName->Strings()[3], "CPAP");  // the others as in the base
  EXPECT_EQ(d.strt_Mode->Strings()[6], "BIPAP\\line assist");
  EXPECT_EQ(d.Unit_Temp->Strings()[1], "\\u176 F");

  const std::vector<Row> symbols = {
      {d.MON_PPlat, "P{\\fs80 plat}"}, {d.MON_IToE, "I : E"},
      {d.VS_TASB, "\\bmres30"},        {d.VS_VentMode, "Mode"},
      {d.VS_IntPEEPDelta, "Int.PEEP"}, {d.strt_Ti_neo, "T{\\fs80 i}"},
      {d.strt_Vt_65kg, "V{\\fs80 T}"}, {d.strt_ATC_Insp, "Insp."},
      {d.strt_WeightA, ""},
  };
  for (const Row& r : symbols) EXPECT_EQ(r.value->GetSymbolShort(), r.text) << r.value->Name();
  // Only the beginning is compared; what follows "ID " is left open.
  EXPECT_EQ(d.VS_TubusID->GetSymbolShort().substr(0, 3), "ID ");

  EXPECT_TRUE(d.strt_ATC_On->Styles().Has(values::vsIncrement));
  EXPECT_TRUE(d.strt_ATC_Exp->Styles().Has(values::vsIncrement));
  // The counter-check: the increment style belongs to the two compensation choices above and must
  // not have spread to this start value.
  EXPECT_FALSE(d.strt_TubeMask->Styles().Has(values::vsIncrement));
  EXPECT_EQ(d.VS_ClipInfo->AsInteger(), -1);
  // Everything else as the base reads it.
  EXPECT_EQ(d.VS_VT->AsInteger(), 520);
  EXPECT_EQ(d.vsStart->Count(), 81);
}

TEST_F(Q7Module, HelpTagsFollowTheDevicesTable) {
  TdmQ7Values& d = dm();
  // Counts the members of a set that carry a tag. An exact number catches a tag that is missing as
  // well as one given too often, but not two members that swapped tags, which is why single values
  // are checked by name further down.
  auto count = [](values::TValueSet& set, int tag) {
    int n = 0;
    for (int i = 0; i < set.Count(); ++i) n += set.GetValue(i)->Tag() == tag;
    return n;
  };
  EXPECT_EQ(count(*d.vsStart, 3), 4);
  EXPECT_EQ(count(*d.vsStart, 39), 55);
  EXPECT_EQ(count(*d.vsStart, 30), 2);
  EXPECT_EQ(count(*d.vsVentSettings, 41), 28);
  EXPECT_EQ(count(*d.vsVentFlags, 27), 4);
  EXPECT_EQ(d.strt_Mode->Tag(), 24);
  EXPECT_EQ(d.VS_VentMode->Tag(), 26);
  EXPECT_EQ(d.strt_ATC_comp->Tag(), 39);
  EXPECT_NE(d.strt_Pmax_On->Tag(), 39);
  EXPECT_NE(d.strt_ModeName->Tag(), 39);
}

TEST_F(Q7Module, TheLimitsOfPulseAndSpO2ShowTheirNumbersWithTheirUnits) {
  TdmQ7Values& d = dm();
  EXPECT_EQ(d.VA_SpO2Hi->GetText(), "100");
  EXPECT_EQ(d.VA_PulseHi->GetText(), "100");
  EXPECT_EQ(d.VA_PulseLo->GetText(), "30");
  EXPECT_EQ(d.VA_PulseHi->GetUnitText(), "bpm");
  EXPECT_EQ(d.VA_PulseLo->GetUnitText(), "bpm");
  // The two oxygen limits are compared with each other rather than with a fixed text, so this
  // holds for whatever unit they share.
  EXPECT_EQ(d.VA_SpO2Hi->GetUnitText(), d.VA_SpO2Lo->GetUnitText());
}

TEST_F(Q7Module, EveryHandlerTheDescriptionsNameIsTheDevicesOwn) {
  const platform::TClassInfo* info = platform::Classes().Find("TdmQ7Values");
  ASSERT_NE(info, nullptr);
  // Only the presence of a handler under each name is checked here; what the handlers do is the
  // matter of the rule tests below.
  for (const char* name :
       {"VS_VentModeChange", "strt_ATC_ExpChange", "VS_ATC_ONChange", "VF_APNOEAVENTChange",
        "VS_IntPEEPDeltaChange", "VS_PEEPChange", "VS_PASBChange", "VS_VolAssistChange",
        "strt_PatientChange", "strt_ByPatientChange", "strt_NIVChange", "VS_PatientModeChange",
        "VS_FreqChange", "VS_PMAXChange", "VS_THighChange", "VS_TiChange", "VS_TLowChange",
        "VS_VTChange", "strt_ModeChange", "strt_ATC_OnChange", "strt_ATCTubeTypeChange",
        "ValuesLoadedLoaded", "VS_FlowAssistChange", "VF_PATIENT_TRIGGERChange",
        "strt_ATC_compChange", "strt_Pmax_OnChange", "VS_InspFlowChange", "VS_O2KonzChange",
        "VS_PInspChange", "VS_PHighChange", "VS_PLowChange", "VS_TASBChange",
        "VS_TriggerFlowChange", "VS_VTApnoeChange", "VS_IntPEEPChange", "VS_PApnoeaChange"}) {
    const platform::THandlerInfo* h = info->FindHandler(name);
    ASSERT_NE(h, nullptr) << name;
  }
}

TEST(Q7ModuleResources, TheEmbeddedDescriptionsAreTheOnesTheProgramReads) {
  RegisterKaveoResources();
  ventdata::testing::TDmFixture f(false);
  RegisterFrontPanelClasses();
  // With no root reader set, the description checked below has to come from the resources
  // registered at the start of the test. Neither a frame nor a logger is made here, so the module
  // must load without them.
  platform::SetRootReader(nullptr);
  auto d = platform::CreateUnowned<TdmQ7Values>();
  EXPECT_EQ(d->Name(), "dmQ7Values");
  EXPECT_EQ(d->Unit_O2->GetText(), "Vol%");
  EXPECT_EQ(d->VS_VT->AsInteger(), 520);
  EXPECT_EQ(d->VS_VentMode->Tag(), 26);
}

// ------------------------------------------------------------------ the rules

TEST_F(Q7Module, LoadingGivesTheFrameItsFirstStateOnce) {
  // Make ran in SetUp, so the calls made while loading are still in the list; clearing it first
  // would lose what is tested. Count instead of Saw, because a second call would be wrong as well.
  EXPECT_EQ(frame.Count("state 0"), 1);
  EXPECT_EQ(frame.Count("loaded"), 1);
}

TEST_F(Q7Module, DiallingAModeBringsUpTheSettingsPageAtEveryStep) {
  TdmQ7Values& d = dm();
  frame.calls.clear();
  Open(*d.VS_VentMode);
  // Opening the edit counts as the first step, before anything is dialled. The two dialled modes,
  // 2 and then 0, bring the count to 3.
  EXPECT_EQ(frame.Count("page 8"), 1);
  d.VS_VentMode->SetEditValue(2);  // a mode key dials BIPAP
  EXPECT_EQ(frame.Count("page 8"), 2);
  d.VS_VentMode->SetEditValue(0);
  EXPECT_EQ(frame.Count("page 8"), 3);
  // The mode keys follow only the confirmed mode, so three steps of dialling must have left them
  // alone.
  EXPECT_FALSE(frame.Saw("modebuttons"));
  Log().SetEnabled(true);
  d.VS_VentMode->SetEditValue(2);
  ASSERT_TRUE(Push());
  EXPECT_TRUE(frame.Saw("modebuttons"));
  EXPECT_EQ(model::VentModel->VentMode, 2);  // the base rule passed the mode on
  EXPECT_EQ(EntriesFor(*d.VS_VentMode), 1);
}

TEST_F(Q7Module, DiallingPEEPShowsThePanelOfTheDisplayedMode) {
  TdmQ7Values& d = dm();
  struct Row {
    int32_t mode;  // the mode list's index
    bool sigh;
    bool cmvPanel;
    bool asbPanel;
  };
  // List indexes: 0 IPPV (CMV), 1 SIMV, 7 PPS.
  for (const Row& r : {Row{0, true, true, false}, Row{0, false, false, false},
                       Row{1, true, false, true}, Row{7, false, false, false}}) {
    // Mode and sigh are set before the list is cleared, so that calls they cause are not taken for
    // those of the edit. Traced: mode 0 with sigh gives panel 1 on and panel 2 off, mode 0 without
    // sigh gives both off, and mode 1 gives panel 2 on even without sigh.
    d.VS_VentMode->SetAsInteger(r.mode);
    d.VF_SIGH->SetAsInteger(r.sigh ? 1 : 0);
    frame.calls.clear();
    Open(*d.VS_PEEP);
    EXPECT_TRUE(frame.Saw(r.cmvPanel ? "panel 1 on" : "panel 1 off")) << r.mode;
    EXPECT_TRUE(frame.Saw(r.asbPanel ? "panel 2 on" : "panel 2 off")) << r.mode;
    d.VS_PEEP->CancelViaStack();
    EXPECT_TRUE(frame.Saw("panel 1 off"));
    EXPECT_TRUE(frame.Saw("panel 2 off"));
  }
  // The base rule ran first: the preview follows the dialled PEEP.
  d.VS_PASB->SetAsInteger(8);
  Open(*d.VS_PEEP);
  d.VS_PEEP->SetEditValue(7);
  // The sum already uses the PEEP being dialled: 7 in the edit plus the stored support of 8 makes
  // 15, with nothing confirmed.
  EXPECT_EQ(d.vsh_PAsb_Abs->AsInteger(), 7 + 8);
  d.VS_PEEP->CancelViaStack();
}

TEST_F(Q7Module, HelpPanelsFollowTheEditOfTheirSetting) {
  TdmQ7Values& d = dm();
  struct Row {
    TValue* value;
    std::string panel;
  };
  for (const Row& r : {Row{d.VS_IntPEEPDelta, "panel 0"}, Row{d.VS_PASB, "panel 2"},
                       Row{d.VS_FlowAssist, "panel 3"}, Row{d.VS_VolAssist, "panel 4"}}) {
    frame.calls.clear();
    Open(*r.value);
    EXPECT_TRUE(frame.Saw(r.panel + " on")) << r.value->Name();
    r.value->CancelViaStack();
    EXPECT_TRUE(frame.Saw(r.panel + " off")) << r.value->Name();
  }
}

TEST_F(Q7Module, StartChoicesPointTheirListsAndActOnTheLiveValuesWhenConfirmed) {
  TdmQ7Values& d = dm();
  frame.calls.clear();
  Open(*d.strt_Mode);
  EXPECT_TRUE(frame.Saw("modes strt_Mode"));
  ASSERT_TRUE(Push());
  EXPECT_TRUE(frame.Saw("modebuttons"));

  // The casts give the braced list one common element type, which the loop needs when the fields
  // are declared with different value classes.
  for (TValue* v : {static_cast<TValue*>(d.strt_ATC_On), static_cast<TValue*>(d.strt_ATC_Exp),
                    static_cast<TValue*>(d.strt_ATCTubeType)}) {
    frame.calls.clear();
    Open(*v);
    EXPECT_TRUE(frame.Saw("tube " + v->Name()));
    v->CancelViaStack();
  }

  Open(*d.strt_ATCTubeType);
  d.strt_ATCTubeType->SetEditValue(1);
  ASSERT_TRUE(Push());
  EXPECT_EQ(d.VF_TUBETT->AsInteger(), 1);

  Open(*d.strt_ATC_On);
  // Dials the opposite of the live value, 0 becoming 1 or 1 becoming 0. Were both equal
  // beforehand, the comparison after the push would hold even if the rule did nothing.
  d.strt_ATC_On->SetEditValue(1 - d.VS_ATC_ON->AsInteger());
  ASSERT_TRUE(Push());
  EXPECT_EQ(d.VS_ATC_ON->AsInteger(), d.strt_ATC_On->AsInteger());

  // Set directly, without an edit, the choice changes but the live flag stays 0. The push further
  // down dials nothing new, and yet the flag becomes 1: it is the confirmation that carries the
  // value over, not the change.
  d.strt_Pmax_On->SetAsInteger(1);
  EXPECT_EQ(d.VF_PRESSURELIMITED->AsInteger(), 0) << "only a confirmation acts";
  Open(*d.strt_Pmax_On);
  ASSERT_TRUE(Push());
  EXPECT_EQ(d.VF_PRESSURELIMITED->AsInteger(), 1);

  Open(*d.strt_ATC_comp);
  d.strt_ATC_comp->SetEditValue(d.strt_ATC_comp->GetIntMin());
  ASSERT_TRUE(Push());
  EXPECT_EQ(d.VS_TubusComp->AsInteger(), d.strt_ATC_comp->AsInteger());
}

TEST_F(Q7Module, ConfirmingExpiratoryCompensationCaptionsTheTubeKey) {
  TdmQ7Values& d = dm();
  // Starts from 1 so that dialling 0 is a real change; the list is cleared afterwards, so the
  // "tubeexp 0" found at the end belongs to this edit and carries the newly chosen value.
  d.strt_ATC_Exp->SetAsInteger(1);
  frame.calls.clear();
  Open(*d.strt_ATC_Exp);
  d.strt_ATC_Exp->SetEditValue(0);
  ASSERT_TRUE(Push());
  EXPECT_TRUE(frame.Saw("tubeexp 0"));
}

TEST_F(Q7Module, ConfirmingTheCategoryStartsTheNewCase) {
  TdmQ7Values& d = dm();
  frame.calls.clear();
  Open(*d.strt_Patient);
  d.strt_Patient->SetEditValue(1);
  // Dialling alone must not start a new case; the frame hears of it only with the push.
  EXPECT_FALSE(frame.Saw("patient 1"));
  ASSERT_TRUE(Push());
  EXPECT_TRUE(frame.Saw("patient 1"));
  EXPECT_EQ(d.VS_PatientMode->AsInteger(), 1);  // the base rule transferred the category
  EXPECT_TRUE(frame.Saw("symbol"));

  frame.calls.clear();
  // Unlike the category above, this value acts on any change, without an edit or a push. Taking it
  // from 1 flips it whatever the description preset, so there is a change in either case.
  d.strt_ByPatient->SetAsInteger(1 - d.strt_ByPatient->AsInteger());
  EXPECT_TRUE(frame.Saw("weight"));
  frame.calls.clear();
  d.VF_PATIENT_TRIGGER->SetAsInteger(1 - d.VF_PATIENT_TRIGGER->AsInteger());
  EXPECT_TRUE(frame.Saw("symbol"));
}

TEST_F(Q7Module, TheRateKeyAndApnoeaDisplaysFollowTheirValues) {
  TdmQ7Values& d = dm();
  frame.calls.clear();
  d.VS_VentMode->SetAsInteger(0);  // IPPV: the rate looks up the CMV rate
  ASSERT_EQ(d.VS_Freq->LookupValue(), d.VS_FREQCMV);
  // Following the CMV rate, the key stands exactly while the rate is shown.
  EXPECT_TRUE(frame.Saw(d.VS_Freq->GetVisible() ? "rate on" : "rate off"));
  frame.calls.clear();
  d.VF_APNOEAVENT->SetVisible(true);
  d.VF_APNOEAVENT->SetAsInteger(1);
  EXPECT_TRUE(frame.Saw("apnoea on"));
  d.VF_APNOEAVENT->SetAsInteger(0);
  EXPECT_TRUE(frame.Saw("apnoea off"));
}

// ------------------------------------------------------------------ the logbook

TEST_F(Q7Module, MaskVentilationSwitchesTubeCompensationOffAndLogsIt) {
  TdmQ7Values& d = dm();
  // Done before logging is switched on, so that the single entry expected below can only stem from
  // the rule that takes the value from 1 back to 0.
  d.VS_ATC_ON->SetAsInteger(1);
  Log().SetEnabled(true);
  frame.calls.clear();
  d.strt_NIV->SetAsInteger(1);  // "Mask"
  EXPECT_EQ(d.VS_ATC_ON->AsInteger(), 0);
  EXPECT_TRUE(frame.Saw("ptrach off"));
  EXPECT_TRUE(frame.Saw("niv"));
  EXPECT_EQ(EntriesFor(*d.VS_ATC_ON), 1) << "a change made by a rule is logged too";
  EXPECT_EQ(Log().Entry(Log().GetEventCount() - 1)->Kind, ventdata::lkSetting);
}

TEST_F(Q7Module, NothingIsLoggedBeforeTheFirstVentilation) {
  TdmQ7Values& d = dm();
  // Switched off explicitly, so the test does not rest on the state a new logger starts in. The
  // setting is still confirmed as usual; just the entry is missing.
  Log().SetEnabled(false);
  Open(*d.VS_PEEP);
  Up();
  ASSERT_TRUE(Push());
  EXPECT_EQ(Log().GetEventCount(), 0);
}

TEST_F(Q7Module, AConfirmedSettingMakesOneEntry) {
  TdmQ7Values& d = dm();
  Log().SetEnabled(true);
  Open(*d.VS_PEEP);
  // Two steps and one push must give one entry, not two: the logbook records the confirmed result,
  // not the way there.
  Up();
  Up();
  EXPECT_EQ(EntriesFor(*d.VS_PEEP), 0) << "dialling is not a change yet";
  ASSERT_TRUE(Push());
  EXPECT_EQ(EntriesFor(*d.VS_PEEP), 1);
}

// Every logged setting, and only these, makes an entry when its number changes.
TEST(Q7ModuleLog, EachOfTheTwentyTwoLoggedSettingsMakesOneEntryPerChange) {
  const std::vector<std::string> logged = {
      "VS_VentMode", "VS_ATC_ON",  "VS_PEEP",        "VS_PASB",    "VS_FlowAssist", "VS_VolAssist",
      "VS_Freq",     "VS_THigh",   "VS_Ti",          "VS_TLow",    "VS_VT",         "VS_InspFlow",
      "VS_O2Konz",   "VS_PInsp",   "VS_PHigh",       "VS_PLow",    "VS_PMAX",       "VS_TASB",
      "VS_TriggerFlow", "VS_VTApnoe", "VS_IntPEEP", "VS_PApnoea"};
  ASSERT_EQ(logged.size(), 22u);
  ventdata::testing::TDmFixture f(false);
  RegisterFrontPanelClasses();
  for (const std::string& name : logged) {
    // Each round gets a fresh logger and after it a fresh module, so neither entries nor values
    // changed by the rules in one round reach the next.
    ventdata::CreateVentLogger();
    TdmQ7Values& d = f.CreateModule<TdmQ7Values>(DeviceModuleText(), "TdmQ7Values");
    // The result is null both when no component has this name and when it is not a value, so a
    // misspelt name in the list stops the test here.
    auto* v = dynamic_cast<TValue*>(d.FindComponent(name));
    ASSERT_NE(v, nullptr) << name;
    // Enabled only after the module has loaded, so values set while loading cannot add to the
    // count.
    ventdata::VentLogger->SetEnabled(true);
    const int32_t before = v->AsInteger();
    // Picks a target that differs from the present number: the least value, or the greatest if the
    // setting already stands at its least. Setting the same number again would be no change and
    // could make no entry.
    const int32_t target = before != v->GetIntMin() ? v->GetIntMin() : v->GetIntMax();
    v->SetAsInteger(target);
    int entries = 0;
    for (int i = 0; i < ventdata::VentLogger->GetEventCount(); ++i)
      entries += ventdata::VentLogger->Entry(i)->Value == v;
    // A rule or a range could hold the setting at its old number. That is reported as a failure of
    // its own, since the entry count would say nothing then.
    if (v->AsInteger() != before)
      EXPECT_EQ(entries, 1) << name;
    else
      ADD_FAILURE() << name << " did not change";
    ventdata::FreeVentLogger();
  }
  // A setting outside the list leaves the logbook alone.
  ventdata::CreateVentLogger();
  TdmQ7Values& d = f.CreateModule<TdmQ7Values>(DeviceModuleText(), "TdmQ7Values");
  ventdata::VentLogger->SetEnabled(true);
  // The change has to be real for the check to mean something. Entries for other values are
  // allowed; only one pointing at this setting fails.
  d.VS_CMVTriggerFlow->SetAsInteger(d.VS_CMVTriggerFlow->AsInteger() + 10);
  for (int i = 0; i < ventdata::VentLogger->GetEventCount(); ++i)
    EXPECT_NE(ventdata::VentLogger->Entry(i)->Value, d.VS_CMVTriggerFlow);
  ventdata::FreeVentLogger();
}

}  // namespace
}  // namespace frontpanel
