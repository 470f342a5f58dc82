// The real data module read from its description: the default load, start settings by
// category and weight, the mode dial, limit rules with their messages, the flow coupling,
// the non-invasive switch-offs and the mended faults.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/VentModel.h"
#include "model/VentUnits.h"
#include "tests/ventdata/DmLimitMessages.h"
#include "tests/ventdata/DmModuleFixture.h"
#include "values/ValueStack.h"

using namespace model;

namespace ventdata {
namespace {

using testing::LimitMessage;
using values::TValue;

// Gives each test its own freshly loaded module. The fixture is held by pointer, so that a test
// can also drop it and build another one halfway through.
class DmModule : public ::testing::Test {
 protected:
  void SetUp() override { fixture_ = std::make_unique<testing::TDmFixture>(); }
  void TearDown() override { fixture_.reset(); }

  TdmVentValues& dm() { return fixture_->Module(); }
  values::TValueStack& stack() { return values::ValueStack(); }

  // Opens V for editing as a settings key does.
  void Open(TValue& v) { v.EditAt(3); }
  // One knob step: clockwise raises (the knob count is negated by the value).
  void Up(int n = 1) {
    // The step goes to whatever value is on top of the stack, so Open must have been called
    // before.
    for (int i = 0; i < n; ++i) stack().StepTop(-1);
  }
  void Down(int n = 1) {
    for (int i = 0; i < n; ++i) stack().StepTop(1);
  }
  // True when the push ended the edit. False when it only passed a soft limit, in which case the
  // value is still being edited and can be turned further.
  bool Push() { return stack().Confirm(nullptr); }

  // Where the knob stopped and the number of the message shown there; -1 means that no message is
  // shown.
  struct Stop {
    int32_t value;
    int32_t clip;
  };
  // Turns the knob one way until the edit value stops moving; where and with which message.
  Stop TurnUntilStop(TValue& v, int dir) {
    // A soft limit, a hard limit and the end of the range look the same here: the step changes
    // nothing. The bound of 2000 only keeps a value that never stops from hanging the test.
    for (int i = 0; i < 2000; ++i) {
      const int32_t before = v.GetEditValue();
      dir > 0 ? Up() : Down();
      if (v.GetEditValue() == before) break;
    }
    // Read after the step that had no effect, so the message belongs to the refusal and not to the
    // last step that still moved the value.
    return {v.GetEditValue(), dm().VS_ClipInfo->AsInteger()};
  }

  // Takes the list index and not the model mode; index 4 reaches the model as 5. A failed
  // assertion leaves only this helper, and the calling test runs on.
  void ConfirmMode(int32_t listIndex) {
    Open(*dm().VS_VentMode);
    dm().VS_VentMode->SetEditValue(listIndex);
    ASSERT_TRUE(Push());
  }

