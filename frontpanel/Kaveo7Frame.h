#pragma once
// The Kaveo 7's front: the touch screen Q7Display, the 18 hard keys with their LEDs, the alarm
// lamps, the knob and the frame's status values, all from its description (design size
// 1138 x 718; the main window shows it at 1024 x 568 without scaling). It owns the program's
// one 55 ms timer, whose tick is the main loop: the model advances, the front animates and the
// self test or the edit time-out counts down. The device states and the status bar are worked
// by TDeviceStates and TStatusBar; the frame gives them its controls and values.
//
// The frame becomes the edit stack's change handler when it is made and lets go of it when it
// is freed. ActiveKaveo7Frame names it from the end of its reading until it is freed.

#include <cstdint>
#include <functional>
#include <memory>

#include "frontpanel/Kaveo7FrameOps.h"
#include "frontpanel/KaveoFrame.h"
#include "frontpanel/Q7ButtonStyles.h"
#include "frontpanel/Q7CustomButton.h"
#include "frontpanel/TouchClock.h"
#include "frontpanel/TouchStandBy.h"
#include "frontpanel/TouchTitle2.h"
#include "platform/core/NamedField.h"
#include "platform/ui/Image.h"
#include "platform/loop/Timer.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/HardKey.h"
#include "simdevice/Knob.h"
#include "simdevice/SimImage.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimPanel.h"
#include "simdevice/SimSubPageManager.h"
#include "simdevice/SimValueDisplay.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/StringsValue.h"
#include "values/TimeoutValue.h"
#include "values/ValueEvents.h"
#include "values/ValueSet.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentScaleRefValue.h"

namespace frontpanel {

class TDeviceStates;
class TKaveo7Front;
class TStatusBar;

class TKaveo7Frame : public TKaveoFrame, public IKaveo7FrameOps {
 public:
  explicit TKaveo7Frame(platform::TComponent* owner);
  ~TKaveo7Frame() override;

