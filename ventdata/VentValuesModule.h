#pragma once
// The ventilator's data module: every value the front of the ventilator shows or sets, read
// from its form description, and the rules that tie them together (switches held as lists,
// I:E and previews, the patient category's ranges and volume formats, the start settings,
// the mode-dependent settings and mode name, and the limits of every setting).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/DataModule.h"
#include "values/Forward.h"
#include "values/InputValue.h"
#include "values/IntValue.h"
#include "values/LookupValue.h"
#include "values/StringsValue.h"
#include "values/ValueSet.h"
#include "values/ValuesLoaded.h"
#include "ventdata/StartSettings.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/VentModelBoundValues.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentValueSets.h"

class TVentModelValueLink;

namespace ventdata {

class TLimitList;

class TdmVentValues : public platform::TDataModule {
 public:
  explicit TdmVentValues(platform::TComponent* owner);
  ~TdmVentValues() override;

  // While above 0, UpdateModeSettings does nothing (the start settings are being applied).
  int32_t StartUpdateLock = 0;
  // The model mode number UpdateModeSettings last worked with.
  uint8_t DisplayedMode = 0;
  // Where the flow coupling of Ti and VT began.
  int32_t VTFlowThreshold = 0;
  int32_t TiFlowThreshold = 0;

  void BeginStartUpdate();
  void EndStartUpdate();
  void CalcStartSettings();
  void ApplyStartSettings();
  void UpdateModeSettings();
  void UpdateModeName();
  // Called last by UpdateModeSettings.
  virtual void ModeSettingsChanged() {}

  // --- handlers the form description binds by name ---
  void DataModuleCreate(platform::TObject* sender);
  void VF_APNOEAVENTChange(values::TValue* sender, values::TValueEvents events);
  void VF_QUELLIXChange(values::TValue* sender, values::TValueEvents events);
  void VF_FLOWTRIGGERChange(values::TValue* sender, values::TValueEvents events);
  void VF_SIGHChange(values::TValue* sender, values::TValueEvents events);
  void VF_TUBETTChange(values::TValue* sender, values::TValueEvents events);
  void VF_PRESSURELIMITEDChange(values::TValue* sender, values::TValueEvents events);
  void VS_ATC_ONChange(values::TValue* sender, values::TValueEvents events);
  void VS_VentModeChange(values::TValue* sender, values::TValueEvents events);
  void VS_FREQBIPAPChange(values::TValue* sender, values::TValueEvents events);
  void VS_PASBChange(values::TValue* sender, values::TValueEvents events);
  void VS_PEEPChange(values::TValue* sender, values::TValueEvents events);
  void VS_PMAXChange(values::TValue* sender, values::TValueEvents events);
  void VS_IntPEEPDeltaChange(values::TValue* sender, values::TValueEvents events);
  void VS_VolAssistChange(values::TValue* sender, values::TValueEvents events);
  void VS_FreqChange(values::TValue* sender, values::TValueEvents events);
  void VS_TiChange(values::TValue* sender, values::TValueEvents events);
  void VS_THighChange(values::TValue* sender, values::TValueEvents events);
  void VS_TLowChange(values::TValue* sender, values::TValueEvents events);
  void VS_VTChange(values::TValue* sender, values::TValueEvents events);
  void VS_PatientModeChange(values::TValue* sender, values::TValueEvents events);
  void VA_VTHiChange(values::TValue* sender, values::TValueEvents events);
  void VA_MVLoChange(values::TValue* sender, values::TValueEvents events);
  void VA_TApnoeChange(values::TValue* sender, values::TValueEvents events);
  void strt_LeakageCompChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATC_ExpChange(values::TValue* sender, values::TValueEvents events);
  void strt_WeightChange(values::TValue* sender, values::TValueEvents events);
  void strt_ByPatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_PatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_IzuEChange(values::TValue* sender, values::TValueEvents events);
  void strt_PEEPChange(values::TValue* sender, values::TValueEvents events);
  void strt_PatientNewCaseChange(values::TValue* sender, values::TValueEvents events);
  void strt_NIVChange(values::TValue* sender, values::TValueEvents events);