  std::unique_ptr<testing::TDmFixture> fixture_;
};

// ------------------------------------------------------------------ the default load

TEST_F(DmModule, DefaultLoadGivesTheStartSettingsAsValueAndDefault) {
  // Number and default are separate columns because the transfer normally writes both;
  // VS_IntPEEPDelta is the row where they differ, with 5 held and a default of 0.
  struct Row {
    const char* name;
    values::TCustomInputValue* value;
    int32_t number;
    int32_t def;
  };
  TdmVentValues& d = dm();
  // The numbers hang together with the start settings: the apnoea pressure of 10, for example, is
  // the start Pinsp of 15 less the start PEEP of 5.
  const Row rows[] = {
      {"VS_O2Konz", d.VS_O2Konz, 36, 36},       {"VS_InspFlow", d.VS_InspFlow, 22, 22},
      {"VS_FREQCMV", d.VS_FREQCMV, 122, 122},   {"VS_FREQBIPAP", d.VS_FREQBIPAP, 122, 122},
      {"VS_FREQAPNOE", d.VS_FREQAPNOE, 122, 122}, {"VS_THigh", d.VS_THigh, 170, 170},
      {"VS_Ti", d.VS_Ti, 170, 170},             {"VS_TLow", d.VS_TLow, 328, 328},
      {"VS_TASB", d.VS_TASB, 20, 20},           {"VS_VT", d.VS_VT, 520, 520},
      {"VS_VTApnoe", d.VS_VTApnoe, 520, 520},   {"VS_PEEP", d.VS_PEEP, 5, 5},
      {"VS_IntPEEPDelta", d.VS_IntPEEPDelta, 5, 0}, {"VS_PASB", d.VS_PASB, 0, 0},
      {"VS_PHigh", d.VS_PHigh, 15, 15},         {"VS_PApnoea", d.VS_PApnoea, 10, 10},
      {"VS_PLow", d.VS_PLow, 5, 5},             {"VS_PInsp", d.VS_PInsp, 15, 15},
      {"VS_TriggerFlow", d.VS_TriggerFlow, 57, 57}, {"VS_CMVTriggerFlow", d.VS_CMVTriggerFlow, 57, 57},
      {"VS_FlowAssist", d.VS_FlowAssist, 0, 0}, {"VS_VolAssist", d.VS_VolAssist, 0, 0},
      {"VS_PMAX", d.VS_PMAX, 40, 40},           {"VS_TubusID", d.VS_TubusID, 80, 80},
      {"VS_TubusComp", d.VS_TubusComp, 80, 80},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.value->AsInteger(), r.number) << r.name;
    EXPECT_EQ(r.value->GetIntDefault(), r.def) << r.name;
  }
  EXPECT_EQ(d.strt_VT->AsInteger(), 520);
  EXPECT_EQ(d.strt_freq->AsInteger(), 122);
  EXPECT_EQ(d.strt_Trigger->AsInteger(), 57);
  EXPECT_EQ(d.strt_Tinsp->AsInteger(), 170);
  EXPECT_EQ(d.strt_Texp->AsInteger(), 328);
  EXPECT_EQ(d.strt_InspFlow->AsInteger(), 22);
}

TEST_F(DmModule, DefaultLoadGivesTheAlarmLimitsSwitchesAndModel) {
  TdmVentValues& d = dm();
  // Derived from VT 520 and rate 12.2/min: VT high is 520 x 1.5 = 780. The minute volume is 634.4
  // in steps of 10 mL, and 80 % of it, 507.52, rounds to 508.
  const std::pair<TValue*, int32_t> limits[] = {
      {d.VA_VTHi, 780}, {d.VA_Paw, 50},      {d.VA_MVHi, 952},    {d.VA_MVLo, 508},
      {d.VA_FreqSpnHi, 500}, {d.VA_TApnoe, 15}, {d.VA_etCO2Hi, 60}, {d.VA_etCO2Lo, 30},
  };
  for (auto [v, n] : limits) EXPECT_EQ(v->AsInteger(), n) << v->Name();
  // The model keeps its own copy of the limits, so a handler that updates the value but not the
  // model would show here.
  EXPECT_EQ(VentModel->GetLimit(model::VA_VTHi), 780);
  EXPECT_EQ(VentModel->GetLimit(model::VA_MVLo), 508);
  // The list-held switches and the mode reach the model in the full announcement.
  EXPECT_EQ(VentModel->VentMode, 1);  // "SIMV"
  EXPECT_FALSE(VentModel->GetFlag(model::VF_QUELLIX));
  EXPECT_FALSE(VentModel->GetFlag(model::VF_FLOWTRIGGER));
  EXPECT_FALSE(VentModel->GetFlag(model::VF_PRESSURELIMITED));
  EXPECT_EQ(VentModel->GetSetting(model::VS_PatientMode), 0);
  EXPECT_EQ(d.VA_VTHi->GetIntMin(), 110);  // the adult range
  EXPECT_EQ(d.VS_VT->GetText(), ".520");
  EXPECT_EQ(d.Unit_VT->GetText(), "L");
  // At 12.2/min a breath lasts 4.918 s. With Ti 1.70 s that leaves 3.218 s to breathe out, 1.89
  // times Ti, shown as 1:1.9.
  EXPECT_EQ(d.VS_IToE->AsInteger(), IERatioFromRate(122, 170));
  EXPECT_EQ(d.VS_IToE->GetText(), "1:1.9");
  EXPECT_EQ(d.VS_ClipInfo->AsInteger(), 0);
}

TEST_F(DmModule, DefaultLoadShowsTheSIMVPictureWithNothingMarked) {
  TdmVentValues& d = dm();
  // Visibility has more than one cause. PInsp, THigh and PHigh are hidden by the mode. PMAX waits
  // for the pressure limitation, the apnoea settings for VF_APNOEAVENT and the tube settings for
  // VS_ATC_ON, all of them off after loading.
  const std::pair<TValue*, bool> visible[] = {
      {d.VS_FREQCMV, false}, {d.VS_FREQBIPAP, true}, {d.VS_Freq, true},     {d.VS_VT, true},
      {d.VS_Ti, true},       {d.VS_IToE, true},      {d.VS_TASB, true},     {d.VS_PASB, true},
      {d.VS_InspFlow, true}, {d.VS_PInsp, false},    {d.VS_PMAX, false},    {d.VS_THigh, false},
      {d.VS_TLow, false},    {d.VS_PHigh, false},    {d.VS_PLow, false},    {d.VS_FlowAssist, false},
      {d.VS_VolAssist, false}, {d.VS_PEEP, true},    {d.VF_APNOEAVENT, true}, {d.VS_TriggerFlow, true},
      {d.VF_FLOWTRIGGER, false}, {d.VF_QUELLIX, true}, {d.VF_SIGH, false},  {d.VS_IntPEEPDelta, false},
      {d.VS_FREQAPNOE, false}, {d.VS_VTApnoe, false}, {d.VS_PApnoea, false}, {d.VS_TubusComp, false},
      {d.VF_TUBETT, false},  {d.VS_TubusID, false},
  };
  for (auto [v, vis] : visible) {
    EXPECT_EQ(v->GetVisible(), vis) << v->Name();
    EXPECT_FALSE(v->GetMarked()) << v->Name();
  }
  // VS_Freq holds no rate of its own in this picture: it points at the rate that the displayed
  // mode uses, in SIMV the one shared with BIPAP.
  EXPECT_EQ(d.VS_Freq->LookupValue(), d.VS_FREQBIPAP);
  EXPECT_EQ(d.DisplayedMode, 1);
  EXPECT_EQ(d.VS_ModeName->GetText(), "SIMV");
  EXPECT_EQ(d.VS_Modeext1->GetText(), "");
  EXPECT_EQ(d.VS_Modeext2->GetText(), "");
}

// ------------------------------------------------------------------ start settings

TEST_F(DmModule, StartSettingsFollowTheWeightOfEachCategory) {
  // Weights are in 0.1 kg, rates in 0.1/min, times in 0.01 s and flows in L/min. The category also
  // serves as the index into the weight values below.
  struct Case {
    int32_t category;
    int32_t weight;
    int32_t vt, rate, trigger, ti, te, flow;
  } cases[] = {
      {0, 750, 520, 122, 57, 170, 328, 22}, {0, 650, 450, 130, 50, 154, 308, 20},
      {0, 1000, 700, 100, 75, 200, 400, 24}, {1, 150, 110, 260, 15, 77, 154, 10},
      {1, 149, 109, 261, 14, 77, 153, 10},  // 14.9 kg: -89.37 truncated, continuous at 15 kg
      {2, 30, 21, 335, 5, 60, 119, 3},       {2, 5, 3, 350, 3, 57, 114, 1},
  };
  TdmVentValues& d = dm();
  values::TInputValue* weights[] = {d.strt_WeightA, d.strt_WeightP, d.strt_WeightN};
  for (const Case& c : cases) {
    // The category goes first, because it decides which of the three weights counts; strt_Weight
    // must then point at that one.
    d.strt_Patient->SetAsInteger(c.category);
    weights[c.category]->SetAsInteger(c.weight);
    SCOPED_TRACE(c.weight);
    EXPECT_EQ(d.strt_Weight->LookupValue(), weights[c.category]);
    EXPECT_EQ(d.strt_VT->AsInteger(), c.vt);
    EXPECT_EQ(d.strt_freq->AsInteger(), c.rate);
    EXPECT_EQ(d.strt_Trigger->AsInteger(), c.trigger);
    EXPECT_EQ(d.strt_Tinsp->AsInteger(), c.ti);
    EXPECT_EQ(d.strt_Texp->AsInteger(), c.te);
    EXPECT_EQ(d.strt_InspFlow->AsInteger(), c.flow);
  }
  // Recomputed at once, but nothing transferred without a new case being confirmed.
  EXPECT_EQ(d.VS_VT->AsInteger(), 520);
}

TEST_F(DmModule, StartSettingsByCategoryShowTheRowTiming) {
  TdmVentValues& d = dm();
  // Switches the source of the start values from the weight to the fixed row of the category: the
  // weight disappears and the timing of all three rows is shown.
  d.strt_ByPatient->SetAsInteger(1);
  EXPECT_FALSE(d.strt_Weight->GetVisible());
  EXPECT_TRUE(d.strt_Ti_Adult->GetVisible());
  EXPECT_TRUE(d.strt_Flow_Neo->GetVisible());
  // The adult row has 12.0/min, a breath of 5.00 s. The default I:E of -20 stands for 1:2, so Ti
  // is a third, 1.67 s, and 3.33 s are left to breathe out.
  EXPECT_EQ(d.strt_Ti_Adult->AsInteger(), 167);
  EXPECT_EQ(d.strt_Flow_Adult->AsInteger(), 20);
  EXPECT_EQ(d.strt_Ti_Paed->AsInteger(), 69);
  EXPECT_EQ(d.strt_Flow_Paed->AsInteger(), 5);
  EXPECT_EQ(d.strt_Ti_neo->AsInteger(), 62);
  EXPECT_EQ(d.strt_Flow_Neo->AsInteger(), 1);
  EXPECT_EQ(d.strt_VT->AsInteger(), 500);
  EXPECT_EQ(d.strt_freq->AsInteger(), 120);
  EXPECT_EQ(d.strt_Trigger->AsInteger(), 50);
  EXPECT_EQ(d.strt_Tinsp->AsInteger(), 167);
  EXPECT_EQ(d.strt_Texp->AsInteger(), 333);
  EXPECT_EQ(d.strt_InspFlow->AsInteger(), 20);
  d.strt_IzuE->SetAsInteger(10);  // 1:1
  // Half of the 5.00 s breath. Changing the ratio recomputes the time without any confirmation.
  EXPECT_EQ(d.strt_Tinsp->AsInteger(), 250);
}

TEST_F(DmModule, ConfirmingANeonateTransfersItsStartValues) {
  TdmVentValues& d = dm();
  // By category, so the numbers below are the neonatal row itself (VT 9, rate 320, trigger 8) and
  // not points computed from a weight.
  d.strt_ByPatient->SetAsInteger(1);
  Open(*d.strt_Patient);
  d.strt_Patient->SetEditValue(2);
  // Dialling already re-points the weight and tube diameter.
  EXPECT_EQ(d.strt_Weight->LookupValue(), d.strt_WeightN);
  EXPECT_EQ(d.strt_TubeID->LookupValue(), d.strt_TubeID_Neo);
  // Opening the category's edit transferred the adult row once more.
  EXPECT_EQ(d.VS_VT->AsInteger(), 500);
  ASSERT_TRUE(Push());

  // The push made the dialled category the live one and transferred its row.
  EXPECT_EQ(d.VS_PatientMode->AsInteger(), 2);
  // 9 mL lies far below the adult minimum of 100, so the range has to move to 3 to 100 before the
  // number is written, or the value could not hold it.
  EXPECT_EQ(d.VS_VT->AsInteger(), 9);
  EXPECT_EQ(d.VS_VT->GetIntMin(), 3);
  EXPECT_EQ(d.VS_VT->GetIntMax(), 100);
  EXPECT_EQ(d.VS_FREQCMV->AsInteger(), 320);
  EXPECT_EQ(d.VS_Ti->AsInteger(), 62);
  EXPECT_EQ(d.VS_TLow->AsInteger(), 125);
  EXPECT_EQ(d.VS_TriggerFlow->AsInteger(), 8);
  // The computed flow of 1 L/min lies below the neonatal flow range: the live flow keeps it.
  EXPECT_EQ(d.strt_InspFlow->AsInteger(), 1);
  EXPECT_EQ(d.VS_InspFlow->AsInteger(), 6);
  EXPECT_EQ(d.VS_TubusID->AsInteger(), 30);
  EXPECT_EQ(d.VS_TubusID->GetIntMax(), 50);
  EXPECT_EQ(d.VF_QUELLIX->AsInteger(), 1);  // neonates always start with Quellix
  // 9 x 1.5 = 13.5 -> 14; MV 28.8: 43.2 -> 43, 23.04 -> 23.
  EXPECT_EQ(d.VA_VTHi->AsInteger(), 14);
  EXPECT_EQ(d.VA_MVHi->AsInteger(), 43);
  EXPECT_EQ(d.VA_MVLo->AsInteger(), 23);
  EXPECT_EQ(d.Unit_VT->GetText(), "mL");
  EXPECT_EQ(d.VS_VT->GetText(), "9");
  EXPECT_EQ(d.MON_Vti->GetText(), "---");
  EXPECT_EQ(d.VS_InspApnoea->LookupValue(), d.VS_PApnoea);
  EXPECT_EQ(d.VS_ModeName->GetText(), "SIMV");
  EXPECT_EQ(d.VS_Modeext1->GetText(), "Quellix");
  // Neonates use Ti in CPAP as well; in Quellix the flow is hidden.
  EXPECT_FALSE(d.VS_InspFlow->GetVisible());
}

TEST_F(DmModule, WeightConfirmedTransfersWithHalfEvenLimits) {
  TdmVentValues& d = dm();
  // A direct write only selects the category and recomputes. The transfer comes with the confirmed
  // weight below.
  d.strt_Patient->SetAsInteger(2);
  Open(*d.strt_WeightN);
  d.strt_WeightN->SetEditValue(5);  // 0.5 kg
  ASSERT_TRUE(Push());
  // The confirmed weight transfers the neonate's start values.
  EXPECT_EQ(d.VS_VT->AsInteger(), 3);
  EXPECT_EQ(d.VA_VTHi->AsInteger(), 4);   // 4.5 -> 4
  EXPECT_EQ(d.VA_MVHi->AsInteger(), 16);  // 10.5 x 1.5 = 15.75
  EXPECT_EQ(d.VA_MVLo->AsInteger(), 8);   // 8.4
  EXPECT_EQ(d.VS_FREQCMV->AsInteger(), 350);
}

TEST_F(DmModule, ExtremeWeightsStayInTheLiveRanges) {
  TdmVentValues& d = dm();
  // 0.0 kg adult: the line gives VT 0; the adult range begins at 100.
  d.strt_WeightA->SetAsInteger(0);
  EXPECT_EQ(d.strt_VT->AsInteger(), 100);
  // Called by hand, because a weight written without an edit is recomputed but not transferred.
  d.ApplyStartSettings();
  EXPECT_EQ(d.VS_VT->AsInteger(), 100);
  EXPECT_GE(d.VA_MVLo->AsInteger(), 1);
  EXPECT_GE(d.VS_InspFlow->AsInteger(), d.VS_InspFlow->GetIntMin());
  // 200.0 kg: Ti 13.33 s, which the live Ti (up to 10.00 s) cannot hold.
  d.strt_WeightA->SetAsInteger(2000);
  EXPECT_EQ(d.strt_Tinsp->AsInteger(), 1333);
  d.ApplyStartSettings();
  // The same 1333 goes to two values with different ranges: Ti is cut to its maximum of 1000,
  // while THigh can hold the full number.
  EXPECT_EQ(d.VS_Ti->AsInteger(), 1000);
  EXPECT_EQ(d.VS_THigh->AsInteger(), 1333);
  EXPECT_EQ(d.VS_VT->AsInteger(), 1414);
  // A zero MV-low limit would switch the alarm off: never outside non-invasive ventilation.
  d.strt_MVLo->SetAsInteger(-99);
  d.strt_Vt_Adult->SetAsInteger(100);
  d.strt_freq_Adult->SetAsInteger(5);
  d.strt_ByPatient->SetAsInteger(1);
  d.ApplyStartSettings();
  EXPECT_EQ(d.VA_MVLo->AsInteger(), 1);
}

TEST_F(DmModule, EveryTransferClearsTheDisplaySwitches) {
  TdmVentValues& d = dm();
  TValue* switches[] = {d.VF_CURVESTOP, d.VF_CO2MONITORINGOFF, d.VF_FLOWMONITORINGOFF,
                        d.VF_LOOPSREF, d.VF_NEBULIZER, d.VF_O2MONITORINGOFF};
  for (TValue* v : switches) v->SetAsInteger(1);
  // Also without a new case: the live settings stay, the switches are cleared.
  d.strt_PatientNewCase->SetAsInteger(0);
  // 8 differs from the start PEEP of 5, so a transfer of the live settings would be noticed below.
  d.VS_PEEP->SetAsInteger(8);
  d.ApplyStartSettings();
  for (TValue* v : switches) EXPECT_EQ(v->AsInteger(), 0) << v->Name();
  EXPECT_EQ(d.VS_PEEP->AsInteger(), 8);
  EXPECT_FALSE(VentModel->GetFlag(model::VF_NEBULIZER));
}

TEST_F(DmModule, StartPressureSupportFollowsPEEPAndDelta) {
  TdmVentValues& d = dm();
  // The start pressure support is absolute: 5 + 8 = 13. It follows a change of either part, so a
  // PEEP of 7 makes it 15.
  d.strt_dPasb->SetAsInteger(8);
  EXPECT_EQ(d.strt_Pasb->AsInteger(), 13);
  d.strt_PEEP->SetAsInteger(7);
  EXPECT_EQ(d.strt_Pasb->AsInteger(), 15);
}

// ------------------------------------------------------------------ mode dial and names

TEST_F(DmModule, DiallingAModeMarksWhatTheNewModeAddsAndCancelRestores) {
  TdmVentValues& d = dm();
  ConfirmMode(0);  // IPPV = CMV
  // Turned on so that PMAX is visible in CMV; when it disappears below, the dialled mode is the
  // reason.
  d.VF_PRESSURELIMITED->SetAsInteger(1);
  EXPECT_TRUE(d.VS_PMAX->GetVisible());
  Open(*d.VS_VentMode);
  d.VS_VentMode->SetEditValue(2);  // BIPAP, not confirmed
  // Dialling moves only the displayed mode. The model keeps ventilating in CMV until the push, and
  // the marks come from the difference between the two.
  EXPECT_EQ(d.DisplayedMode, 2);
  EXPECT_EQ(VentModel->VentMode, 0);
  const struct {
    TValue* v;
    bool visible, marked;
  } rows[] = {
      {d.VS_PInsp, true, true},   {d.VS_VT, false, false},   {d.VS_InspFlow, false, false},
      {d.VS_PMAX, false, false},  {d.VS_PEEP, true, false},  {d.VS_Ti, true, false},
      {d.VS_IToE, true, false},   {d.VS_PASB, true, true},   {d.VS_FREQBIPAP, true, false},
      {d.VS_FREQCMV, false, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.v->GetVisible(), r.visible) << r.v->Name();
    EXPECT_EQ(r.v->GetMarked(), r.marked) << r.v->Name();
  }
  // The rate shown changes with the dial and not with the confirmation.
  EXPECT_EQ(d.VS_Freq->LookupValue(), d.VS_FREQBIPAP);
  // Cancelling sets the displayed mode back to the running one, so the visibility, the marks and
  // the rate lookup must all return with it.
  d.VS_VentMode->CancelViaStack();
  EXPECT_EQ(d.DisplayedMode, 0);
  EXPECT_TRUE(d.VS_VT->GetVisible());
  EXPECT_TRUE(d.VS_PMAX->GetVisible());
  EXPECT_FALSE(d.VS_PInsp->GetVisible());
  EXPECT_FALSE(d.VS_PInsp->GetMarked());
  EXPECT_EQ(d.VS_Freq->LookupValue(), d.VS_FREQCMV);
}

TEST_F(DmModule, FromAPRVDiallingCMVMarksWhatAPRVDoesNotUse) {
  TdmVentValues& d = dm();
  ConfirmMode(4);  // APRV
  // The mode map turns list index 4 into model mode 5.
  EXPECT_EQ(VentModel->VentMode, 5);
  EXPECT_FALSE(d.VS_PEEP->GetVisible());
  Open(*d.VS_VentMode);
  d.VS_VentMode->SetEditValue(0);
  // The members have different classes, and a braced list in a for loop needs one common type,
  // hence the casts.
  for (TValue* v : {static_cast<TValue*>(d.VS_PEEP), static_cast<TValue*>(d.VS_VT),
                    static_cast<TValue*>(d.VS_Ti), static_cast<TValue*>(d.VS_FREQCMV)})
    EXPECT_TRUE(v->GetMarked()) << v->Name();
  // CMV and APRV both use I:E, so it is shown but not marked.
  EXPECT_TRUE(d.VS_IToE->GetVisible());
  EXPECT_FALSE(d.VS_IToE->GetMarked());
}

TEST_F(DmModule, ModeNamesFollowTheSwitchesAndSettings) {
  TdmVentValues& d = dm();
  // Joins the name and both extensions with bars, so an extension that is wrongly left over shows
  // up in the same comparison.
  auto name = [&] {
    return d.VS_ModeName->GetText() + "|" + d.VS_Modeext1->GetText() + "|" +
           d.VS_Modeext2->GetText();
  };
  ConfirmMode(0);
  EXPECT_EQ(name(), "IPPV||");
  d.VF_QUELLIX->SetAsInteger(1);
  EXPECT_EQ(name(), "IPPV|Quellix|");
  d.VF_FLOWTRIGGER->SetAsInteger(1);
  EXPECT_EQ(name(), "IPPV|Quellix|assist");
  // Taken back so that the SIMV names below depend on Quellix and PASB alone.
  d.VF_FLOWTRIGGER->SetAsInteger(0);
  ConfirmMode(1);
  d.VS_PASB->SetAsInteger(10);
  EXPECT_EQ(name(), "SIMV|Quellix|ASB");
  d.VS_FREQBIPAP->SetAsInteger(0);
  // With a rate of 0, SIMV is only supported spontaneous breathing and is named so. Quellix leaves
  // the name although its switch is still on.
  EXPECT_EQ(name(), "CPAP||ASB");
  ConfirmMode(6);
  // Quellix is still on and PASB still 10, but BIPAP assist shows neither; its extension comes
  // from the mode itself.
  EXPECT_EQ(name(), "BIPAP||assist");
  ConfirmMode(7);
  EXPECT_EQ(name(), "CPAP||PPS");
}

TEST_F(DmModule, ModeNameFollowsApnoeaVentilationBothWays) {
  TdmVentValues& d = dm();
  // Apnoea ventilation is reported by the model and not by a setting, so the name has to listen to
  // the model's cautions as well as to the module's values.
  VentModel->Cautions->SetBits(4, true);
  EXPECT_EQ(d.VS_ModeName->GetText(), "Apnoe-Vent.");
  EXPECT_EQ(d.VS_Modeext2->AsInteger(), -1);
  // The end of apnoea ventilation changes no setting: the name must still come back.
  VentModel->Cautions->SetBits(4, false);
  EXPECT_EQ(d.VS_ModeName->GetText(), "SIMV");
}

TEST_F(DmModule, AModeOutsideTheMapReachesNoModel) {
  TdmVentValues& d = dm();
  ConfirmMode(2);
  ASSERT_EQ(VentModel->VentMode, 2);
  // A shorter mode list: index 6 no longer exists and the value falls to -1.
  platform::TStringList shorter;
  for (const char* s : {"IPPV", "SIMV", "BIPAP", "CPAP/ASB", "APRV"}) shorter.Add(s);
  d.strt_Mode->SetStrings(shorter);
  d.VS_VentMode->SetAsInteger(6);
  EXPECT_EQ(d.VS_VentMode->AsInteger(), -1);
  // An index of -1 has no entry in the mode map, so the model must keep the last valid mode.
  EXPECT_EQ(VentModel->VentMode, 2);
  d.VS_VentMode->SetAsInteger(-32768);
  EXPECT_EQ(VentModel->VentMode, 2);
  // The name stays with the mode that is still running.
  EXPECT_EQ(d.VS_ModeName->GetText(), "BIPAP");
}

TEST_F(DmModule, ACategoryOutsideTheListReachesNoModel) {
  TdmVentValues& d = dm();
  d.VS_PatientMode->SetAsInteger(1);
  // Asserted first: without a valid category in the model, the check that it stays the same would
  // prove nothing.
  ASSERT_EQ(VentModel->GetSetting(model::VS_PatientMode), 1);
  d.VS_PatientMode->SetAsInteger(7);  // past the list: -1
  EXPECT_EQ(d.VS_PatientMode->AsInteger(), -1);
  EXPECT_EQ(VentModel->GetSetting(model::VS_PatientMode), 1);
  EXPECT_EQ(d.VS_VT->GetIntMax(), 300);  // the ranges stay those of the last category
}

// ------------------------------------------------------------------ limit rules

TEST_F(DmModule, PInspStopsSoftlyAt30AndHardBelowPaw) {
  TdmVentValues& d = dm();
  Open(*d.VS_PInsp);
  Stop s = TurnUntilStop(*d.VS_PInsp, +1);
  // The first stop is soft: it asks for a push, which ends the message but not the edit.
  EXPECT_EQ(s.value, 30);
  EXPECT_EQ(LimitMessage(s.clip), "Pinsp > 30 ? confirm \\bmres10");
  EXPECT_FALSE(Push());  // passes the soft limit, still editing
  EXPECT_EQ(d.VS_ClipInfo->AsInteger(), -1);
  s = TurnUntilStop(*d.VS_PInsp, +1);
  // The hard stop follows the live alarm limit, 50 - 1, and has no further push that passes it.
  EXPECT_EQ(s.value, 49);  // Paw high - 1, before the soft stop at 50
  EXPECT_EQ(LimitMessage(s.clip), "Pinsp must be set below Paw \\bmres11  !");
  s = TurnUntilStop(*d.VS_PInsp, -1);
  // One above the PEEP of 5, so Pinsp can never be turned down to the PEEP level.
  EXPECT_EQ(s.value, 6);
  EXPECT_EQ(s.clip, 5);
  EXPECT_TRUE(Push());
  EXPECT_EQ(d.VS_PInsp->AsInteger(), 6);
  EXPECT_EQ(VentModel->GetSetting(model::VS_PInsp), 6);
}

TEST_F(DmModule, LimitRulesStopEachSettingWithItsMessage) {
  using Prepare = void (*)(TdmVentValues&);
  using Pick = TValue* (*)(TdmVentValues&);
  // One row is one value turned in one direction from the default load. Preparation and choice are
  // functions, since the module that they work on is built only when the row runs.
  struct Case {
    const char* what;
    Prepare prepare;
    Pick value;
    int dir;
    // A second entry at the same number means that two soft limits meet there, each asking for its
    // own push.
    std::vector<std::pair<int32_t, int32_t>> stops;  // (value, message), a push between
  };
  // Most stops are sums with the start values PEEP 5, Paw 50 and Pmax 40. Start pressure support
  // asks at 25 (25 + 5 = 30) and ends at 44 (44 + 5 = 49, one below Paw). With the pressure
  // limitation it ends at 34, since 34 + 5 = 39 is one below Pmax.
  const Case cases[] = {
      // Soft 20 twice (PEEP, then PEEP + PASB above 30); the hard 39 lies beyond the range
      // end 35, where the knob stops with no message.
      {"PEEP with PASB 10", [](TdmVentValues& d) { d.VS_PASB->SetAsInteger(10); },
       [](TdmVentValues& d) -> TValue* { return d.VS_PEEP; }, +1, {{20, 20}, {20, 25}, {35, -1}}},
      {"PMAX in SIMV with PASB 10",
       [](TdmVentValues& d) {
         // In SIMV the lower end of Pmax counts the support: PEEP 5 + PASB 10 + 1 = 16.
         d.VS_PASB->SetAsInteger(10);
         d.VF_PRESSURELIMITED->SetAsInteger(1);
       },
       [](TdmVentValues& d) -> TValue* { return d.VS_PMAX; }, -1, {{16, 31}}},
      {"start pressure support", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_dPasb; }, +1, {{25, 25}, {44, 7}}},
      {"start support with pressure limit",
       [](TdmVentValues& d) { d.VF_PRESSURELIMITED->SetAsInteger(1); },
       [](TdmVentValues& d) -> TValue* { return d.strt_dPasb; }, +1, {{25, 25}, {34, 33}}},
      {"PLow below PHigh", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_PLow; }, +1, {{14, 37}}},
      {"etCO2 low below high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_etCO2Lo; }, +1, {{59, 16}}},
      {"MV high above low", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_MVHi; }, -1, {{509, 17}}},
      {"VT high above VT", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_VTHi; }, -1, {{521, 40}}},
      {"MV low on a tube", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_MVLo; }, -1, {{1, 0}}},
      {"apnoea time on a tube", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_TApnoe; }, +1, {{60, 0}}},
      {"start Pinsp", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_Pinsp; }, +1, {{30, 21}, {49, 3}}},
      {"start Pinsp down", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_Pinsp; }, -1, {{6, 5}}},
      {"start PEEP below start Pinsp", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_PEEP; }, +1, {{14, 35}}},
      // Two soft stops at the same number, passed one after the other.
      {"start Pmax", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_Pmax; }, -1, {{6, 30}, {6, 31}, {0, -1}}},
      {"PMAX in CMV", [](TdmVentValues& d) {
         // The same PASB of 10 as in the SIMV row, but in CMV it does not count: the stop is at
         // PEEP 5 + 1 = 6.
         d.VS_VentMode->SetAsInteger(0);
         d.VS_PASB->SetAsInteger(10);
         d.VF_PRESSURELIMITED->SetAsInteger(1);
       }, [](TdmVentValues& d) -> TValue* { return d.VS_PMAX; }, -1, {{6, 30}}},
      {"PHigh below Paw", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_PHigh; }, +1, {{49, 39}}},
      {"PHigh above PLow", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_PHigh; }, -1, {{6, 38}}},
      {"intermittent PEEP", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_IntPEEPDelta; }, +1, {{15, 28}, {30, 8}}},
      {"apnoea pressure", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_PApnoea; }, +1, {{44, 4}}},
      {"apnoea VT below VT high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_VTApnoe; }, +1, {{780, 41}}},
      {"CMV rate", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_FREQCMV; }, +1, {{176, 42}, {321, 19}}},
      {"BIPAP rate", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_FREQBIPAP; }, +1, {{176, 42}, {321, 19}}},
      {"flow for VT in Ti", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VS_InspFlow; }, -1, {{19, 29}}},
      {"Paw above PEEP + PASB", [](TdmVentValues& d) { d.VS_PASB->SetAsInteger(10); },
       [](TdmVentValues& d) -> TValue* { return d.VA_Paw; }, -1, {{16, 12}}},
      {"start Paw above start Pinsp", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_PawHi; }, -1, {{16, 13}}},
      {"SpO2 high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_SpO2Hi; }, -1, {{91, 17}}},
      {"SpO2 low", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_SpO2Lo; }, +1, {{99, 16}}},
      {"pulse high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_PulseHi; }, -1, {{31, 17}}},
      {"pulse low", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_PulseLo; }, +1, {{99, 16}}},
      {"etCO2 high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.VA_etCO2Hi; }, -1, {{31, 17}}},
      {"start etCO2 high", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_EtCO2Hi; }, -1, {{31, 17}}},
      {"start etCO2 low", [](TdmVentValues&) {},
       [](TdmVentValues& d) -> TValue* { return d.strt_EtCO2Lo; }, +1, {{59, 16}}},
      {"apnoea time of a neonate",
       [](TdmVentValues& d) { d.VS_PatientMode->SetAsInteger(2); },
       [](TdmVentValues& d) -> TValue* { return d.VA_TApnoe; }, +1, {{60, 44}, {61, 45}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old fixture must be gone before the new one is built. Both use the process-wide value
    // stack and root reader, and the old destructor would otherwise free or clear what the new one
    // has just set up.
    fixture_.reset();
    fixture_ = std::make_unique<testing::TDmFixture>();
    c.prepare(dm());
    TValue& v = *c.value(dm());
    Open(v);
    for (size_t i = 0; i < c.stops.size(); ++i) {
      if (i > 0) {
        // Between two stops the push must only pass the soft limit. If it ended the edit, the next
        // turns would not reach this value.
        EXPECT_FALSE(Push());
      }
      const Stop s = TurnUntilStop(v, c.dir);
      EXPECT_EQ(s.value, c.stops[i].first);
      EXPECT_EQ(s.clip, c.stops[i].second);
    }
    // Closes the edit, so that no value is still open on the stack when the next row drops the
    // module.
    v.CancelViaStack();
  }
}

