// Timing, breath start, breath check and hold of every ventilating mode.

#include "model/ModeModels.h"

#include <algorithm>

#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {

// Decides for each ventilating mode when a breath is due, how its phases follow each other and
// what a hold does. Activate installs one of the check functions as Model.BreathCheck and sets the
// opening phase. The check moves the phase itself at triggers and inspiration ends, and returns
// true when a breath should start, which StartBreath turns into targets and a phase.
// SettingsChanged derives timing and pressure levels from the settings. The models share one
// TVentModel and keep their state there, so an Activate calls its base before installing its own
// check and phase.
float F(double x) { return static_cast<float>(x); }

// a - 4 without overflow: the 4 ms make a breath due at the first step within half a step of
// the period.
int32_t CycleFromPeriod(int32_t period) { return platform::Saturate32(int64_t{period} - 4); }

// The time in which a volume-targeted breath delivers its volume: Ti less 100 ms, but at least
// one step, so that a short Ti never divides by zero or reverses the flow.
double DeliveryTime(int32_t ti) { return std::max<double>(8, double{1} * ti - 100); }

// ---- holds ----------------------------------------------------------------------------------

// Holds a mandatory inspiration or the expiration that follows it.
bool VolumeHold(TVentModel& m, int8_t dir, int32_t& elapsed) {
  // HoldState still has the previous hold until the end of this function, which is how a release
  // (dir 0) knows what it is ending. The elapsed time is taken off the 15 s limit by RequestHold:
  // with Ti 1500 and BreathTimer 4000 an expiratory hold has used 2500 ms and gets 12500 more.
  if (dir < 0) {
    // Moving the timer to Ti cuts the running inspiration short, so elapsed stays as the caller
    // set it.
    if (m.InspActive)
      m.BreathTimer = m.Ti;
    else
      elapsed = platform::Saturate32(int64_t{m.BreathTimer} - m.Ti);
  } else if (dir > 0) {
    if (m.InspActive)
      elapsed = m.BreathTimer;
    else
      m.Events = 2;  // a manual breath at the next step, held
  } else if (m.HoldState > 0) {
    m.BreathTimer = std::min(m.BreathTimer, m.Ti);  // the expiration keeps its full length
  } else if (m.HoldState < 0) {
    // TimeCycleDue refuses while HoldState is nonzero, so the timer may have run past the cycle.
    // It is only ever pulled back: a hold released before CycleTime waits out the rest of the
    // cycle.
    if (m.CycleTime < m.BreathTimer) m.BreathTimer = m.CycleTime;  // next breath due at once
  }
  m.HoldState = dir;
  return true;
}

// Holds a pressure support, or starts a held one.
bool SupportHold(TVentModel& m, int8_t dir, int32_t& elapsed) {
  const bool result = m.PASB > 0;
  // Without pressure support there is nothing to hold, so the request becomes a release and
  // HoldState is cleared below.
  if (!result) dir = 0;
  if (dir < 0 && m.Phase == bpPressureSupport) {
    m.SetPhase(bpBaseline);
  } else if (dir > 0) {
    if (m.Phase == bpPressureSupport)
      elapsed = m.PhaseTimer;
    else
      m.Events = 2;
  }
  m.HoldState = dir;
  return result;
}

// ---- breath checks --------------------------------------------------------------------------

bool CMVCheck(TVentModel& m) {
  // A timer that disagrees with SighOn means the setting was just switched: on starts a full 20 s
  // interval, off clears timer and count. Afterwards the timer loses 8 ms per check and reloads
  // before it can rest at 0, which would look like a fresh switch.
  if ((m.SighTimer > 0) != m.SighOn) {
    if (m.SighOn) {
      m.SighTimer = 20000;
    } else {
      m.SighTimer = 0;
      m.SighCount = 0;
    }
  } else if (m.SighTimer > 0) {
    m.SighTimer -= 8;
    if (m.SighTimer <= 0) {
      m.SighTimer = 20000;
      m.SighCount = 3;
    }
  }
  if (m.TimeCycleDue()) return true;
  // A patient trigger counts only in the expiration, so an effort during a mandatory inspiration
  // cannot restart the breath.
  if (m.Phase == bpMandatoryExp && m.FlowTriggerOn && m.PatientTrigger()) return true;
  if ((m.Phase == bpVolumeInsp || m.Phase == bpPressureInsp) && m.VolumeInspEnd()) {
    m.SighUpdate();
    m.SetPhase(bpMandatoryExp);
  }
  return false;
}

