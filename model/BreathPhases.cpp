// The breath phase machine: what each phase sets up and does per step, the pressure limiter
// with tube compensation, the patient trigger and the end tests of mandatory inspirations.
//
// Single-precision state: every operation is computed in double and stored into a float.

#include <algorithm>
#include <cmath>

#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {

float F(double x) { return static_cast<float>(x); }

// Peak, mean and minimum pressure are published this often while no mandatory inspiration
// publishes them. The time runs on through baseline, support and proportional phases, so that
// spontaneous breaths do not restart it.
constexpr int32_t kPressurePublishInterval = 10000;

// A phase may last for days (no apnoea rate, a huge APRV time): the timer stops instead of
// overflowing.
void AdvancePhaseTimer(TVentModel& m) {
  if (m.PhaseTimer < 2000000000) m.PhaseTimer += 8;
}

// A pressure ramp approaches its target from either side and stops there.
double RampTowards(double start, double target, int32_t t, int32_t riseTime) {
  const double ramp = start + (target - start) * t / riseTime;
  return target >= start ? std::min(target, ramp) : std::max(target, ramp);
}

void BaselinePublishTick(TVentModel& m) {
  m.BaselineTimer += 8;
  if (m.BaselineTimer >= kPressurePublishInterval) {
    m.BaselineTimer -= kPressurePublishInterval;
    m.PublishPressures(false);
  }
}

void PhaseIdle(TVentModel&) {}

void PhaseVolumeInsp(TVentModel& m) {
  AdvancePhaseTimer(m);
  m.FlowLimit = m.TargetFlow;
  if (m.PressureLimitOn) {
    m.PTargetLimit = static_cast<float>(m.PMax);
    m.PTarget = F(double{1} * m.PMax + 3);
  } else {
    m.PTargetLimit = TVentModel::NoPressureLimit;
    m.PTarget = static_cast<float>(m.PawLimit);
  }
  const double remaining = static_cast<double>(m.VStart) + m.TargetVolume - m.LungVolume;
  m.FlowLimit = F(std::max(0.0, std::min<double>(m.TargetFlow, remaining)));
}

void PhaseMandExp(TVentModel& m) {
  AdvancePhaseTimer(m);
  m.PTarget = m.PBase;
}

void PhaseBaseline(TVentModel& m) {
  AdvancePhaseTimer(m);
  if (m.PhaseTimer >= kPressurePublishInterval) m.PhaseTimer -= kPressurePublishInterval;
  BaselinePublishTick(m);
  m.PTarget = m.LimitPressure(m.PBase);
}

void PhasePressureSupport(TVentModel& m) {
  const int32_t t = m.PhaseTimer;
  AdvancePhaseTimer(m);
  BaselinePublishTick(m);
  if (t <= m.RiseTime) {
    m.ASBPeakFlow = std::max(m.ASBPeakFlow, m.Flow);
    if (m.PhaseTimer > m.RiseTime) {
      // Cycle-off flow: 6 % of the rise's peak flow for children, 25 % for adults.
      m.ASBPeakFlow = m.PatientMode != 0 ? F(m.ASBPeakFlow * 0.06) : F(m.ASBPeakFlow / 4.0);
    }
  }
  const double top = static_cast<double>(m.PEEP) + m.PASB;
  m.PTarget = m.LimitPressure(F(RampTowards(m.PRampStart, top, m.PhaseTimer, m.RiseTime)));
}

void PhasePressureInsp(TVentModel& m) {
  AdvancePhaseTimer(m);
  m.PTarget = m.LimitPressure(F(RampTowards(m.PRampStart, m.PUpper, m.PhaseTimer, m.RiseTime)));
}

