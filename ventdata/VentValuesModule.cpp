#include "ventdata/VentValuesModule.h"

#include <cmath>
#include <cstdio>

#include "model/VentModel.h"
#include "model/VentModelValueLink.h"
#include "model/VentUnits.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeGuard.h"
#include "values/IntFormats.h"
#include "values/StepRules.h"
#include "ventdata/LimitRules.h"
#include "ventdata/ModeSettings.h"
#include "ventdata/OrvanaLogger.h"

namespace ventdata {

using values::TValue;
using values::TValueEvents;
using values::veEditState;
using values::veConfirmed;
using values::veLimitReached;
using values::veText;
using values::veValue;
using values::veVisible;

namespace {

bool Any(TValueEvents events, std::initializer_list<values::TValueEvent> members) {
  for (values::TValueEvent m : members)
    if (events.Has(m)) return true;
  return false;
}

TRange RangeOf(const TValue& v) { return {v.GetIntMin(), v.GetIntMax()}; }

// The message a limit shows while the knob stands at it.
constexpr int32_t kAdjustFlowIdent = lmAdjustFlow;
// The messages of the switch-off stages at the ends of the ranges.
constexpr int32_t kMVLoOffIdent = lmMVLoOff;
constexpr int32_t kTApnoeOffIdent = lmTApnoeaOff;
constexpr int32_t kVTHiOffIdent = 49;

}  // namespace

TdmVentValues::TdmVentValues(platform::TComponent* owner) : platform::TDataModule(owner) {
  // The module writes the model directly; it keeps it alive as long as it lives.
  TVentModel::Acquire();
  modelAcquired_ = true;
}

TdmVentValues::~TdmVentValues() {
  if (cautionsLink_) cautionsLink_->SetValue(nullptr);
  cautionsLink_.reset();
  if (modelAcquired_) TVentModel::Release();
}

void TdmVentValues::Loaded() {
  platform::TDataModule::Loaded();
  CalcStartSettings();
  ApplyStartSettings();
  if (!cautionsLink_) {
    cautionsLink_ = std::make_unique<TVentModelValueLink>(
        [this](TVentModelValueLink&, int32_t) { UpdateModeName(); });
    cautionsLink_->SetValue(VentModel->Cautions.get());
  }
}

void TdmVentValues::DataModuleCreate(platform::TObject*) {
  if (!OrvanaLogger) return;
  OrvanaLogger->SetOVDiagnosis(MON_OV_Diagnosis);
  OrvanaLogger->SetOVPhase(MON_OV_Phase);
  OrvanaLogger->SetOVDuration(MON_OV_Duration);
  OrvanaLogger->SetOVfpn(MON_OV_fpn);
  OrvanaLogger->SetOVVT(MON_OV_VT);
  OrvanaLogger->SetOVetCO2(MON_OV_etCO2);
  OrvanaLogger->SetOVPasb(MON_OV_Pasb);
  OrvanaLogger->SetMonPEEP(MON_PEEP);
  OrvanaLogger->SetMonfspn(MON_fspn);
  OrvanaLogger->SetMonVtASB(MON_VtASB);
  OrvanaLogger->SetMonetCO2(MON_etCO2);
}

// ---------------------------------------------------------------- start settings

void TdmVentValues::BeginStartUpdate() { ++StartUpdateLock; }

void TdmVentValues::EndStartUpdate() {
  --StartUpdateLock;
  UpdateModeSettings();
}

TStartInputs TdmVentValues::ReadStartInputs() const {
  TStartInputs in;
  auto row = [](const TValue& vt, const TValue& rate, const TValue& trigger) {
    return TStartRow{vt.AsInteger(), rate.AsInteger(), trigger.AsInteger(),
                     RangeOf(vt),    RangeOf(rate),    RangeOf(trigger)};
  };
  in.rows[pcAdult] = row(*strt_Vt_Adult, *strt_freq_Adult, *strt_Trigg_Adult);
  in.rows[pcPaediatric] = row(*strt_Vt_Paed, *strt_freq_Paed, *strt_Trigg_Paed);
  in.rows[pcNeonate] = row(*strt_Vt_Neo, *strt_freq_neo, *strt_Trigg_Neo);
  in.vt = {strt_Vt_Minkg->AsInteger(), strt_Vt_15kg->AsInteger(), strt_Vt_65kg->AsInteger(),
           strt_Vt_100kg->AsInteger()};
  in.rate = {strt_freq_Minkg->AsInteger(), strt_freq_15kg->AsInteger(),
             strt_freq_65kg->AsInteger(), strt_freq_100kg->AsInteger()};
  in.trigger = {strt_Trigg_Minkg->AsInteger(), strt_Trigg_15kg->AsInteger(),
                strt_Trigg_65kg->AsInteger(), strt_Trigg_100kg->AsInteger()};
  in.lowBase = strt_Vt_Minkg->LookupValue() == strt_Vt_3kg ? 30 : 5;
  in.ieCode = strt_IzuE->AsInteger();
  in.byCategory = strt_ByPatient->AsInteger() != 0;
  in.category = strt_Patient->GetEditValue();
  in.weight = strt_Weight->AsInteger();
  return in;
}

void TdmVentValues::CalcStartSettings() {
  if (IsLoading()) return;
  const bool byCategory = strt_ByPatient->AsInteger() != 0;
  strt_Weight->SetVisible(!byCategory);
  for (TValue* v : {static_cast<TValue*>(strt_Ti_Adult), static_cast<TValue*>(strt_Ti_Paed),
                    static_cast<TValue*>(strt_Ti_neo), static_cast<TValue*>(strt_Flow_Adult),
                    static_cast<TValue*>(strt_Flow_Paed), static_cast<TValue*>(strt_Flow_Neo)})
    v->SetVisible(byCategory);

  const TStartResult r = ComputeStartSettings(ReadStartInputs());
  strt_Ti_Adult->SetAsInteger(r.rowTiming[pcAdult].ti);
  strt_Flow_Adult->SetAsInteger(r.rowTiming[pcAdult].flow);
  strt_Ti_Paed->SetAsInteger(r.rowTiming[pcPaediatric].ti);
  strt_Flow_Paed->SetAsInteger(r.rowTiming[pcPaediatric].flow);
  strt_Ti_neo->SetAsInteger(r.rowTiming[pcNeonate].ti);
  strt_Flow_Neo->SetAsInteger(r.rowTiming[pcNeonate].flow);

  strt_VT->SetAsInteger(r.vt);
  strt_freq->SetAsInteger(r.rate);
  strt_Trigger->SetAsInteger(r.trigger);
  strt_Tinsp->SetAsInteger(r.timing.ti);
  strt_Texp->SetAsInteger(r.timing.te);
  strt_InspFlow->SetAsInteger(r.timing.flow);
}

void TdmVentValues::Transfer(values::TCustomInputValue& target, int32_t v, bool withDefault,
                             const TRange* range) {
  // Extrapolated start values may leave the live ranges; the live setting keeps its range.
  const TRange r = range ? *range : RangeOf(target);
  if (r.min <= r.max) v = r.Clamp(v);
  target.SetAsInteger(v);
  if (withDefault) target.SetIntDefault(v);
}

void TdmVentValues::TransferStartValues() {
  const int32_t category = strt_Patient->AsInteger();
  const TCategoryRanges* cr = CategoryRanges(category);
  auto copy = [this](values::TCustomInputValue& target, const TValue& source,
                     const TRange* range = nullptr) {
    Transfer(target, source.AsInteger(), true, range);
  };

  copy(*VS_O2Konz, *strt_O2);                                              // 1
  copy(*VS_InspFlow, *strt_InspFlow, cr ? &cr->inspFlow : nullptr);        // 2
  copy(*VS_FREQCMV, *strt_freq);                                           // 3
  copy(*VS_FREQBIPAP, *strt_freq);                                         // 4
  copy(*VS_FREQAPNOE, *strt_freq);                                         // 5
  copy(*VS_THigh, *strt_Tinsp);                                            // 6
  copy(*VS_Ti, *strt_Tinsp);                                               // 7
  copy(*VS_TLow, *strt_Texp);                                              // 8
  Transfer(*VS_TASB, 20, true);                                            // 9
  copy(*VS_VT, *strt_VT, cr ? &cr->vt : nullptr);                          // 10
  copy(*VS_VTApnoe, *strt_VT, cr ? &cr->vtApnoe : nullptr);                // 11
  copy(*VS_PEEP, *strt_PEEP);                                              // 12
  Transfer(*VS_IntPEEPDelta, 5, false);                                    // 13
  copy(*VS_PASB, *strt_dPasb);                                             // 14
  copy(*VS_PHigh, *strt_Pinsp);                                            // 15
  Transfer(*VS_PApnoea, strt_Pinsp->AsInteger() - strt_PEEP->AsInteger(), true);  // 16
  copy(*VS_PLow, *strt_PEEP);                                              // 17
  copy(*VS_PInsp, *strt_Pinsp);                                            // 18
  copy(*VS_TriggerFlow, *strt_Trigger);                                    // 19
  copy(*VS_CMVTriggerFlow, *strt_Trigger);                                 // 20
  Transfer(*VS_FlowAssist, 0, false);                                      // 21
  Transfer(*VS_VolAssist, 0, false);                                       // 22
  copy(*VS_PMAX, *strt_Pmax);                                              // 23
  VF_PRESSURELIMITED->SetAsInteger(strt_Pmax_On->AsInteger());             // 24
  VF_QUELLIX->SetAsInteger(category == pcNeonate ? 1 : strt_Quellix->AsInteger());  // 25
  VF_APNOEAVENT->SetAsInteger(strt_ApnVent_On->AsInteger());               // 26
  VS_ATC_ON->SetAsInteger(strt_ATC_On->AsInteger());                       // 27 (a list: no default)
  VS_TubusID->SetIntMin(strt_TubeID->GetIntMin());                         // 28
  VS_TubusID->SetIntMax(strt_TubeID->GetIntMax());
  VS_TubusID->SetAsInteger(strt_TubeID->AsInteger());
  VS_TubusID->SetIntDefault(strt_TubeID->AsInteger());
  copy(*VS_TubusComp, *strt_ATC_comp);                                     // 29
  VS_PatientMode->SetAsInteger(category);                                  // 30
  VS_VentMode->SetAsInteger(strt_Mode->AsInteger());                       // 31
  VF_FLOWTRIGGER->SetAsInteger(0);                                         // 32
  VF_SIGH->SetAsInteger(0);                                                // 33

  const TStartAlarmRanges ranges{cr ? cr->vtHi : RangeOf(*VA_VTHi), RangeOf(*VA_MVHi),
                                 RangeOf(*VA_MVLo)};
  const TStartAlarmLimits l =
      StartAlarmLimits(strt_VT->AsInteger(), strt_freq->AsInteger(), strt_VTHi->AsInteger(),
                       strt_MVHi->AsInteger(), strt_MVLo->AsInteger(),
                       strt_NIV->AsInteger() != 0, ranges);
  Transfer(*VA_VTHi, l.vtHi, false, &ranges.vtHi);                         // 34
  Transfer(*VA_Paw, strt_PawHi->AsInteger(), false);                       // 35
  Transfer(*VA_MVHi, l.mvHi, false);                                       // 36
  Transfer(*VA_MVLo, l.mvLo, false);                                       // 37
  Transfer(*VA_FreqSpnHi, strt_FreqSpnHi->AsInteger(), false);             // 38
  Transfer(*VA_TApnoe, strt_TApnHi->AsInteger(), false);                   // 39
  Transfer(*VA_etCO2Hi, strt_EtCO2Hi->AsInteger(), false);                 // 40
  Transfer(*VA_etCO2Lo, strt_EtCO2Lo->AsInteger(), false);                 // 41
}

void TdmVentValues::ClearDisplaySwitches() {
  for (TValue* v : {static_cast<TValue*>(VF_CURVESTOP), static_cast<TValue*>(VF_CO2MONITORINGOFF),
                    static_cast<TValue*>(VF_FLOWMONITORINGOFF), static_cast<TValue*>(VF_LOOPSREF),
                    static_cast<TValue*>(VF_NEBULIZER), static_cast<TValue*>(VF_O2MONITORINGOFF)})
    v->SetAsInteger(0);
}

void TdmVentValues::ApplyStartSettings() {
  if (strt_PatientNewCase->AsInteger() != 0) {
    BeginStartUpdate();
    platform::WithEnd([&] { TransferStartValues(); }, [&] { EndStartUpdate(); });
  }
  ClearDisplaySwitches();
}

// ---------------------------------------------------------------- mode-dependent settings

void TdmVentValues::ApplyModeSet(TValue& value, bool show, uint8_t set, int running,
                                 int displayed) {
  const TModeFlags f = EvaluateModeSet(show, set, running, displayed);
  values::WithUpdate(value, [&] {
    value.SetMarked(f.marked);
    value.SetVisible(f.visible);
  });
}

void TdmVentValues::UpdateModeSettings() {
  if (StartUpdateLock > 0) return;
  values::WithUpdateAll(*vsVentSettings, [&] {
    const int running = VentModel->VentMode;
    int displayed = running;
    uint8_t dialled = 0;
    if (VS_VentMode->IsEditing() && VentModeToModelMode(VS_VentMode->GetEditValue(), dialled))
      displayed = dialled;
    DisplayedMode = static_cast<uint8_t>(displayed);

    if (VS_FREQCMV->AsInteger() == VS_FREQBIPAP->AsInteger()) {
      VS_FREQCMV->SetMarked(MarkForMode(kEqualFreqModes, running, displayed));
      VS_FREQBIPAP->SetMarked(MarkForMode(kEqualFreqModes, running, displayed));
      VS_FREQCMV->SetVisible(InModeSet(kFreqCMVModes, displayed));
      VS_FREQBIPAP->SetVisible(InModeSet(kFreqBIPAPModes, displayed));
    } else {
      ApplyModeSet(*VS_FREQCMV, true, kFreqCMVModes, running, displayed);
      ApplyModeSet(*VS_FREQBIPAP, true, kFreqBIPAPModes, running, displayed);
    }
    VS_Freq->SetLookupValue(InModeSet(kFreqLooksUpBIPAP, displayed)
                                ? static_cast<TValue*>(VS_FREQBIPAP)
                                : static_cast<TValue*>(VS_FREQCMV));
    VS_Freq->SetVisible(VS_FREQBIPAP->GetVisible() || VS_FREQCMV->GetVisible());

    TModeConditions c;
    c.quellix = VF_QUELLIX->AsInteger() != 0;
    c.niv = strt_NIV->AsInteger() != 0;
    c.neonate = VS_PatientMode->AsInteger() == pcNeonate;
    c.pressureLimited = VF_PRESSURELIMITED->AsInteger() != 0;
    TValue* const settings[msCount] = {VS_VT,    VS_Ti,    VS_IToE,  VS_TASB,       VS_PASB,
                                       VS_InspFlow, VS_PInsp, VS_PMAX, VS_THigh,    VS_TLow,
                                       VS_PHigh, VS_PLow,  VS_FlowAssist, VS_VolAssist, VS_PEEP};
    for (int s = 0; s < msCount; ++s) {
      const TModeRule r = ModeRule(static_cast<TModeSetting>(s), c);
      ApplyModeSet(*settings[s], r.show, r.modes, running, displayed);
    }

    TValue* const switches[mswCount] = {VF_APNOEAVENT, VS_TriggerFlow, VF_FLOWTRIGGER,
                                        VF_QUELLIX,    VF_SIGH,        VS_IntPEEPDelta};
    for (int s = 0; s < mswCount; ++s)
      switches[s]->SetVisible(InModeSet(SwitchModes(static_cast<TModeSwitch>(s)), displayed));

    UpdateModeName();
    ModeSettingsChanged();
  });
}

void TdmVentValues::UpdateModeName() {
  if (VentModel && (VentModel->Cautions->Value & 4) != 0) {  // apnoea ventilation active
    VS_ModeName->SetAsInteger(kApnoeaVentModeName);
    VS_Modeext1->SetAsInteger(-1);
    VS_Modeext2->SetAsInteger(-1);
    return;
  }
  const int32_t m = VS_VentMode->AsInteger();
  if (m < 0 || m >= kModeListCount) return;
  const TModeName& n =
      ModeNameTable(m, VF_FLOWTRIGGER->AsInteger() > 0, VF_QUELLIX->AsInteger() > 0,
                    VS_PASB->AsInteger() > 0, VS_FREQBIPAP->AsInteger() == 0);
  VS_ModeName->SetAsInteger(n.name);
  VS_Modeext1->SetAsInteger(n.ext1);
  VS_Modeext2->SetAsInteger(n.ext2);
}

// ---------------------------------------------------------------- switch and setting rules

void TdmVentValues::VF_APNOEAVENTChange(TValue*, TValueEvents events) {
  if (!Any(events, {veValue, veVisible})) return;
  if (events.Has(veValue)) VentModel->SetFlag(TVentFlags::VF_APNOEAVENT, VF_APNOEAVENT->GetAsBoolean());
  const bool on = VF_APNOEAVENT->GetAsBoolean() && VF_APNOEAVENT->GetVisible();
  const int32_t category = VS_PatientMode->AsInteger();
  VS_FREQAPNOE->SetVisible(on);
  VS_VTApnoe->SetVisible(on && category < pcNeonate);
  VS_PApnoea->SetVisible(on && category == pcNeonate);
}

void TdmVentValues::VF_QUELLIXChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  VentModel->SetFlag(TVentFlags::VF_QUELLIX, VF_QUELLIX->GetAsBoolean());
  UpdateModeSettings();
}

