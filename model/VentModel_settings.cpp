// Conversion of settings, limits, switches and patient settings into model units, with their
// couplings and side effects.
#include <algorithm>

#include "model/TubeTables.h"
#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {

// v x factor without signed overflow; out-of-range products saturate.
int32_t Scaled(int32_t v, int32_t factor) {
  // Two 32-bit factors always fit in the 64-bit product, so the only narrowing happens in the
  // saturation: 300000000 x 10 comes back as 2147483647.
  return platform::Saturate32(static_cast<int64_t>(v) * factor);
}

}  // namespace

// Runs inside SetValue, after the number is stored and before its own links are called. A coupled
// setting written from here goes through its whole change first, links included. The couplings run
// both ways and end because writing an equal number does nothing.
void TVentModel::ApplySetting(TVentSettings index, int32_t v) {
  switch (index) {
    case VS_VENTMODE:
      VentMode = static_cast<uint8_t>(v);
      ApnoeaVentActive = false;
      SelectModeModel();
      break;
    case VS_O2Konz:
      O2 = v;
      // The measured oxygen simply follows the setting. In standby or with its monitoring off only
      // O2 is kept, and ApplyFlag shows it once monitoring is switched on again outside standby.
      if (!Standby && !O2MonOff) Monitor[MON_O2]->SetValue(v);
      break;
    case VS_InspFlow:
      // From L/min to the flow unit of the lung step: 120 gives 160, the figure behind
      // kMaxFlowRise there.
      InspFlow = static_cast<float>(static_cast<double>(v) * 8 / 6);
      break;
    case VS_FREQCMV:
      // A rate below 5 (0.5/min) stays stored as the setting's number but leaves Period and the
      // partner rate alone. A rate of 120 gives 600000 / 120 = 5000 ms.
      if (v >= 5) {
        // A rate above 1200000 would round the period to 0; keep it a usable divisor.
        Period = std::max(1, DivRound(600000, v));
        Settings[VS_FREQBIPAP]->SetValue(v);
        UpdateMMVTargets();
      }
      break;
    case VS_FREQBIPAP:
      // The nested change of VS_FREQCMV computes Period and the MMV targets, so both are up to
      // date before the mode model is chosen. Its write back to this setting is an equal one and
      // stops there.
      if (v >= 5) Settings[VS_FREQCMV]->SetValue(v);
      SelectModeModel();
      break;
    case VS_FREQAPNOE:
      ApnoeaPeriod = DivRound(600000, v);
      break;
    // Times come in 0.01 s and are kept in ms: 170 becomes 1700.
    case VS_THigh: THigh = Scaled(v, 10); break;
    case VS_TLow: TLow = Scaled(v, 10); break;
    case VS_Ti: TiSet = Scaled(v, 10); break;
    case VS_TASB: TASB = Scaled(v, 10); break;
    case VS_VT:
      VT = Scaled(v, 10);
      UpdateMMVTargets();
      break;
    case VS_VTApnoe: VTApnoe = Scaled(v, 10); break;
    case VS_PMAX: PMax = Scaled(v, 10); break;
    case VS_PEEP: PEEP = Scaled(v, 10); break;
    case VS_IntPEEP: IntPEEP = Scaled(v, 10); break;
    case VS_PASB: PASB = Scaled(v, 10); break;
    case VS_PHigh: PHigh = Scaled(v, 10); break;
    case VS_PLow: PLow = Scaled(v, 10); break;
    case VS_PInsp: PInsp = Scaled(v, 10); break;
    case VS_PApnoe: PApnoe = Scaled(v, 10); break;
    case VS_TriggerFlow:
      // The setting is in tenths of L/min, so 30 gives 4, just as 3 does for InspFlow.
      TriggerFlow = static_cast<float>(static_cast<double>(v) * 8 / 60);
      if (FlowTriggerOn) Settings[VS_CMVTriggerFlow]->SetValue(v);
      break;
    case VS_CMVTriggerFlow:
      // Only 3 to 150 selects the flow trigger. The threshold is written before the switch, so the
      // trigger never turns on with an old threshold. Any other number turns it off and leaves
      // VS_TriggerFlow as it was.
      if (v >= 3 && v <= 150) {
        Settings[VS_TriggerFlow]->SetValue(v);
        Flags[VF_FLOWTRIGGER]->SetValue(1);
      } else {
        Flags[VF_FLOWTRIGGER]->SetValue(0);
      }
      break;
    case VS_FlowAssist:
      FlowAssist = static_cast<float>(static_cast<double>(v) / 80);
      break;
    case VS_VolAssist:
      VolAssist = static_cast<float>(static_cast<double>(v) / 10000);
      break;
    case VS_TubusID:
      TubeID = v;
      UpdateTubeCoefficients();
      break;
    case VS_TubusComp:
      TubeComp = v;
      UpdateTubeCoefficients();
      break;
    case VS_BODYWEIGHT_A:
    case VS_BODYWEIGHT_P:
    case VS_Count:
      break;
    case VS_PatientMode:
      PatientMode = static_cast<uint8_t>(v);
      break;
  }
  // Reached after every case, also those that convert nothing. With coupled settings the mode
  // model is told more than once, first by the nested change. No mode model exists until one has
  // been activated, hence the null test.
  if (CurrentMode != nullptr) CurrentMode->SettingsChanged();
}

