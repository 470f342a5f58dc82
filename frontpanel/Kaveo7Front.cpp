/*
 * Turns requests from the device states and the data module into calls on the frame's controls.
 * The constructor fills the key table from the frame's members and looks up the page-borne
 * controls by name, once; the other methods work on these stored pointers and pass over the absent
 * ones. Members such as ALARM and Q7Display are used without a null check. UpdateConfModeButtons
 * and UpdateBodyWeightControls read dmQ7Values at the moment of the call and keep nothing, so they
 * have to be called again when the mode or the start settings change.
 */
#include "frontpanel/Kaveo7Front.h"

#include <initializer_list>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Q7ValuesModule.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/HardKey.h"
#include "simdevice/CustomSimValue.h"
#include "simdevice/SimImage.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimPanel.h"
#include "simdevice/SimSubPageManager.h"
#include "simdevice/SimUpdateScope.h"
#include "simdevice/SimValueDisplay.h"
#include "values/Value.h"

namespace frontpanel {

namespace {

// Colour and font in one repaint, also when a change fails.
void SetLook(simdevice::TSimGraphicControl* c, int32_t color, int32_t font) {
  if (!c) return;
  // The scope lives until the function returns or throws, so it must be opened before the first
  // change.
  simdevice::TSimUpdateScope update(*c);
  c->SetColorIndex(color);
  // A negative font leaves the control's font alone; ShowNIVLook passes -1 for the bars, which
  // change only their colour.
  if (font >= 0) c->SetFontIndex(font);
}

void SetActive(simdevice::TSimGraphicControl* c, bool active) {
  if (c) c->SetActive(active);
}

}  // namespace

template <class T>
T* TKaveo7Front::Optional(const char* name) const {
  // The cast gives null for a component of another class just as for a null result, so callers
  // have one test for both cases.
  return dynamic_cast<T*>(frame_.FindComponent(name));
}

TKaveo7Front::TKaveo7Front(TKaveo7Frame& frame) : frame_(frame) {
  TKaveo7Frame& f = frame;
  // The order must follow THardKeyId, because Key() uses the identifier's number as the index. An
  // entry moved here would make every call for that key drive another one, and a null entry would
  // be dereferenced unchecked.
  keys_ = {f.HARDKEY_NEBULIZER,   f.HARDKEY_O2,       f.HARDKEY_INSPHOLD,    f.HARDKEY_EXPHOLD,
           f.HARDKEY_NIGHT,       f.HARDKEY_PRINT,    f.HARDKEY_SETTINGS,    f.HARDKEY_LIMITS,
           f.HARDKEY_VALUES,      f.HARDKEY_MANOEUVRES, f.HARDKEY_CALIBRATION, f.HARDKEY_CONFIGURATION,
           f.HARDKEY_INFO,        f.HARDKEY_FREEZE,   f.HARDKEY_STDPAGE,     f.HARDKEY_SILENCE,
           f.HARDKEY_RESETCHECK,  f.HARDKEY_STANDBY};
  deviceCheckKey_ = Optional<simdevice::TSimGraphicControl>("BUTTON_GeraeteCheck");
  curveTopMenu_ = Optional<simdevice::TSimSubPageManager>("Menu_CurveTop");
  smallValues_ = Optional<simdevice::TSimSubPageManager>("SmallValues");
  standbyChangePatient_ = Optional<simdevice::TSimGraphicControl>("lblStandbyChangePatient");
  startupSettings_ = Optional<simdevice::TSimGraphicControl>("lblStartupSettings");
  previousPatientKey_ = Optional<simdevice::TSimGraphicControl>("btn_PreviousPatient");
  tubeCompensationKey_ = Optional<simdevice::TSimGraphicControl>("BUTTON_TubusKompens");
  // Only controls that were found enter the list, so ShowNIVLook can loop over it without null
  // checks.
  for (const char* name : {"lblTDisconnect_Name", "vdTDisconnect_Unit", "btnTDisconnect_LL", "btnTDisconnect_UL"})
    if (auto* c = Optional<simdevice::TSimGraphicControl>(name)) nivOnly_.push_back(c);
  modeList_ = Optional<simdevice::TCustomSimValue>("LIST_Modi");
  tubeList_ = Optional<simdevice::TCustomSimValue>("LIST_StrtTube");
  const char* panels[] = {"pnl_SetInfo_IntPEEP", "pnl_SetInfo_PEEP_CMV", "pnl_SetInfo_PEEP_ASB", "pnl_SetInfo_FlowAss",
                          "pnl_SetInfo_VolAss"};
  // A missing panel keeps its slot as null. Leaving it out would shift the later panels away from
  // their TSetInfoPanel numbers. The list of names must therefore stay as long as the array, five
  // entries.
  for (size_t i = 0; i < setInfoPanels_.size(); ++i) setInfoPanels_[i] = Optional<simdevice::TSimSubPageManager>(panels[i]);
  for (const char* name : {"vd_SetInfo_VTApn", "vd_Setinfo_FreqApn"})
    if (auto* c = Optional<simdevice::TSimGraphicControl>(name)) apnoeaDisplays_.push_back(c);
  rateKey_ = Optional<simdevice::TSimGraphicControl>("POTI_f");
  tubeOnKey_ = Optional<simdevice::TSimControl>("BUTTON_TubeOn");
  tracheaCurve_ = Optional<values::TValue>("vCurvePtrach");
  startCase_ = Optional<values::TValue>("st_StartCase");
  for (const char* name : {"BUTTON_ConfMode1", "BUTTON_ConfMode2", "BUTTON_ConfMode3", "BUTTON_ConfMode4"})
    if (auto* c = Optional<simdevice::TCustomSimValue>(name)) confModeKeys_.push_back(c);
  for (const char* name : {"lblBodywt", "POTI_WeightP", "POTI_WeightA"})
    if (auto* c = Optional<simdevice::TSimGraphicControl>(name)) bodyWeightControls_.push_back(c);
}

// --- keys, LEDs and lamps -------------------------------------------------------------------

void TKaveo7Front::SetKeyEnabled(THardKeyId key, bool enabled) { Key(key).SetEnabled(enabled); }

void TKaveo7Front::SetKeyLedState(THardKeyId key, uint8_t state) { Key(key).SetState(state); }

// The bit argument is a mask, not a bit number, and the other flags are kept: with state 1 and
// mask 4, on gives 5 and off gives 1 again.
void TKaveo7Front::SetKeyLedFlag(THardKeyId key, uint8_t bit, bool on) {
  simdevice::THardKey& k = Key(key);
  k.SetState(static_cast<uint8_t>(on ? k.LEDState() | bit : k.LEDState() & ~bit));
}

void TKaveo7Front::SetKeyControlValue(THardKeyId key, int32_t value) { Key(key).SetControlValue(value); }

void TKaveo7Front::SetAlarmLampsEnabled(bool enabled) { frame_.ALARM->SetEnabled(enabled); }

void TKaveo7Front::SetAlarmLampsTest(bool on) {
  simdevice::TAlarmLamps& lamps = *frame_.ALARM;
  // Only the test flag changes; an alarm state already set in the other bits survives the lamp
  // test.
  lamps.SetState(static_cast<uint8_t>(on ? lamps.LEDState() | ledTest : lamps.LEDState() & ~ledTest));
}

void TKaveo7Front::ResetAlarmLamps() { frame_.ALARM->Reset(); }

// --- the screen -----------------------------------------------------------------------------

void TKaveo7Front::ShowPage(int32_t page) { frame_.Q7Display->SetActivePageIndex(page); }

int32_t TKaveo7Front::ShownPageTag() const {
  const simdevice::TSimPage* page = frame_.Q7Display->GetActivePage();
  // -1 stands for no active page, so a page tagged -1 could not be told apart from it.
  return page ? page->Tag() : -1;
}

// Each pair of controls gets opposite states from the one flag, so the start look and the standby
// look cannot show together. The call sets every control afresh and does not depend on the look
// before it.
void TKaveo7Front::ShowStandbyLook(bool standby) {
  SetActive(frame_.PAGE_STARTHEADER, !standby);
  SetActive(frame_.PAGE_STANDBYHEADER, standby);
  SetActive(deviceCheckKey_, standby);
  if (curveTopMenu_) {
    curveTopMenu_->SetActive(!standby);
    // The curve menu returns to its first page in both directions, so leaving standby does not
    // bring back the page that was open earlier.
    curveTopMenu_->SetActivePageIndex(0);
  }
  if (smallValues_) smallValues_->SetActive(!standby);
  SetActive(standbyChangePatient_, standby);
  SetActive(startupSettings_, !standby);
}

void TKaveo7Front::SetSelfTestClock(bool running) {
  frame_.TouchClock1->SetAnimated(running);
  // The count is zeroed on stopping as well as on starting, so each run begins at 0.
  frame_.TouchClock1->SetCount(0);
}

void TKaveo7Front::SetPreviousPatientKeyActive(bool active) { SetActive(previousPatientKey_, active); }

// --- the status bar -------------------------------------------------------------------------

void TKaveo7Front::SetAlarmFieldLook(const TStatusLook& look) { SetLook(frame_.vd_Status_Alarm, look.color, look.font); }

// The bars and the two large fields differ from the small status fields only in the font they get.
// The tube compensation key is active exactly when the NIV field and the disconnection-time
// controls are not.
void TKaveo7Front::ShowNIVLook(bool niv, const TNIVLook& look) {
  TKaveo7Frame& f = frame_;
  using Controls = std::initializer_list<simdevice::TSimGraphicControl*>;
  for (simdevice::TSimGraphicControl* c : Controls{f.pnl_StatusTop, f.vd_Status_ATC, f.pnl_StatusBottom})
    SetLook(c, look.barColor, -1);
  SetLook(f.vd_Status_Mode, look.barColor, look.largeFont);
  SetLook(f.vd_Status_Patient, look.barColor, look.largeFont);
  for (simdevice::TSimGraphicControl* c : Controls{f.vd_Status_Modeext1, f.vd_Status_Modeext2, f.vdStatusAlarmInfo,
                                                   f.vdStatusContextInfo, f.vdStatusClipinfo})
    SetLook(c, look.barColor, look.smallFont);
  SetActive(f.vd_Status_NIV, niv);
  SetActive(tubeCompensationKey_, !niv);
  for (simdevice::TSimGraphicControl* c : nivOnly_) c->SetActive(niv);
}

void TKaveo7Front::SetTriggerSymbol(int32_t bitmapIndex) { frame_.img_Status_Trigger->SetBmpIndex(bitmapIndex); }

// The qualified name bypasses virtual dispatch: the base frame's Tick runs even where TKaveo7Frame
// has its own, which a plain Tick() would call instead.
void TKaveo7Front::TickAnimated() { frame_.TSimFrame::Tick(); }

// --- for the device's data module -------------------------------------------------------------

void TKaveo7Front::SetModeListValue(values::TValue* value) {
  if (modeList_) modeList_->SetValue(value);
}

void TKaveo7Front::SetTubeListValue(values::TValue* value) {
  if (tubeList_) tubeList_->SetValue(value);
}

void TKaveo7Front::SetSetInfoPanelActive(TSetInfoPanel panel, bool active) {
  // The range is tested before the slot is read; a number of 5 or more and an empty slot are both
  // ignored.
  if (panel < setInfoPanels_.size() && setInfoPanels_[panel]) setInfoPanels_[panel]->SetActive(active);
}

void TKaveo7Front::SetApnoeaDisplaysActive(bool active) {
  for (simdevice::TSimGraphicControl* c : apnoeaDisplays_) c->SetActive(active);
}

void TKaveo7Front::SetRateKeyActive(bool active) { SetActive(rateKey_, active); }

void TKaveo7Front::ShowTubeCompensationExp(int32_t index) {
  // The value must take the index first, since its text is then copied to the key. The value
  // changes even when the key is absent.
  frame_.txt_ATC_On->SetAsInteger(index);
  if (tubeOnKey_) tubeOnKey_->SetText(frame_.txt_ATC_On->GetText());
}

void TKaveo7Front::SetTracheaCurveVisible(bool visible) {
  if (tracheaCurve_) tracheaCurve_->SetVisible(visible);
}

// The previous-patient key is disabled directly, so this holds even without a start case value.
// The category becomes that value, from which st_StartCaseChange picks the patient key's target
// page: 0 gives page 3, 1 gives page 4, others page 2.
void TKaveo7Front::NewPatientConfirmed(int32_t category) {
  if (previousPatientKey_) previousPatientKey_->SetEnabled(false);
  if (startCase_) startCase_->SetAsInteger(category);
}

void TKaveo7Front::UpdateConfModeButtons() {
  if (!dmQ7Values) return;
  const int32_t mode = dmQ7Values->VS_VentMode->AsInteger();
  // A key without a value never holds the mode, so it is not counted and stays enabled.
  auto holdsMode = [mode](const simdevice::TCustomSimValue* k) { return k->Value() && k->Value()->AsInteger() == mode; };
  int holding = 0;
  for (const simdevice::TCustomSimValue* k : confModeKeys_)
    if (holdsMode(k)) ++holding;
  // This needs the finished count, hence the second pass. With running mode 3 and keys holding 3,
  // 5, 6, 7, the first key is disabled; with 3, 5, 3, 7 the count is 2 and all four stay enabled,
  // as changing one still leaves the mode on the other.
  for (simdevice::TCustomSimValue* k : confModeKeys_) k->SetEnabled(!holdsMode(k) || holding > 1);
}

void TKaveo7Front::UpdateBodyWeightControls() {
  // Without the data module the controls are switched off, the same as for start settings by
  // patient.
  const bool byWeight = dmQ7Values && dmQ7Values->strt_ByPatient->AsInteger() == 0;
  for (simdevice::TSimGraphicControl* c : bodyWeightControls_) c->SetActive(byWeight);
}

}  // namespace frontpanel