void TdmVentValues::VF_FLOWTRIGGERChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  VentModel->SetFlag(TVentFlags::VF_FLOWTRIGGER, VF_FLOWTRIGGER->AsInteger() > 0);
  UpdateModeName();
}

void TdmVentValues::VF_SIGHChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VentModel->SetFlag(TVentFlags::VF_SIGH, VF_SIGH->AsInteger() > 0);
}

void TdmVentValues::VF_TUBETTChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VentModel->SetFlag(TVentFlags::VF_TUBETT, VF_TUBETT->AsInteger() > 0);
}

void TdmVentValues::VF_PRESSURELIMITEDChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) UpdateModeSettings();
}

void TdmVentValues::VS_ATC_ONChange(TValue*, TValueEvents events) {
  if (!Any(events, {veValue, veVisible})) return;
  const bool on = VS_ATC_ON->GetAsBoolean();
  if (events.Has(veValue)) {
    VentModel->SetFlag(TVentFlags::VF_TUBECOMPENSATION, on);
    UpdateModeName();
  }
  const bool show = on && VS_ATC_ON->GetVisible();
  VS_TubusComp->SetVisible(show);
  VF_TUBETT->SetVisible(show);
  VS_TubusID->SetVisible(show);
}

void TdmVentValues::VS_VentModeChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) {
    // A mode list shorter or longer than the map must not reach the model.
    uint8_t mode = 0;
    if (VentModeToModelMode(VS_VentMode->AsInteger(), mode)) VentModel->SetVentMode(mode);
  }
  if (Any(events, {veValue, veText})) UpdateModeSettings();
}