// The phase handling that SIMV and MMV share.
void SIMVPhases(TVentModel& m) {
  switch (m.Phase) {
    case bpVolumeInsp:
    case bpPressureInsp:
      if (m.VolumeInspEnd()) m.SetPhase(bpBaseline);
      break;
    case bpBaseline:
      if (m.ASBTrigger()) m.SetPhase(bpPressureSupport);
      break;
    case bpPressureSupport:
      if (m.ASBEndTest()) m.SetPhase(bpBaseline);
      break;
    default:
      break;
  }
}

bool SIMVCheck(TVentModel& m) {
  // A trigger inside the window returns before SIMVPhases, otherwise ASBTrigger could turn the
  // same effort into a pressure support instead of the mandatory breath.
  const bool due = m.TimeCycleDue();
  if (!due && m.Phase == bpBaseline && m.BreathTimer > m.TriggerWindowStart && m.PatientTrigger())
    return true;
  SIMVPhases(m);
  return due;
}

bool MMVCheck(TVentModel& m) {
  // Mandatory breaths only while the patient breathed less than VT per period.
  const bool due = m.HoldState == 0 && m.MMVBalance < 0 &&
                   (m.BreathTimer >= m.Period ||
                    (m.BreathTimer > m.Period - 5000 && m.PatientTrigger()));
  // MMVBalance gains the inspired flow and loses MMVFlow each step in StepMonitor. While it is not
  // negative no breath is due here, however long BreathTimer runs, and the patient gets only
  // supported breaths.
  if (!due) SIMVPhases(m);
  return due;
}

bool ApnoeaCheck(TVentModel& m) {
  if (m.TimeCycleDue()) return true;
  // The adapted (pressure) breaths of the volume-targeted start end as the volume breaths do.
  if ((m.Phase == bpVolumeInsp || m.Phase == bpPressureInsp) && m.VolumeInspEnd())
    m.SetPhase(bpMandatoryExp);
  return false;
}

bool NeoApnoeaCheck(TVentModel& m) {
  if (m.TimeCycleDue()) return true;
  if (m.Phase == bpPressureInsp && m.PressureInspEnd()) m.SetPhase(bpBaseline);
  return false;
}

bool CPAPCheck(TVentModel& m) {
  // This check changes phases itself and returns false throughout, as CPAP has no time-cycled
  // breaths.
  if (m.Phase == bpBaseline) {
    if (m.ASBTrigger()) m.SetPhase(bpPressureSupport);
  } else if (m.Phase == bpPressureSupport) {
    // An inspiratory hold (HoldState above 0) keeps the support from cycling off.
    if (m.HoldState <= 0 && m.ASBEndTest()) m.SetPhase(bpBaseline);
  }
  return false;
}

bool PPSCheck(TVentModel& m) {
  if (m.Phase == bpBaseline) {
    // StepMonitor clears TriggerUsed when inspiratory flow ends. A support cut off by ASBTooLong
    // or VTHigh therefore cannot restart within the same inspiration.
    if (m.Flow > 0 && !m.TriggerUsed) {
      m.TriggerUsed = true;
      m.SetPhase(bpProportional);
    }
  } else if (m.Phase == bpProportional) {
    if (m.ASBTooLong || m.VTHigh || m.Flow <= 0) m.SetPhase(bpBaseline);
  }
  return false;
}