TEST_F(DmModule, NonInvasiveVentilationAllowsTheSwitchOffsAndClipsThemBack) {
  TdmVentValues& d = dm();
  // On a tube the same knob ends at 1 for MV low and at 60 for the apnoea time, as the table above
  // shows. A mask adds one more position to each, which switches the alarm off.
  d.strt_NIV->SetAsInteger(1);
  Open(*d.VA_MVLo);
  Stop s = TurnUntilStop(*d.VA_MVLo, -1);
  EXPECT_EQ(s.value, 1);
  EXPECT_EQ(s.clip, 46);
  // The stop at 1 is soft here: the push lets the knob go on to 0, where the second message asks
  // about the switch-off.
  EXPECT_FALSE(Push());
  s = TurnUntilStop(*d.VA_MVLo, -1);
  EXPECT_EQ(s.value, 0);
  EXPECT_EQ(LimitMessage(s.clip), "MV \\bmres16  off? Confirm with \\bmres10");
  EXPECT_TRUE(Push());
  EXPECT_EQ(d.VA_MVLo->AsInteger(), 0);
  EXPECT_EQ(d.VA_MVLo->GetText(), "---");

  Open(*d.VA_TApnoe);
  s = TurnUntilStop(*d.VA_TApnoe, +1);
  EXPECT_EQ(s.value, 60);
  EXPECT_EQ(s.clip, 44);
  EXPECT_FALSE(Push());
  s = TurnUntilStop(*d.VA_TApnoe, +1);
  // 61 is the off position, one past the longest real time of 60; it is shown as dashes.
  EXPECT_EQ(s.value, 61);
  EXPECT_EQ(s.clip, 45);
  EXPECT_TRUE(Push());
  EXPECT_EQ(d.VA_TApnoe->GetText(), "---");

  // Back to a tube: an MV low of 0 becomes 1, an apnoea time of 61 becomes 60.
  d.strt_NIV->SetAsInteger(0);
  // Leaving NIV has to correct values that were allowed until then, without the user touching
  // them, and the corrected limit must also reach the model.
  EXPECT_EQ(d.VA_MVLo->AsInteger(), 1);
  EXPECT_EQ(d.VA_TApnoe->AsInteger(), 60);
  EXPECT_EQ(VentModel->GetLimit(model::VA_MVLo), 1);
}