void TdmVentValues::VS_FREQBIPAPChange(TValue*, TValueEvents events) {
  if (events.Has(veEditState)) UpdateModeSettings();
  if (events.Has(veValue)) UpdateModeName();
}

void TdmVentValues::VS_PASBChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) UpdateModeName();
  if (events.Has(veText))
    vsh_PAsb_Abs->SetAsInteger(VS_PASB->GetEditValue() + VS_PEEP->AsInteger());
}

void TdmVentValues::VS_PEEPChange(TValue*, TValueEvents events) {
  if (!events.Has(veText)) return;
  const int32_t peep = VS_PEEP->GetEditValue();
  vsh_IntPEEP_Abs->SetAsInteger(peep + VS_IntPEEPDelta->AsInteger());
  vsh_PAsb_Abs->SetAsInteger(peep + VS_PASB->AsInteger());
}

void TdmVentValues::VS_PMAXChange(TValue*, TValueEvents) {}

void TdmVentValues::VS_IntPEEPDeltaChange(TValue*, TValueEvents events) {
  if (events.Has(veText))
    vsh_IntPEEP_Abs->SetAsInteger(VS_IntPEEPDelta->GetEditValue() + VS_PEEP->AsInteger());
}

void TdmVentValues::VS_VolAssistChange(TValue*, TValueEvents events) {
  if (events.Has(veText)) vsh_ComplianceAssist->SetAsInteger(VS_VolAssist->GetEditValue());
}

