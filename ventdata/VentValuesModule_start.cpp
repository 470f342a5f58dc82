// The start settings of the data module: the start page's values computed from the patient
// category or body weight (StartSettings), transferred to the live settings and alarm limits,
// and the patient category's ranges and volume formats.

#include "ventdata/VentValuesModule.h"

#include "model/VentModel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeGuard.h"
#include "values/IntFormats.h"
#include "ventdata/StartSettings.h"

namespace ventdata {

using model::VentModel;
using values::TValue;
using values::TValueEvents;
using values::veConfirmed;
using values::veEditState;
using values::veText;
using values::veValue;

namespace {

// The limits are read at the moment of the call, so a range changed through SetRange shows up in
// the next call but not in a TRange taken earlier.
TRange RangeOf(const TValue& v) { return {v.GetIntMin(), v.GetIntMax()}; }

}  // namespace

// The lock is a count, so Begin and End calls may nest and each Begin needs its own
// EndStartUpdate.
void TdmVentValues::BeginStartUpdate() { ++StartUpdateLock; }

// The count drops before the refresh, so UpdateModeSettings runs with this level of the lock
// already released.
void TdmVentValues::EndStartUpdate() {
  --StartUpdateLock;
  UpdateModeSettings();
}

// Gathers the start page into one plain struct, so ComputeStartSettings works on a snapshot and
// the results written back afterwards cannot disturb its inputs.
TStartInputs TdmVentValues::ReadStartInputs() const {
  TStartInputs in;
  // Each row carries its three values together with their own limits. The order volume, rate,
  // trigger has to match the field order of TStartRow.
  auto row = [](const TValue& vt, const TValue& rate, const TValue& trigger) {
    return TStartRow{vt.AsInteger(), rate.AsInteger(), trigger.AsInteger(),
                     RangeOf(vt),    RangeOf(rate),    RangeOf(trigger)};
  };
  in.rows[pcAdult] = row(*strt_Vt_Adult, *strt_freq_Adult, *strt_Trigg_Adult);
  in.rows[pcPaediatric] = row(*strt_Vt_Paed, *strt_freq_Paed, *strt_Trigg_Paed);
  in.rows[pcNeonate] = row(*strt_Vt_Neo, *strt_freq_neo, *strt_Trigg_Neo);
  // The weight points run from the lowest weight to 100 kg. The rate and trigger lists below keep
  // the same order, so one index means the same weight in all three.
  in.vt = {strt_Vt_Minkg->AsInteger(), strt_Vt_15kg->AsInteger(), strt_Vt_65kg->AsInteger(),
           strt_Vt_100kg->AsInteger()};
  in.rate = {strt_freq_Minkg->AsInteger(), strt_freq_15kg->AsInteger(),
             strt_freq_65kg->AsInteger(), strt_freq_100kg->AsInteger()};
  in.trigger = {strt_Trigg_Minkg->AsInteger(), strt_Trigg_15kg->AsInteger(),
                strt_Trigg_65kg->AsInteger(), strt_Trigg_100kg->AsInteger()};
  // This compares which lookup value is attached, not the numbers: with strt_Vt_3kg attached the
  // base is 30, with anything else 5.
  in.lowBase = strt_Vt_Minkg->LookupValue() == strt_Vt_3kg ? 30 : 5;
  in.ieCode = strt_IzuE->AsInteger();
  in.byCategory = strt_ByPatient->AsInteger() != 0;
  // The category is read through GetEditValue, as in strt_PatientChange, so the calculation and
  // the weight lookup go by the same choice. TransferStartValues reads AsInteger instead.
  in.category = strt_Patient->GetEditValue();
  in.weight = strt_Weight->AsInteger();
  return in;
}

// Recomputes the derived start values and writes them back to the start page; the live settings
// stay untouched until ApplyStartSettings copies them. Nothing happens while the module is
// loading.
void TdmVentValues::CalcStartSettings() {
  if (IsLoading()) return;
  const bool byCategory = strt_ByPatient->AsInteger() != 0;
  strt_Weight->SetVisible(!byCategory);
  // The inspiration time and flow of each category show only when the start values come from the
  // category; the weight field shows in the opposite case. The casts give the list one common
  // element type.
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

  // These results are what TransferStartValues later reads, so a recalculation has to come before
  // a transfer.
  strt_VT->SetAsInteger(r.vt);
  strt_freq->SetAsInteger(r.rate);
  strt_Trigger->SetAsInteger(r.trigger);
  strt_Tinsp->SetAsInteger(r.timing.ti);
  strt_Texp->SetAsInteger(r.timing.te);
  strt_InspFlow->SetAsInteger(r.timing.flow);
}

// Clamps v and writes it to the target. With no range given, the target's own limits apply: for
// limits 5 to 40, a v of 50 is stored as 40.
void TdmVentValues::Transfer(values::TCustomInputValue& target, int32_t v, bool withDefault,
                             const TRange* range) {
  // Extrapolated start values may leave the live ranges; the live setting keeps its range.
  const TRange r = range ? *range : RangeOf(target);
  // An empty range, with min above max, cannot clamp anything, so v then goes through unchanged.
  if (r.min <= r.max) v = r.Clamp(v);
  target.SetAsInteger(v);
  // The default takes the clamped number, so value and default agree.
  if (withDefault) target.SetIntDefault(v);
}

// Copies the start page into the live settings and alarm limits. The category's ranges are passed
// explicitly because VS_PatientMode is not written until step 30, and until its handler runs the
// live values may still carry the previous category's ranges.
void TdmVentValues::TransferStartValues() {
  const int32_t category = strt_Patient->AsInteger();
  // A category without ranges gives null, and the targets' own limits are used instead.
  const TCategoryRanges* cr = CategoryRanges(category);
  // Every setting copied this way also takes the start value as its new default; fixed values and
  // alarm limits call Transfer directly.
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
  // The apnoea pressure is the height above PEEP: a Pinsp of 20 with a PEEP of 5 gives 15. The
  // saturated subtraction keeps extreme inputs from overflowing.
  const int32_t pApnoea = platform::SaturatedSub(strt_Pinsp->AsInteger(), strt_PEEP->AsInteger());
  Transfer(*VS_PApnoea, pApnoea, true);                                    // 16
  copy(*VS_PLow, *strt_PEEP);                                              // 17
  copy(*VS_PInsp, *strt_Pinsp);                                            // 18
  copy(*VS_TriggerFlow, *strt_Trigger);                                    // 19
  copy(*VS_CMVTriggerFlow, *strt_Trigger);                                 // 20
  Transfer(*VS_FlowAssist, 0, false);                                      // 21
  Transfer(*VS_VolAssist, 0, false);                                       // 22
  copy(*VS_PMAX, *strt_Pmax);                                              // 23
  // The switches and lists are written directly, without the clamping of Transfer and without a
  // new default.
  VF_PRESSURELIMITED->SetAsInteger(strt_Pmax_On->AsInteger());             // 24
  // A neonate always gets 1 here, whatever strt_Quellix holds.
  VF_QUELLIX->SetAsInteger(category == pcNeonate ? 1 : strt_Quellix->AsInteger());  // 25
  VF_APNOEAVENT->SetAsInteger(strt_ApnVent_On->AsInteger());               // 26
  VS_ATC_ON->SetAsInteger(strt_ATC_On->AsInteger());                       // 27 (a list: no default)
  // The limits come first, so the tube value arrives in a target that already has the range of the
  // chosen tube list. strt_PatientChange selects that list by category.
  VS_TubusID->SetIntMin(strt_TubeID->GetIntMin());                         // 28
  VS_TubusID->SetIntMax(strt_TubeID->GetIntMax());
  VS_TubusID->SetAsInteger(strt_TubeID->AsInteger());
  VS_TubusID->SetIntDefault(strt_TubeID->AsInteger());
  copy(*VS_TubusComp, *strt_ATC_comp);                                     // 29
  VS_PatientMode->SetAsInteger(category);                                  // 30
  VS_VentMode->SetAsInteger(strt_Mode->AsInteger());                       // 31
  VF_FLOWTRIGGER->SetAsInteger(0);                                         // 32
  VF_SIGH->SetAsInteger(0);                                                // 33

  // The same volume range serves the calculation and the final clamp of VA_VTHi, so the two cannot
  // disagree.
  const TStartAlarmRanges ranges{cr ? cr->vtHi : RangeOf(*VA_VTHi), RangeOf(*VA_MVHi),
                                 RangeOf(*VA_MVLo)};
  // The limits are derived from the start page's own volume and rate, not from VS_VT or
  // VS_FREQCMV, which may have been clamped above.
  const TStartAlarmLimits l =
      StartAlarmLimits(strt_VT->AsInteger(), strt_freq->AsInteger(), strt_VTHi->AsInteger(),
                       strt_MVHi->AsInteger(), strt_MVLo->AsInteger(),
                       strt_NIV->AsInteger() != 0, ranges);
  // Alarm limits pass false for the default, so their existing defaults stay as they are.
  Transfer(*VA_VTHi, l.vtHi, false, &ranges.vtHi);                         // 34
  Transfer(*VA_Paw, strt_PawHi->AsInteger(), false);                       // 35
  Transfer(*VA_MVHi, l.mvHi, false);                                       // 36
  Transfer(*VA_MVLo, l.mvLo, false);                                       // 37
  Transfer(*VA_FreqSpnHi, strt_FreqSpnHi->AsInteger(), false);             // 38
  Transfer(*VA_TApnoe, strt_TApnHi->AsInteger(), false);                   // 39
  Transfer(*VA_etCO2Hi, strt_EtCO2Hi->AsInteger(), false);                 // 40
  Transfer(*VA_etCO2Lo, strt_EtCO2Lo->AsInteger(), false);                 // 41
}

// Sets these switches back to 0. ApplyStartSettings calls it on every run, including those that
// transfer no values.
void TdmVentValues::ClearDisplaySwitches() {
  for (TValue* v : {static_cast<TValue*>(VF_CURVESTOP), static_cast<TValue*>(VF_CO2MONITORINGOFF),
                    static_cast<TValue*>(VF_FLOWMONITORINGOFF), static_cast<TValue*>(VF_LOOPSREF),
                    static_cast<TValue*>(VF_NEBULIZER), static_cast<TValue*>(VF_O2MONITORINGOFF)})
    v->SetAsInteger(0);
}

// The start values reach the live settings only when strt_PatientNewCase is non-zero; otherwise
// the current settings are kept and just the display switches are cleared.
void TdmVentValues::ApplyStartSettings() {
  if (strt_PatientNewCase->AsInteger() != 0) {
    // The lock is held across the whole transfer, and the end step refreshes the mode-dependent
    // settings after the many single writes.
    BeginStartUpdate();
    platform::WithEnd([&] { TransferStartValues(); }, [&] { EndStartUpdate(); });
  }
  ClearDisplaySwitches();
}

// The unit selector and the number format switch together, 1 with millilitres for neonates and 0
// with litres otherwise; changing one alone would put the wrong unit beside the number.
void TdmVentValues::SetVolumeFormats(bool neonate) {
  Unit_VT->SetAsInteger(neonate ? 1 : 0);
  // The lambdas capture this, so the module has to outlive the values that hold the format.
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

// Brings ranges, visibility, formats and the model in line with a new category. It reacts to value
// changes alone.
void TdmVentValues::VS_PatientModeChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  const int32_t category = VS_PatientMode->AsInteger();
  // A list without a choice (-1) names no category: the model keeps the one it has.
  if (CategoryRanges(category)) VentModel->SetSetting(model::VS_PatientMode, category);

  // The three groups are held together while their members change, and are released in reverse
  // order.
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
    // Apnoea ventilation uses a volume for adults and children and a pressure for neonates, so at
    // most one of the two fields shows. A category of -1 also passes the first test and shows the
    // volume.
    VS_VTApnoe->SetVisible(on && category < pcNeonate);
    VS_PApnoea->SetVisible(on && category == pcNeonate);
    // Without ranges for the category, the previous ranges and the VS_InspApnoea lookup stay in
    // place.
    if (const TCategoryRanges* r = CategoryRanges(category)) {
      VA_VTHi->SetRange(r->vtHi.min, r->vtHi.max);
      VS_VT->SetRange(r->vt.min, r->vt.max);
      VS_VTApnoe->SetRange(r->vtApnoe.min, r->vtApnoe.max);
      VS_InspFlow->SetRange(r->inspFlow.min, r->inspFlow.max);
      VS_InspApnoea->SetLookupValue(category == pcNeonate ? static_cast<TValue*>(VS_PApnoea)
                                                          : static_cast<TValue*>(VS_VTApnoe));
    }
    // Clipping has to follow the SetRange calls, so that it works with the new category's limits
    // rather than the old ones.
    VS_PApnoea->ClipToHardLimits();
    VA_VTHi->ClipToHardLimits();
    SetVolumeFormats(category == pcNeonate);
  }, end);
  // Ti belongs to CPAP for neonates: the mode-dependent picture follows the category at once.
  UpdateModeSettings();
}