TEST_F(DmModule, ChangingNIVOrCategoryReevaluatesTiInCPAP) {
  TdmVentValues& d = dm();
  // CPAP is chosen because Ti depends there on the patient and the mask and not on the mode alone.
  ConfirmMode(3);  // CPAP/ASB
  EXPECT_FALSE(d.VS_Ti->GetVisible());
  // Neither NIV nor the category is a mode change, so both need their own way to a new evaluation;
  // otherwise Ti would stay hidden until the next dial.
  d.strt_NIV->SetAsInteger(1);
  EXPECT_TRUE(d.VS_Ti->GetVisible());
  d.strt_NIV->SetAsInteger(0);
  EXPECT_FALSE(d.VS_Ti->GetVisible());
  // So does a change of the patient category: neonates use Ti in CPAP.
  d.VS_PatientMode->SetAsInteger(2);
  EXPECT_TRUE(d.VS_Ti->GetVisible());
  d.VS_PatientMode->SetAsInteger(0);
  EXPECT_FALSE(d.VS_Ti->GetVisible());
}

// ------------------------------------------------------------------ flow coupling

class DmFlowCoupling : public DmModule {
 protected:
  // The base set-up comes first, since it loads the module. The three numbers fit together: 30
  // L/min is 500 mL/s, so 500 mL need exactly 1.00 s, the point at which the tests below expect
  // the flow question.
  void SetUp() override {
    DmModule::SetUp();
    ConfirmMode(0);  // CMV
    dm().VS_FREQCMV->SetAsInteger(120);  // period 5000 ms
    dm().VS_VT->SetAsInteger(500);
    dm().VS_InspFlow->SetAsInteger(30);
  }
};