void TdmVentValues::VS_FreqChange(TValue*, TValueEvents events) {
  if (Any(events, {veValue, veVisible}) && VS_Freq->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), VS_Ti->AsInteger()));
  if (Any(events, {veEditState, veText}) && VS_Freq->IsEditing()) {
    const int32_t rate = VS_Freq->GetEditValue();
    vsh_Te_VCModes->SetAsInteger(ExpTimeFromRate(rate, VS_Ti->AsInteger()));
    vsh_ItoE_VCModes->SetAsInteger(IERatioFromRate(rate, VS_Ti->AsInteger()));
    vsh_MV->SetAsInteger(MinuteVolume(VS_VT->AsInteger(), rate));
  }
}

void TdmVentValues::VS_TiChange(TValue*, TValueEvents events) {
  if (Any(events, {veValue, veVisible}) && VS_Ti->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), VS_Ti->AsInteger()));
  if (events.Has(veLimitReached) && VS_Ti->PassedLimitIdent() == kAdjustFlowIdent) {
    VS_Ti->SetDependentValue(VS_InspFlow);
    TiFlowThreshold = VS_Ti->GetEditValue();
  }
  if (events.Has(veEditState) && !VS_Ti->IsEditing()) VS_Ti->SetDependentValue(nullptr);
  if (Any(events, {veEditState, veText}) && VS_Ti->IsEditing()) {
    const int32_t ti = VS_Ti->GetEditValue();
    vsh_Te_VCModes->SetAsInteger(ExpTimeFromRate(VS_Freq->AsInteger(), ti));
    vsh_ItoE_VCModes->SetAsInteger(IERatioFromRate(VS_Freq->AsInteger(), ti));
  }
}

void TdmVentValues::VS_THighChange(TValue* sender, TValueEvents events) {
  if (Any(events, {veValue, veVisible}) && sender && sender->GetVisible())
    VS_IToE->SetAsInteger(IERatioFromTimes(VS_THigh->AsInteger(), VS_TLow->AsInteger()));
}

void TdmVentValues::VS_TLowChange(TValue* sender, TValueEvents events) {
  VS_THighChange(sender, events);
}

void TdmVentValues::VS_VTChange(TValue*, TValueEvents events) {
  if (events.Has(veLimitReached) && VS_VT->PassedLimitIdent() == kAdjustFlowIdent) {
    VS_VT->SetDependentValue(VS_InspFlow);
    VTFlowThreshold = VS_VT->GetEditValue();
  }
  if (events.Has(veEditState) && !VS_VT->IsEditing()) VS_VT->SetDependentValue(nullptr);
  if (Any(events, {veEditState, veText}) && VS_VT->IsEditing())
    vsh_MV->SetAsInteger(MinuteVolume(VS_VT->GetEditValue(), VS_Freq->AsInteger()));
}