void TdmVentValues::strt_LeakageCompChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  // The selector is set first because the next line reads the text that belongs to it.
  Symbol_VTi->SetAsInteger(strt_LeakageComp->AsInteger());
  MON_Vti->SetSymbolShort(Symbol_VTi->GetText());
}

// This switch is passed on at once, without waiting for ApplyStartSettings.
void TdmVentValues::strt_ATC_ExpChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VF_TUBECOMPENSATIONEXP->SetAsInteger(strt_ATC_Exp->AsInteger());
}

// The weight counts only when the start values do not come from the category. A value change just
// recalculates; the transfer waits for a confirmation with editing finished. If one call carries
// both events, the calculation runs first and the transfer takes fresh results.
void TdmVentValues::strt_WeightChange(TValue*, TValueEvents events) {
  if (strt_ByPatient->AsInteger() != 0) return;
  if (events.Has(veValue)) CalcStartSettings();
  if (events.Has(veConfirmed) && !strt_Weight->IsEditing()) ApplyStartSettings();
}

void TdmVentValues::strt_ByPatientChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  // CalcStartSettings sets this too, but returns early during loading; setting it here keeps the
  // visibility right in that case as well.
  strt_Weight->SetVisible(strt_ByPatient->AsInteger() == 0);
  CalcStartSettings();
}