TEST_F(DmFlowCoupling, TiLimitsAtRate12) {
  TdmVentValues& d = dm();
  Open(*d.VS_Ti);
  Stop s = TurnUntilStop(*d.VS_Ti, +1);
  // Half of the 5.00 s breath, an I:E of 1:1; going beyond it needs a push.
  EXPECT_EQ(s.value, 250);
  EXPECT_EQ(s.clip, 42);
  EXPECT_FALSE(Push());
  s = TurnUntilStop(*d.VS_Ti, +1);
  // Ten elevenths of 5.00 s, which is 4.545 s rounded up and so an I:E of about 10:1. This is the
  // hard end.
  EXPECT_EQ(s.value, 455);
  EXPECT_EQ(s.clip, 18);
  d.VS_Ti->CancelViaStack();
}

TEST_F(DmFlowCoupling, FlowFollowsTiAfterTheConfirmationAndReturnsWhenTurnedBack) {
  TdmVentValues& d = dm();
  Open(*d.VS_Ti);
  Stop s = TurnUntilStop(*d.VS_Ti, -1);
  // 1.00 s is the shortest Ti in which 30 L/min still delivers the 500 mL. A shorter one needs
  // more flow, which the user has to agree to first.
  EXPECT_EQ(s.value, 100);
  EXPECT_EQ(LimitMessage(s.clip), "Adjust flow ? confirm \\bmres10");
  EXPECT_FALSE(Push());
  // The push tied the flow to Ti: both are now being edited, and the flow moves with each step of
  // Ti.
  EXPECT_EQ(d.VS_Ti->DependentValue(), d.VS_InspFlow);
  EXPECT_TRUE(d.VS_InspFlow->IsEditing());
  Down();
  EXPECT_EQ(d.VS_Ti->GetEditValue(), 95);
  // 500 mL in 0.95 s are 31.6 L/min, taken up to 32.
  EXPECT_EQ(d.VS_InspFlow->GetEditValue(), FlowFromVolumeAndTime(95, 500));  // 32
  s = TurnUntilStop(*d.VS_Ti, -1);
  // 500 mL in 0.25 s are 120 L/min, the top of the adult flow range, so Ti cannot get any shorter.
  EXPECT_EQ(s.value, 25);
  EXPECT_EQ(s.clip, 29);
  EXPECT_EQ(d.VS_InspFlow->GetEditValue(), 120);
  // Back above the confirmation point: the flow's edit ends, it keeps its number.
  Up(17);
  EXPECT_GT(d.VS_Ti->GetEditValue(), 100);
  EXPECT_EQ(d.VS_Ti->DependentValue(), nullptr);
  EXPECT_FALSE(d.VS_InspFlow->IsEditing());
  // The confirmed 30 is enough again for this Ti, so the followed number is dropped and not kept.
  EXPECT_EQ(d.VS_InspFlow->AsInteger(), 30);
  d.VS_Ti->CancelViaStack();
}