void TdmVentValues::VS_TiCalcDependentValue(platform::TObject*, platform::TObject*,
                                            int32_t master, int32_t& slave) {
  if (master > TiFlowThreshold) {
    VS_Ti->SetDependentValue(nullptr);  // turned back past the confirmation point
    return;
  }
  slave = CoupledInspFlow(master, VS_VT->AsInteger(), VS_InspFlow->GetIntMin(),
                          VS_InspFlow->GetIntMax());
}

void TdmVentValues::VS_VTCalcDependentValue(platform::TObject*, platform::TObject*,
                                            int32_t master, int32_t& slave) {
  if (master < VTFlowThreshold) {
    VS_VT->SetDependentValue(nullptr);
    return;
  }
  slave = CoupledInspFlow(VS_Ti->AsInteger(), master, VS_InspFlow->GetIntMin(),
                          VS_InspFlow->GetIntMax());
}

void TdmVentValues::SetVolumeFormats(bool neonate) {
  Unit_VT->SetAsInteger(neonate ? 1 : 0);
  values::TFormatIntEvent format;
  if (neonate) {
    format = [this](int32_t v, std::string& s) { FormatVolumeML(v, s); };
  } else {
    format = [this](int32_t v, std::string& s) { FormatVolumeL(v, s); };
  }
  for (values::TCustomIntValue* v :
       {static_cast<values::TCustomIntValue*>(VA_VTHi), static_cast<values::TCustomIntValue*>(VS_VT),
        static_cast<values::TCustomIntValue*>(VS_VTApnoe), static_cast<values::TCustomIntValue*>(MON_Vti),
        static_cast<values::TCustomIntValue*>(MON_Vte), static_cast<values::TCustomIntValue*>(MON_VtASB),
        static_cast<values::TCustomIntValue*>(MON_VTrap)}) {
    v->SetFormat(values::vfmtCustom);
    v->SetOnFormat(format);
  }
}

void TdmVentValues::VS_PatientModeChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  const int32_t category = VS_PatientMode->AsInteger();
  // A list without a choice (-1) names no category: the model keeps the one it has.
  if (CategoryRanges(category)) VentModel->SetSetting(TVentSettings::VS_PatientMode, category);

  vsMonitoring->BeginUpdateAll();
  vsVentSettings->BeginUpdateAll();
  vsVentLimits->BeginUpdateAll();
  auto end = [this] {
    vsVentLimits->EndUpdateAll();
    vsVentSettings->EndUpdateAll();
    vsMonitoring->EndUpdateAll();
  };
  platform::WithEnd([&] {
    const bool on = VF_APNOEAVENT->GetVisible() && VF_APNOEAVENT->GetAsBoolean();
    VS_VTApnoe->SetVisible(on && category < pcNeonate);
    VS_PApnoea->SetVisible(on && category == pcNeonate);
    if (const TCategoryRanges* r = CategoryRanges(category)) {
      VA_VTHi->SetRange(r->vtHi.min, r->vtHi.max);
      VS_VT->SetRange(r->vt.min, r->vt.max);
      VS_VTApnoe->SetRange(r->vtApnoe.min, r->vtApnoe.max);
      VS_InspFlow->SetRange(r->inspFlow.min, r->inspFlow.max);
      VS_InspApnoea->SetLookupValue(category == pcNeonate ? static_cast<TValue*>(VS_PApnoea)
                                                          : static_cast<TValue*>(VS_VTApnoe));
    }
    VS_PApnoea->ClipToHardLimits();
    VA_VTHi->ClipToHardLimits();
    SetVolumeFormats(category == pcNeonate);
  }, end);
  // Ti belongs to CPAP for neonates: the mode-dependent picture follows the category at once.
  UpdateModeSettings();
}

// ---------------------------------------------------------------- start value rules

void TdmVentValues::strt_LeakageCompChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  Symbol_VTi->SetAsInteger(strt_LeakageComp->AsInteger());
  MON_Vti->SetSymbolShort(Symbol_VTi->GetText());
}

void TdmVentValues::strt_ATC_ExpChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VF_TUBECOMPENSATIONEXP->SetAsInteger(strt_ATC_Exp->AsInteger());
}

void TdmVentValues::strt_WeightChange(TValue*, TValueEvents events) {
  if (strt_ByPatient->AsInteger() != 0) return;
  if (events.Has(veValue)) CalcStartSettings();
  if (events.Has(veConfirmed) && !strt_Weight->IsEditing()) ApplyStartSettings();
}

void TdmVentValues::strt_ByPatientChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  strt_Weight->SetVisible(strt_ByPatient->AsInteger() == 0);
  CalcStartSettings();
}

void TdmVentValues::strt_PatientChange(TValue*, TValueEvents events) {
  if (events.Has(veText)) {
    switch (strt_Patient->GetEditValue()) {
      case pcAdult:
        strt_Weight->SetLookupValue(strt_WeightA);
        strt_TubeID->SetLookupValue(strt_TubeID_Adult);
        break;
      case pcPaediatric:
        strt_Weight->SetLookupValue(strt_WeightP);
        strt_TubeID->SetLookupValue(strt_TubeID_Paed);
        break;
      case pcNeonate:
        strt_Weight->SetLookupValue(strt_WeightN);
        strt_TubeID->SetLookupValue(strt_TubeID_Neo);
        break;
      default:
        break;
    }
  }
  if (events.Has(veValue)) CalcStartSettings();
  if (events.Has(veEditState)) ApplyStartSettings();
}

void TdmVentValues::strt_IzuEChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) CalcStartSettings();
}