  void FormatVolumeL(int32_t value, std::string& text);
  void FormatVolumeML(int32_t value, std::string& text);
  void VA_TApnoeFormat(int32_t value, std::string& text);
  void VA_MVLoFormat(int32_t value, std::string& text);
  void vsh_ComplianceAssistFormat(int32_t value, std::string& text);
  void MON_OV_DurationFormat(int32_t value, std::string& text);
  int32_t VS_VTGetDelta(int32_t value, int32_t& count);

  void VS_TiCalcDependentValue(platform::TObject* sender, platform::TObject* dependent,
                               int32_t master, int32_t& slave);
  void VS_VTCalcDependentValue(platform::TObject* sender, platform::TObject* dependent,
                               int32_t master, int32_t& slave);

  void VS_PInspGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_PinspGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PEEPGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_PEEPGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PASBGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_dPasbGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PMAXGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_PmaxGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PHighGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PLowGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_IntPEEPDeltaGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PApnoeaGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_TiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_VTGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_VTApnoeGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_FREQCMVGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_FREQBIPAPGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_InspFlowGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_PawGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_PawHiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_VTHiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_MVHiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_MVLoGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_TApnoeGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_etCO2HiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_etCO2LoGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_SpO2HiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_SpO2LoGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_PulseHiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VA_PulseLoGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_EtCO2HiGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void strt_EtCO2LoGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);

