// The screen's pages of the settings pages and the mode keys' configuration, from power-on on the program harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontpanel/Q7CustomButton.h"
#include "frontpanel/TSListBox.h"
#include "simdevice/SimSubPageManager.h"
#include "tests/frontpanel/FrameFixture.h"
#include "values/StringsValue.h"

namespace frontpanel::testing {
namespace {

// Page 8's own controls stand in the band below the curve and the small values, from the free
// line 198 above the band (two rows of rotary keys need 160 px) to the lower status bar.
constexpr int32_t kBandTop = 198, kBandBottom = 358;

// The knob turned clockwise by Steps (the value goes up), or counter-clockwise when negative.
class SettingsPages : public FrameTest {
 protected:
  // Sends one key press per step, so Turn(3) is three presses of key 38, Turn(-4) is four of key
  // 40, and Turn(0) sends nothing. Which way the number moves depends on what is being edited: a
  // numeric setting rises with key 38, while the mode list on page 37 moves to a higher index with
  // key 40.
  void Turn(int steps) {
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
      uint16_t key = steps > 0 ? 38 : 40;  // up, down
      F().KeyDown(key, 0);
    }
  }
  template <class T = TQ7CustomButton>
  T& C(const std::string& name) {
    // The cast is null both for an absent component and for one of another type, so "is missing"
    // in the failure text can also mean that T was chosen wrongly.
    auto* c = dynamic_cast<T*>(F().FindComponent(name));
    if (!c) ADD_FAILURE() << name << " is missing";
    return *c;
  }
  void ShowPage(int page) {
    // Sets the page index directly, without a menu key. The fatal assertion ends only this helper,
    // and the calling test runs on after a failure.
    F().Q7Display->SetActivePageIndex(page);
    ASSERT_EQ(Page(), page);
  }
  // The running mode (list index), as the data module's rules see it once confirmed.
  void SetMode(int mode) {
    // Writes the mode straight into the value, with no dial and no knob push, then lets one tick
    // pass before checking that it was kept.
    Dm().VS_VentMode->SetAsInteger(mode);
    Ticks(1);
    ASSERT_EQ(Dm().VS_VentMode->AsInteger(), mode);
  }
  // The page's controls of this area that are visible now.
  std::vector<simdevice::TSimGraphicControl*> VisibleOwnControls() {
    // A control counts when it is visible, sits directly on Q7Display and its name starts with one
    // of the prefixes. The match is case-sensitive, so both vd_SetInfo and vd_Setinfo are listed;
    // vd_Setinfo_FreqApn needs the second spelling. No prefix begins another, so a control enters
    // the list once. A new key whose name starts differently escapes the layout test until its
    // prefix is added here.
    std::vector<simdevice::TSimGraphicControl*> out;
    for (int i = 0; i < F().ComponentCount(); ++i) {
      auto* c = dynamic_cast<simdevice::TSimGraphicControl*>(F().Components(i));
      if (!c || !c->Visible() || c->Parent() != F().Q7Display) continue;
      const std::string& n = c->Name();
      for (const char* prefix : {"POTI_", "Q7Button_Mode", "BUTTON_", "vd_SetInfo", "vd_Setinfo"})
        if (n.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
  // The comparisons are strict, so controls that merely touch do not overlap: with a at left 0 and
  // width 80 and b at left 80, 80 < 80 is false.
  static bool Overlap(const platform::TControl& a, const platform::TControl& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
  }
  // The caption line of a key.
  std::string Caption(const std::string& name) { return C(name).Strings()[0]; }
  // The LED circle at the key's top left is filled yellow when lit.
  bool LedLit(TQ7CustomButton& key) {
    // The tick comes before the pixel is read, so that a state just changed has a chance to be
    // painted. Each call therefore also moves the program on by one tick.
    Ticks(1);
    return PixelOf(key, 6, 6) == platform::clYellow;
  }
  // Joins the names of the visible controls for the failure text, so that a collision can be
  // understood without running the test again.
  std::string Shown() {
    std::string s;
    for (auto* c : VisibleOwnControls()) s += c->Name() + " ";
    return s;
  }
};

// Indexed by the value of VS_VentMode, so the order must follow the mode numbers 0 to 7. The names
// also go into picture names. They differ from the key captions in places: mode 3 is CPAP here and
// ASB on its key.
const char* const kModeNames[] = {"IPPV", "SIMV", "BIPAP", "CPAP", "APRV", "MMV", "BIPAP_Assist", "PPS"};

// --- page 8: what each mode shows fits the band --------------------------------------------------

struct TLayoutCase {
  // The values of quellix, pressureLimit and niv are written to their settings as they stand.
  // bipapRate0 is only a switch: 1 sets the BIPAP rate to 0, and 0 leaves the rate alone.
  int quellix, pressureLimit, bipapRate0, niv;
};

// Runs six setting combinations through all eight modes, 48 layouts in all, and measures the
// controls actually visible in each instead of comparing them with a fixed list.
TEST_F(SettingsPages, InEveryModeTheVisibleKeysOfPage8FitTheBandWithoutOverlapping) {
  ToVentilation();
  ASSERT_EQ(Page(), 8);
  const TLayoutCase cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 1}};
  size_t most = 0;
  for (const TLayoutCase& k : cases) {
    Dm().VF_QUELLIX->SetAsInteger(k.quellix);
    Dm().VF_PRESSURELIMITED->SetAsInteger(k.pressureLimit);
    if (k.bipapRate0) Dm().VS_FREQBIPAP->SetAsInteger(0);
    Dm().strt_NIV->SetAsInteger(k.niv);
    for (int mode = 0; mode < 8; ++mode) {
      SetMode(mode);
      // Built after SetMode because Shown() must list the controls of the new mode. Every
      // expectation below carries this text, since the loops would otherwise not tell which layout
      // failed.
      const std::string where = std::string(kModeNames[mode]) + " Quellix " + std::to_string(k.quellix) + " Pmax " +
                                std::to_string(k.pressureLimit) + " BIPAP rate 0 " + std::to_string(k.bipapRate0) +
                                " NIV " + std::to_string(k.niv) + ": " + Shown();
      const auto shown = VisibleOwnControls();
      most = std::max(most, shown.size());
      for (size_t i = 0; i < shown.size(); ++i) {
        const auto& a = *shown[i];
        EXPECT_GE(a.Left(), 0) << a.Name() << " in " << where;
        EXPECT_LE(a.Left() + a.Width(), 512) << a.Name() << " in " << where;
        EXPECT_GE(a.Top(), kBandTop) << a.Name() << " in " << where;
        EXPECT_LE(a.Top() + a.Height(), kBandBottom) << a.Name() << " in " << where;
        // Starting at i + 1 checks each pair once and keeps a control from being compared with
        // itself.
        for (size_t j = i + 1; j < shown.size(); ++j)
          EXPECT_FALSE(Overlap(a, *shown[j])) << a.Name() << " and " << shown[j]->Name() << " in " << where;
      }
      // Every setting the mode shows has its key on the page.
      for (const char* name : {"POTI_O2", "POTI_Vt", "POTI_Tinsp", "POTI_Tan", "POTI_Thoch", "POTI_Ttief",
                               "POTI_FlowAssist", "POTI_Flow", "POTI_Pinsp", "POTI_Pmax", "POTI_PEEP", "POTI_Pasb",
                               "POTI_Phoch", "POTI_Ptief", "POTI_VolAssist"}) {
        // The expectation comes from the setting's own visibility, so this finds a key that
        // disagrees with its value in either direction. It does not check which settings a mode
        // ought to show.
        auto& key = C(name);
        EXPECT_EQ(key.Visible(), key.Value()->GetVisible()) << name << " in " << where;
      }
      // The rate key is tested against fixed modes, not against its value's visibility: it is
      // hidden in 3, 4 and 7, which are CPAP, APRV and PPS.
      EXPECT_EQ(C("POTI_f").Visible(), mode != 3 && mode != 4 && mode != 7) << where;
      for (const char* name : {"Q7Button_Mode1", "Q7Button_Mode2", "Q7Button_Mode3", "Q7Button_Mode4",
                               "BUTTON_BasisEinst", "BUTTON_WeitereEinst"})
        EXPECT_TRUE(C(name).Visible()) << name << " in " << where;
      EXPECT_EQ(C("BUTTON_TubusKompens").Visible(), k.niv == 0) << "no tube compensation with a mask";
      // Pictures are kept only for layouts without Quellix and without a mask; the suffix marks
      // the pressure limit.
      if (k.quellix == 0 && k.niv == 0) Save(std::string("settings_p8_") + kModeNames[mode] + (k.pressureLimit ? "_pmax" : ""));
    }
    // Gives the BIPAP rate a normal value again, taken from VS_FREQCMV, so that a rate of 0 does
    // not carry over into the next combination.
    Dm().VS_FREQBIPAP->SetAsInteger(Dm().VS_FREQCMV->AsInteger());
  }
  // Guards the loops above: if the prefix filter found few or no controls, the band and overlap
  // checks would pass without having tested anything.
  EXPECT_GE(most, 9u + 6u) << "SIMV and MMV with the pressure limit show nine rotary keys beside the six others";
}

TEST_F(SettingsPages, TheApnoeaDisplaysShowWhileApnoeaVentilationIsOnInAModeThatHasIt) {
  ToVentilation();
  SetMode(1);
  EXPECT_FALSE(C<simdevice::TSimGraphicControl>("vd_SetInfo_VTApn").Visible());
  Dm().VF_APNOEAVENT->SetAsInteger(1);
  Ticks(1);
  EXPECT_TRUE(C<simdevice::TSimGraphicControl>("vd_SetInfo_VTApn").Visible());
  EXPECT_TRUE(C<simdevice::TSimGraphicControl>("vd_Setinfo_FreqApn").Visible());
  EXPECT_FALSE(C<simdevice::TSimGraphicControl>("vd_SetInfo_PApn").Visible()) << "the pressure is the neonates'";
  Save("settings_p8_SIMV_apnoea");
  // The apnoea flag is still 1 here, so it is the change of mode alone that hides the display.
  SetMode(0);
  EXPECT_FALSE(C<simdevice::TSimGraphicControl>("vd_SetInfo_VTApn").Visible()) << "IPPV has no apnoea ventilation";
}

// --- editing with the knob ----------------------------------------------------------------------

TEST_F(SettingsPages, ASettingDialledAndConfirmedWithTheKnobReachesTheModelAndTheLogbook) {
  ToVentilation();
  // The value and the number of log entries are taken before the click, so the test depends
  // neither on the start setting nor on what start-up has logged.
  const int32_t before = Dm().VS_O2Konz->AsInteger();
  const int logged = Log().GetEventCount();
  auto& key = C("POTI_O2");
  Click(key);
  EXPECT_TRUE(Dm().VS_O2Konz->IsEditing());
  // Key states as these tests see them: 0 is idle, 1 is on, for example the running mode's key,
  // and 2 means the key's setting is being dialled.
  EXPECT_EQ(key.State(), 2);
  Turn(3);
  // A dial keeps two numbers: the edit value follows the knob at once, while AsInteger keeps the
  // old setting until the push.
  EXPECT_EQ(Dm().VS_O2Konz->GetEditValue(), before + 3);
  EXPECT_EQ(Dm().VS_O2Konz->AsInteger(), before) << "nothing changes before the push";
  Ticks(1);
  Save("settings_p8_edit_O2");
  PushKnob();
  EXPECT_FALSE(Dm().VS_O2Konz->IsEditing());
  EXPECT_EQ(key.State(), 0);
  EXPECT_EQ(Dm().VS_O2Konz->AsInteger(), before + 3);
  EXPECT_EQ(Model().GetSetting(model::VS_O2Konz), before + 3);
  // Exactly one new entry shows that the three knob steps log nothing and only the confirmation
  // does. It is fatal because LastLog() below would otherwise be read from some other event.
  ASSERT_EQ(Log().GetEventCount(), logged + 1);
  EXPECT_NE(LastLog().find(std::to_string(before + 3)), std::string::npos) << LastLog();
}

// The dial is moved by two steps before the second click, so a cancel that wrongly kept the edit
// value would show in both the value and the model.
TEST_F(SettingsPages, ASecondClickOnTheKeyCancelsTheDial) {
  ToVentilation();
  const int32_t before = Dm().VS_PEEP->AsInteger();
  Click(C("POTI_PEEP"));
  Turn(2);
  Click(C("POTI_PEEP"));
  EXPECT_FALSE(Dm().VS_PEEP->IsEditing());
  EXPECT_EQ(Dm().VS_PEEP->AsInteger(), before);
  EXPECT_EQ(Model().GetSetting(model::VS_PEEP), before);
}

// --- the mode keys ------------------------------------------------------------------------------

TEST_F(SettingsPages, AModeKeyDialsItsModeWithTheNewSettingsMarkedAndTheKnobConfirmsIt) {
  ToVentilation();
  ASSERT_EQ(Dm().VS_VentMode->AsInteger(), 1) << "SIMV";
  auto& bipap = C("Q7Button_Mode3");
  // ControlValue is the mode number that the key dials, here 2 for BIPAP; it is not the key's
  // position, which is 3.
  EXPECT_EQ(bipap.ControlValue(), 2);
  EXPECT_EQ(C("Q7Button_Mode1").State(), 1) << "the running mode's key is on";
  Click(bipap);
  EXPECT_TRUE(Dm().VS_VentMode->IsEditing());
  EXPECT_EQ(Dm().VS_VentMode->GetEditValue(), 2);
  EXPECT_EQ(bipap.State(), 2);
  EXPECT_TRUE(C("POTI_Pinsp").Visible());
  // While a mode is only dialled, the page already shows that mode's settings, and those the
  // running mode lacks are marked. Pinsp is new compared with SIMV and gets the mark; PEEP belongs
  // to both and does not. Vt and Flow disappear although SIMV is still running.
  EXPECT_TRUE(Dm().VS_PInsp->GetMarked()) << "BIPAP adds Pinsp";
  EXPECT_FALSE(C("POTI_Vt").Visible());
  EXPECT_FALSE(C("POTI_Flow").Visible());
  EXPECT_FALSE(Dm().VS_PEEP->GetMarked()) << "SIMV has PEEP too";
  Ticks(1);
  Save("settings_p8_dial_BIPAP");
  PushKnob();
  EXPECT_FALSE(Dm().VS_VentMode->IsEditing());
  EXPECT_EQ(Dm().VS_VentMode->AsInteger(), 2);
  EXPECT_EQ(Model().VentMode, 2) << "BIPAP runs";
  EXPECT_EQ(bipap.State(), 1);
  EXPECT_EQ(C("Q7Button_Mode1").State(), 0);
  // Once BIPAP runs, its settings are no longer new, so the confirmation must also clear the
  // marks.
  EXPECT_FALSE(Dm().VS_PInsp->GetMarked());
  EXPECT_NE(LastLog().find("BIPAP"), std::string::npos) << LastLog();
}

TEST_F(SettingsPages, OpeningTheModeEditOnAnotherPageBringsUpPage8) {
  ToVentilation();
  Click(C("BUTTON_WeitereEinst"));
  ASSERT_EQ(Page(), 9);
  // The edit is opened on the value itself and no mode key is clicked, so the jump from page 9 to
  // page 8 has to follow from the edit and not from a key's page change.
  Dm().VS_VentMode->EditAtWith(1, 0);
  EXPECT_EQ(Page(), 8);
  // The dial stays open while the page is changed underneath it; the next change of the edit value
  // has to bring page 8 back.
  ShowPage(14);
  Dm().VS_VentMode->SetEditValue(2);
  EXPECT_EQ(Page(), 8) << "every change of the dialled mode shows its settings";
  Click(C("BUTTON_WeitereEinst"));
  EXPECT_FALSE(Dm().VS_VentMode->IsEditing()) << "a menu key of level 1 cancels the dial";
}

// --- the help panels ----------------------------------------------------------------------------

struct THelpCase {
  int mode;
  int page;
  const char* key;
  const char* panel;  // none: no panel shows
  // Written to VF_SIGH before the key is clicked. In mode 0 it decides whether PEEP gets a panel
  // at all: with 1 pnl_SetInfo_PEEP_CMV shows, with 0 none does.
  bool sigh;
};

// Every case checks all five panels, so a second panel opening beside the right one fails as well
// as a missing one. The push at the end closes the edit, and the next case starts with no panel
// showing.
TEST_F(SettingsPages, AHelpPanelShowsWhileItsSettingIsDialledBesideTheKey) {
  ToVentilation();
  const char* const panels[] = {"pnl_SetInfo_PEEP_CMV", "pnl_SetInfo_PEEP_ASB", "pnl_SetInfo_FlowAss",
                                "pnl_SetInfo_VolAss", "pnl_SetInfo_IntPEEP"};
  const THelpCase cases[] = {
      {0, 8, "POTI_PEEP", "pnl_SetInfo_PEEP_CMV", true}, {0, 8, "POTI_PEEP", nullptr, false},
      {1, 8, "POTI_PEEP", "pnl_SetInfo_PEEP_ASB", false}, {1, 8, "POTI_Pasb", "pnl_SetInfo_PEEP_ASB", false},
      {7, 8, "POTI_FlowAssist", "pnl_SetInfo_FlowAss", false}, {7, 8, "POTI_VolAssist", "pnl_SetInfo_VolAss", false},
      {7, 8, "POTI_PEEP", nullptr, false},                     {0, 12, "POTI_IntPEEP", "pnl_SetInfo_IntPEEP", true},
  };
  for (const THelpCase& k : cases) {
    SetMode(k.mode);
    Dm().VF_SIGH->SetAsInteger(k.sigh ? 1 : 0);
    ShowPage(k.page);
    auto& key = C(k.key);
    const std::string where = std::string(k.key) + " in " + kModeNames[k.mode];
    ASSERT_TRUE(key.Visible()) << where;
    Click(key);
    ASSERT_TRUE(key.Value()->IsEditing()) << where;
    for (const char* p : panels) {
      auto& panel = C<simdevice::TSimSubPageManager>(p);
      // The null test must come first: comparing a std::string with a null pointer is undefined,
      // and the cases without a panel hold nullptr.
      const bool expected = k.panel && std::string(p) == k.panel;
      EXPECT_EQ(panel.Visible(), expected) << p << " while " << where;
      if (expected) {
        EXPECT_FALSE(Overlap(panel, key)) << p << " hides " << where;
      }
    }
    Ticks(1);
    if (k.panel) Save(std::string("settings_help_") + k.panel);
    PushKnob();
    for (const char* p : panels) EXPECT_FALSE(C<simdevice::TSimSubPageManager>(p).Visible()) << p << " after " << where;
  }
}

TEST_F(SettingsPages, TheHelpPanelsShowTheValuesOfTheDialledSetting) {
  ToVentilation();
  SetMode(1);
  Click(C("POTI_Pasb"));
  // Value() returns the value object a display is bound to, so these lines compare identities, not
  // numbers. The last four displays are looked up by name and need no dial of their own.
  auto& shown = C<simdevice::TCustomSimValue>("vd_SetInfo_PAsbAbs");
  EXPECT_EQ(shown.Value(), Dm().vsh_PAsb_Abs);
  EXPECT_EQ(C<simdevice::TCustomSimValue>("vd_SetInfo_IntPEEPAbs").Value(), Dm().vsh_IntPEEP_Abs);
  EXPECT_EQ(C<simdevice::TCustomSimValue>("vd_SetInfo_FlowAss").Value(), Dm().VS_FlowAssist);
  EXPECT_EQ(C<simdevice::TCustomSimValue>("vd_SetInfo_VolAss").Value(), Dm().VS_VolAssist);
  EXPECT_EQ(C<simdevice::TCustomSimValue>("vd_SetInfo_CAssist").Value(), Dm().vsh_ComplianceAssist);
}

// --- pages 9 to 14: the On/Off keys switch their flags ------------------------------------------

struct TSwitchCase {
  int mode;            // one that has the switch (its LED shows only there)
  const char* navKey;  // the way to the page from page 8, none for page 37
  int page;
  const char* onKey;
  const char* offKey;
};

// Names the flag expected behind each On key independently of the key's own binding, so a key
// wired to the wrong flag fails the test. The last return takes every name not listed above it,
// here BUTTON_ConfApnVentOn; a new On key needs its own line before it.
values::TValue* SwitchValue(TdmQ7Values& dm, const std::string& onKey) {
  if (onKey == "BUTTON_FlowTriggerOn") return dm.VF_FLOWTRIGGER;
  if (onKey == "BUTTON_ApnoeVentOn") return dm.VF_APNOEAVENT;
  if (onKey == "BUTTON_SeufzerOn") return dm.VF_SIGH;
  if (onKey == "BUTTON_QuellixOn") return dm.VF_QUELLIX;
  if (onKey == "BUTTON_TubeOn") return dm.VS_ATC_ON;
  if (onKey == "BUTTON_TubeTrach") return dm.VF_TUBETT;
  if (onKey == "BUTTON_ConfPmaxOn") return dm.strt_Pmax_On;
  if (onKey == "BUTTON_ConfQuellixOn") return dm.strt_Quellix;
  return dm.strt_ApnVent_On;
}

// Each case goes the full round: flag 0, On dialled, On confirmed, Off confirmed. It has to end at
// 0 because the same program instance runs all cases one after another.
TEST_F(SettingsPages, TheOnAndOffKeysSwitchTheirFlagOnceTheKnobConfirms) {
  ToVentilation();
  const TSwitchCase cases[] = {
      {0, "BUTTON_FlowTrigger", 10, "BUTTON_FlowTriggerOn", "BUTTON_FlowTriggerOff"},
      {1, "BUTTON_ApnoeVent", 11, "BUTTON_ApnoeVentOn", "BUTTON_ApnoeVentOff"},
      {0, "BUTTON_Seufzer", 12, "BUTTON_SeufzerOn", "BUTTON_SeufzerOff"},
      {1, "BUTTON_Quellix", 13, "BUTTON_QuellixOn", "BUTTON_QuellixOff"},
      {1, "BUTTON_TubusKompens", 14, "BUTTON_TubeOn", "BUTTON_TubeOff"},
      {1, "BUTTON_TubusKompens", 14, "BUTTON_TubeTrach", "BUTTON_TubeET"},
      {1, nullptr, 37, "BUTTON_ConfPmaxOn", "BUTTON_ConfPmaxOff"},
      {1, nullptr, 37, "BUTTON_ConfQuellixOn", "BUTTON_ConfQuellixOff"},
      {1, nullptr, 37, "BUTTON_ConfApnVentOn", "BUTTON_ConfApnVentOff"},
  };
  for (const TSwitchCase& k : cases) {
    values::TValue& flag = *SwitchValue(Dm(), k.onKey);
    SetMode(k.mode);
    // The tube type exists while the tube compensation is on.
    Dm().VS_ATC_ON->SetAsInteger(&flag == Dm().VF_TUBETT ? 1 : 0);
    // Each case starts from page 8, because the navigation keys are reached from there.
    ShowPage(8);
    if (k.navKey) {
      // BUTTON_TubusKompens stands on page 8 itself; the other navigation keys are on page 9 and
      // need BUTTON_WeitereEinst first.
      if (k.page != 14) Click(C("BUTTON_WeitereEinst"));
      Click(C(k.navKey));
      EXPECT_FALSE(flag.IsEditing()) << k.navKey << " only navigates";
    } else {
      ShowPage(k.page);
    }
    ASSERT_EQ(Page(), k.page) << k.onKey;
    // Fatal because the rest of the case only means something if the flag starts at 0: otherwise
    // the change to 1 after the push would prove nothing.
    ASSERT_EQ(flag.AsInteger(), 0) << k.onKey;
    auto& on = C(k.onKey);
    auto& off = C(k.offKey);
    ASSERT_TRUE(on.Visible() && off.Visible()) << k.onKey;
    EXPECT_EQ(LedLit(off), true) << k.offKey;
    Click(on);
    EXPECT_TRUE(flag.IsEditing()) << k.onKey;
    EXPECT_EQ(on.State(), 2) << k.onKey;
    EXPECT_EQ(flag.AsInteger(), 0) << k.onKey << ": not before the push";
    PushKnob();
    EXPECT_EQ(flag.AsInteger(), 1) << k.onKey;
    EXPECT_EQ(LedLit(on), true) << k.onKey;
    EXPECT_EQ(LedLit(off), false) << k.onKey;
    // Only a navigation key bound to this very flag is expected to light with it, so the addresses
    // are compared first and a key bound to another value is passed over.
    if (k.navKey && C(k.navKey).Value() == &flag) {
      EXPECT_EQ(LedLit(C(k.navKey)), true) << k.navKey << " shows its flag";
    }
    Save(std::string("settings_p") + std::to_string(k.page) + "_" + k.onKey);
    Click(off);
    PushKnob();
    EXPECT_EQ(flag.AsInteger(), 0) << k.offKey;
  }
  Dm().VS_ATC_ON->SetAsInteger(0);
  ShowPage(14);
  EXPECT_FALSE(C("BUTTON_TubeET").Visible()) << "no tube type without the tube compensation";
  EXPECT_FALSE(C("POTI_TubusID").Visible());
}

// Page 12 lies below page 9, so two keys are lit there: BUTTON_WeitereEinst for the menu and
// BUTTON_Seufzer for the page. On page 9 itself BUTTON_BasisEinst must go out.
TEST_F(SettingsPages, TheSettingsMenuStaysLitOnItsSubpages) {
  ToVentilation();
  EXPECT_EQ(C("BUTTON_BasisEinst").State(), 1);
  Click(C("BUTTON_WeitereEinst"));
  EXPECT_EQ(C("BUTTON_WeitereEinst").State(), 1);
  EXPECT_EQ(C("BUTTON_BasisEinst").State(), 0);
  Click(C("BUTTON_Seufzer"));
  EXPECT_EQ(Page(), 12);
  EXPECT_EQ(C("BUTTON_WeitereEinst").State(), 1) << "the parent's key stays lit";
  EXPECT_EQ(C("BUTTON_Seufzer").State(), 1);
  Click(C("BUTTON_BasisEinst"));
  EXPECT_EQ(Page(), 8);
}

// --- page 37: the mode keys' configuration -------------------------------------------------------

TEST_F(SettingsPages, TheConfigurationKeyHoldingTheRunningModeIsDisabledWhileNoOtherHoldsIt) {
  ToVentilation();
  ShowPage(37);
  auto& k1 = C("BUTTON_ConfMode1");
  auto& k2 = C("BUTTON_ConfMode2");
  // The first key's mode is kept in the data module, the second key's in the form. The lock has to
  // work across both places.
  EXPECT_EQ(k1.Value(), Dm().strt_Mode);
  EXPECT_EQ(k2.Value(), F().st_Mode2);
  // Two separate rules are followed through this test. The LED is lit on each key that holds the
  // running mode; a key is locked only while it is the sole holder. At the start SIMV is on key 1
  // alone, so that key is both lit and locked.
  EXPECT_FALSE(k1.Enabled()) << "SIMV runs and only key 1 holds it";
  EXPECT_EQ(LedLit(k1), true);
  for (const char* name : {"BUTTON_ConfMode2", "BUTTON_ConfMode3", "BUTTON_ConfMode4"}) {
    EXPECT_TRUE(C(name).Enabled()) << name;
    EXPECT_EQ(LedLit(C(name)), false) << name;
  }
  auto& list = C<TTSListBox>("LIST_Modi");
  EXPECT_FALSE(list.Visible());
  Click(k2);
  EXPECT_TRUE(F().st_Mode2->IsEditing());
  EXPECT_TRUE(list.Visible());
  // One list serves the configuration keys: it is bound to whichever value is being edited,
  // st_Mode2 here and strt_Mode further down.
  EXPECT_EQ(list.Value(), F().st_Mode2);
  Turn(-1);  // a list steps by the knob's count: counter-clockwise goes down the list
  // Key 2 started with IPPV, index 0, so one step down the list gives index 1, SIMV.
  EXPECT_EQ(F().st_Mode2->GetEditValue(), 1);
  Ticks(1);
  Save("settings_p37_edit_mode2");
  PushKnob();
  EXPECT_FALSE(list.Visible());
  EXPECT_EQ(F().st_Mode2->AsInteger(), 1);
  EXPECT_TRUE(k1.Enabled()) << "key 2 holds SIMV too";
  EXPECT_TRUE(k2.Enabled());
  EXPECT_EQ(LedLit(k2), true);
  EXPECT_EQ(Caption("Q7Button_Mode2"), "SIMV") << "the mode key follows its configuration";
  EXPECT_EQ(C("Q7Button_Mode2").ControlValue(), 1);
  Save("settings_p37");
  // Key 1 may now move away from SIMV: key 2 keeps it.
  Click(k1);
  EXPECT_TRUE(Dm().strt_Mode->IsEditing());
  EXPECT_EQ(list.Value(), Dm().strt_Mode);
  // Four steps down the list from SIMV, index 1, give index 5, MMV.
  Turn(-4);
  PushKnob();
  EXPECT_EQ(Dm().strt_Mode->AsInteger(), 5) << "MMV";
  // SIMV still runs. Key 1 has left it, so the lock passes to key 2 without any change of the
  // running mode.
  EXPECT_FALSE(k2.Enabled()) << "now only key 2 holds the running mode";
  EXPECT_EQ(Caption("Q7Button_Mode1"), "MMV");
  // A mode confirmed on the settings page moves the lock and the LED.
  ShowPage(8);
  // Q7Button_Mode1 now dials MMV, as configured above. Once it is confirmed, key 1 is the sole
  // holder of the running mode, and key 2 with SIMV is free again.
  Click(C("Q7Button_Mode1"));
  PushKnob();
  ASSERT_EQ(Dm().VS_VentMode->AsInteger(), 5);
  ShowPage(37);
  EXPECT_FALSE(k1.Enabled());
  EXPECT_TRUE(k2.Enabled());
  EXPECT_EQ(LedLit(k1), true);
  EXPECT_EQ(LedLit(k2), false);
}

// The mode list pops up at the band's right over the configuration's menu keys, which the form
// gives after it: open, it is what is seen and touched there.
TEST_F(SettingsPages, TheModeListPopsUpOverTheMenuKeysBesideIt) {
  ToVentilation();
  ShowPage(37);
  auto& list = C<TTSListBox>("LIST_Modi");
  auto& sound = C("BUTTON_Akustik");
  ASSERT_TRUE(sound.Visible());
  // The centre of the sound key, in the coordinates of Q7Display. It is used three times: before
  // the list opens, while it is open and after it has closed.
  const platform::TPoint inBoth{sound.Left() + sound.Width() / 2, sound.Top() + sound.Height() / 2};
  EXPECT_EQ(F().Q7Display->ControlAtPos(inBoth, true), &sound);
  Ticks(1);
  // The colour is taken while the list is closed, so that the same pixel can be compared once the
  // list lies over it.
  const platform::TColor key = PixelOf(sound, 8, sound.Height() / 2);
  Click(C("BUTTON_ConfMode2"));
  ASSERT_TRUE(list.Visible());
  // Without this the hit test below would say nothing about stacking: the point must lie inside
  // the list as well as inside the key.
  ASSERT_TRUE(list.BoundsRect().Contains(inBoth));
  EXPECT_EQ(F().Q7Display->ControlAtPos(inBoth, true), &list);
  Ticks(1);
  EXPECT_NE(PixelOf(sound, 8, sound.Height() / 2), key) << "the list is painted over the key";
  // The knob was not turned, so this push only closes the edit, and with it the list, and uncovers
  // the key.
  PushKnob();
  EXPECT_FALSE(list.Visible());
  Ticks(1);
  EXPECT_EQ(F().Q7Display->ControlAtPos(inBoth, true), &sound);
}

TEST_F(SettingsPages, TheModeKeysTakeTheirModesFromTheConfiguration) {
  ToVentilation();
  // The two arrays run in parallel: entry i belongs to Q7Button_Mode(i + 1), so the third key
  // shows BIPAP and dials mode 2.
  const char* const captions[] = {"SIMV", "IPPV", "BIPAP", "ASB"};
  const int32_t modes[] = {1, 0, 2, 3};
  for (int i = 0; i < 4; ++i) {
    auto& key = C("Q7Button_Mode" + std::to_string(i + 1));
    EXPECT_EQ(Caption(key.Name()), captions[i]);
    EXPECT_EQ(key.ControlValue(), modes[i]);
  }
}

// --- pictures of every page of the area -----------------------------------------------------------

TEST_F(SettingsPages, PicturesOfEveryPage) {
  ToVentilation();
  // Page 8 is not in this list; its pictures are saved by the layout and dialling tests and at the
  // end of this one.
  for (int page : {9, 10, 11, 12, 13, 14, 37}) {
    ShowPage(page);
    Ticks(1);
    Save("settings_page" + std::to_string(page));
  }
  ShowPage(11);
  Dm().VF_APNOEAVENT->SetAsInteger(1);
  Ticks(1);
  // Checked after the flag has been set and a tick has passed, so the picture that follows shows
  // page 11 with its two settings.
  EXPECT_TRUE(C("POTI_VTApnoe").Visible());
  EXPECT_TRUE(C("POTI_FreqApnoe").Visible());
  Save("settings_page11_on");
  ShowPage(14);
  Dm().VS_ATC_ON->SetAsInteger(1);
  Ticks(1);
  Save("settings_page14_on");
  // The longest mode name on a mode key.
  F().st_Mode4->SetAsInteger(6);
  // The caption contains a single backslash followed by the word line, not a newline character;
  // the doubled backslash is only C++ escaping. The key has to follow st_Mode4 at once, before any
  // tick and while another page is showing.
  EXPECT_EQ(Caption("Q7Button_Mode4"), "BIPAP\\line assist");
  ShowPage(8);
  Ticks(1);
  Save("settings_p8_mode_keys_BIPAP_assist");
}

}  // namespace
}  // namespace frontpanel::testing
