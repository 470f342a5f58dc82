// The simulated patient: at his own rate a muscle effort planned to bring in his target volume
// on his own mechanics, with a drive gain corrected breath by breath, and active expiration
// when the ventilator pushes far more than his target into him.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {

float F(double x) { return static_cast<float>(x); }

constexpr int32_t kNone = 2147483647;
constexpr int32_t kMaxPatBreathTime = 600000;

// The volume cap per strength, 0.1 mL.
constexpr int32_t kStrengthTable[4] = {0, 500, 3000, 6000};

// The largest muscle pressure either way, 0.1 mbar: 100 mbar, a strong adult's maximal
// inspiratory effort. Expiration takes the same bound: his active expiration is a sustained
// effort during tidal breathing, well below a maximal static expiratory one.
constexpr double kMaxPmus = 1000;

}  // namespace

bool TVentModel::IsSpontaneousSetting() const {
  if (ApnoeaVentActive) return false;
  if (Standby || VentMode == 3 || VentMode == 6) return true;
  return (VentMode == 2 || VentMode == 7) && PInsp <= PEEP;
}

void TVentModel::StepPatient() {
  // The patient's own cycle pauses while he exhales actively.
  if (PatBreathTime < kMaxPatBreathTime && !ActiveExp) PatBreathTime += 8;

  if (PatBreathTime > PatInspTime) {
    if (PatInspiring) {
      PatInspiring = false;
      UpdateTubeCoefficients();  // a tube change made during the effort takes effect now
    }
    if (PatBreathTime >= PatBreathLen && PatPeriod < kMaxPatBreathTime &&
        PatBreathTime >= PatPeriod) {
      if (PatStrength > 0 && PatVtTarget > 0) {
        PlanPatientBreath();
      } else {
        CappedTarget = kNone;
        PlannedTarget = kNone;
        DriveGain = 1;  // the next plan starts afresh
      }
    }
  }

  if (!VolumeCaptured) {
    BreathVolume = F(static_cast<double>(BreathVolume) + std::max(0.0f, Flow));
    if (CaptureRequest) {
      CaptureRequest = false;
      VolumeCaptured = true;
      CapturedVolume = BreathVolume;
    }
  }

  if (PatInspiring && BreathVolume > 1.15 * PlannedTarget) {
    // The effort stops once 115 % of the target is in; a tube change waiting for the end of
    // the effort takes effect now as well.
    PatInspiring = false;
    UpdateTubeCoefficients();
  }

  if (PatInspiring) {
    const int32_t s = PatBreathTime < PatInspTime / 2 ? PatBreathTime : PatInspTime - PatBreathTime;
    PatFlow = F((1 - std::exp(-static_cast<double>(s) / PatT)) * VtRatio * PatFlowAmp);
    PatVolume = F(static_cast<double>(PatVolume) + PatFlow);
    double e = Elastance;
    double r = Resistance;
    if (!Standby && CurrentMode == PPSModel.get()) {
      // The patient counts on part of the ventilator's proportional support.
      e = std::max(0.0, e - 0.6 * VolAssist);
      r = std::max(0.0, r - 0.6 * FlowAssist);
    }
    const double flow = PatFlow;
    const float p = F(PatVolume * e + ((static_cast<double>(PatTubeK) - CompK) * flow + r + 0.125) * flow);
    Pmus = F(std::clamp(static_cast<double>(p) * DriveGain, -kMaxPmus, kMaxPmus));
    return;
  }

  if (!VolumeCaptured && (PatBreathTime > 2.0 * PatT + PatInspTime || Flow <= 0))
    CaptureRequest = true;  // the inhaled volume is captured at the next step

  if (BreathVolume > ActiveExpThreshold) ActiveExp = true;
  // Active expiration lasts while the lung holds more than the target above its volume at the
  // base pressure; without an elastance there is no such volume.
  if (Elastance <= 0 ||
      PlannedTarget > static_cast<double>(LungVolume) - static_cast<double>(PBase) / Elastance)
    ActiveExp = false;

  double target = 0;
  if (ActiveExp) {
    if (ActiveExpTimer < kMaxPatBreathTime) ActiveExpTimer += 8;
    const double ramp = static_cast<double>(ActiveExpTimer) * ActiveExpPressure / PatT;
    const double byVolume = (static_cast<double>(BreathVolume) - ActiveExpThreshold) * Elastance;
    target = -std::min({static_cast<double>(ActiveExpPressure), std::max({0.0, ramp, byVolume}), kMaxPmus});
  } else {
    ActiveExpTimer = 0;
  }
  Pmus = F(Pmus + (target - Pmus) * PmusApproach);
}

void TVentModel::PlanPatientBreath() {
  PatBreathTime = 0;
  PatBreathLen = std::min(PatPeriod, 6000);
  // At least one step of effort, so that the effort's time constant never divides by zero.
  PatInspTime = std::max(8, DivRound(PatBreathLen, 3));
  PatInspiring = true;

  BreathVolume = 0;
  PatVolume = 0;
  VolumeCaptured = false;
  CaptureRequest = false;

  PatT = F(0.15 * std::min(PatInspTime, 1000));
  PmusApproach = F(std::min(0.25, 8.0 / PatT));

  // A change of target or strength rescales the gain at once.
  const int32_t capped = std::min(kStrengthTable[std::clamp(PatStrength, 0, 3)], PatVtTarget);
  float f = 1;
  if (capped != CappedTarget) {
    if (CappedTarget != kNone) f = F(static_cast<double>(capped) / CappedTarget);
    CappedTarget = capped;
  }
  if (PatVtTarget != PlannedTarget) {
    if (PlannedTarget != kNone) f = F(static_cast<double>(f) * PatVtTarget / PlannedTarget);
    PlannedTarget = PatVtTarget;
  }
  VtRatio = F(static_cast<double>(CappedTarget) / PlannedTarget);
  DriveGain = F(static_cast<double>(DriveGain) * f);

  const double ti = PatInspTime;
  PatFlowAmp = F(PlannedTarget * 8.0 / (ti + 2.0 * PatT * (std::exp(-0.5 * ti / PatT) - 1)));
  ActiveExpPressure =
      F(0.5 *
        (static_cast<double>(PlannedTarget) * Elastance +
         (static_cast<double>(Resistance) + 0.125 + static_cast<double>(PatTubeK) * PatFlowAmp) *
             PatFlowAmp) *
        VtRatio);

  // Correct the gain by the relative shortfall of the last breath.
  const float x = F((static_cast<double>(PlannedTarget) - CapturedVolume) / PlannedTarget);
  float g = F(x * std::pow(5.0, static_cast<double>(x)) + 1);
  g = std::min(3.0f, g);
  g = std::max(0.3f, g);

  if (IsSpontaneousSetting()) {
    Events |= 4;
    ActiveExpThreshold = F(1.3 * PlannedTarget);
    DriveGain = F(static_cast<double>(DriveGain) * g);
  } else {
    ActiveExpThreshold = 200000;  // no active expiration
    DriveGain = F(DriveGain * std::sqrt(static_cast<double>(g)));
  }
  DriveGain = std::min(1.05f, DriveGain);
  DriveGain = std::max(0.1f, DriveGain);

  StepsSinceSpont = 0;
  SpontaneousSeen = true;
}

}  // namespace model