TEST_F(DmFlowCoupling, ConfirmingTiConfirmsTheFlow) {
  TdmVentValues& d = dm();
  Open(*d.VS_Ti);
  TurnUntilStop(*d.VS_Ti, -1);
  EXPECT_FALSE(Push());
  Down(2);  // 100 -> 90
  EXPECT_TRUE(Push());
  EXPECT_EQ(d.VS_Ti->AsInteger(), 90);
  // 500 mL in 0.90 s are 33.3 L/min. The flow is rounded up, so that the volume fits into the
  // time; 33 would fall short.
  EXPECT_EQ(d.VS_InspFlow->AsInteger(), 34);
  EXPECT_EQ(VentModel->GetSetting(model::VS_InspFlow), 34);
  // One push confirms both values and ends the tie, so a later edit of Ti starts without a
  // dependent flow.
  EXPECT_EQ(d.VS_Ti->DependentValue(), nullptr);
}

TEST_F(DmFlowCoupling, TheFollowingFlowStaysInItsRange) {
  TdmVentValues& d = dm();
  // 1010 mL: the hard Ti stop at 0.50 s would need 122 L/min.
  d.VS_VT->SetAsInteger(1010);
  // 1010 mL at 30 L/min take 2.02 s, so 2.50 s starts above the point at which the flow question
  // comes.
  d.VS_Ti->SetAsInteger(250);
  Open(*d.VS_Ti);
  Stop s = TurnUntilStop(*d.VS_Ti, -1);
  EXPECT_EQ(s.clip, 43);
  EXPECT_FALSE(Push());
  s = TurnUntilStop(*d.VS_Ti, -1);
  EXPECT_EQ(s.value, 50);
  // 1010 mL in 0.50 s are 121.2 L/min. The function returns 122 without regard to a range; only
  // the flow's edit value is held at 120.
  EXPECT_EQ(FlowFromVolumeAndTime(50, 1010), 122);
  EXPECT_EQ(d.VS_InspFlow->GetEditValue(), 120);
  EXPECT_TRUE(Push());
  EXPECT_EQ(d.VS_InspFlow->AsInteger(), 120);
}

TEST_F(DmFlowCoupling, FlowFollowsVTUpwards) {
  TdmVentValues& d = dm();
  // Set far above the volumes dialled here, so that the flow question is the first stop and not
  // the VT alarm limit.
  d.VA_VTHi->SetAsInteger(2000);
  d.VS_Ti->SetAsInteger(100);  // 1.00 s at 30 L/min delivers 500 mL
  Open(*d.VS_VT);
  Stop s = TurnUntilStop(*d.VS_VT, +1);
  // The coupling seen from the volume: 500 mL is the most that 30 L/min delivers in 1.00 s.
  EXPECT_EQ(s.value, 500);
  EXPECT_EQ(s.clip, 43);
  EXPECT_FALSE(Push());
  Up();
  EXPECT_EQ(d.VS_VT->GetEditValue(), 510);
  // 510 mL in 1.00 s are 30.6 L/min, taken up to 31.
  EXPECT_EQ(d.VS_InspFlow->GetEditValue(), FlowFromVolumeAndTime(100, 510));
  d.VS_VT->CancelViaStack();
  // Cancelling the volume also cancels the flow that followed it.
  EXPECT_EQ(d.VS_InspFlow->AsInteger(), 30);
}

// ------------------------------------------------------------------ formats

TEST_F(DmModule, FormatHandlers) {
  TdmVentValues& d = dm();
  std::string s;
  // The text is 10000 / n: 50 gives 200 and 150 gives 66.7. From 100 upwards one decimal is shown,
  // below that none, and 0 gives dashes instead of a division.
  const struct {
    int32_t n;
    const char* text;
  } compliance[] = {{0, "---"}, {50, "200"}, {3, "3333"}, {32, "312"},
                    {100, "100.0"}, {150, "66.7"}, {250, "40.0"}};
  for (const auto& c : compliance) {
    d.vsh_ComplianceAssistFormat(c.n, s);
    EXPECT_EQ(s, c.text) << c.n;
  }
  // Seconds in, hours and minutes out: 3725 s is 1 h 2 min 5 s and the seconds are dropped. Hours
  // may take three digits, and a negative time gives dashes.
  const struct {
    int32_t n;
    const char* text;
  } duration[] = {{3725, "01:02"}, {360000, "100:00"}, {-1, "--:--"}, {0, "00:00"}};
  for (const auto& c : duration) {
    d.MON_OV_DurationFormat(c.n, s);
    EXPECT_EQ(s, c.text) << c.n;
  }
  // One past the highest volume that is shown, and the far negative number; both formats answer
  // with dashes.
  for (int32_t n : {4001, -32768}) {
    d.FormatVolumeL(n, s);
    EXPECT_EQ(s, "---");
    d.FormatVolumeML(n, s);
    EXPECT_EQ(s, "---");
  }
  d.FormatVolumeL(1245, s);
  // Litres have two decimals from here on, and 1.245 is shown as 1.24, not 1.25. Millilitres keep
  // the full number.
  EXPECT_EQ(s, "1.24");
  d.FormatVolumeML(1245, s);
  EXPECT_EQ(s, "1245");
  d.VA_TApnoe->SetAsInteger(61);
  EXPECT_EQ(d.VA_TApnoe->GetText(), "---");
  d.VA_TApnoe->SetAsInteger(20);
  EXPECT_EQ(d.VA_TApnoe->GetText(), "20");
  d.strt_LeakageComp->SetAsInteger(0);
  // The same measured value changes its symbol with leakage compensation, so the symbol has to
  // follow the switch at once.
  EXPECT_EQ(d.MON_Vti->GetSymbolShort(), "V{\\fs80 Ti}");
  d.strt_LeakageComp->SetAsInteger(1);
  EXPECT_EQ(d.MON_Vti->GetSymbolShort(), "V{\\fs80 T}");
}

