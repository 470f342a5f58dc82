// The limits of the data module's settings: each limit handler reports the rule of LimitRules
// over the current values, the switch-off messages at the ends of the alarm ranges, and the
// inspiratory flow that follows Ti or VT past the "adjust flow" limit.

#include "ventdata/VentValuesModule.h"

#include "model/VentModel.h"
#include "platform/core/ClassRegistry.h"
#include "ventdata/LimitRules.h"
#include "ventdata/StartSettings.h"

namespace ventdata {

using model::VentModel;
using values::TValue;
using values::TValueEvents;
using values::veEditState;
using values::veLimitReached;
using values::veText;

namespace {

// The message a limit shows while the knob stands at it.
constexpr int32_t kAdjustFlowIdent = lmAdjustFlow;
// The messages of the switch-off stages at the ends of the ranges.
constexpr int32_t kMVLoOffIdent = lmMVLoOff;
constexpr int32_t kTApnoeOffIdent = lmTApnoeaOff;
// Written as a bare number where its neighbours take lm names, so a renumbering of the lm messages
// does not carry over to it.
constexpr int32_t kVTHiOffIdent = 49;

// Limit handlers read the other settings through AsInteger, while the change handlers use
// GetEditValue for a value that is being turned.
int32_t N(const TValue* v) { return v->AsInteger(); }
bool Vis(const TValue* v) { return v->GetVisible(); }

}  // namespace

// Shared by VS_TiChange and VS_VTChange. The threshold is TiFlowThreshold or VTFlowThreshold, held
// by the caller's object because the matching CalcDependentValue handler compares against it on
// later turns of the knob.
void TdmVentValues::CoupleFlow(values::TCustomInputValue& master, int32_t& threshold,
                               TValueEvents events) {
  // Passing a limit with another message leaves the flow alone; only the "adjust flow" limit links
  // it to the master.
  if (events.Has(veLimitReached) && master.PassedLimitIdent() == kAdjustFlowIdent) {
    master.SetDependentValue(VS_InspFlow);
    threshold = master.GetEditValue();
  }
  // Runs after the block above, so if one call carries both events and editing has already ended,
  // the link is dropped again and the flow does not follow a value nobody is turning.
  if (events.Has(veEditState) && !master.IsEditing()) master.SetDependentValue(nullptr);
}

// Computes the flow that goes with the Ti being dialled. A shorter Ti needs more flow for the same
// volume, so the link holds at or below the threshold: with a threshold of 1000, a Ti of 990 or
// 1000 still drives the flow and 1010 releases it.
void TdmVentValues::VS_TiCalcDependentValue(platform::TObject*, platform::TObject*,
                                            int32_t master, int32_t& slave) {
  // On this path slave keeps the value it came in with, so the flow is not recalculated for the
  // step that releases it.
  if (master > TiFlowThreshold) {
    VS_Ti->SetDependentValue(nullptr);  // turned back past the confirmation point
    return;
  }
  // The dialled Ti comes from master, while VT is read from its setting; the flow's own range goes
  // along because the result is meant for VS_InspFlow.
  slave = CoupledInspFlow(master, VS_VT->AsInteger(), VS_InspFlow->GetIntMin(),
                          VS_InspFlow->GetIntMax());
}

// Mirror image of the Ti handler: a larger VT needs more flow, so here the link holds at or above
// the threshold and a smaller value releases it. With a threshold of 500, 500 still drives the
// flow and 490 does not.
void TdmVentValues::VS_VTCalcDependentValue(platform::TObject*, platform::TObject*,
                                            int32_t master, int32_t& slave) {
  if (master < VTFlowThreshold) {
    VS_VT->SetDependentValue(nullptr);
    return;
  }
  slave = CoupledInspFlow(VS_Ti->AsInteger(), master, VS_InspFlow->GetIntMin(),
                          VS_InspFlow->GetIntMax());
}

// 4000 itself is still an ordinary value; the message starts above it, at the same bound where
// FormatVolumeL and FormatVolumeML change to dashes. Keep the three in step.
void TdmVentValues::VA_VTHiChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_VTHi->IsEditing() && VA_VTHi->GetEditValue() > 4000)
    VS_ClipInfo->SetAsInteger(kVTHiOffIdent);
}

