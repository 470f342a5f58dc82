// The screen's pages of the standard page, the measured values, the graphs and their menus, the
// screen configuration, from power-on on the program harness: the standard page's tiles and
// curves, the graph menus, the two sizes of the value sets, the configuration keys with their
// lists, the logbook view, the tables, the trend zoom keys and the reference loop. The pictures
// of every page go to $KAVEO_PNG_DIR, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "curves/TrendDataScale.h"
#include "curves/TrendGraph.h"
#include "curves/TrendTimeScaleValue.h"
#include "curves/VentCurve.h"
#include "curves/VentLoop.h"
#include "curves/VentTrendList.h"
#include "frontpanel/TouchButton.h"
#include "frontpanel/TouchLogBuch.h"
#include "frontpanel/TouchMesswert.h"
#include "tests/frontpanel/FrameFixture.h"
#include "values/IntValue.h"
#include "values/RefSetValue.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/VentScaleValue.h"

namespace frontpanel::testing {
namespace {

using values::TValue;

class ScreenPages : public FrameTest {
 protected:
  // A component of the frame, or of the data module (Dm).
  template <class T = TValue>
  T& C(const std::string& name, bool dm = false) {
    platform::TComponent* root = dm ? static_cast<platform::TComponent*>(&Dm()) : &F();
    auto* c = dynamic_cast<T*>(root->FindComponent(name));
    if (!c) throw std::runtime_error("no " + name + " of the expected class");
    return *c;
  }
  TValue& V(const std::string& name) { return C<TValue>(name); }
  TValue& DmV(const std::string& name) { return C<TValue>(name, true); }
  simdevice::TSimSubPageManager& M(const std::string& name) { return C<simdevice::TSimSubPageManager>(name); }
  TQ7CustomButton& Key(const std::string& name) { return C<TQ7CustomButton>(name); }

