/*
 * Gathers the ventilator's values as fields and declares the rules that act on them. The fields
 * are bound from the form description, then Loaded computes and applies the start settings, and
 * from there on events drive the work: change, limit, format and dependent-value handlers react to
 * single values, with UpdateModeSettings, Report and CoupleFlow as shared steps. The state beside
 * the values is small: the lock held during the start settings, the displayed mode and the two
 * flow thresholds. No field may be used before it has been bound.
 */
#pragma once
// The ventilator's data module: every value the front of the ventilator shows or sets, read
// from its form description, and the rules that tie them together (switches held as lists,
// I:E and previews, the patient category's ranges and volume formats, the start settings,
// the mode-dependent settings and mode name, and the limits of every setting).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/NamedField.h"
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

namespace model {
// A forward declaration is enough for the unique_ptr member below, because the module's
// constructor and destructor are defined in the .cpp, where the full type is included.
class TVentModelValueLink;
}  // namespace model

namespace platform {
// Named here only for the THandlers alias and the reference parameters of the registration
// methods, neither of which needs the full template.
template <class T>
class TClassBuilder;
}  // namespace platform

namespace ventdata {

// Used only by reference, in Report, so the files that build limit lists are the ones that need
// its definition.
class TLimitList;

// One object holds both the live settings (VS_, VA_, VF_) and the start values (strt_), because
// the rules read one side and write the other. Renaming a handler or a field is not a local
// change: the description refers to both by name, so the registration strings and the description
// have to follow.
class TdmVentValues : public platform::TDataModule {
 public:
  // Acquires the simulation model but touches none of the component fields, which are still
  // unbound at this point; work that needs them belongs in Loaded or later.
  explicit TdmVentValues(platform::TComponent* owner);
  // Ends the link to the model's cautions first and gives up the model last, so that no callback
  // can reach a half destroyed module.
  ~TdmVentValues() override;

  // While above 0, UpdateModeSettings does nothing (the start settings are being applied).
  int32_t StartUpdateLock = 0;
  // The model mode number UpdateModeSettings last worked with.
  uint8_t DisplayedMode = 0;
  // Where the flow coupling of Ti and VT began.
  int32_t VTFlowThreshold = 0;
  // Kept apart from VTFlowThreshold because CoupleFlow takes its threshold by reference: an edit
  // of Ti and an edit of VT each remember their own starting point.
  int32_t TiFlowThreshold = 0;

  // The module's rules, one file each; the handlers are bound by name from the description.

  // Start settings (VentValuesModule_start.cpp).
  void BeginStartUpdate();
  // Has to follow every BeginStartUpdate, also on an early exit: while StartUpdateLock stays above
  // 0, UpdateModeSettings returns without doing anything and the mode-dependent settings would no
  // longer follow the mode.
  void EndStartUpdate();
  // The first half of the start sequence; Loaded calls it directly before ApplyStartSettings, and
  // the order matters because the second step carries over what the first one has computed.
  void CalcStartSettings();
  void ApplyStartSettings();
  // The change handlers share one signature: sender is the value that changed and events is the
  // set of what changed in it. A handler that cares only about the number should test events,
  // since a new name, list or range arrives by the same route.
  void VS_PatientModeChange(values::TValue* sender, values::TValueEvents events);
  void strt_LeakageCompChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATC_ExpChange(values::TValue* sender, values::TValueEvents events);
  void strt_WeightChange(values::TValue* sender, values::TValueEvents events);
  void strt_ByPatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_PatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_IzuEChange(values::TValue* sender, values::TValueEvents events);
  void strt_PEEPChange(values::TValue* sender, values::TValueEvents events);
  void strt_PatientNewCaseChange(values::TValue* sender, values::TValueEvents events);
  void strt_NIVChange(values::TValue* sender, values::TValueEvents events);