void PhaseProportional(TVentModel& m) {
  AdvancePhaseTimer(m);
  BaselinePublishTick(m);
  // The support never gives less than the baseline phase would (a PEEP near the limit),
  // which would make the phases take turns with the flow's direction.
  m.PTargetLimit = TVentModel::NoPressureLimit;
  const float baseline = m.LimitPressure(m.PBase);
  m.PTargetLimit = F(double{1} * m.PawLimit - 50);
  const double p = static_cast<double>(m.FlowAssist) * m.Flow + m.PEEP +
                   (static_cast<double>(m.LungVolume) + m.Flow - m.VStart) * m.VolAssist;
  m.PTarget = std::max(baseline, m.LimitPressure(F(p)));
}

constexpr TPhaseProc kPhaseProcs[bpCount] = {
    PhaseIdle,           PhaseVolumeInsp,   PhaseMandExp,     PhaseBaseline,
    PhasePressureSupport, PhasePressureInsp, PhaseProportional,
};

}  // namespace

void TVentModel::SetPhase(TBreathPhase n) {
  if (n == Phase) return;
  EndPhase();
  Phase = n;
  SetupPhase();
  BeginPhase();
}

void TVentModel::SetupPhase() {
  PTargetLimit = NoPressureLimit;
  switch (Phase) {
    case bpIdle:
      BreathTimer = 0;
      PTarget = 0;
      PBase = 0;
      FlowLimit = 240;
      LastPeriod = 0;
      CycleTime = 0;
      break;
    case bpVolumeInsp:
      BreathTimer = 0;
      VStart = LungVolume;
      break;
    case bpMandatoryExp:
      FlowLimit = 16;
      break;
    case bpBaseline:
      FlowLimit = 240;
      break;
    case bpPressureSupport:
      VStart = LungVolume;
      FlowLimit = 240;
      RiseTime = std::max(64, TASB);
      ASBPeakFlow = 0;
      break;
    case bpPressureInsp:
      BreathTimer = 0;
      VStart = LungVolume;
      FlowLimit = 240;
      RiseTime = std::max(64, std::min(TASB, Ti));
      break;
    case bpProportional:
      VStart = LungVolume;
      FlowLimit = 240;
      break;
    default:
      break;
  }
  PhaseProc = Phase < bpCount ? kPhaseProcs[Phase] : PhaseIdle;
  MaxASBTime = PatientMode != 0 ? 1500 : 4000;
  PRampStart = Paw;
  PhaseTimer = 0;
}

void TVentModel::BeginPhase() {
  switch (Phase) {
    case bpIdle:
    case bpMandatoryExp:
      SpontBreath = false;
      break;
    case bpVolumeInsp:
    case bpPressureInsp:
      SpontBreath = false;
      InspActive = true;
      StepsSinceMand = 0;
      MandatorySeen = true;
      PublishPressures(true);
      BaselineTimer = 0;
      break;
    case bpPressureSupport:
    case bpProportional:
      SpontBreath = true;
      break;
    default:
      break;
  }
}

void TVentModel::EndPhase() {
  if (Phase == bpVolumeInsp || Phase == bpPressureInsp) {
    InspActive = false;
    EndInspirationAlarms();
    const int32_t plateau = platform::Round(PawFilt / 10.0);
    SetMonitor(MON_PPlat, plateau);
    SetMonitor(MON_EIP, plateau);
    if (Phase == bpPressureInsp && !SpontBreath && VolInsp > 0)
      ElastanceEst = F((static_cast<double>(PUpper) - PBase) / VolInsp);
    SpontBreath = false;
  }
  if (Phase == bpPressureSupport || Phase == bpProportional) EndSupportAlarms();
  if (Phase == bpVolumeInsp || Phase == bpPressureSupport || Phase == bpPressureInsp ||
      Phase == bpProportional)
    EndTidalVolumeAlarms();
}