  void ToStandardPage() {
    ToVentilation();
    F().st_Menu->SetAsInteger(0);
    h.Turn();
    ASSERT_EQ(Page(), 7);
  }
  // The configuration pages are reached through the service area's keys; here by their index.
  void ShowPage(int page) {
    F().Q7Display->SetActivePageIndex(page);
    h.Turn();
    ASSERT_EQ(Page(), page);
  }
  // The arrow keys turn the knob: Right is a clockwise step, which raises a number (and moves
  // a list to its previous entry), Left a counter-clockwise one.
  void TurnKnob(int clicks) {
    for (int i = 0; i < std::abs(clicks); ++i) {
      uint16_t key = clicks > 0 ? 39 : 37;
      F().KeyDown(key, 0);
      h.Turn();
    }
  }
  // Enter pushes the knob (a middle click right after the one of ToVentilation would be a
  // double click).
  void Enter() {
    uint16_t key = 13;
    F().KeyDown(key, 0);
    h.Turn();
  }
  // A checksum of what a control shows, to see it change.
  uint64_t Picture(const platform::TControl& c) {
    uint64_t sum = 1469598103934665603ull;
    for (int y = 0; y < c.Height(); y += 2)
      for (int x = 0; x < c.Width(); x += 2) sum = (sum ^ PixelOf(c, x, y)) * 1099511628211ull;
    return sum;
  }
  static std::string Symbol(const TValue* v) { return v ? v->GetSymbolShort() : "(none)"; }
  // The value a lookup stands for at the end of its chain.
  static const TValue* Target(const TValue& v) {
    const TValue* t = &v;
    while (auto* l = dynamic_cast<const values::TCustomLookupValue*>(t)) {
      if (!l->LookupValue()) return t;
      t = l->LookupValue();
    }
    return t;
  }
};

// --- the standard page ---------------------------------------------------------------------------

TEST_F(ScreenPages, TheStandardPageShowsLiveTilesAndTwoRunningCurves) {
  ToStandardPage();
  Ticks(200);  // 11 s: some breaths, the measured values are there
  EXPECT_FALSE(C<platform::TControl>("SmallValues").Showing()) << "the small tiles belong to the other pages";
  // The first set: f, MV, Ppeak, VTe, each the data module's live measured value.
  const char* first[] = {"MON_Freq", "MON_AMV", "MON_PPeak", "MON_Vte"};
  for (int i = 0; i < 4; ++i) {
    auto& tile = C<TTouchMesswert>("VALUE_Large1_" + std::to_string(i + 1));
    EXPECT_TRUE(tile.Showing()) << i;
    ASSERT_NE(tile.Value(), nullptr);
    EXPECT_EQ(Target(*tile.Value()), &DmV(first[i])) << i;
    EXPECT_EQ(tile.Value()->GetText(), DmV(first[i]).GetText());
  }
  EXPECT_GT(DmV("MON_PPeak").AsInteger(), 0) << "the model measures";
  EXPECT_NE(C<TTouchMesswert>("VALUE_Large1_3").Value()->GetText(), "---");
  // The curves: airway pressure above, flow below, both sweeping on.
  auto& top = C<curves::TVentCurve>("curve_Top");
  auto& bottom = C<curves::TVentCurve>("curve_Bottom");
  EXPECT_TRUE(top.Showing());
  EXPECT_TRUE(bottom.Showing());
  EXPECT_EQ(top.Scale1(), &C<TValue>("vCurvePaw"));
  EXPECT_EQ(bottom.Scale1(), &C<TValue>("vCurveFlow"));
  const uint64_t topBefore = Picture(top), bottomBefore = Picture(bottom);
  const uint16_t indexBefore = top.LastIndex();
  Ticks(20);
  EXPECT_NE(top.LastIndex(), indexBefore);
  EXPECT_NE(Picture(top), topBefore);
  EXPECT_NE(Picture(bottom), bottomBefore);
  Save("screen_p07_standard");
}

TEST_F(ScreenPages, ATileFollowsItsMeasuredValue) {
  ToStandardPage();
  Ticks(100);
  auto& tile = C<TTouchMesswert>("VALUE_Large1_3");  // Ppeak
  const uint64_t before = Picture(tile);
  DmV("MON_PPeak").SetAsInteger(-32768);  // the model's value gone: "---"
  h.Turn();
  EXPECT_EQ(tile.Value()->GetText(), "---");
  EXPECT_NE(Picture(tile), before);
}

// --- the graph menus ---------------------------------------------------------------------------

struct MenuCase {
  int page;
  const char* menu;
  const char* menuKey;
  const char* choiceKey;  // the second choice of the menu
  const char* graph;
  const char* shown;      // the lookup the graph follows
  const char* chosen;     // what it follows after the choice
};

const MenuCase kMenus[] = {
    {7, "Menu_CurveTop", "btn_CurveTopMenu", "BUTTON_Curve1Flow", "curve_Top", "scr_Curve1", "vCurveRefFlow"},
    {7, "Menu_CurveBottom", "btn_MenuCurveBottom", "BUTTON_Curve2Vol", "curve_Bottom", "scr_Curve2", "vCurveRefVol"},
    {22, "Menu_Loop1", "btn_LoopBottomLeftMenu", "BUTTON_Loop1VFlow", "loop_BottomLeft", "scr_Loop1",
     "vLoopRefV_Flow"},
    {22, "Menu_Loop2", "btn_LoopBottomRightMenu", "BUTTON_Loop2VCO2", "loop_BottomRight", "scr_Loop2",
     "vLoopRefV_CO2"},
    {20, "Menu_Trend1", "btn_Trend1Menu", "btn_Trend1_4", "TrendGraph1", "scr_Trend1", "vTrendStore4"},
    {20, "Menu_Trend2", "btn_Trend2Menu", "btn_Trend2_7", "TrendGraph2", "scr_Trend2", "vTrendStore7"},
};

TEST_F(ScreenPages, AGraphMenuOpensChoosesAndCloses) {
  ToStandardPage();
  Ticks(40);
  for (const MenuCase& m : kMenus) {
    SCOPED_TRACE(m.menu);
    ShowPage(m.page);
    auto& menu = M(m.menu);
    auto& key = Key(m.menuKey);
    auto& graph = C<platform::TControl>(m.graph);
    EXPECT_TRUE(graph.Showing());
    Click(key);
    EXPECT_EQ(menu.ActivePageIndex(), 1);
    EXPECT_EQ(key.State(), 1) << "the menu key is on while its menu is open";
    EXPECT_FALSE(graph.Showing());
    Save(std::string("screen_menu_") + m.menu);
    Click(key);  // a second click closes the menu
    EXPECT_EQ(menu.ActivePageIndex(), 0);
    EXPECT_EQ(key.State(), 0);
    Click(key);
    Click(Key(m.choiceKey));
    EXPECT_EQ(menu.ActivePageIndex(), 0) << "a choice closes its menu";
    EXPECT_EQ(key.State(), 0);
    EXPECT_TRUE(graph.Showing());
    auto& lookup = dynamic_cast<values::TCustomLookupValue&>(C<TValue>(m.shown));
    EXPECT_EQ(lookup.LookupValue(), &C<TValue>(m.chosen));
  }
  // The graphs follow their choices: flow above, volume below.
  ShowPage(7);
  EXPECT_EQ(C<curves::TVentCurve>("curve_Top").Scale1(), &C<TValue>("vCurveFlow"));
  EXPECT_EQ(C<curves::TVentCurve>("curve_Bottom").Scale1(), &C<TValue>("vCurveVol"));
  EXPECT_EQ(C<curves::TVentLoop>("loop_BottomRight").Scale2(), &C<TValue>("vCurveCO2"));
  EXPECT_EQ(C<curves::TTrendGraph>("TrendGraph1").DataAxis().TrendValue(), &C<TValue>("vsTrend_VTi"));
  EXPECT_EQ(C<curves::TTrendGraph>("TrendGraph2").DataAxis().TrendValue(), &C<TValue>("vsTrend_R"));
}

TEST_F(ScreenPages, AHardKeyThatChangesThePageClosesAnOpenMenuFirst) {
  ToStandardPage();
  Click(Key("btn_CurveTopMenu"));
  ASSERT_EQ(M("Menu_CurveTop").ActivePageIndex(), 1);
  // The menu is closed when the new page's members are shown: the curve stands on page 8 too.
  int menuPageAtChange = -1;
  auto& display = *F().Q7Display;
  const platform::TNotifyEvent change = display.OnChange;
  display.OnChange = [&](platform::TObject* s) {
    menuPageAtChange = M("Menu_CurveTop").ActivePageIndex();
    change(s);
  };
  Click(*F().HARDKEY_SETTINGS);
  display.OnChange = change;
  EXPECT_EQ(Page(), 8);
  EXPECT_EQ(menuPageAtChange, 0);
  EXPECT_EQ(Key("btn_CurveTopMenu").State(), 0);
  EXPECT_TRUE(C<platform::TControl>("curve_Top").Showing());
}

TEST_F(ScreenPages, TheTopCurveChoiceOfTheConfigurationFollowsTheMenuAndBack) {
  ToStandardPage();
  Click(Key("btn_CurveTopMenu"));
  Click(Key("BUTTON_Curve1CO2"));
  EXPECT_EQ(V("sccCurve1").AsInteger(), 3) << "the configuration key's value sees the menu's choice";
  ShowPage(33);
  Click(Key("BUTTON_KU1"));
  EXPECT_TRUE(C<platform::TControl>("LIST_CURVES").Showing()) << "the list is shown while the choice is edited";
  Save("screen_p33_curves_edited");
  TurnKnob(-1);  // the list's next entry
  Enter();
  EXPECT_FALSE(C<platform::TControl>("LIST_CURVES").Showing());
  EXPECT_EQ(dynamic_cast<values::TCustomLookupValue&>(V("scr_Curve1")).LookupValue(), &V("vCurveRefPleth"));
  EXPECT_EQ(V("sccCurve1Direct").AsInteger(), 4);
}

// --- the value sets --------------------------------------------------------------------------------

TEST_F(ScreenPages, TheSmallAndTheLargeSetsFollowEachOther) {
  ToStandardPage();
  auto& small = M("SmallValues");
  auto& large = M("LargeValues");
  Click(Key("btn_LargeSet1"));
  EXPECT_EQ(large.ActivePageIndex(), 1);
  EXPECT_EQ(small.ActivePageIndex(), 1);
  F().st_Menu->SetAsInteger(1);  // the settings page shows the small tiles
  h.Turn();
  ASSERT_EQ(Page(), 8);
  EXPECT_TRUE(small.Showing());
  EXPECT_TRUE(C<platform::TControl>("VALUE_Small2_1").Showing());
  Click(Key("btn_SmallSet2"));
  EXPECT_EQ(small.ActivePageIndex(), 2);
  EXPECT_EQ(large.ActivePageIndex(), 2);
  Click(Key("btn_SmallSet3"));  // set 3 leads back to set 1
  EXPECT_EQ(small.ActivePageIndex(), 0);
  EXPECT_EQ(large.ActivePageIndex(), 0);
}

TEST_F(ScreenPages, AConfigurationKeyChangesWhatATileShows) {
  ToVentilation();
  ShowPage(32);
  auto& tile = C<TTouchMesswert>("VALUE_Small1_1");
  auto& list = C<platform::TControl>("LIST_VALUES");
  EXPECT_EQ(Symbol(Target(*tile.Value())), DmV("MON_Freq").GetSymbolShort());
  EXPECT_FALSE(list.Showing());
  Click(Key("BUTTON_MW11"));
  EXPECT_TRUE(V("sccSet1V1").IsEditing());
  EXPECT_TRUE(list.Showing()) << "the list is shown while the key's value is edited";
  TurnKnob(-1);  // f -> f mand., the list's next entry
  Save("screen_p32_values_edited");
  EXPECT_EQ(Target(*tile.Value()), &DmV("MON_Freq")) << "nothing changes before the push";
  Enter();
  EXPECT_FALSE(list.Showing());
  EXPECT_EQ(Target(*tile.Value()), &DmV("MON_fMand"));
  EXPECT_EQ(Target(V("scr_Set1V1")), &DmV("MON_fMand"));
  EXPECT_EQ(V("sccSet1V1").GetText(), DmV("MON_fMand").GetSymbolShort()) << "the key shows the new symbol";
  // The same on the trend stores' page: trend 1 from MV to the next trend of the list.
  ShowPage(34);
  Click(Key("BUTTON_TR1"));
  EXPECT_TRUE(C<platform::TControl>("LIST_TRENDS").Showing());
  Save("screen_p34_trends_edited");
  TurnKnob(-1);
  Enter();
  EXPECT_EQ(dynamic_cast<values::TCustomLookupValue&>(V("vTrendStore1")).LookupValue(), &V("vsTrend_O2"));
  EXPECT_FALSE(C<platform::TControl>("LIST_TRENDS").Showing());
}

TEST_F(ScreenPages, TheTrendMenuKeysAreCaptionedByTheStoresTheyShow) {
  ToVentilation();
  // Store 4 now holds the peak pressure: the fourth key of both trend menus says so.
  V("vtcTrend4").SetAsInteger(0);
  EXPECT_EQ(C<TTouchButton>("btn_Trend1_4").Text(), V("vsTrend_PPeak").GetSymbolShort());
  EXPECT_EQ(C<TTouchButton>("btn_Trend2_4").Text(), V("vsTrend_PPeak").GetSymbolShort());
}

// --- the spontaneous reading of the trends and the lookup chain -----------------------------------

TEST_F(ScreenPages, TheSpontaneousReadingStandsOnlyForATrendWithASpontaneousPart) {
  ToVentilation();
  ShowPage(20);
  auto& spn1 = C<simdevice::TSimGraphicControl>("vdTrend1Spn");
  auto& spn2 = C<simdevice::TSimGraphicControl>("vdTrend2Spn");
  EXPECT_TRUE(spn1.Active()) << "MV with its spontaneous part";
  EXPECT_FALSE(spn2.Active()) << "Ppeak has none";
  V("sccTrend2").SetAsInteger(5);  // store 6: f with f spn
  EXPECT_TRUE(spn2.Active());
  V("vtcTrend1").SetAsInteger(0);  // store 1 re-pointed to Ppeak while graph 1 shows it
  EXPECT_FALSE(spn1.Active());
  V("vtcTrend1").SetAsInteger(8);  // back to MV
  EXPECT_TRUE(spn1.Active());
  Save("screen_p20_trends");
}

TEST_F(ScreenPages, AMissingLinkOfTheTrendChainHidesTheReadingAndHarmsNothing) {
  ToVentilation();
  auto& spn1 = C<simdevice::TSimGraphicControl>("vdTrend1Spn");
  auto& graphTrend = dynamic_cast<values::TCustomLookupValue&>(V("scr_Trend1"));
  auto& store = dynamic_cast<values::TCustomLookupValue&>(V("vTrendStore1"));
  auto& trend = dynamic_cast<ventdata::TCustomTrendLookupValue&>(V("vsTrend_AMV"));
  const values::TValueEvents value{values::veValue};
  ASSERT_TRUE(spn1.Active());
  // A trend without its second measured value, a store without a trend, a graph without a store.
  trend.SetMonitor2(nullptr);
  F().sccTrend1Change(&V("sccTrend1"), value);
  EXPECT_FALSE(spn1.Active());
  trend.SetMonitor2(dynamic_cast<ventdata::TCustomVentMonitorValue*>(&DmV("MON_MVspn")));
  F().sccTrend1Change(&V("sccTrend1"), value);
  EXPECT_TRUE(spn1.Active());
  store.SetLookupValue(nullptr);
  F().sccTrend1Change(&V("sccTrend1"), value);
  EXPECT_FALSE(spn1.Active());
  store.SetLookupValue(&trend);
  graphTrend.SetLookupValue(nullptr);
  F().sccTrend1Change(&V("sccTrend1"), value);
  EXPECT_FALSE(spn1.Active());
  Ticks(400);  // trend points and cursor readings on a graph without a store
  ShowPage(20);
  Save("screen_p20_trend_without_store");
}

TEST_F(ScreenPages, ACurveChoiceOutsideTheReferencesLeavesTheCurveAsItIs) {
  ToStandardPage();
  auto& curve = dynamic_cast<values::TCustomLookupValue&>(V("scr_Curve1"));
  values::TIntValue& choice = platform::Create<values::TIntValue>(static_cast<platform::TComponent&>(F()));
  choice.SetRange(-10, 10);
  for (int32_t index : {-1, 5, 9, -7}) {
    choice.SetAsInteger(index);
    F().sccCurve1Change(&choice, {values::veValue, values::veEditState});
    EXPECT_EQ(curve.LookupValue(), &V("vCurveRefPaw")) << index;
  }
  F().sccCurve1Change(nullptr, {values::veValue, values::veEditState});
  choice.SetAsInteger(2);
  F().sccCurve1Change(&choice, {values::veValue});
  EXPECT_EQ(curve.LookupValue(), &V("vCurveRefVol"));
  choice.Free();
}

// --- the logbook, the tables ----------------------------------------------------------------------

TEST_F(ScreenPages, AConfirmedSettingAppearsInTheLogbookView) {
  ToVentilation();
  auto& peep = DmV("VS_PEEP");
  const int32_t was = peep.AsInteger();
  peep.EditAt(3);
  TurnKnob(2);
  EXPECT_EQ(peep.GetEditValue(), was + 2);
  Enter();
  EXPECT_FALSE(peep.IsEditing());
  ASSERT_EQ(peep.AsInteger(), was + 2);
  const std::string entry = LastLog();
  EXPECT_EQ(entry.rfind("PEEP: " + std::to_string(was + 2), 0), 0u) << entry;
  F().st_Menu->SetAsInteger(3);  // the values menu: table 1
  h.Turn();
  ASSERT_EQ(Page(), 18);
  Click(Key("BUTTON_Logbuch2"));
  ASSERT_EQ(Page(), 21);
  auto& view = C<TTouchLogBuch>("COMP_LOGBOOK");
  EXPECT_TRUE(view.Showing());
  EXPECT_TRUE(Log().IsEditing()) << "the knob scrolls the entries";
  EXPECT_EQ(Log().GetEditValue(), Log().GetEventCount() - 1) << "the newest entry is selected";
  EXPECT_EQ(Key("BUTTON_Logbuch2").State(), 1);
  EXPECT_EQ(Key("BUTTON_Tabelle1").State(), 0);
  Save("screen_p21_logbook");
  // Scrolling back one entry selects the one before.
  TurnKnob(1);
  EXPECT_EQ(Log().GetEditValue(), Log().GetEventCount() - 2);
  // The same view on the alarm limits' logbook page.
  ShowPage(17);
  EXPECT_TRUE(view.Showing());
  Save("screen_p17_logbook");
}

TEST_F(ScreenPages, TheTablesShowTheirMeasuredValuesWithTheMeanPressureSecond) {
  ToVentilation();
  Ticks(200);
  F().st_Menu->SetAsInteger(3);
  h.Turn();
  ASSERT_EQ(Page(), 18);
  const char* table1[] = {"MON_PPeak", "MON_PPlat", "MON_PMean", "MON_PEEP", "MON_PMin", "MON_AMV", "MON_MVspn",
                          "MON_Freq",  "MON_fspn",  "MON_fMand", "MON_Vte",  "MON_Vti",  "MON_O2",   "MON_Temp",
                          "MON_Resistance", "MON_Compliance", "MON_MVLeak", "MON_VtASB", "MON_RSB", "MON_NIF_"};
  for (int i = 0; i < 20; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "VALUE_Table1_%02d", i + 1);
    auto& row = C<TTouchMesswert>(name);
    EXPECT_TRUE(row.Showing()) << name;
    EXPECT_EQ(row.Value(), &DmV(table1[i])) << name;
  }
  Save("screen_p18_table1");
  Click(Key("BUTTON_Tabelle2"));
  ASSERT_EQ(Page(), 19);
  EXPECT_EQ(C<TTouchMesswert>("VALUE_Table2_02").Value(), &DmV("MON_etCO2"));
  EXPECT_FALSE(C<platform::TControl>("VALUE_Table1_01").Showing());
  Save("screen_p19_table2");
}

// --- trends and loops ----------------------------------------------------------------------------

TEST_F(ScreenPages, TheZoomKeysCloseTheTrendMenusAndStepTheRangeWithinItsEnds) {
  ToVentilation();
  F().st_Menu->SetAsInteger(3);
  h.Turn();
  Click(Key("BUTTON_Trends"));
  ASSERT_EQ(Page(), 20);
  auto& range = *F().st_TrendRange;
  EXPECT_EQ(range.AsInteger(), 1);
  Click(Key("btn_Trend1Menu"));
  Click(Key("btn_Trend2Menu"));
  ASSERT_EQ(M("Menu_Trend1").ActivePageIndex(), 1);
  auto& zoomIn = Key("BUTTON_KleinerAusschnitt");
  auto& zoomOut = Key("BUTTON_GrosserAusschnitt");
  Click(zoomIn);
  EXPECT_EQ(M("Menu_Trend1").ActivePageIndex(), 0);
  EXPECT_EQ(M("Menu_Trend2").ActivePageIndex(), 0);
  EXPECT_EQ(range.AsInteger(), 0);
  Click(zoomIn);
  EXPECT_EQ(range.AsInteger(), 0) << "not below 1 h";
  for (int i = 0; i < 6; ++i) Click(zoomOut);
  EXPECT_EQ(range.AsInteger(), 4) << "not beyond 24 h";
  EXPECT_EQ(curves::VentTrends->TrendTimeScale().RangeIndex(), 0) << "the graphs keep their hour";
}

TEST_F(ScreenPages, TheReferenceKeyCapturesALoopAndASecondClickDropsIt) {
  ToVentilation();
  Ticks(100);
  ShowPage(22);
  auto& key = Key("BUTTON_LoopsRef");
  auto& loop = C<curves::TVentLoop>("loop_BottomLeft");
  EXPECT_TRUE(loop.Showing());
  EXPECT_FALSE(loop.HasReference());
  Click(key);
  EXPECT_EQ(Model().Flags[model::VF_LOOPSREF]->Value, 1);
  EXPECT_EQ(key.State(), 1) << "on, its LED lit";
  Ticks(150);  // a breath or two
  EXPECT_TRUE(loop.HasReference());
  EXPECT_TRUE(C<curves::TVentLoop>("loop_BottomRight").HasReference());
  Save("screen_p22_loops_reference");
  Click(key);
  EXPECT_EQ(Model().Flags[model::VF_LOOPSREF]->Value, 0);
  EXPECT_EQ(key.State(), 0);
  EXPECT_FALSE(loop.HasReference());
}

// --- the tracheal pressure ------------------------------------------------------------------------

TEST_F(ScreenPages, TheTrachealPressureIsShownOnlyWithTubeCompensation) {
  ToStandardPage();
  auto& ptrach = V("vCurvePtrach");
  EXPECT_FALSE(ptrach.GetVisible());
  DmV("VS_ATC_ON").SetAsInteger(1);
  EXPECT_TRUE(ptrach.GetVisible());
  Ticks(100);
  Save("screen_p07_tube_compensation");
  DmV("VS_ATC_ON").SetAsInteger(0);
  EXPECT_FALSE(ptrach.GetVisible());
}

// --- pictures of every page of the area -----------------------------------------------------------

TEST_F(ScreenPages, EveryPageOfTheAreaIsSavedToLookAt) {
  ToVentilation();
  Ticks(400);  // some trend points
  for (int page : {7, 17, 18, 19, 20, 21, 22, 32, 33, 34}) {
    ShowPage(page);
    Ticks(2);
    Save("screen_page" + std::to_string(page));
  }
  ShowPage(8);
  Save("screen_page8_upper_band");
}

}  // namespace
}  // namespace frontpanel::testing