  // Mode-dependent settings, the mode name and the switches (VentValuesModule_modes.cpp).
  void UpdateModeSettings();
  // Besides being callable directly, this runs from the link to the model's cautions. That
  // callback drops its arguments, so the name has to be worked out from the current state and not
  // from the value that was reported.
  void UpdateModeName();
  // Called last by UpdateModeSettings.
  virtual void ModeSettingsChanged() {}
  // VF_APNOEAVENT, VF_QUELLIX, VF_FLOWTRIGGER, VF_SIGH and VF_TUBETT are switches held as string
  // lists and not as TVentFlagValue, which is why each has a change handler of its own here.
  void VF_APNOEAVENTChange(values::TValue* sender, values::TValueEvents events);
  void VF_QUELLIXChange(values::TValue* sender, values::TValueEvents events);
  void VF_FLOWTRIGGERChange(values::TValue* sender, values::TValueEvents events);
  void VF_SIGHChange(values::TValue* sender, values::TValueEvents events);
  void VF_TUBETTChange(values::TValue* sender, values::TValueEvents events);
  // Differs from its neighbours in that VF_PRESSURELIMITED is itself a TVentFlagValue; the handler
  // adds to that binding and does not replace it.
  void VF_PRESSURELIMITEDChange(values::TValue* sender, values::TValueEvents events);
  void VS_ATC_ONChange(values::TValue* sender, values::TValueEvents events);
  void VS_VentModeChange(values::TValue* sender, values::TValueEvents events);
  void VS_FREQBIPAPChange(values::TValue* sender, values::TValueEvents events);
  void VS_PMAXChange(values::TValue* sender, values::TValueEvents events);

  // Limits, their messages and the flow coupling (VentValuesModule_limits.cpp).
  void VS_PInspGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  // The limit handlers report through proc and return nothing. The info pointer comes by
  // reference, so that a handler can name the value that explains the limit; Report does this with
  // VS_ClipInfo.
  void strt_PinspGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PEEPGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  // The start value has its own limit handler beside VS_PEEPGetLimits because strt_PEEP and
  // VS_PEEP are separate objects. A changed pressure rule usually has to be considered on both
  // sides.
  void strt_PEEPGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  void VS_PASBGetLimits(values::TValue*& info, const values::TGetIntLimitsProc& proc);
  // The rule hangs on strt_dPasb and not on strt_Pasb, for which no limit handler is declared
  // here.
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
  // This limit reaches further than the alarm: the airway pressure curve takes its axis from it. A
  // limit of 40 makes the curve scale look up its row for 400.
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
  // Only three of the alarm limits have a change handler in this group: VA_VTHi, VA_MVLo and
  // VA_TApnoe. The others are covered by their limit handlers alone or have no rule here.
  void VA_VTHiChange(values::TValue* sender, values::TValueEvents events);
  void VA_MVLoChange(values::TValue* sender, values::TValueEvents events);
  void VA_TApnoeChange(values::TValue* sender, values::TValueEvents events);
  // Part of the coupling between a master setting and a value that depends on it. The master's
  // number comes in by value, and the result leaves through slave, which is passed by reference;
  // nothing is returned.
  void VS_TiCalcDependentValue(platform::TObject* sender, platform::TObject* dependent,
                               int32_t master, int32_t& slave);
  void VS_VTCalcDependentValue(platform::TObject* sender, platform::TObject* dependent,
                               int32_t master, int32_t& slave);

  // Formats, steps and previews (VentValuesModule_previews.cpp).
  void VS_PASBChange(values::TValue* sender, values::TValueEvents events);
  void VS_PEEPChange(values::TValue* sender, values::TValueEvents events);
  void VS_IntPEEPDeltaChange(values::TValue* sender, values::TValueEvents events);
  void VS_VolAssistChange(values::TValue* sender, values::TValueEvents events);
  void VS_FreqChange(values::TValue* sender, values::TValueEvents events);
  void VS_TiChange(values::TValue* sender, values::TValueEvents events);
  void VS_THighChange(values::TValue* sender, values::TValueEvents events);
  void VS_TLowChange(values::TValue* sender, values::TValueEvents events);
  void VS_VTChange(values::TValue* sender, values::TValueEvents events);
  // The format handlers get the raw number and write the display text into text, which is passed
  // by reference. They shape the display only and cannot change the value, since the number is a
  // copy.
  void FormatVolumeL(int32_t value, std::string& text);
  void FormatVolumeML(int32_t value, std::string& text);
  void VA_TApnoeFormat(int32_t value, std::string& text);
  void VA_MVLoFormat(int32_t value, std::string& text);
  void vsh_ComplianceAssistFormat(int32_t value, std::string& text);
  void MON_OV_DurationFormat(int32_t value, std::string& text);
  // Chooses the step for editing VT from the current value. The step is the return value, while
  // count is passed by reference so that the handler can adjust it too.
  int32_t VS_VTGetDelta(int32_t value, int32_t& count);