  // --- the components of the description ---------------------------------------------------
  KAVEO_FIELD(platform::TImage, Image1);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_NEBULIZER);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_O2);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_INSPHOLD);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_EXPHOLD);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_NIGHT);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_PRINT);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_SETTINGS);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_LIMITS);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_VALUES);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_MANOEUVRES);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_CALIBRATION);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_CONFIGURATION);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_INFO);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_FREEZE);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_STDPAGE);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_SILENCE);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_RESETCHECK);
  KAVEO_FIELD(simdevice::THardKey, HARDKEY_STANDBY);
  KAVEO_FIELD(simdevice::TAlarmLamps, ALARM);
  KAVEO_FIELD(simdevice::TKnob, KNOB);
  KAVEO_FIELD(simdevice::TSimPageManager, Q7Display);
  KAVEO_FIELD(platform::TTimer, Timer1);
  // The status bars.
  KAVEO_FIELD(simdevice::TSimPanel, pnl_StatusTop);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_Mode);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_Modeext1);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_Modeext2);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_Patient);
  KAVEO_FIELD(simdevice::TSimImage, img_Status_Trigger);
  KAVEO_FIELD(simdevice::TSimImage, vd_Status_NIV);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_ATC);
  KAVEO_FIELD(simdevice::TSimPanel, SimPanel6);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vd_Status_Alarm);
  KAVEO_FIELD(simdevice::TSimPanel, pnl_StatusBottom);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vdStatusAlarmInfo);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vdStatusContextInfo);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vdStatusClipinfo);
  // The self-test clock, the start and standby headers.
  KAVEO_FIELD(TTouchClock, TouchClock1);
  KAVEO_FIELD(TTouchTitle2, PAGE_STARTHEADER);
  KAVEO_FIELD(TTouchStandBy, PAGE_STANDBYHEADER);
  // The status values and texts.
  KAVEO_FIELD(values::TValueSet, vsStatus);
  KAVEO_FIELD(values::TIntValue, st_Start);
  KAVEO_FIELD(values::TIntValue, st_Menu);
  KAVEO_FIELD(values::TIntValue, st_Silence);
  KAVEO_FIELD(values::TTimeoutValue, st_SilenceTimeout);
  KAVEO_FIELD(values::TIntValue, st_ManHold);
  KAVEO_FIELD(values::TIntValue, st_Info);
  KAVEO_FIELD(ventdata::TVentAlarmValue, st_Alarm);
  KAVEO_FIELD(values::TStringsValue, st_Patient);
  KAVEO_FIELD(values::TStringsValue, st_OnOffLog);
  KAVEO_FIELD(values::TStringsIndexRefValue, st_PatientStatus);
  KAVEO_FIELD(values::TValueSet, vsText);
  KAVEO_FIELD(values::TStringsIndexRefValue, vtxt_ClipInfo);
  KAVEO_FIELD(values::TStringsValue, vtxt_AlarmInfo);
  KAVEO_FIELD(values::TStringsValue, vtxt_ContextInfo);
  KAVEO_FIELD(values::TStringsValue, txt_ATC_On);

  // --- the device ---------------------------------------------------------------------------
  TDeviceState State() const override;
  void SetState(TDeviceState state) override;
  void StateChanged(TDeviceState oldState) override;
  void AfterValuesLoaded() override {}
  // One frame tick (Timer1's): the model, the animated controls, the countdowns.
  void Tick() override;
  // Keyboard input while the device is on: Enter pushes the knob, the arrow keys turn it.
  void KeyDown(uint16_t& key, platform::TShiftState shift);
  // Asks the main window to show hint message Index (0 hides it).
  std::function<void(platform::TObject* sender, int32_t index)> OnMessage;
  void DoMessage(int32_t index);

  void SetLampTest(bool on);
  void SetSilenced(bool on);
  void SetLoopsReference(int32_t value);
  void EndApnoeaVentilation();
  // The status bar's look for the alarm shown, NIV and the patient symbol (the data module's
  // rules call the last two when NIV, the patient category or the trigger change).
  void SetAlarmColours(int32_t alarmIndex);
  void UpdateNIVDisplay() override;
  void UpdatePatientSymbol() override;

  // --- what the device's data module asks of the frame --------------------------------------
  void ShowPage(int page) override;
  void SetModeListValue(values::TValue* value) override;
  void SetTubeListValue(values::TValue* value) override;
  void SetSetInfoPanelActive(TSetInfoPanel panel, bool active) override;
  void SetApnoeaDisplaysActive(bool active) override;
  void SetRateKeyActive(bool active) override;
  void ShowTubeCompensationExp(int32_t index) override;
  void SetTracheaCurveVisible(bool visible) override;
  void NewPatientConfirmed(int32_t category) override;
  void UpdateConfModeButtons() override;
  void UpdateBodyWeightControls() override;
  void StateChanged(int32_t oldState) override;

  TDeviceStates& States() const { return *states_; }
  // The hard keys in front order.
  simdevice::THardKey& HardKey(THardKeyId key) const;

  // --- handlers the description binds -------------------------------------------------------
  void Timer1Timer(platform::TObject* sender);
  void KNOBEvent(platform::TObject* sender, int32_t steps);
  void HARDKEY_STANDBYClick(platform::TObject* sender);
  void HARDKEY_RESETCHECKClick(platform::TObject* sender);
  void BUTTON_PatientClick(platform::TObject* sender);
  void Q7DisplayChange(platform::TObject* sender);
  void st_StartChange(values::TValue* sender, values::TValueEvents events);
  void st_MenuChange(values::TValue* sender, values::TValueEvents events);
  void st_SilenceChange(values::TValue* sender, values::TValueEvents events);
  void st_SilenceTimeoutChange(values::TValue* sender, values::TValueEvents events);
  void st_ManHoldChange(values::TValue* sender, values::TValueEvents events);
  void st_AlarmChange(values::TValue* sender, values::TValueEvents events);
  void st_InfoChange(values::TValue* sender, values::TValueEvents events);

  // --- the start pages and the start configuration (Kaveo7FrameStart.cpp) ---
  KAVEO_FIELD(values::TValueSet, vsStartPages);
  KAVEO_FIELD(values::TStringsValue, st_StartPatientChoice);
  KAVEO_FIELD(values::TIntValue, st_StartCase);
  KAVEO_FIELD(values::TIntValue, st_Reset_StrtPEEP);
  KAVEO_FIELD(values::TIntValue, st_Reset_StrtVTByWeight);
  KAVEO_FIELD(values::TIntValue, st_Reset_StrtVtByPat);
  KAVEO_FIELD(TQ7CustomButton, BUTTON_Patient);
  KAVEO_FIELD(TQ7CustomButton, BUTTON_Erwachsene);
  KAVEO_FIELD(TQ7CustomButton, BUTTON_Paediatrie);
  KAVEO_FIELD(TQ7CustomButton, btn_PreviousPatient);
  // The patient groups offered at start: the category keys and the data module's choice.
  void st_StartPatientChoiceChange(values::TValue* sender, values::TValueEvents events);
  // The confirmed patient group: the previous-patient key and where the patient key leads.
  void st_StartCaseChange(values::TValue* sender, values::TValueEvents events);
  // A confirmed reset key puts its group of start settings back to their defaults.
  void st_Reset_StrtPEEPChange(values::TValue* sender, values::TValueEvents events);
  void st_Reset_StrtVTByWeightChange(values::TValue* sender, values::TValueEvents events);
  void st_Reset_StrtVtByPatChange(values::TValue* sender, values::TValueEvents events);
  // (end of the start pages and the start configuration)

  // --- the settings pages, the mode keys' configuration (Kaveo7FrameSettings.cpp) ---
  KAVEO_FIELD(values::TValueSet, vsSettings);
  KAVEO_FIELD(values::TRefStringsValue, st_Mode2);
  KAVEO_FIELD(values::TRefStringsValue, st_Mode3);
  KAVEO_FIELD(values::TRefStringsValue, st_Mode4);
  // Every mode key: the settings page, where the dialled mode's settings show.
  void Q7Button_Mode1Click(platform::TObject* sender);
  // The mode keys 2 to 4's configuration: the mode list follows the edit; a confirmed mode
  // updates the configuration keys.
  void st_Mode2Change(values::TValue* sender, values::TValueEvents events);
  // The configuration keys' LED: on for the key that holds the running mode.
  TQ7LEDState BUTTON_ConfMode1GetLEDState(platform::TObject* sender);
  // (end of the settings pages and the mode keys' configuration)

  // --- the standard page, measured values, graphs, screen configuration (Kaveo7FrameScreen.cpp)
  // The measured-value sets and the graph menus (sub-pages of the screen).
  KAVEO_FIELD(simdevice::TSimSubPageManager, SmallValues);
  KAVEO_FIELD(simdevice::TSimSubPageManager, LargeValues);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_CurveTop);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_CurveBottom);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_Loop1);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_Loop2);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_Trend1);
  KAVEO_FIELD(simdevice::TSimSubPageManager, Menu_Trend2);
  KAVEO_FIELD(TQ7CustomButton, btn_CurveTopMenu);
  KAVEO_FIELD(TQ7CustomButton, btn_MenuCurveBottom);
  KAVEO_FIELD(TQ7CustomButton, btn_LoopBottomLeftMenu);
  KAVEO_FIELD(TQ7CustomButton, btn_LoopBottomRightMenu);
  KAVEO_FIELD(TQ7CustomButton, btn_Trend1Menu);
  KAVEO_FIELD(TQ7CustomButton, btn_Trend2Menu);
  KAVEO_FIELD(TQ7CustomButton, BUTTON_KleinerAusschnitt);
  KAVEO_FIELD(TQ7CustomButton, BUTTON_GrosserAusschnitt);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vdTrend1Spn);
  KAVEO_FIELD(simdevice::TSimValueDisplay, vdTrend2Spn);
  // The choice lists of the screen configuration, shown while their value is edited.
  KAVEO_FIELD(simdevice::TCustomSimValue, LIST_VALUES);
  KAVEO_FIELD(simdevice::TCustomSimValue, LIST_CURVES);
  KAVEO_FIELD(simdevice::TCustomSimValue, LIST_TRENDS);
  // The screen's choices of curves and trends and the zoom keys' range.
  KAVEO_FIELD(values::TValueSet, vsCurveRef);
  KAVEO_FIELD(ventdata::TLookupScaleValue, scr_Curve1);
  KAVEO_FIELD(ventdata::TLookupScaleValue, scr_Curve2);
  KAVEO_FIELD(ventdata::TLookupTrendStoreValue, scr_Trend1);
  KAVEO_FIELD(ventdata::TLookupTrendStoreValue, scr_Trend2);
  KAVEO_FIELD(values::TIntValue, st_TrendRange);

  void Q7DisplayChanging(platform::TObject* sender);
  void btn_CurveTopMenuClick(platform::TObject* sender);
  void btn_MenuCurveBottomClick(platform::TObject* sender);
  void btn_LoopBottomLeftMenuClick(platform::TObject* sender);
  void btn_LoopBottomRightMenuClick(platform::TObject* sender);
  void btn_Trend1MenuClick(platform::TObject* sender);
  void btn_Trend2MenuClick(platform::TObject* sender);
  void Menu_CurveTopChange(platform::TObject* sender);
  void Menu_CurveBottomChange(platform::TObject* sender);
  void Menu_Loop1Change(platform::TObject* sender);
  void Menu_Loop2Change(platform::TObject* sender);
  void Menu_Trend1Change(platform::TObject* sender);
  void Menu_Trend2Change(platform::TObject* sender);
  void BUTTON_Curve1PawClick(platform::TObject* sender);
  void BUTTON_Curve2PawClick(platform::TObject* sender);
  void BUTTON_Loop1PawVClick(platform::TObject* sender);
  void BUTTON_Loop2PawVClick(platform::TObject* sender);
  void btn_Trend1_1Click(platform::TObject* sender);
  void btn_Trend2_Click(platform::TObject* sender);
  void SmallValuesChange(platform::TObject* sender);
  void LargeValuesChange(platform::TObject* sender);
  void sccSet1V1Change(values::TValue* sender, values::TValueEvents events);
  void vtcTrend1Change(values::TValue* sender, values::TValueEvents events);
  void sccCurve1Change(values::TValue* sender, values::TValueEvents events);
  void sccCurve2Change(values::TValue* sender, values::TValueEvents events);
  void sccTrend1Change(values::TValue* sender, values::TValueEvents events);
  void sccTrend2Change(values::TValue* sender, values::TValueEvents events);
  void BUTTON_KleinerAusschnittClick(platform::TObject* sender);
  // (end of the standard page, measured values, graphs, screen configuration)

  // --- alarm limits, manoeuvres, calibration, configuration (Kaveo7FrameService.cpp) ---
  KAVEO_FIELD(values::TValueSet, vsService);
  KAVEO_FIELD(values::TIntValue, st_Volume);
  KAVEO_FIELD(values::TIntValue, st_Limit_TDisconnect);
  KAVEO_FIELD(values::TStringsValue, st_COM1);
  KAVEO_FIELD(simdevice::TSimGraphicControl, BUTTON_Beatmung);
  KAVEO_FIELD(simdevice::TSimGraphicControl, POTI_Volume);
  KAVEO_FIELD(simdevice::TSimImage, img_Volume);
  KAVEO_FIELD(simdevice::TSimPanel, pnl_Volume);
  // The alarm tones' loudness follows st_Volume; its bar and picture (on their panel) show while
  // it is edited.
  void st_VolumeChange(values::TValue* sender, values::TValueEvents events);
  // After every page change, before the help line: the access-code hint on the code page, and
  // the configuration lock (the ventilation key leads past the code page while only pages of
  // the ventilation configuration are shown).
  void ServicePageChanged(int32_t page);
  // (end of alarm limits, manoeuvres, calibration, configuration)

  // A middle press on the front itself (outside the screen, a window of its own) pushes the
  // knob.
  void WndProc(platform::TMessage& message) override;

 protected:
  void Loaded() override;
  void BeforeDestruction() override;

 private:
  void EditStackChanged();
  // Lets go of the edit stack and the globals, and drops the device's logic.
  void LetGo();

  std::unique_ptr<TKaveo7Front> front_;
  std::unique_ptr<TDeviceStates> states_;
  std::unique_ptr<TStatusBar> status_;
};

// The device frame once it has been read from its description; none before and after (the
// data module reaches it as ActiveKaveo7FrameOps, set and cleared with it).
extern TKaveo7Frame* ActiveKaveo7Frame;

// Registers TKaveoFrame and TKaveo7Frame with the frame's handlers.
void RegisterKaveo7FrameClasses();

}  // namespace frontpanel