// The start rule of BIPAP and BIPAP-Assist: the cycle, or a flow trigger in the last quarter of
// the lower phase.
bool BIPAPStartDue(TVentModel& m) {
  // With no pressure step above PEEP there are no mandatory breaths, and the mode runs on pressure
  // support alone.
  if (m.PInsp <= m.PEEP) return false;
  if (m.TimeCycleDue()) return true;
  if (m.Phase == bpBaseline && m.BreathTimer > m.TriggerWindowStart && m.Flow >= m.TriggerFlow) {
    m.SetFlag(VF_PATIENT_TRIGGER, true);
    return true;
  }
  return false;
}

bool BIPAPCheck(TVentModel& m) {
  if (BIPAPStartDue(m)) return true;
  switch (m.Phase) {
    case bpBaseline:
      if (m.ASBTrigger()) m.SetPhase(bpPressureSupport);
      break;
    case bpPressureSupport:
      if (m.ASBEndTest()) m.SetPhase(bpBaseline);
      break;
    case bpPressureInsp:
      if (m.PressureInspEnd()) m.SetPhase(bpBaseline);
      break;
    default:
      break;
  }
  return false;
}

bool BIPAPAssistCheck(TVentModel& m) {
  if (BIPAPStartDue(m)) return true;
  switch (m.Phase) {
    case bpBaseline:
      if (m.ASBTrigger()) m.SetPhase(bpPressureSupport);
      break;
    case bpPressureSupport:
      // Pressure support in the lower phase cycles off as in the other modes.
      if (m.ASBEndTest()) m.SetPhase(bpBaseline);
      break;
    case bpPressureInsp:
      if (m.AssistInspEnd()) m.SetPhase(bpBaseline);
      break;
    default:
      break;
  }
  return false;
}

bool APRVCheck(TVentModel& m) {
  if (m.TimeCycleDue()) return true;
  // An expiratory hold sets BreathTimer to Ti, so the upper phase ends here at the next check,
  // while an inspiratory hold blocks the switch.
  if (m.Phase == bpPressureInsp && m.HoldState <= 0 && m.BreathTimer >= m.Ti)
    m.SetPhase(bpBaseline);
  return false;
}

// The trigger window of BIPAP is the last quarter of the lower phase.
int32_t LowerPhaseTriggerStart(const TVentModel& m) {
  // With CycleTime 5996 and Ti 2000 the lower phase lasts 3996 ms, a quarter is 999, and the
  // window opens after 4997 ms.
  return platform::Saturate32(m.CycleTime - (int64_t{m.CycleTime} - m.Ti) / 4);
}

// SettingsChanged of BIPAP and BIPAP-Assist.
void BIPAPTiming(TVentModel& m) {
  m.PUpper = static_cast<float>(m.PInsp);
  m.PBase = static_cast<float>(m.PEEP);
  // Ti comes before the period block because the trigger window is computed from it.
  if (m.TiSet != m.LastTi) {
    m.LastTi = m.TiSet;
    m.Ti = m.TiSet;
    m.EarlySwitchTime = m.Ti - m.Ti / 4;
  }
  // Only a changed period may rewrite CycleTime. Otherwise any other setting would discard the
  // lengthening that NextCycleTime gave the running cycle.
  if (m.Period != m.LastPeriod) {
    m.LastPeriod = m.Period;
    m.CycleTime = CycleFromPeriod(m.Period);
    m.TriggerWindowStart = LowerPhaseTriggerStart(m);
  }
}

void BIPAPStartBreath(TVentModel& m) {
  if (m.PUpper > m.PBase) {
    // NextCycleTime needs the old CycleTime and the BreathTimer of the ending cycle. With Period
    // 6000, a breath triggered at 5200 of 5996 came 796 ms early, so the next cycle lasts 6792 ms.
    m.CycleTime = m.NextCycleTime();
    m.TriggerWindowStart = LowerPhaseTriggerStart(m);
    m.SetPhase(bpPressureInsp);
  } else if (m.PASB > 0) {
    m.SetPhase(bpPressureSupport);
  }
}