TEST_F(DmModule, VolumeStepTable) {
  TdmVentValues& d = dm();
  // The count is passed as a variable; its sign gives the direction of the turn.
  int32_t count = 1;
  EXPECT_EQ(d.VS_VTGetDelta(19, count), 1);
  EXPECT_EQ(d.VS_VTGetDelta(20, count), 5);
  EXPECT_EQ(d.VS_VTGetDelta(200, count), 10);
  count = -1;
  // At a boundary the step belongs to the range being entered: from 200 it goes up by 10 but down
  // by 5, from 20 up by 5 but down by 1. Turning up and back thus passes the same numbers.
  EXPECT_EQ(d.VS_VTGetDelta(200, count), -5);
  EXPECT_EQ(d.VS_VTGetDelta(20, count), -1);
}


// ------------------------------------------------------------------ category, previews, switches

TEST_F(DmModule, CategoryRoundTripRangesLookupAndVolumeFormats) {
  TdmVentValues& d = dm();
  struct Expect {
    int32_t category;
    TRange vtHi, vt, vtApnoe, flow;
    TValue* inspApnoea;
    const char* unit;
    const char* vtText;  // VS_VT at 90 mL
  };
  // The module loads as category 0, so starting with 2 makes each row a real change, including the
  // return to 0.
  const Expect rows[] = {
      {2, {4, 210}, {3, 100}, {3, 100}, {6, 30}, d.VS_PApnoea, "mL", "90"},
      {0, {110, 4010}, {100, 2000}, {100, 2000}, {6, 120}, d.VS_VTApnoe, "L", ".090"},
      {1, {21, 610}, {20, 300}, {20, 300}, {6, 30}, d.VS_VTApnoe, "L", ".090"},
  };
  for (const Expect& e : rows) {
    SCOPED_TRACE(e.category);
    d.VS_PatientMode->SetAsInteger(e.category);
    EXPECT_EQ(VentModel->GetSetting(model::VS_PatientMode), e.category);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((TRange{d.VA_VTHi->GetIntMin(), d.VA_VTHi->GetIntMax()}), e.vtHi);
    EXPECT_EQ((TRange{d.VS_VT->GetIntMin(), d.VS_VT->GetIntMax()}), e.vt);
    EXPECT_EQ((TRange{d.VS_VTApnoe->GetIntMin(), d.VS_VTApnoe->GetIntMax()}), e.vtApnoe);
    EXPECT_EQ((TRange{d.VS_InspFlow->GetIntMin(), d.VS_InspFlow->GetIntMax()}), e.flow);
    // Neonates get a pressure in apnoea, the other two categories a volume.
    EXPECT_EQ(d.VS_InspApnoea->LookupValue(), e.inspApnoea);
    EXPECT_EQ(d.Unit_VT->GetText(), e.unit);
    std::string s;
    // The same 90 is formatted in each category, so that only the unit rule can change the text.
    d.MON_Vte->FormatValue(90, s);
    EXPECT_EQ(s, e.vtText);
    d.MON_VTrap->FormatValue(4001, s);
    EXPECT_EQ(s, "---");
  }
}

TEST_F(DmModule, PreviewsShowWhatTheDialledValueWouldGive) {
  TdmVentValues& d = dm();
  d.VS_PASB->SetAsInteger(8);
  // The previews are computed from the number on the dial, before anything is confirmed, together
  // with the live partner values: a delta of 5 and a PASB of 8.
  Open(*d.VS_PEEP);
  d.VS_PEEP->SetEditValue(7);
  EXPECT_EQ(d.vsh_IntPEEP_Abs->AsInteger(), 7 + 5);
  EXPECT_EQ(d.vsh_PAsb_Abs->AsInteger(), 7 + 8);
  // Puts PEEP back to 5, which the sum 12 + 5 below relies on.
  d.VS_PEEP->CancelViaStack();

  Open(*d.VS_PASB);
  d.VS_PASB->SetEditValue(12);
  EXPECT_EQ(d.vsh_PAsb_Abs->AsInteger(), 12 + 5);
  d.VS_PASB->CancelViaStack();

  // SIMV: VS_Freq is the BIPAP rate (12.2/min), Ti 1.70 s, VT 520 mL.
  Open(*d.VS_Freq);
  // The edit goes through the lookup to the rate of the displayed mode. Expiratory time, I:E and
  // minute volume must all use the dialled 15.0/min and not the stored 12.2/min.
  d.VS_Freq->SetEditValue(150);
  EXPECT_EQ(d.vsh_Te_VCModes->AsInteger(), ExpTimeFromRate(150, 170));
  EXPECT_EQ(d.vsh_ItoE_VCModes->AsInteger(), IERatioFromRate(150, 170));
  EXPECT_EQ(d.vsh_MV->AsInteger(), MinuteVolume(520, 150));
  d.VS_Freq->CancelViaStack();

  Open(*d.VS_Ti);
  d.VS_Ti->SetEditValue(200);
  EXPECT_EQ(d.vsh_Te_VCModes->AsInteger(), ExpTimeFromRate(122, 200));
  EXPECT_EQ(d.vsh_ItoE_VCModes->AsInteger(), IERatioFromRate(122, 200));
  d.VS_Ti->CancelViaStack();

  Open(*d.VS_VT);
  d.VS_VT->SetEditValue(600);
  // Only the volume is dialled, so the rate is again the stored 122.
  EXPECT_EQ(d.vsh_MV->AsInteger(), MinuteVolume(600, 122));
  d.VS_VT->CancelViaStack();

  d.VS_PatientMode->SetAsInteger(0);
  ConfirmMode(7);  // PPS
  Open(*d.VS_VolAssist);
  d.VS_VolAssist->SetEditValue(150);
  // 10000 / 150, the format checked in the handler test, reached here through the dial.
  EXPECT_EQ(d.vsh_ComplianceAssist->GetText(), "66.7");
  d.VS_VolAssist->CancelViaStack();
}

// A description (a language module's too) may give a value any range up to the ends of the
// 32-bit integers; a handler that adds or subtracts two of them saturates instead of
// overflowing. Each case writes its values in an order that overflows only in its own handler.
TEST_F(DmModule, SumsOfValuesAtTheEndsOfTheRangeSaturate) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  using TPick = values::TValue* (*)(TdmVentValues&);
  struct Write {
    TPick value;
    int32_t number;
  };
  // The sum is tested from both sides, since the handlers of both partners compute it. The last
  // write is the one that has to saturate.
  struct Case {
    const char* sum;
    std::vector<Write> writes;
    TPick result;
    int32_t expected;
  };
  const TPick strtPEEP = [](TdmVentValues& d) -> TValue* { return d.strt_PEEP; };
  const TPick strtDPasb = [](TdmVentValues& d) -> TValue* { return d.strt_dPasb; };
  const TPick strtPasb = [](TdmVentValues& d) -> TValue* { return d.strt_Pasb; };
  const TPick peep = [](TdmVentValues& d) -> TValue* { return d.VS_PEEP; };
  const TPick pasb = [](TdmVentValues& d) -> TValue* { return d.VS_PASB; };
  const TPick delta = [](TdmVentValues& d) -> TValue* { return d.VS_IntPEEPDelta; };
  const TPick pasbAbs = [](TdmVentValues& d) -> TValue* { return d.vsh_PAsb_Abs; };
  const TPick intPEEPAbs = [](TdmVentValues& d) -> TValue* { return d.vsh_IntPEEP_Abs; };
  // In the third row PEEP is first written as the maximum while PASB is 0, which still fits.
  // Writing PASB 1 then asks its handler for maximum + 1, which must stay at the maximum.
  const Case cases[] = {
      {"strt_PEEP + strt_dPasb", {{strtPEEP, kMax}, {strtDPasb, 1}}, strtPasb, kMax},
      {"strt_PEEP + strt_dPasb, below", {{strtPEEP, kMin}, {strtDPasb, -1}}, strtPasb, kMin},
      {"VS_PASB + VS_PEEP", {{delta, 0}, {pasb, 0}, {peep, kMax}, {pasb, 1}}, pasbAbs, kMax},
      {"VS_PEEP + VS_IntPEEPDelta", {{pasb, 0}, {peep, 0}, {delta, kMax}, {peep, 1}}, intPEEPAbs, kMax},
      {"VS_PEEP + VS_PASB", {{delta, 0}, {peep, 0}, {pasb, kMin}, {peep, -1}}, pasbAbs, kMin},
      {"VS_IntPEEPDelta + VS_PEEP", {{pasb, 0}, {delta, 0}, {peep, kMin}, {delta, -1}}, intPEEPAbs, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    // Called by hand for a new module per row, so that the extreme numbers of one row cannot reach
    // the next.
    TearDown();
    SetUp();
    TdmVentValues& d = dm();
    // All eight values get the full range, results included; with the described ranges the writes
    // would be cut down and no sum would come near an overflow.
    for (TPick pick : {strtPEEP, strtDPasb, strtPasb, peep, pasb, delta, pasbAbs, intPEEPAbs})
      pick(d)->SetRange(kMin, kMax);
    for (const Write& w : c.writes) w.value(d)->SetAsInteger(w.number);
    EXPECT_EQ(c.result(d)->AsInteger(), c.expected);
  }
}

