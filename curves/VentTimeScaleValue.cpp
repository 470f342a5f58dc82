/*
 * Derives a sweep's width from the breath cycle and counts breaths for the registry. AutoScale
 * turns the width into a range in samples; a changed range comes back through DoChange and makes
 * the registry restart the curves of this period. The registry asks CountBreath at each breath and
 * calls SetSynchronized after each restart, which zeroes the count.
 */
#include "curves/VentTimeScaleValue.h"

#include <algorithm>

#include "curves/VentCurveList.h"
#include "model/VentModel.h"
#include "platform/core/Numbers.h"

namespace curves {

namespace {
constexpr int32_t kMinWidthMs = 4000;
constexpr int32_t kMaxWidthMs = 32000;
constexpr int32_t kDefaultCycleMs = 5000;
// The model's mode numbers (not the screen's list index).
constexpr uint8_t kModelModeCPAP = 3;
constexpr uint8_t kModelModeAPRV = 5;
constexpr uint8_t kModelModePPS = 6;
}  // namespace

TVentTimeScaleValue::TVentTimeScaleValue(platform::TComponent* owner, int32_t period)
    : ventdata::TVentScaleValue(owner), sweepPeriod_(period) {
  SetDisplayScale(8, 1);  // labels in ms
  SetFormat(values::vfmtScaleTime);
}

// Needs a model, which AutoScale checks before calling.
int32_t TVentTimeScaleValue::SweepWidthMs() const {
  const model::TVentModel& m = *model::VentModel;
  const int64_t breaths = int64_t{sweepPeriod_} + 1;
  int64_t width;
  if (m.IsApnoeaVentActive()) {
    width = int64_t{m.ApnoeaPeriod} * breaths + 100;
  } else {
    int64_t cycle;
    if (m.GetFlag(model::VF_STANDBY) || m.VentMode == kModelModeCPAP || m.VentMode == kModelModePPS) {
      // Here the patient sets the rhythm. With no strength, no target volume or a period of 60 s
      // or more there is no usable cycle, and 5000 ms stands in.
      const bool breathing = m.GetPatient(model::PS_PatStrength) != 0 && m.GetPatient(model::PS_VtSpn_Target) != 0 &&
                             m.PatPeriod < 60000;
      cycle = breathing ? m.PatPeriod : kDefaultCycleMs;
    } else if (m.VentMode == kModelModeAPRV) {
      cycle = (int64_t{m.GetSetting(model::VS_THigh)} + m.GetSetting(model::VS_TLow)) * 10;  // 0.01 s
    } else {
      cycle = m.Period;
    }
    // The spare tenth is of one cycle, not of the whole sweep: a 4000 ms cycle with period 1 gives
    // 8000 + 400 = 8400 ms.
    width = cycle * breaths + platform::MulDiv(platform::Saturate32(cycle), 10, 100);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(width, kMinWidthMs, kMaxWidthMs));
}

void TVentTimeScaleValue::AutoScale() {
  if (!model::VentModel) return;
  const int32_t width = SweepWidthMs();
  const int32_t step = width > 8000 ? 2000 : width > 5000 ? 1000 : 500;
  // Milliseconds become samples of 8 ms: a width of 8400 gives 1050, and its step of 2000 gives
  // 250.
  SetScale(0, platform::Round(width / 8.0), platform::Round(step / 8.0), 1);
}

void TVentTimeScaleValue::DoChange(values::TValue* sender, values::TValueEvents events) {
  ventdata::TVentScaleValue::DoChange(sender, events);
  // Only once the registry holds this value: the first scaling runs while it is being made.
  if (events.Has(values::veRange) && VentCurves && VentCurves->HoldsTimeScaleValue(*this))
    VentCurves->ScaleRangeChanged(sweepPeriod_);
}

std::string TVentTimeScaleValue::GetUnitText() const { return VentCurves ? VentCurves->TimeUnit() : "s"; }

bool TVentTimeScaleValue::CountBreath() {
  // An unsynchronised sweep takes the first breath that comes, whatever the count.
  if (!synced_) {
    breathCount_ = 0;
    return true;
  }
  ++breathCount_;
  // With period 2 the count goes 1, 2, 3, and the third breath restarts the sweep.
  if (breathCount_ > sweepPeriod_) {
    breathCount_ = 0;
    return true;
  }
  return false;
}

void TVentTimeScaleValue::SetSynchronized(bool s) {
  synced_ = s;
  breathCount_ = 0;
}

}  // namespace curves