void TdmVentValues::strt_PEEPChange(TValue*, TValueEvents events) {
  if (events.Has(veValue))
    strt_Pasb->SetAsInteger(strt_PEEP->AsInteger() + strt_dPasb->AsInteger());
}

void TdmVentValues::strt_PatientNewCaseChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) ApplyStartSettings();
}

void TdmVentValues::strt_NIVChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  // Without a mask an MV-low alarm of 0 becomes 1 and an apnoea time of 61 becomes 60.
  VA_MVLo->ClipToHardLimits();
  VA_TApnoe->ClipToHardLimits();
  // Ti's visibility in CPAP depends on the mask.
  UpdateModeSettings();
}

// ---------------------------------------------------------------- message handlers

void TdmVentValues::VA_VTHiChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_VTHi->IsEditing() && VA_VTHi->GetEditValue() > 4000)
    VS_ClipInfo->SetAsInteger(kVTHiOffIdent);
}

void TdmVentValues::VA_MVLoChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_MVLo->IsEditing() && VA_MVLo->GetEditValue() == 0)
    VS_ClipInfo->SetAsInteger(kMVLoOffIdent);
}

void TdmVentValues::VA_TApnoeChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_TApnoe->IsEditing() && VA_TApnoe->GetEditValue() == 61)
    VS_ClipInfo->SetAsInteger(kTApnoeOffIdent);
}

// ---------------------------------------------------------------- formats and steps

void TdmVentValues::FormatVolumeL(int32_t value, std::string& text) {
  text = (value < -32767 || value > 4000) ? "---" : values::FormatVolume(value);
}

void TdmVentValues::FormatVolumeML(int32_t value, std::string& text) {
  text = (value < -32767 || value > 4000) ? "---" : std::to_string(value);
}

void TdmVentValues::VA_TApnoeFormat(int32_t value, std::string& text) {
  text = value < 61 ? std::to_string(value) : "---";
}

void TdmVentValues::VA_MVLoFormat(int32_t value, std::string& text) {
  text = value <= 0 ? "---" : values::FormatMinuteVolume(value);
}

void TdmVentValues::vsh_ComplianceAssistFormat(int32_t value, std::string& text) {
  if (value == 0) {
    text = "---";
    return;
  }
  const double c = 10000.0 / value;
  if (value < 100) {
    text = std::to_string(platform::Round(c));
    return;
  }
  // Three significant digits, written with one decimal and '.' whatever the locale.
  const double scale = std::pow(10.0, 2 - static_cast<int>(std::floor(std::log10(c))));
  const int64_t tenths = std::llround(std::round(c * scale) / scale * 10.0);
  text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void TdmVentValues::MON_OV_DurationFormat(int32_t value, std::string& text) {
  if (value < 0) {
    text = "--:--";
    return;
  }
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(value / 3600),
                static_cast<int>((value / 60) % 60));
  text = buffer;
}

int32_t TdmVentValues::VS_VTGetDelta(int32_t value, int32_t& count) {
  static constexpr int32_t kThresholds[] = {20, 200};
  static constexpr int32_t kSteps[] = {1, 5, 10};
  return values::StepTable(value, count, kThresholds, kSteps);
}

// ---------------------------------------------------------------- limit handlers

void TdmVentValues::Report(TValue*& info, const values::TGetIntLimitsProc& proc,
                           const TLimitList& l) {
  info = VS_ClipInfo;
  for (const TLimitEntry& s : l.Items()) proc(s.upper, s.soft, s.value, s.ident);
}

namespace {
int32_t N(const TValue* v) { return v->AsInteger(); }
bool Vis(const TValue* v) { return v->GetVisible(); }
}  // namespace

void TdmVentValues::VS_PInspGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PInspLimits(VS_PInsp->GetIntMax(), N(VA_Paw), N(VS_PEEP)));
}

void TdmVentValues::strt_PinspGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PInspLimits(strt_Pinsp->GetIntMax(), N(strt_PawHi), N(strt_PEEP)));
}

void TdmVentValues::VS_PEEPGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TPEEPInputs in;
  in.pmax = N(VS_PMAX);
  in.pmaxActive = Vis(VS_PMAX);
  in.pawHi = N(VA_Paw);
  in.pinsp = N(VS_PInsp);
  in.pinspActive = Vis(VS_PInsp);
  in.pasb = N(VS_PASB);
  in.pasbActive = Vis(VS_PASB) && in.pasb > 0;
  in.pasbMax = VS_PASB->GetIntMax();
  in.pApnoea = N(VS_PApnoea);
  in.pApnoeaActive = Vis(VS_PApnoea) && in.pApnoea >= 1;
  Report(info, proc, PEEPLimits(in));
}

void TdmVentValues::strt_PEEPGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TPEEPInputs in;
  in.pmax = N(strt_Pmax);
  in.pmaxActive = true;
  in.pawHi = N(strt_PawHi);
  in.pinsp = N(strt_Pinsp);
  in.pinspActive = true;
  in.pasb = N(strt_dPasb);
  in.pasbActive = in.pasb >= 1;
  in.pasbMax = strt_dPasb->GetIntMax();
  Report(info, proc, PEEPLimits(in));
}

void TdmVentValues::VS_PASBGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         PASBLimits(N(VS_PEEP), N(VA_Paw), VF_PRESSURELIMITED->GetAsBoolean(), N(VS_PMAX)));
}

void TdmVentValues::strt_dPasbGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         PASBLimits(N(strt_PEEP), N(strt_PawHi), VF_PRESSURELIMITED->GetAsBoolean(), N(strt_Pmax),
                    true, strt_dPasb->GetIntMax()));
}

void TdmVentValues::VS_PMAXGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PMAXLimits(DisplayedMode, N(VS_PEEP), N(VS_PASB)));
}

void TdmVentValues::strt_PmaxGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, StartPmaxLimits(N(strt_PEEP), N(strt_dPasb)));
}

void TdmVentValues::VS_PHighGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PHighLimits(N(VS_PLow), N(VA_Paw)));
}