  // --- one field per component of the description, filled when it has been read ---
  values::TValueSet* vsUnits = nullptr;
  values::TStringsValue* Unit_Pressure = nullptr;
  values::TStringsValue* Unit_t = nullptr;
  values::TStringsValue* Unit_O2 = nullptr;
  values::TStringsValue* Unit_Flow = nullptr;
  values::TStringsValue* Unit_freq = nullptr;
  values::TStringsValue* Unit_Liter = nullptr;
  values::TStringsValue* Unit_percent = nullptr;
  values::TStringsValue* Unit_Weight = nullptr;
  values::TStringsValue* Unit_MV = nullptr;
  values::TStringsValue* Unit_R = nullptr;
  values::TStringsValue* Unit_C = nullptr;
  values::TStringsValue* Unit_Temp = nullptr;
  values::TStringsValue* Unit_recrBreaths = nullptr;
  values::TStringsValue* Unit_etCO2 = nullptr;
  values::TStringsValue* Unit_vCO2 = nullptr;
  values::TStringsValue* Unit_Height = nullptr;
  values::TStringsValue* Unit_sec = nullptr;
  values::TStringsValue* Unit_bpm = nullptr;
  values::TStringsValue* Unit_TubeID = nullptr;
  values::TStringsValue* Unit_mL = nullptr;
  values::TStringsValue* Unit_RSB = nullptr;
  values::TStringsValue* Symbol_VTi = nullptr;
  values::TStringsValue* Unit_LeakFlow = nullptr;
  values::TStringsValue* Unit_VolAssist = nullptr;
  values::TStringsValue* Unit_VT = nullptr;
  values::TStringsValue* Unit_Duration = nullptr;
  TVentLimitValues* vsVentLimits = nullptr;
  TVentLimitValue* VA_VTHi = nullptr;
  TVentLimitValue* VA_Paw = nullptr;
  TVentLimitValue* VA_MVHi = nullptr;
  TVentLimitValue* VA_MVLo = nullptr;
  TVentLimitValue* VA_FreqSpnHi = nullptr;
  TVentLimitValue* VA_TApnoe = nullptr;
  TVentLimitValue* VA_etCO2Hi = nullptr;
  TVentLimitValue* VA_etCO2Lo = nullptr;
  TVentLimitValue* VA_SpO2Hi = nullptr;
  TVentLimitValue* VA_SpO2Lo = nullptr;
  TVentLimitValue* VA_PulseHi = nullptr;
  TVentLimitValue* VA_PulseLo = nullptr;
  TVentMonitorValues* vsMonitoring = nullptr;
  TVentMonitorValue* MON_PPeak = nullptr;
  TVentMonitorValue* MON_PPlat = nullptr;
  TVentMonitorValue* MON_PEEP = nullptr;
  TVentMonitorValue* MON_PMean = nullptr;
  TVentMonitorValue* MON_PMin = nullptr;
  TVentMonitorValue* MON_Vti = nullptr;
  TVentMonitorValue* MON_Vte = nullptr;
  TVentMonitorValue* MON_VtASB = nullptr;
  TVentMonitorValue* MON_AMV = nullptr;
  TVentMonitorValue* MON_MVspn = nullptr;
  TVentMonitorValue* MON_O2 = nullptr;
  TVentMonitorValue* MON_Freq = nullptr;
  TVentMonitorValue* MON_fMand = nullptr;
  TVentMonitorValue* MON_fspn = nullptr;
  TVentMonitorValue* MON_Resistance = nullptr;
  TVentMonitorValue* MON_Compliance = nullptr;
  TVentMonitorValue* MON_Temp = nullptr;
  TVentMonitorValue* MON_etCO2 = nullptr;
  TVentMonitorValue* MON_Vds = nullptr;
  TVentMonitorValue* MON_VdsToVT = nullptr;
  TVentMonitorValue* MON_VolCO2 = nullptr;
  TVentMonitorValue* MON_MVLeak = nullptr;
  TVentMonitorValue* MON_TApnoe = nullptr;
  TVentMonitorValue* MON_IToE = nullptr;
  TVentMonitorValue* MON_SPO2 = nullptr;
  TVentMonitorValue* MON_Pulse = nullptr;
  values::TIntValue* MON_NIF = nullptr;
  TVentMonitorValue* MON_RSB = nullptr;
  values::TIntValue* MON_OV_fpn = nullptr;
  values::TIntValue* MON_OV_VT = nullptr;
  values::TIntValue* MON_OV_etCO2 = nullptr;
  TOVMonitorValue* MON_OV_Pasb = nullptr;
  values::TIntValue* MON_OV_Duration = nullptr;
  values::TStringsValue* MON_OV_Phase = nullptr;
  TOVMonitorValue* MON_OV_Diagnosis = nullptr;
  TVentMonitorValue* MON_P01 = nullptr;
  TVentMonitorValue* MON_PEEPi = nullptr;
  TVentMonitorValue* MON_VTrap = nullptr;
  TVentMonitorValue* MON_NIF_ = nullptr;
  values::TValueSet* vsVentFlags = nullptr;
  values::TRefStringsValue* VF_APNOEAVENT = nullptr;
  values::TRefStringsValue* VF_QUELLIX = nullptr;
  TVentFlagValue* VF_CURVESTOP = nullptr;
  TVentFlagValue* VF_CO2MONITORINGOFF = nullptr;
  TVentFlagValue* VF_FLOWMONITORINGOFF = nullptr;
  values::TStringsValue* VF_FLOWTRIGGER = nullptr;
  TVentFlagValue* VF_LOOPSREF = nullptr;
  TVentFlagValue* VF_NEBULIZER = nullptr;
  TVentFlagValue* VF_O2MONITORINGOFF = nullptr;
  TVentFlagValue* VF_PATIENT_TRIGGER = nullptr;
  TVentFlagValue* VF_PRESSURELIMITED = nullptr;
  values::TStringsValue* VF_SIGH = nullptr;
  TVentFlagValue* VF_TIMESTAMP = nullptr;
  TVentFlagValue* VF_TRIGGER_CYCLE = nullptr;
  TVentFlagValue* VF_TUBECOMPENSATIONEXP = nullptr;
  values::TRefStringsValue* VF_TUBETT = nullptr;
  TVentFlagValue* VF_SPO2MON_OFF = nullptr;
  TVentFlagValue* VF_INSPHOLD = nullptr;
  TVentFlagValue* VF_EXPHOLD = nullptr;
  TVentSettingValues* vsVentSettings = nullptr;
  values::TRefStringsValue* VS_ATC_ON = nullptr;
  TVentSettingValue* VS_CMVTriggerFlow = nullptr;
  TVentSettingValue* VS_FlowAssist = nullptr;
  TVentSettingValue* VS_FREQAPNOE = nullptr;
  values::TLookupValue* VS_Freq = nullptr;
  TVentSettingValue* VS_FREQBIPAP = nullptr;
  TVentSettingValue* VS_FREQCMV = nullptr;
  TVentSettingValue* VS_InspFlow = nullptr;
  values::TIntValue* VS_IToE = nullptr;
  TVentSettingValue* VS_O2Konz = nullptr;
  values::TIntValue* VS_O2Therapie_O2 = nullptr;
  TVentSettingValue* VS_PASB = nullptr;
  TVentSettingValue* VS_PEEP = nullptr;
  TVentSettingValue* VS_PInsp = nullptr;
  TVentSettingValue* VS_PHigh = nullptr;
  TVentSettingValue* VS_PLow = nullptr;
  TVentSettingValue* VS_PMAX = nullptr;
  TVentSettingValue* VS_TASB = nullptr;
  TVentSettingValue* VS_THigh = nullptr;
  TVentSettingValue* VS_Ti = nullptr;
  TVentSettingValue* VS_TLow = nullptr;
  TVentSettingValue* VS_TriggerFlow = nullptr;
  TVentSettingValue* VS_TubusComp = nullptr;
  TVentSettingValue* VS_TubusID = nullptr;
  values::TRefStringsValue* VS_VentMode = nullptr;
  TVentSettingValue* VS_VolAssist = nullptr;
  TVentSettingValue* VS_VT = nullptr;
  TVentSettingValue* VS_VTApnoe = nullptr;
  values::TRefStringsValue* VS_ModeName = nullptr;
  values::TRefStringsValue* VS_Modeext1 = nullptr;
  values::TRefStringsValue* VS_Modeext2 = nullptr;
  values::TIntValue* VS_ClipInfo = nullptr;
  TVentSettingValue* VS_IntPEEPDelta = nullptr;
  values::TIntValue* VS_IntPEEP = nullptr;
  TVentSettingValue* VS_PApnoea = nullptr;
  values::TRefStringsValue* VS_PatientMode = nullptr;
  values::TLookupValue* VS_InspApnoea = nullptr;
  values::TValueSet* vsStart = nullptr;
  values::TInputValue* strt_WeightA = nullptr;
  values::TInputValue* strt_WeightP = nullptr;
  values::TInputValue* strt_WeightN = nullptr;
  values::TLookupValue* strt_Weight = nullptr;
  values::TIntValue* strt_ByPatient = nullptr;
  values::TStringsValue* strt_PatientChoice = nullptr;
  values::TIntValue* strt_PatientNewCase = nullptr;
  values::TStringsValue* strt_Patient = nullptr;
  values::TStringsValue* strt_TubeMask = nullptr;
  values::TStringsValue* strt_ATC_On = nullptr;
  values::TIntValue* strt_ATC_Insp = nullptr;
  values::TRefStringsValue* strt_ATC_Exp = nullptr;
  values::TIntValue* strt_ATC_comp = nullptr;
  values::TStringsValue* strt_ATCTubeType = nullptr;
  values::TInputValue* strt_freq = nullptr;
  values::TInputValue* strt_Tinsp = nullptr;
  values::TIntValue* strt_Ti_Adult = nullptr;
  values::TIntValue* strt_Ti_Paed = nullptr;
  values::TIntValue* strt_Ti_neo = nullptr;
  values::TInputValue* strt_Texp = nullptr;
  values::TInputValue* strt_freq_Adult = nullptr;
  values::TInputValue* strt_freq_Paed = nullptr;
  values::TInputValue* strt_freq_neo = nullptr;
  values::TLookupValue* strt_freq_Minkg = nullptr;
  values::TInputValue* strt_freq_05kg = nullptr;
  values::TInputValue* strt_freq_3kg = nullptr;
  values::TInputValue* strt_freq_15kg = nullptr;
  values::TInputValue* strt_freq_65kg = nullptr;
  values::TInputValue* strt_freq_100kg = nullptr;
  values::TInputValue* strt_IzuE = nullptr;
  values::TStringsValue* strt_Mode = nullptr;
  values::TStringsValue* strt_ModeName = nullptr;
  values::TStringsValue* strt_Modeext1 = nullptr;
  values::TStringsValue* strt_Modeext2 = nullptr;
  values::TInputValue* strt_O2 = nullptr;
  values::TInputValue* strt_Pinsp = nullptr;
  values::TInputValue* strt_Pasb = nullptr;
  values::TInputValue* strt_dPasb = nullptr;
  values::TInputValue* strt_PEEP = nullptr;
  values::TInputValue* strt_Pmax = nullptr;
  values::TInputValue* strt_Pmax_On = nullptr;
  values::TInputValue* strt_InspFlow = nullptr;
  values::TInputValue* strt_VT = nullptr;
  values::TInputValue* strt_Vt_Adult = nullptr;
  values::TInputValue* strt_Vt_Paed = nullptr;
  values::TInputValue* strt_Vt_Neo = nullptr;
  values::TLookupValue* strt_Vt_Minkg = nullptr;
  values::TInputValue* strt_Vt_05kg = nullptr;
  values::TInputValue* strt_Vt_3kg = nullptr;
  values::TInputValue* strt_Vt_15kg = nullptr;
  values::TInputValue* strt_Vt_65kg = nullptr;
  values::TInputValue* strt_Vt_100kg = nullptr;
  values::TInputValue* strt_Trigger = nullptr;
  values::TInputValue* strt_Trigg_Adult = nullptr;
  values::TInputValue* strt_Trigg_Paed = nullptr;
  values::TInputValue* strt_Trigg_Neo = nullptr;
  values::TLookupValue* strt_Trigg_Minkg = nullptr;
  values::TInputValue* strt_Trigg_05kg = nullptr;
  values::TInputValue* strt_Trigg_15kg = nullptr;
  values::TInputValue* strt_Trigg_65kg = nullptr;
  values::TInputValue* strt_Trigg_100kg = nullptr;
  values::TLookupValue* strt_TubeID = nullptr;
  values::TInputValue* strt_TubeID_Adult = nullptr;
  values::TInputValue* strt_TubeID_Paed = nullptr;
  values::TInputValue* strt_TubeID_Neo = nullptr;
  values::TInputValue* strt_VTHi = nullptr;
  values::TInputValue* strt_MVHi = nullptr;
  values::TInputValue* strt_MVLo = nullptr;
  values::TInputValue* strt_PawHi = nullptr;
  values::TInputValue* strt_FreqSpnHi = nullptr;
  values::TInputValue* strt_TApnHi = nullptr;
  values::TInputValue* strt_EtCO2Hi = nullptr;
  values::TInputValue* strt_EtCO2Lo = nullptr;
  values::TStringsValue* strt_Quellix = nullptr;
  values::TIntValue* strt_LeakageComp = nullptr;
  values::TStringsValue* strt_ApnVent_On = nullptr;
  values::TIntValue* strt_Flow_Adult = nullptr;
  values::TIntValue* strt_Flow_Paed = nullptr;
  values::TIntValue* strt_Flow_Neo = nullptr;
  values::TStringsValue* strt_NIV = nullptr;
  values::TStringsValue* strt_HME = nullptr;
  values::TValueSet* vsSettingsHelp = nullptr;
  values::TIntValue* vsh_IntPEEP_Abs = nullptr;
  values::TIntValue* vsh_PAsb_Abs = nullptr;
  values::TIntValue* vsh_ComplianceAssist = nullptr;
  values::TIntValue* vsh_ItoE_VCModes = nullptr;
  values::TIntValue* vsh_Te_VCModes = nullptr;
  values::TIntValue* vsh_TPlat_VCModes = nullptr;
  values::TIntValue* vsh_MV = nullptr;
  values::TValuesLoaded* ValuesLoaded = nullptr;

 protected:
  // Binds the fields, then the module's own loaded step: the start settings are computed and
  // applied while the values are still loading (nothing is announced).
  void Loaded() override;

 private:
  void BindFields();
  template <class T>
  void Bind(T*& field, const char* name);

  // Reports the limits of a rule through the edit cycle's collector, naming VS_ClipInfo.
  void Report(values::TValue*& info, const values::TGetIntLimitsProc& proc, const TLimitList& l);
  void ApplyModeSet(values::TValue& value, bool show, uint8_t set, int running, int displayed);
  void SetVolumeFormats(bool neonate);
  TStartInputs ReadStartInputs() const;
  // Sets a start value into a live setting, kept inside Range (the setting's own range when
  // none is given); with Default its default becomes the same number.
  void Transfer(values::TCustomInputValue& target, int32_t v, bool withDefault,
                const TRange* range = nullptr);
  void TransferStartValues();
  void ClearDisplaySwitches();

  // Apnoea ventilation starts and ends with a caution of the model; the mode name follows it.
  std::unique_ptr<TVentModelValueLink> cautionsLink_;
  bool modelAcquired_ = false;
};

// Registers TdmVentValues with its handlers.
void RegisterVentValuesModule();

}  // namespace ventdata
