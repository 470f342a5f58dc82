// The device frame's handlers of the standard page, the measured values, the graphs and their menus, the screen configuration.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "ventdata/TrendLookupValue.h"

namespace frontpanel {

namespace {

using simdevice::TSimSubPageManager;
using values::TValue;
using values::TValueEvents;

// A graph menu's key opens the menu (page 1) while the graph is shown (page 0, or none), and
// closes it otherwise.
void ToggleMenu(TSimSubPageManager* menu) {
  if (menu) menu->SetActivePageIndex(menu->ActivePageIndex() <= 0 ? 1 : 0);
}

void CloseMenu(TSimSubPageManager* menu) {
  if (menu) menu->SetActivePageIndex(0);
}

// The menu key stays on (dark) while its menu is open.
void ShowMenuKeyState(const TSimSubPageManager* menu, TQ7CustomButton* key) {
  if (menu && key) key->SetButtonState(menu->ActivePageIndex() > 0 ? 1 : 0);
}

// The choice list shows the value whose edit has just begun; it hides itself when the edit ends.
void ShowListWhileEdited(simdevice::TCustomSimValue* list, TValue* sender, TValueEvents events) {
  if (list && sender && events.Has(values::veEditState) && sender->IsEditing()) list->SetValue(sender);
}

// The curve choice Sender picks entry AsInteger of the curve references for Curve; an index
// outside the set, or an entry that is no curve reference, leaves the curve as it is.
void FollowCurveChoice(TValue* sender, TValueEvents events, ventdata::TLookupScaleValue* curve,
                       const values::TValueSet* refs) {
  if (!sender || !curve || !refs || !events.Has(values::veValue)) return;
  const int32_t index = sender->AsInteger();
  if (index < 0 || index >= refs->Count()) return;
  auto* ref = dynamic_cast<ventdata::TVentScaleRefValue*>(refs->GetValue(index));
  if (ref && curve->LookupValue() != ref) curve->SetScaleRef(ref);
}

// Whether the trend the graph shows has a spontaneous part: the graph's store, the store's
// trend and the trend's second measured value must all be there.
bool HasSpontaneousPart(const ventdata::TLookupTrendStoreValue* graphTrend) {
  if (!graphTrend) return false;
  const ventdata::TTrendStoreValue* store = graphTrend->TrendStoreValue();
  if (!store) return false;
  const ventdata::TCustomTrendLookupValue* trend = store->TrendLookupValue();
  return trend && trend->Monitor2();
}

void ShowSpontaneousReading(simdevice::TSimValueDisplay* reading, const ventdata::TLookupTrendStoreValue* graphTrend,
                            TValueEvents events) {
  if (reading && events.Has(values::veValue)) reading->SetActive(HasSpontaneousPart(graphTrend));
}

}  // namespace

// Every page change starts with the graphs shown, not their menus.
void TKaveo7Frame::Q7DisplayChanging(platform::TObject*) {
  TSimSubPageManager* const menus[] = {Menu_CurveTop, Menu_CurveBottom, Menu_Loop1, Menu_Loop2, Menu_Trend1, Menu_Trend2};
  for (TSimSubPageManager* menu : menus) CloseMenu(menu);
}

void TKaveo7Frame::btn_CurveTopMenuClick(platform::TObject*) { ToggleMenu(Menu_CurveTop); }
void TKaveo7Frame::btn_MenuCurveBottomClick(platform::TObject*) { ToggleMenu(Menu_CurveBottom); }
void TKaveo7Frame::btn_LoopBottomLeftMenuClick(platform::TObject*) { ToggleMenu(Menu_Loop1); }
void TKaveo7Frame::btn_LoopBottomRightMenuClick(platform::TObject*) { ToggleMenu(Menu_Loop2); }
void TKaveo7Frame::btn_Trend1MenuClick(platform::TObject*) { ToggleMenu(Menu_Trend1); }
void TKaveo7Frame::btn_Trend2MenuClick(platform::TObject*) { ToggleMenu(Menu_Trend2); }

void TKaveo7Frame::Menu_CurveTopChange(platform::TObject*) { ShowMenuKeyState(Menu_CurveTop, btn_CurveTopMenu); }
void TKaveo7Frame::Menu_CurveBottomChange(platform::TObject*) {
  ShowMenuKeyState(Menu_CurveBottom, btn_MenuCurveBottom);
}
void TKaveo7Frame::Menu_Loop1Change(platform::TObject*) { ShowMenuKeyState(Menu_Loop1, btn_LoopBottomLeftMenu); }
void TKaveo7Frame::Menu_Loop2Change(platform::TObject*) { ShowMenuKeyState(Menu_Loop2, btn_LoopBottomRightMenu); }
void TKaveo7Frame::Menu_Trend1Change(platform::TObject*) { ShowMenuKeyState(Menu_Trend1, btn_Trend1Menu); }
void TKaveo7Frame::Menu_Trend2Change(platform::TObject*) { ShowMenuKeyState(Menu_Trend2, btn_Trend2Menu); }

// The choice keys in a menu have set their value when their click event comes: the menu closes.
void TKaveo7Frame::BUTTON_Curve1PawClick(platform::TObject*) { CloseMenu(Menu_CurveTop); }
void TKaveo7Frame::BUTTON_Curve2PawClick(platform::TObject*) { CloseMenu(Menu_CurveBottom); }
void TKaveo7Frame::BUTTON_Loop1PawVClick(platform::TObject*) { CloseMenu(Menu_Loop1); }
void TKaveo7Frame::BUTTON_Loop2PawVClick(platform::TObject*) { CloseMenu(Menu_Loop2); }
void TKaveo7Frame::btn_Trend1_1Click(platform::TObject*) { CloseMenu(Menu_Trend1); }
void TKaveo7Frame::btn_Trend2_Click(platform::TObject*) { CloseMenu(Menu_Trend2); }

// Both sizes of the measured values show the same set.
void TKaveo7Frame::SmallValuesChange(platform::TObject*) {
  if (SmallValues && LargeValues) LargeValues->SetActivePageIndex(SmallValues->ActivePageIndex());
}
void TKaveo7Frame::LargeValuesChange(platform::TObject*) {
  if (SmallValues && LargeValues) SmallValues->SetActivePageIndex(LargeValues->ActivePageIndex());
}

void TKaveo7Frame::sccSet1V1Change(TValue* sender, TValueEvents events) {
  ShowListWhileEdited(LIST_VALUES, sender, events);
}
void TKaveo7Frame::vtcTrend1Change(TValue* sender, TValueEvents events) {
  ShowListWhileEdited(LIST_TRENDS, sender, events);
}
void TKaveo7Frame::sccCurve1Change(TValue* sender, TValueEvents events) {
  FollowCurveChoice(sender, events, scr_Curve1, vsCurveRef);
  ShowListWhileEdited(LIST_CURVES, sender, events);
}
void TKaveo7Frame::sccCurve2Change(TValue* sender, TValueEvents events) {
  FollowCurveChoice(sender, events, scr_Curve2, vsCurveRef);
  ShowListWhileEdited(LIST_CURVES, sender, events);
}
void TKaveo7Frame::sccTrend1Change(TValue*, TValueEvents events) {
  ShowSpontaneousReading(vdTrend1Spn, scr_Trend1, events);
}
void TKaveo7Frame::sccTrend2Change(TValue*, TValueEvents events) {
  ShowSpontaneousReading(vdTrend2Spn, scr_Trend2, events);
}

// The zoom keys close both trend menus and step the trend range (0..4); no graph follows the
// range, the keys say so with their hint.
void TKaveo7Frame::BUTTON_KleinerAusschnittClick(platform::TObject* sender) {
  CloseMenu(Menu_Trend1);
  CloseMenu(Menu_Trend2);
  if (!st_TrendRange || !sender) return;
  const int32_t range = st_TrendRange->AsInteger();
  if (sender == static_cast<TQ7CustomButton*>(BUTTON_KleinerAusschnitt)) {
    if (range > 0) st_TrendRange->SetAsInteger(range - 1);
  } else if (sender == static_cast<TQ7CustomButton*>(BUTTON_GrosserAusschnitt)) {
    if (range <= 3) st_TrendRange->SetAsInteger(range + 1);
  }
}

void RegisterKaveo7FrameScreenHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  using F = TKaveo7Frame;
  frame.Handler("Q7DisplayChanging", &F::Q7DisplayChanging)
      .Handler("btn_CurveTopMenuClick", &F::btn_CurveTopMenuClick)
      .Handler("btn_MenuCurveBottomClick", &F::btn_MenuCurveBottomClick)
      .Handler("btn_LoopBottomLeftMenuClick", &F::btn_LoopBottomLeftMenuClick)
      .Handler("btn_LoopBottomRightMenuClick", &F::btn_LoopBottomRightMenuClick)
      .Handler("btn_Trend1MenuClick", &F::btn_Trend1MenuClick)
      .Handler("btn_Trend2MenuClick", &F::btn_Trend2MenuClick)
      .Handler("Menu_CurveTopChange", &F::Menu_CurveTopChange)
      .Handler("Menu_CurveBottomChange", &F::Menu_CurveBottomChange)
      .Handler("Menu_Loop1Change", &F::Menu_Loop1Change)
      .Handler("Menu_Loop2Change", &F::Menu_Loop2Change)
      .Handler("Menu_Trend1Change", &F::Menu_Trend1Change)
      .Handler("Menu_Trend2Change", &F::Menu_Trend2Change)
      .Handler("BUTTON_Curve1PawClick", &F::BUTTON_Curve1PawClick)
      .Handler("BUTTON_Curve2PawClick", &F::BUTTON_Curve2PawClick)
      .Handler("BUTTON_Loop1PawVClick", &F::BUTTON_Loop1PawVClick)
      .Handler("BUTTON_Loop2PawVClick", &F::BUTTON_Loop2PawVClick)
      .Handler("btn_Trend1_1Click", &F::btn_Trend1_1Click)
      .Handler("btn_Trend2_Click", &F::btn_Trend2_Click)
      .Handler("SmallValuesChange", &F::SmallValuesChange)
      .Handler("LargeValuesChange", &F::LargeValuesChange)
      .Handler("sccSet1V1Change", &F::sccSet1V1Change)
      .Handler("vtcTrend1Change", &F::vtcTrend1Change)
      .Handler("sccCurve1Change", &F::sccCurve1Change)
      .Handler("sccCurve2Change", &F::sccCurve2Change)
      .Handler("sccTrend1Change", &F::sccTrend1Change)
      .Handler("sccTrend2Change", &F::sccTrend2Change)
      .Handler("BUTTON_KleinerAusschnittClick", &F::BUTTON_KleinerAusschnittClick);
}

}  // namespace frontpanel
