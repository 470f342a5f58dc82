// The monitoring step: one sample per step for each curve ring, the measured values at their
// moments, the minute volumes and rates once per second, and the synthetic CO2 and
// plethysmogram.

#include <algorithm>
#include <cmath>

#include "model/ModeModels.h"
#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace model {

namespace {

float F(double x) { return static_cast<float>(x); }

constexpr int32_t kMaxCounter = 2147483647;
constexpr int32_t kRateFilterReset = 11250000;
constexpr int32_t kTimeSinceBreathMax = 60000;

// One plethysmogram of five beats in 63 segments of 79.365 ms (5 s).
constexpr int32_t kPlethSegmentUs = 79365;
constexpr int kPlethLastSegment = 63;
constexpr int32_t kPlethTable[64] = {
    93,  118, 312, 394, 422, 434, 408, 351, 359, 307, 229, 113, 84,  84,  111, 313,
    393, 426, 436, 411, 354, 364, 330, 214, 115, 87,  85,  121, 314, 394, 425, 435,
    427, 401, 350, 362, 314, 100, 85,  87,  128, 315, 394, 426, 435, 426, 384, 337,
    359, 283, 88,  82,  94,  317, 394, 426, 434, 416, 385, 337, 357, 306, 90,  83,
};

// Each smoothed quantity moves one sixth of the way to the new value per step.
float Smooth(float p, double x) { return F((40.0 * p + 8.0 * x) / 48.0); }

// A curve sample: rounded and saturated to 16 bits, so an extreme value clips instead of
// wrapping to the other sign.
int16_t Sample(double x) { return platform::Saturate16(platform::Round(x)); }

// A rate in 0.1/min from the filtered sum of a step counter; 0 before the first breath of its
// kind and for a filter that has nothing.
int32_t RateFromFilter(int32_t output, bool seen) {
  if (!seen || output <= 0) return 0;
  return DivRound(36000000, int64_t{output} * 8);
}

// The MMV balance moved by delta, kept between -VT and its maximum.
float BalanceStep(float balance, double delta, int32_t vt, float max) {
  return F(std::max(-static_cast<double>(vt), std::min<double>(max, balance + delta)));
}

void CountStep(int32_t& counter) {
  if (counter < kMaxCounter) ++counter;
}

}  // namespace