// The start settings hand the pressure above PEEP to the apnoea pressure, saturated and then
// kept in its range.
TEST_F(DmModule, TheStartApnoeaPressureSaturatesAtTheEndOfTheRange) {
  TdmVentValues& d = dm();
  // Only the lower end is opened. With PEEP at 1, the pressure above PEEP would be the minimum -
  // 1, so the subtraction has to saturate before the result is fitted into the apnoea pressure's
  // range.
  d.strt_Pinsp->SetRange(std::numeric_limits<int32_t>::min(), 80);
  d.strt_Pinsp->SetAsInteger(std::numeric_limits<int32_t>::min());
  d.strt_PEEP->SetAsInteger(1);
  d.ApplyStartSettings();
  EXPECT_EQ(d.VS_PApnoea->AsInteger(), d.VS_PApnoea->GetIntMin());
}

TEST_F(DmModule, IToEFollowsOnlyTheVisibleTimingValues) {
  TdmVentValues& d = dm();
  ConfirmMode(4);  // APRV: no rate, no Ti
  EXPECT_FALSE(d.VS_Freq->GetVisible());
  EXPECT_FALSE(d.VS_Ti->GetVisible());
  // In APRV the breath is described by the two times themselves, so the ratio comes from THigh and
  // TLow.
  const int32_t aprv = IERatioFromTimes(d.VS_THigh->AsInteger(), d.VS_TLow->AsInteger());
  EXPECT_EQ(d.VS_IToE->AsInteger(), aprv);
  // Both values are hidden in APRV. They accept the numbers, but the ratio must not move; the Ti
  // of 100 becomes effective only with CMV below.
  d.VS_FREQCMV->SetAsInteger(200);
  d.VS_Ti->SetAsInteger(100);
  EXPECT_EQ(d.VS_IToE->AsInteger(), aprv);
  d.VS_TLow->SetAsInteger(500);
  EXPECT_EQ(d.VS_IToE->AsInteger(), IERatioFromTimes(d.VS_THigh->AsInteger(), 500));
  ConfirmMode(0);  // CMV: the rate and Ti again, THigh and TLow hidden
  EXPECT_EQ(d.VS_IToE->AsInteger(), IERatioFromRate(d.VS_Freq->AsInteger(), 100));
  // The reverse case: TLow is hidden now and must no longer count.
  d.VS_TLow->SetAsInteger(600);
  EXPECT_EQ(d.VS_IToE->AsInteger(), IERatioFromRate(d.VS_Freq->AsInteger(), 100));
}

TEST_F(DmModule, EqualRatesAreMarkedTogetherAndQuellixChangesThePicture) {
  TdmVentValues& d = dm();
  ConfirmMode(3);  // CPAP
  // The marks below depend on this: with equal numbers both rates are marked, although SIMV shows
  // only the BIPAP one.
  ASSERT_EQ(d.VS_FREQCMV->AsInteger(), d.VS_FREQBIPAP->AsInteger());
  Open(*d.VS_VentMode);
  d.VS_VentMode->SetEditValue(1);  // SIMV, dialled
  EXPECT_EQ(VentModel->VentMode, 3);
  EXPECT_TRUE(d.VS_FREQCMV->GetMarked());
  EXPECT_TRUE(d.VS_FREQBIPAP->GetMarked());
  EXPECT_FALSE(d.VS_FREQCMV->GetVisible());
  EXPECT_TRUE(d.VS_FREQBIPAP->GetVisible());
  d.VS_VentMode->CancelViaStack();

  ConfirmMode(0);  // CMV
  // Shows PMAX in CMV, so that its disappearance below is due to Quellix.
  d.VF_PRESSURELIMITED->SetAsInteger(1);
  EXPECT_FALSE(d.VS_TASB->GetVisible());
  d.VF_QUELLIX->SetAsInteger(1);
  EXPECT_TRUE(VentModel->GetFlag(model::VF_QUELLIX));
  EXPECT_FALSE(d.VS_InspFlow->GetVisible());
  EXPECT_FALSE(d.VS_PMAX->GetVisible());
  // Quellix replaces the flow setting and the pressure limit by TASB, so the three change
  // together.
  EXPECT_TRUE(d.VS_TASB->GetVisible());
}

TEST_F(DmModule, ApnoeaAndTubeSwitchesShowTheirSettings) {
  TdmVentValues& d = dm();
  d.VF_APNOEAVENT->SetAsInteger(1);
  EXPECT_TRUE(VentModel->GetFlag(model::VF_APNOEAVENT));
  EXPECT_TRUE(d.VS_FREQAPNOE->GetVisible());
  EXPECT_TRUE(d.VS_VTApnoe->GetVisible());
  // An adult gets a volume in apnoea, so the pressure stays hidden until the category changes
  // below.
  EXPECT_FALSE(d.VS_PApnoea->GetVisible());
  d.VS_PatientMode->SetAsInteger(2);
  EXPECT_FALSE(d.VS_VTApnoe->GetVisible());
  EXPECT_TRUE(d.VS_PApnoea->GetVisible());
  ConfirmMode(0);  // CMV offers no apnoea ventilation: its settings go with the switch
  // The switch is still on but hidden, and its settings must not stay behind without it.
  EXPECT_FALSE(d.VF_APNOEAVENT->GetVisible());
  EXPECT_FALSE(d.VS_FREQAPNOE->GetVisible());
  EXPECT_FALSE(d.VS_PApnoea->GetVisible());

  // One switch does two things: it sets the model's flag and shows the three tube settings.
  d.VS_ATC_ON->SetAsInteger(1);
  EXPECT_TRUE(VentModel->GetFlag(model::VF_TUBECOMPENSATION));
  for (TValue* v : {static_cast<TValue*>(d.VS_TubusComp), static_cast<TValue*>(d.VF_TUBETT),
                    static_cast<TValue*>(d.VS_TubusID)})
    EXPECT_TRUE(v->GetVisible()) << v->Name();
  d.VF_TUBETT->SetAsInteger(1);
  EXPECT_TRUE(VentModel->GetFlag(model::VF_TUBETT));
  d.strt_ATC_Exp->SetAsInteger(0);
  EXPECT_FALSE(VentModel->GetFlag(model::VF_TUBECOMPENSATIONEXP));
}

TEST_F(DmModule, CancellingTheCategoryTransfersTheOldOneAgain) {
  TdmVentValues& d = dm();
  d.strt_ByPatient->SetAsInteger(1);
  Open(*d.strt_Patient);
  d.strt_Patient->SetEditValue(1);
  EXPECT_EQ(d.strt_Weight->LookupValue(), d.strt_WeightP);
  // Stands in for a change made during the edit: only a fresh transfer can bring back the 500 of
  // the adult row.
  d.VS_VT->SetAsInteger(700);
  d.strt_Patient->CancelViaStack();
  EXPECT_EQ(d.strt_Patient->AsInteger(), 0);
  EXPECT_EQ(d.VS_VT->AsInteger(), 500);
  // The category dialled was never confirmed, so the live one is still the adult.
  EXPECT_EQ(d.VS_PatientMode->AsInteger(), 0);
  // A new I:E recomputes at once but transfers nothing.
  d.strt_IzuE->SetAsInteger(10);
  EXPECT_EQ(d.strt_Tinsp->AsInteger(), 250);
  // The computed start time is already 250, but the live Ti keeps its 167 until the next transfer.
  EXPECT_EQ(d.VS_Ti->AsInteger(), 167);
}

}  // namespace
}  // namespace ventdata