// Apnoea ventilation: a third of the apnoea period is inspiration.
void ApnoeaTiming(TVentModel& m) {
  m.CycleTime = CycleFromPeriod(m.ApnoeaPeriod);
  m.Ti = m.CycleTime / 3;
}

}  // namespace

// ---- volume modes ---------------------------------------------------------------------------

void TVCModeModel::Activate() {
  // CurrentMode is still the mode being left, so the pressure adaptation survives a change between
  // volume modes and starts anew from any other.
  if (dynamic_cast<TVCModeModel*>(Model.CurrentMode) == nullptr) Model.QuellixState = 0;
  TVentmodeModel::Activate();
  // The cycle is entered at the end of inspiration, so the first timed breath waits only CycleTime
  // less Ti.
  Model.BreathTimer = Model.Ti;
}

float TVCModeModel::GetInspFlow() { return Model.InspFlow; }
float TVCModeModel::GetTidalVolume() { return static_cast<float>(Model.VT); }

void TVCModeModel::StartBreath() {
  TVentModel& m = Model;
  // Switching the adaptation on enters state 2, a volume breath; other nonzero states give adapted
  // pressure breaths.
  if ((m.QuellixState > 0) != m.QuellixOn) m.QuellixState = m.QuellixOn ? 2 : 0;
  switch (m.QuellixState) {
    case 0:
      m.TargetVolume = GetTidalVolume();
      m.TargetFlow = GetInspFlow();
      m.SetPhase(bpVolumeInsp);
      break;
    case 2:
      // The first breath of the adaptation is a volume breath delivered in Ti less 100 ms.
      m.TargetVolume = GetTidalVolume();
      // Flow is volume per 8 ms step: 5000 (500 mL) with Ti 1700 gives 5000 * 8 / 1600 = 25,
      // delivered in 200 steps.
      m.TargetFlow = F(m.TargetVolume * 8.0 / DeliveryTime(m.Ti));
      m.SetPhase(bpVolumeInsp);
      break;
    default: {
      // Without an elastance estimate the previous pressure and target volume stay in force.
      // Otherwise, from 150, a computed 200 becomes 180, and a computed 100 becomes 120 unless the
      // target volume grew.
      if (m.ElastanceEst > TVentModel::NoElastance) {
        const float prevP = m.QuellixDeltaP;
        const float prevV = m.TargetVolume;
        m.TargetVolume = GetTidalVolume();
        m.QuellixDeltaP = F(static_cast<double>(m.ElastanceEst) * m.TargetVolume);
        // At most 3 mbar per breath; falling only while the target volume does not grow.
        if (m.QuellixDeltaP > prevP + 30.0)
          m.QuellixDeltaP = F(prevP + 30.0);
        else if (m.TargetVolume <= prevV && m.QuellixDeltaP < prevP - 30.0)
          m.QuellixDeltaP = F(prevP - 30.0);
      }
      double upper = static_cast<double>(m.PBase) + m.QuellixDeltaP;
      upper = std::max(upper, static_cast<double>(m.PBase) + 50);
      // The upper limit is applied last, so it wins over the 5 mbar minimum when both cannot be
      // met. Only PUpper is clamped; QuellixDeltaP keeps its own value for the next breath's step
      // limit.
      upper = std::min(upper, static_cast<double>(m.PawLimit) - 50);
      m.PUpper = F(upper);
      m.SetPhase(bpPressureInsp);
      break;
    }
  }
}

bool TVCModeModel::Hold(int8_t dir, int32_t& elapsed) { return VolumeHold(Model, dir, elapsed); }