void TVentModel::StepMonitor() {
  SampleIndex = static_cast<uint16_t>((SampleIndex + 1) & (CurveRingSize - 1));
  const size_t i = SampleIndex;

  // The end-expiratory pressure is the one before this step's inspiratory flow raised it.
  const float pawBeforeStep = PawFilt;
  // The pressure behind the tube set for compensation.
  const float trach = F(Paw - static_cast<double>(SetTubeK) * Flow * std::fabs(Flow));
  if (Paw >= 0 || PawFilt > 0) {
    PawFilt = Smooth(PawFilt, Paw);
    PTrachFilt = Smooth(PTrachFilt, trach);
  } else {
    PawFilt = Paw;
    PTrachFilt = trach;
  }
  LiveCurves[0][i] = Sample(PawFilt);
  LiveCurves[6][i] = Sample(PTrachFilt);
  LiveCurves[5][i] = Sample(-static_cast<double>(Pmus));

  FlowFilt = Smooth(FlowFilt, Flow);
  // The volume curve starts from the lung volume before the first inspiratory flow of a breath.
  const bool inspirationBegins = Flow > 0 && PrevFlow <= 0;
  if (!Standby && inspirationBegins)
    VolBaseline = std::max(0, platform::Round(static_cast<double>(LungVolume) - Flow));
  if (FlowMonOff) {
    LiveCurves[1][i] = 0;
    LiveCurves[2][i] = 0;
  } else {
    LiveCurves[1][i] = Sample(FlowFilt * 7.5);
    LiveCurves[2][i] = platform::Saturate16(int64_t{platform::Round(LungVolume)} - VolBaseline);
  }

  CO2Level = Flow < 0 ? F(CO2Level + (390.0 - CO2Level) * 0.1) : F(CO2Level + (0.0 - CO2Level) * 0.3);
  LiveCurves[3][i] = CO2MonOff ? 0 : Sample(CO2Level);

  const int k = PlethSegment;
  LiveCurves[4][i] =
      SpO2MonOff ? int16_t{0}
                 : static_cast<int16_t>((PlethTime * 1000 - PlethSegStart) *
                                            (kPlethTable[k + 1] - kPlethTable[k]) / kPlethSegmentUs +
                                        kPlethTable[k]);
  PlethTime += 8;
  if (PlethTime * 1000 > PlethSegStart + kPlethSegmentUs) {
    if (++PlethSegment >= kPlethLastSegment) {
      PlethSegment = 0;
      PlethSegStart = 0;
      PlethTime = 0;
    } else {
      PlethSegStart += kPlethSegmentUs;
    }
  }

  if (!Standby) {
    PeakPressure = std::max(PawFilt, PeakPressure);
    MinPressure = std::min(PawFilt, MinPressure);
    StepPhaseFlags();
  }

  LiveFlags[i] = static_cast<uint8_t>(Events | (SpontBreath ? 1 : 0));
  if (Standby) return;

  // Counts one step beyond 60 s, so that the longest apnoea time (60 s) can be exceeded.
  if (TimeSinceBreath >= 0 && TimeSinceBreath <= kTimeSinceBreathMax) TimeSinceBreath += 8;

  if (Flow > 0) {
    VolInsp = F(static_cast<double>(VolInsp) + Flow);
    MMVBalance = BalanceStep(MMVBalance, static_cast<double>(Flow) - MMVFlow, VT, MMVBalanceMax);
    if (PrevFlow <= 0) {
      SetMonitor(MON_PEEP, platform::Round(pawBeforeStep / 10.0));
      StepsSinceBreath = 0;
      BreathSeen = true;
      if (PatInspiring) {
        StepsSinceSpont = 0;
        SpontaneousSeen = true;
      }
      if (!FlowMonOff) SetMonitor(MON_Vte, platform::Round(VolExp / 10.0));
      if (TimeSinceBreath > 0) TimeSinceBreath = 0;
    }
    VolExp = 0;
  } else {
    VolExp = F(static_cast<double>(VolExp) - Flow);
    MMVBalance = BalanceStep(MMVBalance, -static_cast<double>(MMVFlow), VT, MMVBalanceMax);
    MVFilter.Add(-Flow);
    if (SpontBreath) MVspnFilter.Add(-Flow);
    if (PrevFlow > 0) {
      SetMonitor(MON_Vti, platform::Round(VolInsp / 10.0));
      if (TimeSinceBreath > 0) TimeSinceBreath = 0;
      TriggerUsed = false;
    }
    SetFlag(VF_PATIENT_TRIGGER, false);
    VolInsp = 0;
  }

  SetMonitor(MON_TApnoe, TimeSinceBreath >= 0 ? DivRound(TimeSinceBreath, 1000) : kNoValue);
  PrevFlow = Flow;

  SecondTimer -= 8;
  if (SecondTimer < 0) {
    SecondTimer += 1000;
    OncePerSecond();
  }

  CheckAlarms();

  FSpnFilter.Add(StepsSinceSpont);
  FMandFilter.Add(StepsSinceMand);
  FreqFilter.Add(StepsSinceBreath);
  CountStep(StepsSinceSpont);
  CountStep(StepsSinceMand);
  CountStep(StepsSinceBreath);
}

