// The screen's pages of the start pages and the start configuration, from power-on on the program harness.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frontpanel/TSListBox.h"
#include "frontpanel/TouchButton.h"
#include "frontpanel/TouchPoti.h"
#include "tests/frontpanel/FrameFixture.h"
#include "values/InputValue.h"

namespace frontpanel::testing {
namespace {

constexpr uint16_t kVkLeft = 37;   // the knob one step counter-clockwise
constexpr uint16_t kVkRight = 39;  // the knob one step clockwise

class StartPages : public FrameTest {
 protected:
  template <class T = simdevice::TSimGraphicControl>
  T& Own(const std::string& name) {
    T* c = dynamic_cast<T*>(F().FindComponent(name));
    if (!c) throw std::runtime_error("the frame has no " + name);
    return *c;
  }
  simdevice::TSimGraphicControl& Key(const std::string& name) { return Own(name); }
  values::TValue& Val(const std::string& name) { return h.Find<values::TValue>("dmQ7Values." + name); }
  // Pushes the knob with Enter (two quick middle clicks on the front make a double click).
  void Push() {
    uint16_t key = 13;
    F().KeyDown(key, 0);
  }
  // Turns the knob by N steps, clockwise for N > 0.
  void Turn(int n) {
    for (int i = 0; i < (n < 0 ? -n : n); ++i) {
      uint16_t key = n > 0 ? kVkRight : kVkLeft;
      F().KeyDown(key, 0);
    }
  }
  // The configuration pages are reached through the service area's keys; the tests show
  // them directly while ventilating.
  void ShowConfigPage(int page) {
    ToVentilation();
    F().Q7Display->SetActivePageIndex(page);
    Ticks(1);
  }
  bool Showing(const std::string& name) { return Key(name).Visible(); }
};

TEST_F(StartPages, TheStartKeysStandOnEveryStartPage) {
  ToStart();
  EXPECT_EQ(Page(), 2);
  for (int page : {2, 3, 4, 5}) {
    F().Q7Display->SetActivePageIndex(page);
    EXPECT_TRUE(Showing("BUTTON_Patient")) << page;
    EXPECT_TRUE(Showing("BUTTON_Menu_NIV")) << page;
    EXPECT_FALSE(Showing("BUTTON_GeraeteCheck")) << "the device check is offered in standby only";
  }
  EXPECT_TRUE(F().st_Start->IsEditing());
}

// By category: the paediatric key opens the category, the knob confirms it and then the start.
TEST_F(StartPages, APaediatricPatientConfirmedWithTheKnobStartsAsPaediatric) {
  ToStart();
  Click(Key("BUTTON_Paediatrie"));
  EXPECT_EQ(Page(), 4);
  EXPECT_TRUE(Val("strt_Patient").IsEditing());
  EXPECT_TRUE(F().st_Start->IsEditing()) << "a start-page key keeps the start open";
  Push();
  EXPECT_EQ(Val("strt_Patient").AsInteger(), 1);
  EXPECT_EQ(F().st_StartCase->AsInteger(), 1);
  EXPECT_FALSE(Key("btn_PreviousPatient").Enabled());
  EXPECT_TRUE(Key("btn_PreviousPatient").Active()) << "disabled but shown in the start state";
  EXPECT_EQ(Key("BUTTON_Patient").TargetPageIndex(), 4);
  EXPECT_EQ(State(), dsStart);
  Save("start-paediatric-confirmed");
  Push();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_PatientMode->AsInteger(), 1);
  EXPECT_EQ(F().st_PatientStatus->GetText(), "P");
}

// Two quick middle clicks on the front: the second arrives as a double click and still pushes.
TEST_F(StartPages, TwoQuickPushesConfirmTheCategoryAndThenTheStart) {
  ToStart();
  Click(Key("BUTTON_Paediatrie"));
  PushKnob();
  PushKnob();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_PatientMode->AsInteger(), 1);
}

TEST_F(StartPages, TheAdultKeyLeadsToTheWeightAndTheKnobStartsAsAdult) {
  ToStart();
  Click(Key("BUTTON_Paediatrie"));
  Click(Key("BUTTON_Erwachsene"));  // back to the category it holds: the edit closes
  EXPECT_EQ(Page(), 3);
  EXPECT_FALSE(Val("strt_Patient").IsEditing());
  EXPECT_TRUE(Showing("POTI_WeightA"));
  Push();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_PatientMode->AsInteger(), 0);
  EXPECT_EQ(Dm().VS_VT->AsInteger(), 520) << "the adult start settings of 75.0 kg";
}