void TCMVModel::SettingsChanged() {
  TVentModel& m = Model;
  // The count of 3 set when the sigh timer expires does not raise the baseline yet; only 2 and 1
  // do.
  m.PBase = F((m.SighCount == 1 || m.SighCount == 2) ? double{1} * m.PEEP + m.IntPEEP : m.PEEP);
  m.Ti = m.TiSet;
  m.CycleTime = CycleFromPeriod(m.Period);
}

void TCMVModel::Activate() {
  Model.SighTimer = 0;
  Model.SighCount = 0;
  TVCModeModel::Activate();
  Model.BreathCheck = CMVCheck;
  Model.SetPhase(bpMandatoryExp);
}

void TApnoeaVntModel::SettingsChanged() {
  Model.PBase = static_cast<float>(Model.PEEP);
  ApnoeaTiming(Model);
}

void TApnoeaVntModel::Activate() {
  TVCModeModel::Activate();
  Model.BreathCheck = ApnoeaCheck;
  Model.SetPhase(bpMandatoryExp);
  // StepMonitor neither counts nor resets a negative time, so the apnoea timer stands still and
  // shows no value during apnoea ventilation.
  Model.TimeSinceBreath = -1000;
}

float TApnoeaVntModel::GetInspFlow() {
  return F(static_cast<double>(Model.VTApnoe) * 8 / DeliveryTime(Model.Ti));
}
float TApnoeaVntModel::GetTidalVolume() { return static_cast<float>(Model.VTApnoe); }

void TSIMVModel::SettingsChanged() {
  TVentModel& m = Model;
  m.PBase = static_cast<float>(m.PEEP);
  m.Ti = m.TiSet;
  if (m.Period != m.LastPeriod) {
    m.LastPeriod = m.Period;
    m.CycleTime = CycleFromPeriod(m.Period);
    // Periods below about 5 s make this negative, which opens the trigger window for the whole
    // baseline phase.
    m.TriggerWindowStart = m.CycleTime - 5000;
  }
}

void TSIMVModel::Activate() {
  // Zero differs from any real period, so the next SettingsChanged recomputes the timing left by
  // another mode.
  Model.LastPeriod = 0;
  TVCModeModel::Activate();
  Model.BreathCheck = SIMVCheck;
  Model.SetPhase(bpBaseline);
}

void TSIMVModel::StartBreath() {
  Model.CycleTime = Model.NextCycleTime();
  Model.TriggerWindowStart = Model.CycleTime - 5000;
  TVCModeModel::StartBreath();
}

// A breath triggered during a spontaneous inspiration delivers only the rest of VT.
float TSIMVModel::GetTidalVolume() {
  // VolInsp returns to 0 without inspiratory flow, so a breath from expiration gets the full VT.
  // With VT 5000 and 1200 already inspired, 3800 remain; the floor of 0 covers a patient who took
  // more.
  return F(std::max(0.0, static_cast<double>(Model.VT) - Model.VolInsp));
}

void TMMVModel::Activate() {
  TSIMVModel::Activate();
  Model.BreathCheck = MMVCheck;
  // The mode starts with a credit of one VT, which must be used up before a mandatory breath can
  // be due.
  Model.MMVBalance = static_cast<float>(Model.VT);
}

// ---- pressure modes -------------------------------------------------------------------------

void TCPAPModel::SettingsChanged() { Model.PBase = static_cast<float>(Model.PEEP); }

void TCPAPModel::Activate() {
  TPCModeModel::Activate();
  Model.BreathCheck = CPAPCheck;
  Model.BreathTimer = 0;
  Model.SetPhase(bpBaseline);
  // While this is set, StepMonitor also adds the expired volume to the spontaneous minute volume.
  Model.SpontBreath = true;
}

void TCPAPModel::StartBreath() { Model.SetPhase(bpPressureSupport); }

bool TCPAPModel::Hold(int8_t dir, int32_t& elapsed) { return SupportHold(Model, dir, elapsed); }