// Needs VT and Period already converted, so both of their cases call it. VT 5000 with a period of
// 5000 gives a mean flow of 8 and a balance limit of 7500. With a period of 10000 the limit would
// be 3750 and is raised to one full VT, 5000.
void TVentModel::UpdateMMVTargets() {
  const double period = std::max(1, Period);
  MMVFlow = static_cast<float>(static_cast<double>(VT) * 8 / period);
  MMVBalanceMax = static_cast<float>(std::max(static_cast<double>(VT) * 7500 / period,
                                              static_cast<double>(VT)));
}

void TVentModel::ApplyLimit(TAlarmLimits index, int32_t v) {
  switch (index) {
    case VA_VTHi: VTHiLimit = Scaled(v, 10); break;
    case VA_Paw: PawLimit = Scaled(v, 10); break;
    case VA_MVHi: MVHiLimit = v; break;
    case VA_MVLo:
      MVLoLimit = v;
      // Clears its warning bit at once; the other bits keep their state.
      if (v <= 0) Warnings->SetBits(0x2000, false);
      break;
    case VA_FreqSpnHi: FreqSpnHiLimit = v; break;
    case VA_TApnoe:
      TApnoeLimit = Scaled(v, 1000);
      // The bit goes only above 60; a limit of exactly 60 leaves it as it is.
      if (v > 60) Warnings->SetBits(0x10000, false);
      break;
    case VA_etCO2Hi: EtCO2HiLimit = v; break;
    case VA_etCO2Lo: EtCO2LoLimit = v; break;
    case VA_SpO2Hi: SpO2HiLimit = v; break;
    case VA_SpO2Lo: SpO2LoLimit = v; break;
    case VA_PulseHi: PulseHiLimit = v; break;
    case VA_PulseLo: PulseLoLimit = v; break;
    case VA_Count: break;
  }
}