  // The module itself (VentValuesModule.cpp).
  void DataModuleCreate(platform::TObject* sender);

  // --- the components of the description, each bound by name once it has been read ---
  KAVEO_FIELD(values::TValueSet, vsUnits);
  // From here on the field name is also the component name in the description, and the declared
  // type must fit the class of that component. A field added here without its counterpart there
  // has nothing to be bound to.
  KAVEO_FIELD(values::TStringsValue, Unit_Pressure);
  KAVEO_FIELD(values::TStringsValue, Unit_t);
  KAVEO_FIELD(values::TStringsValue, Unit_O2);
  KAVEO_FIELD(values::TStringsValue, Unit_Flow);
  KAVEO_FIELD(values::TStringsValue, Unit_freq);
  KAVEO_FIELD(values::TStringsValue, Unit_Liter);
  KAVEO_FIELD(values::TStringsValue, Unit_percent);
  KAVEO_FIELD(values::TStringsValue, Unit_Weight);
  KAVEO_FIELD(values::TStringsValue, Unit_MV);
  KAVEO_FIELD(values::TStringsValue, Unit_R);
  KAVEO_FIELD(values::TStringsValue, Unit_C);
  KAVEO_FIELD(values::TStringsValue, Unit_Temp);
  KAVEO_FIELD(values::TStringsValue, Unit_recrBreaths);
  KAVEO_FIELD(values::TStringsValue, Unit_etCO2);
  KAVEO_FIELD(values::TStringsValue, Unit_vCO2);
  KAVEO_FIELD(values::TStringsValue, Unit_Height);
  KAVEO_FIELD(values::TStringsValue, Unit_sec);
  KAVEO_FIELD(values::TStringsValue, Unit_bpm);
  KAVEO_FIELD(values::TStringsValue, Unit_TubeID);
  KAVEO_FIELD(values::TStringsValue, Unit_mL);
  KAVEO_FIELD(values::TStringsValue, Unit_RSB);
  KAVEO_FIELD(values::TStringsValue, Symbol_VTi);
  KAVEO_FIELD(values::TStringsValue, Unit_LeakFlow);
  KAVEO_FIELD(values::TStringsValue, Unit_VolAssist);
  KAVEO_FIELD(values::TStringsValue, Unit_VT);
  KAVEO_FIELD(values::TStringsValue, Unit_Duration);
  // TVentLimitValues can also create its own members, naming them after the model's table of alarm
  // limits; the fields below refer to single members of this group.
  KAVEO_FIELD(TVentLimitValues, vsVentLimits);
  KAVEO_FIELD(TVentLimitValue, VA_VTHi);
  // Inside this class the plain name means the value object, while the member of the model's
  // enumeration with the same name has to be written model::VA_Paw. The same care applies to other
  // fields that share a name with a model constant.
  KAVEO_FIELD(TVentLimitValue, VA_Paw);
  KAVEO_FIELD(TVentLimitValue, VA_MVHi);
  KAVEO_FIELD(TVentLimitValue, VA_MVLo);
  KAVEO_FIELD(TVentLimitValue, VA_FreqSpnHi);
  KAVEO_FIELD(TVentLimitValue, VA_TApnoe);
  KAVEO_FIELD(TVentLimitValue, VA_etCO2Hi);
  KAVEO_FIELD(TVentLimitValue, VA_etCO2Lo);
  KAVEO_FIELD(TVentLimitValue, VA_SpO2Hi);
  KAVEO_FIELD(TVentLimitValue, VA_SpO2Lo);
  KAVEO_FIELD(TVentLimitValue, VA_PulseHi);
  KAVEO_FIELD(TVentLimitValue, VA_PulseLo);
  KAVEO_FIELD(TVentMonitorValues, vsMonitoring);
  KAVEO_FIELD(TVentMonitorValue, MON_PPeak);
  KAVEO_FIELD(TVentMonitorValue, MON_PPlat);
  // Handed to the logger in DataModuleCreate together with MON_fspn, MON_VtASB and MON_etCO2, so a
  // change of type here has to suit the logger's setter as well.
  KAVEO_FIELD(TVentMonitorValue, MON_PEEP);
  KAVEO_FIELD(TVentMonitorValue, MON_PMean);
  KAVEO_FIELD(TVentMonitorValue, MON_PMin);
  KAVEO_FIELD(TVentMonitorValue, MON_Vti);
  KAVEO_FIELD(TVentMonitorValue, MON_Vte);
  KAVEO_FIELD(TVentMonitorValue, MON_VtASB);
  KAVEO_FIELD(TVentMonitorValue, MON_AMV);
  KAVEO_FIELD(TVentMonitorValue, MON_MVspn);
  KAVEO_FIELD(TVentMonitorValue, MON_O2);
  KAVEO_FIELD(TVentMonitorValue, MON_Freq);
  KAVEO_FIELD(TVentMonitorValue, MON_fMand);
  KAVEO_FIELD(TVentMonitorValue, MON_fspn);
  KAVEO_FIELD(TVentMonitorValue, MON_Resistance);
  KAVEO_FIELD(TVentMonitorValue, MON_Compliance);
  KAVEO_FIELD(TVentMonitorValue, MON_Temp);
  KAVEO_FIELD(TVentMonitorValue, MON_etCO2);
  KAVEO_FIELD(TVentMonitorValue, MON_Vds);
  KAVEO_FIELD(TVentMonitorValue, MON_VdsToVT);
  KAVEO_FIELD(TVentMonitorValue, MON_VolCO2);
  KAVEO_FIELD(TVentMonitorValue, MON_MVLeak);
  KAVEO_FIELD(TVentMonitorValue, MON_TApnoe);
  KAVEO_FIELD(TVentMonitorValue, MON_IToE);
  KAVEO_FIELD(TVentMonitorValue, MON_SPO2);
  KAVEO_FIELD(TVentMonitorValue, MON_Pulse);
  // Not to be confused with MON_NIF_ further down: this one is a plain integer value without a
  // binding to a monitor parameter, the one with the underscore is a TVentMonitorValue.
  KAVEO_FIELD(values::TIntValue, MON_NIF);
  KAVEO_FIELD(TVentMonitorValue, MON_RSB);
  // The seven MON_OV_ values are all passed to the logger in DataModuleCreate. Their types are
  // mixed: plain integers, one string list and two TOVMonitorValue, so they cannot be treated as
  // one uniform group.
  KAVEO_FIELD(values::TIntValue, MON_OV_fpn);
  KAVEO_FIELD(values::TIntValue, MON_OV_VT);
  KAVEO_FIELD(values::TIntValue, MON_OV_etCO2);
  KAVEO_FIELD(TOVMonitorValue, MON_OV_Pasb);
  KAVEO_FIELD(values::TIntValue, MON_OV_Duration);
  KAVEO_FIELD(values::TStringsValue, MON_OV_Phase);
  KAVEO_FIELD(TOVMonitorValue, MON_OV_Diagnosis);
  KAVEO_FIELD(TVentMonitorValue, MON_P01);
  KAVEO_FIELD(TVentMonitorValue, MON_PEEPi);
  KAVEO_FIELD(TVentMonitorValue, MON_VTrap);
  // The model-bound counterpart of MON_NIF; the names differ only by the trailing underscore, and
  // both must be kept.
  KAVEO_FIELD(TVentMonitorValue, MON_NIF_);
  KAVEO_FIELD(values::TValueSet, vsVentFlags);
  KAVEO_FIELD(values::TRefStringsValue, VF_APNOEAVENT);
  KAVEO_FIELD(values::TRefStringsValue, VF_QUELLIX);
  KAVEO_FIELD(TVentFlagValue, VF_CURVESTOP);
  KAVEO_FIELD(TVentFlagValue, VF_CO2MONITORINGOFF);
  KAVEO_FIELD(TVentFlagValue, VF_FLOWMONITORINGOFF);
  KAVEO_FIELD(values::TStringsValue, VF_FLOWTRIGGER);
  KAVEO_FIELD(TVentFlagValue, VF_LOOPSREF);
  KAVEO_FIELD(TVentFlagValue, VF_NEBULIZER);
  KAVEO_FIELD(TVentFlagValue, VF_O2MONITORINGOFF);
  KAVEO_FIELD(TVentFlagValue, VF_PATIENT_TRIGGER);
  KAVEO_FIELD(TVentFlagValue, VF_PRESSURELIMITED);
  KAVEO_FIELD(values::TStringsValue, VF_SIGH);
  // The trend recorder does not depend on this value: TVentMonitorValueList follows the model's
  // time stamp through a link of its own.
  KAVEO_FIELD(TVentFlagValue, VF_TIMESTAMP);
  KAVEO_FIELD(TVentFlagValue, VF_TRIGGER_CYCLE);
  KAVEO_FIELD(TVentFlagValue, VF_TUBECOMPENSATIONEXP);
  KAVEO_FIELD(values::TRefStringsValue, VF_TUBETT);
  KAVEO_FIELD(TVentFlagValue, VF_SPO2MON_OFF);
  KAVEO_FIELD(TVentFlagValue, VF_INSPHOLD);
  KAVEO_FIELD(TVentFlagValue, VF_EXPHOLD);
  KAVEO_FIELD(TVentSettingValues, vsVentSettings);
  KAVEO_FIELD(values::TRefStringsValue, VS_ATC_ON);
  KAVEO_FIELD(TVentSettingValue, VS_CMVTriggerFlow);
  KAVEO_FIELD(TVentSettingValue, VS_FlowAssist);
  KAVEO_FIELD(TVentSettingValue, VS_FREQAPNOE);
  // A lookup stands for another value that is set as its target. Code that reads or writes it has
  // to reckon with the target being exchanged, or with there being none.
  KAVEO_FIELD(values::TLookupValue, VS_Freq);
  KAVEO_FIELD(TVentSettingValue, VS_FREQBIPAP);
  KAVEO_FIELD(TVentSettingValue, VS_FREQCMV);
  KAVEO_FIELD(TVentSettingValue, VS_InspFlow);
  // A plain integer and not a TVentSettingValue, so no model setting feeds it; the module's own
  // rules have to keep it current.
  KAVEO_FIELD(values::TIntValue, VS_IToE);
  KAVEO_FIELD(TVentSettingValue, VS_O2Konz);
  KAVEO_FIELD(values::TIntValue, VS_O2Therapie_O2);
  KAVEO_FIELD(TVentSettingValue, VS_PASB);
  KAVEO_FIELD(TVentSettingValue, VS_PEEP);
  KAVEO_FIELD(TVentSettingValue, VS_PInsp);
  KAVEO_FIELD(TVentSettingValue, VS_PHigh);
  KAVEO_FIELD(TVentSettingValue, VS_PLow);
  KAVEO_FIELD(TVentSettingValue, VS_PMAX);
  KAVEO_FIELD(TVentSettingValue, VS_TASB);
  KAVEO_FIELD(TVentSettingValue, VS_THigh);
  // Three rules hang on this setting: its limits, its change handler and the calculation of the
  // value that depends on it. A change to one of them should be checked against the other two.
  KAVEO_FIELD(TVentSettingValue, VS_Ti);
  KAVEO_FIELD(TVentSettingValue, VS_TLow);
  KAVEO_FIELD(TVentSettingValue, VS_TriggerFlow);
  KAVEO_FIELD(TVentSettingValue, VS_TubusComp);
  KAVEO_FIELD(TVentSettingValue, VS_TubusID);
  KAVEO_FIELD(values::TRefStringsValue, VS_VentMode);
  KAVEO_FIELD(TVentSettingValue, VS_VolAssist);
  // Like VS_Ti this has limits, a change handler and a dependent value, and in addition
  // VS_VTGetDelta for the editing step and a volume format that goes with the patient category.
  KAVEO_FIELD(TVentSettingValue, VS_VT);
  KAVEO_FIELD(TVentSettingValue, VS_VTApnoe);
  // Follows the model's cautions as well as the mode, because apnoea ventilation begins and ends
  // without the user choosing another mode.
  KAVEO_FIELD(values::TRefStringsValue, VS_ModeName);
  KAVEO_FIELD(values::TRefStringsValue, VS_Modeext1);
  KAVEO_FIELD(values::TRefStringsValue, VS_Modeext2);
  // The value that Report names as the reason for a limit. It is shared by the limit rules, so it
  // describes the latest report and not one particular setting.
  KAVEO_FIELD(values::TIntValue, VS_ClipInfo);
  KAVEO_FIELD(TVentSettingValue, VS_IntPEEPDelta);
  // Plain integer beside the model-bound VS_IntPEEPDelta: only the delta is a model setting, and
  // only the delta has limit and change handlers here.
  KAVEO_FIELD(values::TIntValue, VS_IntPEEP);
  KAVEO_FIELD(TVentSettingValue, VS_PApnoea);
  KAVEO_FIELD(values::TRefStringsValue, VS_PatientMode);
  KAVEO_FIELD(values::TLookupValue, VS_InspApnoea);
  KAVEO_FIELD(values::TValueSet, vsStart);
  KAVEO_FIELD(values::TInputValue, strt_WeightA);
  KAVEO_FIELD(values::TInputValue, strt_WeightP);
  KAVEO_FIELD(values::TInputValue, strt_WeightN);
  // A lookup beside the three weight inputs above. Rules that read the weight here get the input
  // that is the current target, so the target has to be set before the weight is used.
  KAVEO_FIELD(values::TLookupValue, strt_Weight);
  KAVEO_FIELD(values::TIntValue, strt_ByPatient);
  KAVEO_FIELD(values::TStringsValue, strt_PatientChoice);
  KAVEO_FIELD(values::TIntValue, strt_PatientNewCase);
  KAVEO_FIELD(values::TStringsValue, strt_Patient);
  KAVEO_FIELD(values::TStringsValue, strt_TubeMask);
  KAVEO_FIELD(values::TStringsValue, strt_ATC_On);
  KAVEO_FIELD(values::TIntValue, strt_ATC_Insp);
  KAVEO_FIELD(values::TRefStringsValue, strt_ATC_Exp);
  KAVEO_FIELD(values::TIntValue, strt_ATC_comp);
  KAVEO_FIELD(values::TStringsValue, strt_ATCTubeType);
  KAVEO_FIELD(values::TInputValue, strt_freq);
  KAVEO_FIELD(values::TInputValue, strt_Tinsp);
  KAVEO_FIELD(values::TIntValue, strt_Ti_Adult);
  KAVEO_FIELD(values::TIntValue, strt_Ti_Paed);
  KAVEO_FIELD(values::TIntValue, strt_Ti_neo);
  KAVEO_FIELD(values::TInputValue, strt_Texp);
  KAVEO_FIELD(values::TInputValue, strt_freq_Adult);
  KAVEO_FIELD(values::TInputValue, strt_freq_Paed);
  KAVEO_FIELD(values::TInputValue, strt_freq_neo);
  // Also a lookup, in contrast to strt_freq, which is an input value with a number of its own. The
  // entries named by weight follow below.
  KAVEO_FIELD(values::TLookupValue, strt_freq_Minkg);
  KAVEO_FIELD(values::TInputValue, strt_freq_05kg);
  KAVEO_FIELD(values::TInputValue, strt_freq_3kg);
  KAVEO_FIELD(values::TInputValue, strt_freq_15kg);
  KAVEO_FIELD(values::TInputValue, strt_freq_65kg);
  KAVEO_FIELD(values::TInputValue, strt_freq_100kg);
  KAVEO_FIELD(values::TInputValue, strt_IzuE);
  KAVEO_FIELD(values::TStringsValue, strt_Mode);
  KAVEO_FIELD(values::TStringsValue, strt_ModeName);
  KAVEO_FIELD(values::TStringsValue, strt_Modeext1);
  KAVEO_FIELD(values::TStringsValue, strt_Modeext2);
  KAVEO_FIELD(values::TInputValue, strt_O2);
  KAVEO_FIELD(values::TInputValue, strt_Pinsp);
  KAVEO_FIELD(values::TInputValue, strt_Pasb);
  KAVEO_FIELD(values::TInputValue, strt_dPasb);
  KAVEO_FIELD(values::TInputValue, strt_PEEP);
  KAVEO_FIELD(values::TInputValue, strt_Pmax);
  KAVEO_FIELD(values::TInputValue, strt_Pmax_On);
  KAVEO_FIELD(values::TInputValue, strt_InspFlow);
  KAVEO_FIELD(values::TInputValue, strt_VT);
  KAVEO_FIELD(values::TInputValue, strt_Vt_Adult);
  KAVEO_FIELD(values::TInputValue, strt_Vt_Paed);
  KAVEO_FIELD(values::TInputValue, strt_Vt_Neo);
  KAVEO_FIELD(values::TLookupValue, strt_Vt_Minkg);
  KAVEO_FIELD(values::TInputValue, strt_Vt_05kg);
  KAVEO_FIELD(values::TInputValue, strt_Vt_3kg);
  KAVEO_FIELD(values::TInputValue, strt_Vt_15kg);
  KAVEO_FIELD(values::TInputValue, strt_Vt_65kg);
  KAVEO_FIELD(values::TInputValue, strt_Vt_100kg);
  KAVEO_FIELD(values::TInputValue, strt_Trigger);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_Adult);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_Paed);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_Neo);
  // The trigger entries below have steps for 05kg, 15kg, 65kg and 100kg but none for 3kg, unlike
  // the frequency and VT groups. Code written for one group cannot be copied to this one
  // unchanged.
  KAVEO_FIELD(values::TLookupValue, strt_Trigg_Minkg);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_05kg);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_15kg);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_65kg);
  KAVEO_FIELD(values::TInputValue, strt_Trigg_100kg);
  // Here the name without a suffix is the lookup itself, whereas strt_VT, strt_freq and
  // strt_Trigger are inputs that hold their own number.
  KAVEO_FIELD(values::TLookupValue, strt_TubeID);
  KAVEO_FIELD(values::TInputValue, strt_TubeID_Adult);
  KAVEO_FIELD(values::TInputValue, strt_TubeID_Paed);
  KAVEO_FIELD(values::TInputValue, strt_TubeID_Neo);
  KAVEO_FIELD(values::TInputValue, strt_VTHi);
  KAVEO_FIELD(values::TInputValue, strt_MVHi);
  KAVEO_FIELD(values::TInputValue, strt_MVLo);
  KAVEO_FIELD(values::TInputValue, strt_PawHi);
  KAVEO_FIELD(values::TInputValue, strt_FreqSpnHi);
  KAVEO_FIELD(values::TInputValue, strt_TApnHi);
  KAVEO_FIELD(values::TInputValue, strt_EtCO2Hi);
  KAVEO_FIELD(values::TInputValue, strt_EtCO2Lo);
  KAVEO_FIELD(values::TStringsValue, strt_Quellix);
  KAVEO_FIELD(values::TIntValue, strt_LeakageComp);
  KAVEO_FIELD(values::TStringsValue, strt_ApnVent_On);
  KAVEO_FIELD(values::TIntValue, strt_Flow_Adult);
  KAVEO_FIELD(values::TIntValue, strt_Flow_Paed);
  KAVEO_FIELD(values::TIntValue, strt_Flow_Neo);
  KAVEO_FIELD(values::TStringsValue, strt_NIV);
  KAVEO_FIELD(values::TStringsValue, strt_HME);
  // The vsh_ values below are plain integers without a model binding. They are results for
  // display, so a rule that changes one of their sources has to refresh them too.
  KAVEO_FIELD(values::TValueSet, vsSettingsHelp);
  KAVEO_FIELD(values::TIntValue, vsh_IntPEEP_Abs);
  KAVEO_FIELD(values::TIntValue, vsh_PAsb_Abs);
  KAVEO_FIELD(values::TIntValue, vsh_ComplianceAssist);
  KAVEO_FIELD(values::TIntValue, vsh_ItoE_VCModes);
  KAVEO_FIELD(values::TIntValue, vsh_Te_VCModes);
  KAVEO_FIELD(values::TIntValue, vsh_TPlat_VCModes);
  KAVEO_FIELD(values::TIntValue, vsh_MV);
  KAVEO_FIELD(values::TValuesLoaded, ValuesLoaded);

 protected:
  // After the fields are bound, the module's own loaded step: the start settings are computed
  // and applied while the values are still loading (nothing is announced).
  void Loaded() override;

 private:
  // The registration function is not a member but calls the four private Register methods below,
  // hence the friend declaration.
  friend void RegisterVentDataModuleClasses();
  using THandlers = platform::TClassBuilder<TdmVentValues>;
  // Static, because the handlers are entered in the class builder before a module exists. Each
  // rule group enters its own handlers, and a new handler stays out of reach of the description
  // until it has been added to one of these methods.
  static void RegisterStartHandlers(THandlers& handlers);
  static void RegisterModeHandlers(THandlers& handlers);
  static void RegisterLimitHandlers(THandlers& handlers);
  static void RegisterPreviewHandlers(THandlers& handlers);

  // Start settings.
  TStartInputs ReadStartInputs() const;
  // Sets a start value into a live setting, kept inside Range (the setting's own range when
  // none is given); with Default its default becomes the same number.
  void Transfer(values::TCustomInputValue& target, int32_t v, bool withDefault,
                const TRange* range = nullptr);
  // A number that goes through Transfer is kept inside a range: a start value of 35 against 5 ..
  // 30 arrives as 30. The live setting may therefore differ from the start value it came from.
  void TransferStartValues();
  void ClearDisplaySwitches();
  // The format of the volumes depends on the patient category, so a change of category needs this
  // call again, otherwise volumes would still be shown in the former format.
  void SetVolumeFormats(bool neonate);

  // Mode-dependent settings.
  void ApplyModeSet(values::TValue& value, bool show, uint8_t set, int running, int displayed);

  // Limits: reports the limits of a rule through the edit cycle's collector, naming
  // VS_ClipInfo; Master's edit makes the inspiratory flow follow it once it passes the
  // "adjust flow" limit, from Threshold on, until the edit ends.
  void Report(values::TValue*& info, const values::TGetIntLimitsProc& proc, const TLimitList& l);
  // The threshold is a reference to VTFlowThreshold or TiFlowThreshold, so that the start of the
  // coupling outlasts a single call. The events tell the stages of an edit apart, which is needed
  // to end the coupling with the edit.
  void CoupleFlow(values::TCustomInputValue& master, int32_t& threshold, values::TValueEvents events);

  // Apnoea ventilation starts and ends with a caution of the model; the mode name follows it.
  std::unique_ptr<model::TVentModelValueLink> cautionsLink_;
  // Set directly after the model has been acquired and tested in the destructor, so that each
  // release has exactly one acquire to match.
  bool modelAcquired_ = false;
};

// Registers TdmVentValues with its handlers.
void RegisterVentDataModuleClasses();

}  // namespace ventdata