// The order matters when one call carries several events: the weight lookup is switched first,
// then the values are calculated from it, then they are transferred.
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
      // Any other choice leaves the weight and tube lookups as they were.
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

// strt_Pasb is the absolute pressure, PEEP plus the support above it: 5 and 10 give 15. The
// transfer copies the difference strt_dPasb, not this sum.
void TdmVentValues::strt_PEEPChange(TValue*, TValueEvents events) {
  if (events.Has(veValue))
    strt_Pasb->SetAsInteger(
        platform::SaturatedAdd(strt_PEEP->AsInteger(), strt_dPasb->AsInteger()));
}

// Switching to 0 transfers nothing, but still clears the display switches through
// ApplyStartSettings.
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

// Each string is the key its handler is registered under, so renaming a method does not change the
// key; whatever binds by that name depends on the exact spelling.
void TdmVentValues::RegisterStartHandlers(THandlers& handlers) {
  handlers
      .Handler("VS_PatientModeChange", &TdmVentValues::VS_PatientModeChange)
      .Handler("strt_LeakageCompChange", &TdmVentValues::strt_LeakageCompChange)
      .Handler("strt_ATC_ExpChange", &TdmVentValues::strt_ATC_ExpChange)
      .Handler("strt_WeightChange", &TdmVentValues::strt_WeightChange)
      .Handler("strt_ByPatientChange", &TdmVentValues::strt_ByPatientChange)
      .Handler("strt_PatientChange", &TdmVentValues::strt_PatientChange)
      .Handler("strt_IzuEChange", &TdmVentValues::strt_IzuEChange)
      .Handler("strt_PEEPChange", &TdmVentValues::strt_PEEPChange)
      .Handler("strt_PatientNewCaseChange", &TdmVentValues::strt_PatientNewCaseChange)
      .Handler("strt_NIVChange", &TdmVentValues::strt_NIVChange);
}

}  // namespace ventdata