void TdmVentValues::VS_PLowGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PLowLimits(N(VS_PHigh)));
}

void TdmVentValues::VS_IntPEEPDeltaGetLimits(TValue*& info,
                                             const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         IntPEEPDeltaLimits(N(VS_PEEP), VS_IntPEEPDelta->GetIntMax(), N(VA_Paw), Vis(VS_PMAX),
                            N(VS_PMAX)));
}

void TdmVentValues::VS_PApnoeaGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PApnoeaLimits(N(VS_PEEP), N(VA_Paw)));
}

void TdmVentValues::VS_TiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TTiInputs in;
  in.periodMs = VentModel->Period;
  in.displayedMode = DisplayedMode;
  in.quellix = VF_QUELLIX->GetAsBoolean();
  in.vt = N(VS_VT);
  in.modelVT = VentModel->GetSetting(TVentSettings::VS_VT);
  in.inspFlow = N(VS_InspFlow);
  in.inspFlowMax = VS_InspFlow->GetIntMax();
  Report(info, proc, TiLimits(in));
}

void TdmVentValues::VS_VTGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         VTLimits(VentModel->GetLimit(TAlarmLimits::VA_VTHi), VF_QUELLIX->GetAsBoolean(), N(VS_Ti),
                  N(VS_InspFlow), VS_InspFlow->GetIntMax()));
}

void TdmVentValues::VS_VTApnoeGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, VTApnoeLimits(VentModel->GetLimit(TAlarmLimits::VA_VTHi)));
}

void TdmVentValues::VS_FREQCMVGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, FreqLimits(N(VS_Ti)));
}

void TdmVentValues::VS_FREQBIPAPGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, FreqLimits(N(VS_Ti)));
}

void TdmVentValues::VS_InspFlowGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, InspFlowLimits(N(VS_Ti), N(VS_VT)));
}

void TdmVentValues::VA_PawGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TPawInputs in;
  in.peep = N(VS_PEEP);
  in.intPEEPDelta = N(VS_IntPEEPDelta);
  in.intPEEPVisible = Vis(VS_IntPEEPDelta);
  in.pasb = N(VS_PASB);
  in.pasbVisible = Vis(VS_PASB);
  in.pinsp = N(VS_PInsp);
  in.pinspVisible = Vis(VS_PInsp);
  in.pApnoea = N(VS_PApnoea);
  in.pApnoeaVisible = Vis(VS_PApnoea);
  Report(info, proc, PawLimits(in));
}

void TdmVentValues::strt_PawHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, StartPawHiLimits(N(strt_PEEP), N(strt_dPasb), N(strt_Pinsp)));
}

void TdmVentValues::VA_VTHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, VTHiLimits(Vis(VS_VT), N(VS_VT)));
}

void TdmVentValues::VA_MVHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, MVHiLimits(N(VA_MVLo)));
}

void TdmVentValues::VA_MVLoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, MVLoLimits(N(VA_MVHi), N(strt_NIV) != 0));
}

void TdmVentValues::VA_TApnoeGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, TApnoeLimits(N(VS_PatientMode) == pcNeonate, N(strt_NIV) != 0));
}

void TdmVentValues::VA_etCO2HiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, HighAlarmLimits(N(VA_etCO2Lo)));
}

void TdmVentValues::VA_etCO2LoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, LowAlarmLimits(N(VA_etCO2Hi)));
}

void TdmVentValues::VA_SpO2HiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, HighAlarmLimits(N(VA_SpO2Lo)));
}

void TdmVentValues::VA_SpO2LoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, LowAlarmLimits(N(VA_SpO2Hi)));
}

void TdmVentValues::VA_PulseHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, HighAlarmLimits(N(VA_PulseLo)));
}

void TdmVentValues::VA_PulseLoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, LowAlarmLimits(N(VA_PulseHi)));
}

void TdmVentValues::strt_EtCO2HiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, HighAlarmLimits(N(strt_EtCO2Lo)));
}

void TdmVentValues::strt_EtCO2LoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, LowAlarmLimits(N(strt_EtCO2Hi)));
}