TEST_F(StartPages, ABodyWeightDialledAndConfirmedGivesItsStartSettings) {
  ToStart();
  Click(Key("BUTTON_Erwachsene"));
  Click(Key("POTI_WeightA"));
  ASSERT_TRUE(Val("strt_WeightA").IsEditing());
  Turn(10);
  const int32_t dialled = Val("strt_WeightA").GetEditValue();
  EXPECT_GT(dialled, 750);
  EXPECT_EQ(Val("strt_WeightA").AsInteger(), 750) << "not taken before the push";
  Ticks(1);
  Save("start-weight-dialled");
  Push();
  EXPECT_EQ(Val("strt_WeightA").AsInteger(), dialled);
  const int32_t vt = Val("strt_VT").AsInteger();
  EXPECT_GT(vt, 520);
  EXPECT_EQ(Dm().VS_VT->AsInteger(), vt) << "the confirmed weight's start settings are applied";
  EXPECT_EQ(State(), dsStart);
  Push();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_VT->AsInteger(), vt);
}

TEST_F(StartPages, TheMaskChosenOnTheNivPageTurnsTheStatusBarGreen) {
  ToStart();
  const platform::TColor blue = PixelOf(*F().pnl_StatusTop, 240, 2);
  Click(Key("BUTTON_Menu_NIV"));
  EXPECT_EQ(Page(), 5);
  Click(Key("BUTTON_NIVMask"));
  EXPECT_TRUE(Val("strt_NIV").IsEditing());
  Push();
  EXPECT_EQ(Val("strt_NIV").AsInteger(), 1);
  Ticks(1);
  EXPECT_EQ(F().pnl_StatusTop->ColorIndex(), 6);
  EXPECT_NE(PixelOf(*F().pnl_StatusTop, 240, 2), blue);
  EXPECT_TRUE(F().vd_Status_NIV->Visible());
  Save("start-niv-mask");
  Push();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_ATC_ON->AsInteger(), 0) << "no tube compensation with a mask";
}

TEST_F(StartPages, ThePreviousPatientKeyDropsTheCategoryBeingChosen) {
  ToStart();
  Click(Key("BUTTON_Paediatrie"));
  ASSERT_TRUE(Val("strt_Patient").IsEditing());
  Click(Key("btn_PreviousPatient"));
  EXPECT_EQ(Page(), 2);
  EXPECT_FALSE(Val("strt_Patient").IsEditing());
  EXPECT_TRUE(F().st_Start->IsEditing());
  Push();
  EXPECT_EQ(State(), dsVentilation);
  EXPECT_EQ(Dm().VS_PatientMode->AsInteger(), 0);
  // In standby the key is hidden once a new patient was confirmed, and shown again never.
  Hold(*F().HARDKEY_STANDBY, 51);
  ASSERT_EQ(State(), dsStandby);
  EXPECT_FALSE(Key("btn_PreviousPatient").Active());
}

// Every touch key of the start pages stands above the start's edit level: after it, the edit
// time-out still starts the ventilation.
class StartKeyTimeout : public StartPages, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartKeyTimeout, TheAutomaticStartStillComesAfterTheKey) {
  ToStart();
  const std::string key = GetParam();
  if (key == "POTI_WeightA") Click(Key("BUTTON_Erwachsene"));
  if (key == "BUTTON_NIVMask") Click(Key("BUTTON_Menu_NIV"));
  Click(Key(key));
  EXPECT_TRUE(F().st_Start->IsEditing()) << key;
  Ticks(271);
  EXPECT_EQ(State(), dsStart);
  Ticks(1);
  EXPECT_EQ(State(), dsVentilation) << key;
}

INSTANTIATE_TEST_SUITE_P(, StartKeyTimeout,
                         ::testing::Values("BUTTON_Patient", "BUTTON_Menu_NIV", "BUTTON_Erwachsene", "BUTTON_Paediatrie",
                                           "btn_PreviousPatient", "POTI_WeightA", "BUTTON_NIVMask"));