void TVentModel::OncePerSecond() {
  const float mv = MVFilter.Output();
  const float mvSpn = MVspnFilter.Output();
  if (FlowMonOff) {
    SetMonitor(MON_AMV, kNoValue);
    SetMonitor(MON_MVspn, kNoValue);
  } else {
    // A second's expired volume in 0.1 mL, times 60, in 0.01 L/min.
    SetMonitor(MON_AMV, platform::Round(mv * 6.0 / 10.0));
    SetMonitor(MON_MVspn, platform::Round(mvSpn * 6.0 / 10.0));
  }
  SetMonitor(MON_Freq, RateFromFilter(FreqFilter.Output(), BreathSeen));
  SetMonitor(MON_fspn, RateFromFilter(FSpnFilter.Output(), SpontaneousSeen));
  SetMonitor(MON_fMand, RateFromFilter(FMandFilter.Output(), MandatorySeen));

  const int32_t vti = Monitor[MON_Vti]->Value;
  const bool spontaneousMode = CurrentMode == CPAPModel.get() || CurrentMode == PPSModel.get();
  SetMonitor(MON_RSB, spontaneousMode && vti > 1
                          ? DivRound(int64_t{Monitor[MON_fspn]->Value} * 100, vti)
                          : kNoValue);
}

void TVentModel::PublishPressures(bool breathStart) {
  float peak = PeakPressure;
  float low = MinPressure;
  // A breath due soon after a 10 s publication would otherwise show only the baseline of that
  // short moment (peak = PEEP in SIMV or BIPAP below 6/min): it covers the closed window too.
  if (breathStart && ClosedWindowHeld) {
    peak = std::max(peak, ClosedPeakPressure);
    low = std::min(low, ClosedMinPressure);
  }
  SetMonitor(MON_PPeak, platform::Round(peak / 10.0));
  SetMonitor(MON_PMin, platform::Round(low / 10.0));
  SetMonitor(MON_PMean, platform::Round((static_cast<double>(low) + peak) / 20.0));
  ClosedWindowHeld = !breathStart;
  ClosedPeakPressure = PeakPressure;
  ClosedMinPressure = MinPressure;
  PeakPressure = PawFilt;
  MinPressure = PawFilt;
}

void TVentModel::ResetMonitoring() {
  FreqFilter.Reset(kRateFilterReset);
  FMandFilter.Reset(kRateFilterReset);
  FSpnFilter.Reset(kRateFilterReset);
  MVFilter.Reset(0);
  MVspnFilter.Reset(0);
  PeakPressure = 0;
  MinPressure = 0;
  ClosedPeakPressure = 0;
  ClosedMinPressure = 0;
  ClosedWindowHeld = false;
  VolInsp = 0;
  VolExp = 0;
  VolBaseline = 0;
  StepsSinceBreath = 0;
  StepsSinceMand = 0;
  StepsSinceSpont = 0;
  BreathSeen = false;
  MandatorySeen = false;
  SpontaneousSeen = false;
  SecondTimer = 0;
  BaselineTimer = 0;
  PlethTime = 0;
  PlethSegStart = 0;
  PlethSegment = 0;
  ApnoeaVentDelay = 0;
  VTHighCount = 0;
  VolNotReachedCount = 0;
  ASBTooLongCount = 0;
  PawHigh = false;
  InspActive = false;
  PressureLimited = false;
  VTHigh = false;
  VolNotReached = false;
  ASBTooLong = false;
  SpontBreath = false;
  CO2Level = 0;
}

void TVentModel::ResetMeasurements() {
  ClearLiveCurves();
  ResetMonitoring();
  TimeSinceBreath = 0;
  SetFlag(VF_PATIENT_TRIGGER, false);
  SetFlag(VF_NEBULIZER, false);
  Advisories->SetValue(Advisories->Value & 0x3C);
  Cautions->SetValue(0);
  Warnings->SetValue(Warnings->Value & 0x100000);
  TriggerUsed = false;
}

void TVentModel::CopyCurvesToDisplay() {
  DisplayCurves = LiveCurves;
  DisplayFlags = LiveFlags;
}

void TVentModel::ClearLiveCurves() {
  for (TCurveRing& ring : LiveCurves) ring.fill(0);
  LiveFlags.fill(0);
}

void TVentModel::ClearDisplayCurves() {
  for (TCurveRing& ring : DisplayCurves) ring.fill(0);
  DisplayFlags.fill(0);
}

const TCurveRing& TVentModel::GetDisplayCurve(int channel) const {
  return DisplayCurves[static_cast<size_t>(std::clamp(channel, 0, CurveChannelCount - 1))];
}

}  // namespace model