void RegisterVentValuesModule() {
  platform::RegisterClass<TdmVentValues, platform::TDataModule>("TdmVentValues")
      .Handler("DataModuleCreate", &TdmVentValues::DataModuleCreate)
      .Handler("VF_APNOEAVENTChange", &TdmVentValues::VF_APNOEAVENTChange)
      .Handler("VF_QUELLIXChange", &TdmVentValues::VF_QUELLIXChange)
      .Handler("VF_FLOWTRIGGERChange", &TdmVentValues::VF_FLOWTRIGGERChange)
      .Handler("VF_SIGHChange", &TdmVentValues::VF_SIGHChange)
      .Handler("VF_TUBETTChange", &TdmVentValues::VF_TUBETTChange)
      .Handler("VF_PRESSURELIMITEDChange", &TdmVentValues::VF_PRESSURELIMITEDChange)
      .Handler("VS_ATC_ONChange", &TdmVentValues::VS_ATC_ONChange)
      .Handler("VS_VentModeChange", &TdmVentValues::VS_VentModeChange)
      .Handler("VS_FREQBIPAPChange", &TdmVentValues::VS_FREQBIPAPChange)
      .Handler("VS_PASBChange", &TdmVentValues::VS_PASBChange)
      .Handler("VS_PEEPChange", &TdmVentValues::VS_PEEPChange)
      .Handler("VS_PMAXChange", &TdmVentValues::VS_PMAXChange)
      .Handler("VS_IntPEEPDeltaChange", &TdmVentValues::VS_IntPEEPDeltaChange)
      .Handler("VS_VolAssistChange", &TdmVentValues::VS_VolAssistChange)
      .Handler("VS_FreqChange", &TdmVentValues::VS_FreqChange)
      .Handler("VS_TiChange", &TdmVentValues::VS_TiChange)
      .Handler("VS_THighChange", &TdmVentValues::VS_THighChange)
      .Handler("VS_TLowChange", &TdmVentValues::VS_TLowChange)
      .Handler("VS_VTChange", &TdmVentValues::VS_VTChange)
      .Handler("VS_PatientModeChange", &TdmVentValues::VS_PatientModeChange)
      .Handler("VA_VTHiChange", &TdmVentValues::VA_VTHiChange)
      .Handler("VA_MVLoChange", &TdmVentValues::VA_MVLoChange)
      .Handler("VA_TApnoeChange", &TdmVentValues::VA_TApnoeChange)
      .Handler("strt_LeakageCompChange", &TdmVentValues::strt_LeakageCompChange)
      .Handler("strt_ATC_ExpChange", &TdmVentValues::strt_ATC_ExpChange)
      .Handler("strt_WeightChange", &TdmVentValues::strt_WeightChange)
      .Handler("strt_ByPatientChange", &TdmVentValues::strt_ByPatientChange)
      .Handler("strt_PatientChange", &TdmVentValues::strt_PatientChange)
      .Handler("strt_IzuEChange", &TdmVentValues::strt_IzuEChange)
      .Handler("strt_PEEPChange", &TdmVentValues::strt_PEEPChange)
      .Handler("strt_PatientNewCaseChange", &TdmVentValues::strt_PatientNewCaseChange)
      .Handler("strt_NIVChange", &TdmVentValues::strt_NIVChange)
      .Handler("FormatVolumeL", &TdmVentValues::FormatVolumeL)
      .Handler("FormatVolumeML", &TdmVentValues::FormatVolumeML)
      .Handler("VA_TApnoeFormat", &TdmVentValues::VA_TApnoeFormat)
      .Handler("VA_MVLoFormat", &TdmVentValues::VA_MVLoFormat)
      .Handler("vsh_ComplianceAssistFormat", &TdmVentValues::vsh_ComplianceAssistFormat)
      .Handler("MON_OV_DurationFormat", &TdmVentValues::MON_OV_DurationFormat)
      .Handler("VS_VTGetDelta", &TdmVentValues::VS_VTGetDelta)
      .Handler("VS_TiCalcDependentValue", &TdmVentValues::VS_TiCalcDependentValue)
      .Handler("VS_VTCalcDependentValue", &TdmVentValues::VS_VTCalcDependentValue)
      .Handler("VS_PInspGetLimits", &TdmVentValues::VS_PInspGetLimits)
      .Handler("strt_PinspGetLimits", &TdmVentValues::strt_PinspGetLimits)
      .Handler("VS_PEEPGetLimits", &TdmVentValues::VS_PEEPGetLimits)
      .Handler("strt_PEEPGetLimits", &TdmVentValues::strt_PEEPGetLimits)
      .Handler("VS_PASBGetLimits", &TdmVentValues::VS_PASBGetLimits)
      .Handler("strt_dPasbGetLimits", &TdmVentValues::strt_dPasbGetLimits)
      .Handler("VS_PMAXGetLimits", &TdmVentValues::VS_PMAXGetLimits)
      .Handler("strt_PmaxGetLimits", &TdmVentValues::strt_PmaxGetLimits)
      .Handler("VS_PHighGetLimits", &TdmVentValues::VS_PHighGetLimits)
      .Handler("VS_PLowGetLimits", &TdmVentValues::VS_PLowGetLimits)
      .Handler("VS_IntPEEPDeltaGetLimits", &TdmVentValues::VS_IntPEEPDeltaGetLimits)
      .Handler("VS_PApnoeaGetLimits", &TdmVentValues::VS_PApnoeaGetLimits)
      .Handler("VS_TiGetLimits", &TdmVentValues::VS_TiGetLimits)
      .Handler("VS_VTGetLimits", &TdmVentValues::VS_VTGetLimits)
      .Handler("VS_VTApnoeGetLimits", &TdmVentValues::VS_VTApnoeGetLimits)
      .Handler("VS_FREQCMVGetLimits", &TdmVentValues::VS_FREQCMVGetLimits)
      .Handler("VS_FREQBIPAPGetLimits", &TdmVentValues::VS_FREQBIPAPGetLimits)
      .Handler("VS_InspFlowGetLimits", &TdmVentValues::VS_InspFlowGetLimits)
      .Handler("VA_PawGetLimits", &TdmVentValues::VA_PawGetLimits)
      .Handler("strt_PawHiGetLimits", &TdmVentValues::strt_PawHiGetLimits)
      .Handler("VA_VTHiGetLimits", &TdmVentValues::VA_VTHiGetLimits)
      .Handler("VA_MVHiGetLimits", &TdmVentValues::VA_MVHiGetLimits)
      .Handler("VA_MVLoGetLimits", &TdmVentValues::VA_MVLoGetLimits)
      .Handler("VA_TApnoeGetLimits", &TdmVentValues::VA_TApnoeGetLimits)
      .Handler("VA_etCO2HiGetLimits", &TdmVentValues::VA_etCO2HiGetLimits)
      .Handler("VA_etCO2LoGetLimits", &TdmVentValues::VA_etCO2LoGetLimits)
      .Handler("VA_SpO2HiGetLimits", &TdmVentValues::VA_SpO2HiGetLimits)
      .Handler("VA_SpO2LoGetLimits", &TdmVentValues::VA_SpO2LoGetLimits)
      .Handler("VA_PulseHiGetLimits", &TdmVentValues::VA_PulseHiGetLimits)
      .Handler("VA_PulseLoGetLimits", &TdmVentValues::VA_PulseLoGetLimits)
      .Handler("strt_EtCO2HiGetLimits", &TdmVentValues::strt_EtCO2HiGetLimits)
      .Handler("strt_EtCO2LoGetLimits", &TdmVentValues::strt_EtCO2LoGetLimits);
}

}  // namespace ventdata