// Zero is the off stage, which VA_MVLoFormat shows as dashes. The editing test keeps the message
// away when the value changes without the knob.
void TdmVentValues::VA_MVLoChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_MVLo->IsEditing() && VA_MVLo->GetEditValue() == 0)
    VS_ClipInfo->SetAsInteger(kMVLoOffIdent);
}

// 61 is one step past the last real time: 60 gives no message, and VA_TApnoeFormat writes dashes
// from 61 on. Moving the end of the range means changing both places.
void TdmVentValues::VA_TApnoeChange(TValue*, TValueEvents events) {
  if (events.Has(veText) && VA_TApnoe->IsEditing() && VA_TApnoe->GetEditValue() == 61)
    VS_ClipInfo->SetAsInteger(kTApnoeOffIdent);
}

// Common tail of the limit handlers. It names VS_ClipInfo as the place for the message and then
// hands each entry to proc in list order. With an empty list proc is not called, but info is still
// set.
void TdmVentValues::Report(TValue*& info, const values::TGetIntLimitsProc& proc,
                           const TLimitList& l) {
  info = VS_ClipInfo;
  for (const TLimitEntry& s : l.Items()) proc(s.upper, s.soft, s.value, s.ident);
}

// The upper alarm and PEEP bound the pressure. The start setting below uses the same PInspLimits
// rule, so a change to that rule affects both.
void TdmVentValues::VS_PInspGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PInspLimits(VS_PInsp->GetIntMax(), N(VA_Paw), N(VS_PEEP)));
}

void TdmVentValues::strt_PinspGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PInspLimits(strt_Pinsp->GetIntMax(), N(strt_PawHi), N(strt_PEEP)));
}

// Collects the pressures that PEEP has to fit with. Each one except the airway alarm and the PASB
// maximum carries an active flag, because a setting hidden in the displayed mode must not restrict
// PEEP.
void TdmVentValues::VS_PEEPGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TPEEPInputs in;
  in.pmax = N(VS_PMAX);
  in.pmaxActive = Vis(VS_PMAX);
  in.pawHi = N(VA_Paw);
  in.pinsp = N(VS_PInsp);
  in.pinspActive = Vis(VS_PInsp);
  in.pasb = N(VS_PASB);
  // Visible is not enough here: a PASB of 0 means no support, so it counts as inactive. The apnoea
  // pressure below is treated alike, with 0 inactive and 1 active.
  in.pasbActive = Vis(VS_PASB) && in.pasb > 0;
  in.pasbMax = VS_PASB->GetIntMax();
  in.pApnoea = N(VS_PApnoea);
  in.pApnoeaActive = Vis(VS_PApnoea) && in.pApnoea >= 1;
  Report(info, proc, PEEPLimits(in));
}

// The start values do not depend on the displayed mode, so no visibility is asked and Pmax and
// Pinsp always count. The apnoea pressure fields are not assigned, so this handler relies on the
// defaults of TPEEPInputs.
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

// PASB is dialled relative to PEEP, as the sum in VS_PASBChange shows, so PEEP has to be known to
// compare it with the absolute alarm and PMAX.
void TdmVentValues::VS_PASBGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         PASBLimits(N(VS_PEEP), N(VA_Paw), VF_PRESSURELIMITED->GetAsBoolean(), N(VS_PMAX)));
}

// Uses the start pressures but the same VF_PRESSURELIMITED switch as the running setting; the last
// two arguments are passed only for the start value.
void TdmVentValues::strt_dPasbGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         PASBLimits(N(strt_PEEP), N(strt_PawHi), VF_PRESSURELIMITED->GetAsBoolean(), N(strt_Pmax),
                    true, strt_dPasb->GetIntMax()));
}

// DisplayedMode is the mode being dialled, if there is one, so the limits match the settings on
// screen and not only the running mode. UpdateModeSettings keeps it current.
void TdmVentValues::VS_PMAXGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PMAXLimits(DisplayedMode, N(VS_PEEP), N(VS_PASB)));
}

void TdmVentValues::strt_PmaxGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, StartPmaxLimits(N(strt_PEEP), N(strt_dPasb)));
}

// PHigh and PLow bound each other, so each handler reads the partner's value; only the upper level
// is also held against the airway alarm.
void TdmVentValues::VS_PHighGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PHighLimits(N(VS_PLow), N(VA_Paw)));
}

void TdmVentValues::VS_PLowGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PLowLimits(N(VS_PHigh)));
}