// Gets true for numbers above 0 only. The calling flag value compares its number again afterwards,
// which is how it notices a refused hold.
void TVentModel::ApplyFlag(TVentFlags index, bool on) {
  switch (index) {
    case VF_APNOEAVENT:
      ApnoeaVentOn = on;
      if (!on) ApnoeaVentDelay = 0;
      break;
    case VF_PRESSURELIMITED: PressureLimitOn = on; break;
    case VF_SIGH: SighOn = on; break;
    case VF_QUELLIX: QuellixOn = on; break;
    case VF_FLOWTRIGGER: FlowTriggerOn = on; break;
    case VF_TUBECOMPENSATION:
      TubeCompOn = on;
      UpdateTubeCoefficients();
      break;
    case VF_TUBECOMPENSATIONEXP:
      TubeCompExpOn = on;
      UpdateTubeCoefficients();
      break;
    case VF_TUBETT:
      TubeTT = on;
      UpdateTubeCoefficients();
      break;
    case VF_NEBULIZER:
      NebulizerOn = on;
      Advisories->SetBits(0x1, on);
      break;
    case VF_SPO2MONITORINGOFF:
      SpO2MonOff = on;
      Advisories->SetBits(0x4, on);
      break;
    case VF_CO2MONITORINGOFF:
      CO2MonOff = on;
      Advisories->SetBits(0x8, on);
      break;
    case VF_O2MONITORINGOFF:
      O2MonOff = on;
      Advisories->SetBits(0x10, on);
      if (on) {
        Monitor[MON_O2]->SetValue(kNoValue);
      } else if (!Standby) {
        Monitor[MON_O2]->SetValue(O2);
      }
      break;
    case VF_FLOWMONITORINGOFF:
      FlowMonOff = on;
      Advisories->SetBits(0x20, on);
      if (on) {
        // Covers 0x2000, the bit that ApplyLimit also clears, and 0x4000. Switching the monitoring
        // back on writes no volume here, so the marker stays until the next write.
        Warnings->SetBits(0x6000, false);
        Monitor[MON_Vte]->SetValue(kNoValue);
      }
      break;
    case VF_STANDBY:
      SetStandby(on);
      break;
    case VF_INSPHOLD:
    case VF_EXPHOLD: {
      const int32_t dir = index == VF_INSPHOLD ? 1 : -1;
      if (on) {
        if (!SetHold(dir)) Flags[index]->Value = 0;  // refused: taken back without announcing
      } else {
        // Releasing either switch ends a hold in either direction, and the result is not needed.
        SetHold(0);
      }
      break;
    }
    case VF_PATIENT_TRIGGER:
    case VF_CURVESTOP:
    case VF_LOOPSREF:
    case VF_TRIGGER_CURVE_HOME:
    case VF_TRIGGER_CYCLE:
    case VF_TIMESTAMP:
    case VF_Count:
      break;  // events for the links only
  }
}

void TVentModel::ApplyPatient(TVentPatientSettings index, int32_t v) {
  switch (index) {
    case PS_FREQ:
      // No spontaneous rate still needs a period: 0 or less gives 600000 ms, ten minutes. A rate
      // of 150 gives 4000 ms.
      PatPeriod = v <= 0 ? 600000 : DivRound(600000, v);
      break;
    case PS_VtSpn_Target:
      PatVtTarget = Scaled(v, 10);
      break;
    case PS_PatStrength:
      // The strength indexes a table of four entries.
      PatStrength = std::clamp(v, 0, 3);
      break;
    // Divided by 8 to match the lung step's own resistances: 8 mbar/(L/s) is stored as 1.0.
    case PS_Resistance:
      // A negative resistance would let the lung step divide by zero.
      Resistance = static_cast<float>(static_cast<double>(std::max(0, v)) / 8);
      if (!Standby) Monitor[MON_Resistance]->SetValue(v);
      break;
    case PS_Compliance:
      // A compliance below 1 mL/mbar has no finite elastance; the stiffest lung is 1 mL/mbar.
      ElastanceTarget = static_cast<float>(1.0 / std::max(1, v));
      // Moves Elastance by just 0.3 % of the gap; each lung step then continues, so compliance
      // drifts to its new number. From 0.04 towards 0.02 the first move reaches 0.03994.
      UpdateElastance();
      if (!Standby) Monitor[MON_Compliance]->SetValue(v);
      break;
    case PS_PatTube:
      PatTubeID = v;
      UpdateTubeCoefficients();
      break;
    case PS_TubeType:
      PatTubeType = v;
      UpdateTubeCoefficients();
      break;
    case PS_Count:
      break;
  }
}

void TVentModel::ApplyMonitor(TVentMonitorParam index, int32_t v) {
  if (index == MON_AMV) LastMinuteVolume = v;
}

void TVentModel::UpdateTubeCoefficients() {
  // The patient step repeats this when his inspiration ends: no change in mid-breath.
  if (PatInspiring) return;
  // Cleared first, so a tube or compensation that is off leaves 0. For PatTubeK that selects the
  // linear solution in StepLung, which otherwise divides by it.
  SetTubeK = 0;
  CompK = 0;
  PatTubeK = 0;
  if (PatTubeType > 0) PatTubeK = TubeCoefficient(PatTubeType - 1, PatTubeID);
  // Standby drops the compensation but not the patient's own tube. CompK is the set percentage of
  // the full coefficient: 80 gives 0.8 x SetTubeK.
  if (!Standby && TubeCompOn) {
    SetTubeK = TubeCoefficient(TubeTT ? 1 : 0, TubeID);
    CompK = static_cast<float>(static_cast<double>(TubeComp) * SetTubeK / 100);
  }
}

}  // namespace model