TEST_F(StartPages, PaediatricsOnlyHidesTheAdultKeyAndChoosesPaediatric) {
  ShowConfigPage(38);  // the way in is the service area's BUTTON_Patienten
  Click(Key("BUTTON_StartPatientChoice"));
  ASSERT_TRUE(F().st_StartPatientChoice->IsEditing());
  EXPECT_TRUE(Showing("LIST_Patienten"));
  Turn(1);  // a list value steps by the knob's count: clockwise is one text up
  EXPECT_EQ(F().st_StartPatientChoice->GetEditValue(), 1);
  Ticks(1);
  Save("start-config-patients-list");
  Push();
  EXPECT_EQ(F().st_StartPatientChoice->AsInteger(), 1);
  EXPECT_FALSE(Showing("LIST_Patienten"));
  EXPECT_EQ(Val("strt_PatientChoice").AsInteger(), 1);
  EXPECT_EQ(Val("strt_Patient").AsInteger(), 1);
  F().Q7Display->SetActivePageIndex(2);
  EXPECT_FALSE(Showing("BUTTON_Erwachsene"));
  EXPECT_TRUE(Showing("BUTTON_Paediatrie"));
  // Both again: the form's text is "Adults or Paediatrics", the module's choice index 3.
  F().st_StartPatientChoice->SetAsInteger(2);
  EXPECT_EQ(Val("strt_PatientChoice").GetText(), "Adults or Paediatrics");
  EXPECT_TRUE(Showing("BUTTON_Erwachsene"));
}

struct ResetCase {
  int page;
  const char* key;
  const char* reset;
  std::vector<const char*> settings;
};

class ResetKeys : public StartPages, public ::testing::WithParamInterface<ResetCase> {
 protected:
  // Moves each setting off its default; returns the defaults.
  std::vector<int32_t> Unsettle() {
    std::vector<int32_t> defaults;
    for (const char* s : GetParam().settings) {
      values::TValue& v = Val(s);
      defaults.push_back(v.GetIntDefault());
      v.SetAsInteger(v.GetIntDefault() == v.GetIntMax() ? v.GetIntMin() : v.GetIntDefault() + 1);
      EXPECT_NE(v.AsInteger(), defaults.back()) << s;
    }
    return defaults;
  }
};

TEST_P(ResetKeys, TheConfirmedResetPutsEveryStartSettingOfItsPageBack) {
  ShowConfigPage(GetParam().page);
  const std::vector<int32_t> defaults = Unsettle();
  values::TValue& reset = Own<values::TValue>(GetParam().reset);
  Click(Key(GetParam().key));
  EXPECT_TRUE(reset.IsEditing());
  EXPECT_EQ(F().vtxt_ContextInfo->AsInteger(), 19) << "the help line of the reset";
  Push();
  EXPECT_EQ(reset.AsInteger(), 0);
  EXPECT_FALSE(reset.IsEditing());
  for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(Val(GetParam().settings[i]).AsInteger(), defaults[i]) << GetParam().settings[i];
}

TEST_P(ResetKeys, ACancelledResetResetsNothing) {
  ShowConfigPage(GetParam().page);
  Unsettle();
  std::vector<int32_t> unsettled;
  for (const char* s : GetParam().settings) unsettled.push_back(Val(s).AsInteger());
  Click(Key(GetParam().key));
  Click(Key(GetParam().key));  // the second click cancels
  Push();
  Click(Key(GetParam().key));
  Ticks(272);  // the edit time-out cancels too
  Push();
  for (size_t i = 0; i < unsettled.size(); ++i) EXPECT_EQ(Val(GetParam().settings[i]).AsInteger(), unsettled[i]);
}

INSTANTIATE_TEST_SUITE_P(
    , ResetKeys,
    ::testing::Values(ResetCase{40, "BUTTON_HolmarkReset", "st_Reset_StrtPEEP",
                                {"strt_Pinsp", "strt_dPasb", "strt_PEEP", "strt_Pmax", "strt_O2", "strt_IzuE"}},
                      ResetCase{41, "BUTTON_HolmarkReset2", "st_Reset_StrtVTByWeight",
                                {"strt_freq_3kg", "strt_freq_15kg", "strt_freq_65kg", "strt_freq_100kg", "strt_Vt_3kg",
                                 "strt_Vt_15kg", "strt_Vt_65kg", "strt_Vt_100kg"}},
                      ResetCase{42, "BUTTON_HolmarkReset3", "st_Reset_StrtVtByPat",
                                {"strt_freq_Adult", "strt_freq_Paed", "strt_Vt_Adult", "strt_Vt_Paed"}}));

TEST_F(StartPages, AnUnknownStartCaseOrChoiceChangesNothing) {
  ToStart();
  Click(Key("BUTTON_Paediatrie"));
  Push();
  ASSERT_FALSE(Key("btn_PreviousPatient").Enabled());
  F().st_StartCase->SetAsInteger(-5);  // no patient group
  EXPECT_FALSE(Key("btn_PreviousPatient").Enabled());
  EXPECT_TRUE(Key("btn_PreviousPatient").Active());
  EXPECT_EQ(Key("BUTTON_Patient").TargetPageIndex(), 2);
  F().st_StartPatientChoice->SetAsInteger(5);  // beyond the three choices: no choice at all
  EXPECT_EQ(F().st_StartPatientChoice->AsInteger(), -1);
  EXPECT_TRUE(Key("BUTTON_Erwachsene").Active());
  EXPECT_TRUE(Key("BUTTON_Paediatrie").Active());
  EXPECT_EQ(Val("strt_PatientChoice").AsInteger(), 3);
  EXPECT_EQ(Val("strt_Patient").AsInteger(), 1);
}