float TVentModel::LimitPressure(float p) const {
  const double f = Flow;
  // Tube compensation adds the pressure lost across the compensated part of the tube, but never
  // beyond the airway-pressure limit.
  float r = p;
  if (f >= 0)
    r = F(std::min<double>(PawLimit, r + f * f * CompK));
  else if (TubeCompExpOn)
    r = F(std::max(0.0, r - f * f * CompK));
  // A base pressure above the limit is held at it in expiration too; otherwise the source
  // would jump between the two with the direction of the flow, step by step.
  if (f < 0) r = std::min(static_cast<float>(PawLimit), r);
  if (PTargetLimit > 0) r = std::min(PTargetLimit, r);
  return r;
}

bool TVentModel::PatientTrigger() {
  if (!PatInspiring || TriggerUsed || Flow < TriggerFlow) return false;
  TriggerUsed = true;
  SetFlag(VF_PATIENT_TRIGGER, true);
  return true;
}

bool TVentModel::ASBTrigger() { return HoldState == 0 && PASB > 0 && PatientTrigger(); }

bool TVentModel::ASBEndTest() const {
  return ASBTooLong || VTHigh || (PhaseTimer > RiseTime && Flow < ASBPeakFlow);
}

bool TVentModel::VolumeInspEnd() {
  const bool end = PawHigh || VTHigh || HoldState < 0 || (HoldState == 0 && BreathTimer >= Ti);
  if (!end) return false;
  if (QuellixState == 2 && Paw > PBase && PeakPressure > static_cast<double>(PBase) + 50) {
    // The volume breath showed how much pressure the set volume needs: adapt from here on.
    QuellixState = 1;
    ElastanceEst = NoElastance;
    QuellixDeltaP = F(static_cast<double>(Paw) - PBase);
  }
  VolNotReached = PressureLimitOn &&
                  (static_cast<double>(TargetVolume) - 100 >
                   static_cast<double>(LungVolume) - VStart);
  return true;
}

bool TVentModel::EndUpperPhase(bool ended, bool forced) {
  if (!ended) return false;
  // An upper phase that ended early lengthens the next one by the time saved.
  Ti = forced ? TiSet : platform::Saturate32(static_cast<int64_t>(TiSet) + Ti - BreathTimer);
  EarlySwitchTime = Ti - Ti / 4;
  return true;
}

bool TVentModel::PressureInspEnd() {
  const bool forced = PawHigh || VTHigh || HoldState < 0;
  const bool timed = HoldState == 0 &&
                     (BreathTimer >= Ti || (BreathTimer >= EarlySwitchTime && Flow <= 0));
  return EndUpperPhase(forced || timed, forced);
}

bool TVentModel::AssistInspEnd() {
  const bool forced = PawHigh || VTHigh || HoldState < 0;
  const bool timed = HoldState == 0 && BreathTimer >= EarlySwitchTime;
  return EndUpperPhase(forced || timed, forced);
}

void TVentModel::SighUpdate() {
  if (PawHigh) SighCount = 0;
  if (SighCount > 0) --SighCount;
  PBase = F(SighCount > 0 ? double{1} * PEEP + IntPEEP : PEEP);
}

void TVentModel::StepPhaseFlags() {
  if (PTargetLimit > 0 && Paw >= PTargetLimit) PressureLimited = true;
  const bool vtHigh = VTHiLimit <= 40000 && VTHiLimit < VolInsp;
  switch (Phase) {
    case bpBaseline:
      if (!SpontBreath) SpontBreath = Flow >= TriggerFlow;
      break;
    case bpPressureSupport:
    case bpProportional:
      VTHigh = vtHigh;
      ASBTooLong = PhaseTimer > MaxASBTime;
      break;
    case bpPressureInsp:
      if (VolInsp > 0 && !SpontBreath) {
        VTHigh = vtHigh;
        if (Flow <= 0) {
          // The inspiratory flow stopped: the pressure now is the plateau, and it measures
          // the lung's elastance for the volume-targeted adaptation.
          SpontBreath = true;
          SetMonitor(MON_PPlat, platform::Round(PawFilt / 10.0));
          ElastanceEst = F((static_cast<double>(PUpper) - PBase) / VolInsp);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace model