// The delta sits on top of PEEP, so PEEP is needed to judge the absolute pressure; the visibility
// of PMAX tells the rule whether its value counts.
void TdmVentValues::VS_IntPEEPDeltaGetLimits(TValue*& info,
                                             const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         IntPEEPDeltaLimits(N(VS_PEEP), VS_IntPEEPDelta->GetIntMax(), N(VA_Paw), Vis(VS_PMAX),
                            N(VS_PMAX)));
}

void TdmVentValues::VS_PApnoeaGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, PApnoeaLimits(N(VS_PEEP), N(VA_Paw)));
}

// Gathers what a change of Ti can collide with: the breath period, the volume and the flow. VT is
// passed twice, once from the setting and once from the model, and the rule receives both.
void TdmVentValues::VS_TiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  TTiInputs in;
  in.periodMs = VentModel->Period;
  in.displayedMode = DisplayedMode;
  in.quellix = VF_QUELLIX->GetAsBoolean();
  in.vt = N(VS_VT);
  in.modelVT = VentModel->GetSetting(model::VS_VT);
  in.inspFlow = N(VS_InspFlow);
  in.inspFlowMax = VS_InspFlow->GetIntMax();
  Report(info, proc, TiLimits(in));
}

// The upper volume alarm comes from the model's limit, not from VA_VTHi, so an alarm value still
// being dialled does not move the VT range.
void TdmVentValues::VS_VTGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc,
         VTLimits(VentModel->GetLimit(model::VA_VTHi), VF_QUELLIX->GetAsBoolean(), N(VS_Ti),
                  N(VS_InspFlow), VS_InspFlow->GetIntMax()));
}

void TdmVentValues::VS_VTApnoeGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, VTApnoeLimits(VentModel->GetLimit(model::VA_VTHi)));
}

// Both rate settings share one rule that depends on Ti alone, so keep this handler and the BIPAP
// one below alike.
void TdmVentValues::VS_FREQCMVGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, FreqLimits(N(VS_Ti)));
}

void TdmVentValues::VS_FREQBIPAPGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, FreqLimits(N(VS_Ti)));
}

// The reverse of the Ti and VT limits, which take the flow as input: here Ti and VT are fixed and
// the flow has to suit them.
void TdmVentValues::VS_InspFlowGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, InspFlowLimits(N(VS_Ti), N(VS_VT)));
}

// Pairs each pressure except PEEP with its visibility. Unlike the PEEP handler, no test for zero
// is made here, so a visible PASB of 0 is passed as visible.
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

// VT restricts the alarm only through its visibility flag, so a mode without VT can be treated
// differently by the rule.
void TdmVentValues::VA_VTHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, VTHiLimits(Vis(VS_VT), N(VS_VT)));
}

void TdmVentValues::VA_MVHiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, MVHiLimits(N(VA_MVLo)));
}

// Besides the upper partner, the NIV choice goes in; any nonzero strt_NIV counts as NIV.
void TdmVentValues::VA_MVLoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, MVLoLimits(N(VA_MVHi), N(strt_NIV) != 0));
}

void TdmVentValues::VA_TApnoeGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, TApnoeLimits(N(VS_PatientMode) == pcNeonate, N(strt_NIV) != 0));
}

// The paired alarms from here on follow one pattern: the high limit is checked against its low
// partner and the low limit against its high one, so that the two cannot be crossed. A new pair
// must pass the opposite value, not its own.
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

// Start limits are checked against the start partner, not against the running VA_ pair.
void TdmVentValues::strt_EtCO2HiGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, HighAlarmLimits(N(strt_EtCO2Lo)));
}

void TdmVentValues::strt_EtCO2LoGetLimits(TValue*& info, const values::TGetIntLimitsProc& proc) {
  Report(info, proc, LowAlarmLimits(N(strt_EtCO2Hi)));
}

// Binds handlers by name. The compiler does not check that a string matches its method, so a
// misspelt name still builds. CoupleFlow and Report are missing on purpose of use: they are called
// directly by other methods.
void TdmVentValues::RegisterLimitHandlers(THandlers& handlers) {
  handlers
      .Handler("VA_VTHiChange", &TdmVentValues::VA_VTHiChange)
      .Handler("VA_MVLoChange", &TdmVentValues::VA_MVLoChange)
      .Handler("VA_TApnoeChange", &TdmVentValues::VA_TApnoeChange)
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