// Without the data module the handlers find no start settings and leave them alone.
class StartPagesWithoutValues : public StartPages {
 protected:
  bool BootsWithValues() const override { return false; }
};

TEST_F(StartPagesWithoutValues, TheHandlersFindNoModuleAndDoNoHarm) {
  Boot(false);
  F().st_StartPatientChoice->SetAsInteger(0);
  EXPECT_FALSE(Key("BUTTON_Paediatrie").Active());
  F().st_Reset_StrtPEEP->EditAtWith(4, 1);
  values::ValueStack().Confirm(nullptr);
  EXPECT_EQ(F().st_Reset_StrtPEEP->AsInteger(), 0);
  F().st_StartCase->SetAsInteger(1);
  EXPECT_EQ(Key("BUTTON_Patient").TargetPageIndex(), 4);
}

// The area's own controls as shown on each of its pages: inside the band below the header
// (the check list takes the free upper area of the device check; the curve and the small
// values stand above the band on the configuration pages), and none over another, the menu
// keys of the levels above included, but the choice lists, which pop up over the page while
// their value is edited.
TEST_F(StartPages, TheAreasControlsStayInTheBandAndClearOfEachOther) {
  ToVentilation();
  const platform::TRect band{0, 199, 512, 358};
  auto shared = [](const std::string& n) {
    for (const char* prefix : {"pnl_Status", "vd_Status", "vdStatus", "img_Status", "SimPanel6", "PAGE_"})
      if (n.rfind(prefix, 0) == 0) return true;
    return false;
  };
  for (int page : {1, 2, 3, 4, 5, 6, 38, 39, 40, 41, 42, 43, 44, 45, 46}) {
    F().Q7Display->SetActivePageIndex(page);
    std::vector<const platform::TControl*> shown;
    for (int i = 0; i < F().Q7Display->ControlCount(); ++i) {
      const platform::TControl* c = F().Q7Display->Controls(i);
      if (!c->Visible() || shared(c->Name())) continue;
      if (c->Name() != "TouchCheckList1" && c->Name() != "Menu_CurveTop" && c->Name() != "SmallValues") {
        const platform::TRect r = c->BoundsRect();
        EXPECT_TRUE(r.Left >= band.Left && r.Top >= band.Top && r.Right <= band.Right && r.Bottom <= band.Bottom)
            << c->Name() << " on page " << page;
      }
      shown.push_back(c);
    }
    EXPECT_GE(shown.size(), 2u) << page;
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const platform::TRect a = shown[i]->BoundsRect(), b = shown[j]->BoundsRect();
        const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
        EXPECT_FALSE(overlap) << shown[i]->Name() << " and " << shown[j]->Name() << " on page " << page;
      }
  }
}

// Every page of the area as the trainee sees it, saved to look at.
TEST_F(StartPages, EveryPageOfTheAreaIsShown) {
  ToStart();
  for (int page : {2, 3, 4, 5}) {
    F().Q7Display->SetActivePageIndex(page);
    Ticks(1);
    Save("start-page-" + std::to_string(page));
  }
  Push();
  Hold(*F().HARDKEY_STANDBY, 51);
  ASSERT_EQ(State(), dsStandby);
  Ticks(1);
  Save("start-page-1-standby");
  Click(Key("BUTTON_GeraeteCheck"));
  EXPECT_EQ(Page(), 6);
  Ticks(1);
  Save("start-page-6");
  Click(*F().HARDKEY_STANDBY);
  for (int page = 38; page <= 46; ++page) {
    F().Q7Display->SetActivePageIndex(page);
    Ticks(1);
    EXPECT_EQ(Page(), page);
    Save("start-page-" + std::to_string(page));
  }
  Click(Key("BUTTON_StrtATC"));
  EXPECT_TRUE(Showing("LIST_StrtTube"));
  Ticks(1);
  Save("start-page-46-list");
  Click(Key("BUTTON_StrtTubeType"));
  EXPECT_TRUE(Showing("LIST_StrtTube"));
  EXPECT_FALSE(Val("strt_ATC_On").IsEditing()) << "a sibling key at the same level closes the other edit";
  Ticks(1);
  Save("start-page-46-tube-type");
}

}  // namespace
}  // namespace frontpanel::testing