void TPPSModel::Activate() {
  TCPAPModel::Activate();
  Model.BreathCheck = PPSCheck;
  // PPSCheck drops this to the baseline at the first check without inspiratory flow.
  Model.SetPhase(bpProportional);
  Model.SpontBreath = true;
}

void TPPSModel::StartBreath() { Model.SetPhase(bpProportional); }

bool TPPSModel::Hold(int8_t, int32_t&) { return false; }

void TBIPAPModel::SettingsChanged() { BIPAPTiming(Model); }

void TBIPAPModel::Activate() {
  Model.LastPeriod = 0;
  Model.LastTi = 0;
  TPCModeModel::Activate();
  Model.BreathCheck = BIPAPCheck;
  Model.SetPhase(bpBaseline);
}

void TBIPAPModel::StartBreath() { BIPAPStartBreath(Model); }

bool TBIPAPModel::Hold(int8_t dir, int32_t& elapsed) {
  TVentModel& m = Model;
  if (!(m.PUpper > m.PBase || m.PASB > 0)) {
    m.HoldState = 0;
    return false;
  }
  // Mandatory breaths take precedence: the support hold applies only when there is no upper
  // pressure level.
  if (m.PUpper > m.PBase) return VolumeHold(m, dir, elapsed);
  return SupportHold(m, dir, elapsed);
}

void TBIPAPAssistModel::SettingsChanged() { BIPAPTiming(Model); }

void TBIPAPAssistModel::Activate() {
  Model.LastPeriod = 0;
  Model.LastTi = 0;
  TPCModeModel::Activate();
  Model.BreathCheck = BIPAPAssistCheck;
  Model.SetPhase(bpBaseline);
}

void TBIPAPAssistModel::StartBreath() { BIPAPStartBreath(Model); }

bool TBIPAPAssistModel::Hold(int8_t dir, int32_t& elapsed) {
  if (!(Model.PUpper > Model.PBase)) {
    Model.HoldState = 0;
    return false;
  }
  return VolumeHold(Model, dir, elapsed);
}

void TNeoApnoeaVentModel::SettingsChanged() {
  TVentModel& m = Model;
  m.PBase = static_cast<float>(m.PEEP);
  // PApnoe is a step above PEEP, not an absolute pressure, so PBase has to be set first.
  m.PUpper = F(static_cast<double>(m.PApnoe) + m.PBase);
  ApnoeaTiming(m);
}

void TNeoApnoeaVentModel::Activate() {
  Model.LastPeriod = 0;
  Model.LastTi = 0;
  TPCModeModel::Activate();
  Model.BreathCheck = NeoApnoeaCheck;
  Model.SetPhase(bpBaseline);
  Model.TimeSinceBreath = -1000;
}

void TNeoApnoeaVentModel::StartBreath() { Model.SetPhase(bpPressureInsp); }

bool TNeoApnoeaVentModel::Hold(int8_t dir, int32_t& elapsed) {
  if (!(Model.PUpper > Model.PBase)) {
    Model.HoldState = 0;
    return false;
  }
  return VolumeHold(Model, dir, elapsed);
}

void TAPRVModel::SettingsChanged() {
  TVentModel& m = Model;
  m.Ti = m.THigh;
  // THigh 4000 and TLow 600 give a cycle of 4596 ms; the 64-bit sum keeps large settings from
  // overflowing.
  m.CycleTime = platform::Saturate32(int64_t{m.THigh} + m.TLow - 4);
  m.PBase = static_cast<float>(m.PLow);
  m.PUpper = static_cast<float>(m.PHigh);
}

void TAPRVModel::Activate() {
  TPCModeModel::Activate();
  Model.BreathCheck = APRVCheck;
  Model.SetPhase(bpBaseline);
}

void TAPRVModel::StartBreath() { Model.SetPhase(bpPressureInsp); }

bool TAPRVModel::Hold(int8_t dir, int32_t& elapsed) { return VolumeHold(Model, dir, elapsed); }

}  // namespace model
