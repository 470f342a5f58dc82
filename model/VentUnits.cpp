/*
 * Converts rates, times, volumes and flows into each other with integer results, forming products
 * in 64 bits before they are rounded or saturated. The I:E routines reduce a breath to Ti/Te times
 * 1000 and let IERatioCode turn that into the code. StartupTiming goes the other way, from code to
 * ratio to times, and gets its flow from FlowFromVolumeAndTime.
 */
#include "model/VentUnits.h"

#include <algorithm>

namespace model {

// To a ratio, 20 (2:1) gives 2000 and -20 (1:2) gives 500. Back, 500 gives -20, and 1000 gives 10.
int32_t IERatioCode(int32_t v, bool toRatio) {
  if (toRatio) {
    if (v == 0) return 1000;
    if (v < 0) return -platform::Round(10000.0 / v);
    return platform::Saturate32(static_cast<int64_t>(v) * 100);
  }
  if (v >= 1000) return platform::Round(v / 100.0);
  return -DivRound(10000, v);
}

int32_t ExpTimeFromRate(int32_t rate, int32_t ti) {
  if (rate == 0) return kNoValue;
  // Worked in ms: rate 120 and ti 170 give 5000 - 1700 = 3300, so 330. A ti longer than the period
  // gives a negative time.
  return DivRound(static_cast<int64_t>(DivRound(600000, rate)) - static_cast<int64_t>(ti) * 10, 10);
}

int32_t IERatioFromRate(int32_t rate, int32_t ti) {
  if (rate == 0) return kNoValue;
  const int32_t te = ExpTimeFromRate(rate, ti);
  return IERatioCode(DivRound(static_cast<int64_t>(ti) * 1000, te), false);
}

int32_t IERatioFromTimes(int32_t ti, int32_t te) {
  return IERatioCode(DivRound(static_cast<int64_t>(ti) * 1000, te), false);
}

int32_t MinuteVolume(int32_t volume, int32_t rate) {
  const int64_t p = static_cast<int64_t>(volume) * rate;
  const int64_t q = p >= 0 ? (p + 50) / 100 : (p - 50) / 100;  // halves away from zero
  return platform::Saturate32(q);
}

int32_t FlowFromVolumeAndTime(int32_t time, int32_t volume) {
  const int32_t c = DivRound(static_cast<int64_t>(volume) * 60, time);
  return c / 10 + (c % 10 != 0 ? 1 : 0);
}

int32_t VolumeFromTimeAndFlow(int32_t time, int32_t flow) {
  return DivRound(static_cast<int64_t>(time) * flow, 6);
}

int32_t TimeFromVolumeAndFlow(int32_t volume, int32_t flow) {
  return DivRound(static_cast<int64_t>(volume) * 6, flow);
}

bool StartupTiming(int32_t rate, int32_t ieCode, int32_t plateauPercent, int32_t volume,
                   int32_t& ti, int32_t& tPlateau, int32_t& te, int32_t& flow) {
  if (rate <= 0) {
    ti = tPlateau = te = flow = kNoValue;
    return false;
  }
  // Rate 120, code -20, plateau 10 % and 500 mL: period 500, ti 167, plateau 17, te 333. The
  // volume flows in the remaining 150, which needs 20 L/min.
  const float period = static_cast<float>(60000.0 / rate);
  const int32_t r = IERatioCode(ieCode, true);
  const float inspiration =
      static_cast<float>(static_cast<double>(r) * period / (static_cast<double>(r) + 1000));
  ti = platform::Round(inspiration);
  tPlateau = std::max(1, DivRound(static_cast<int64_t>(ti) * plateauPercent, 100));
  te = platform::Round(static_cast<double>(period) - inspiration);
  flow = FlowFromVolumeAndTime(platform::Saturate32(static_cast<int64_t>(ti) - tPlateau), volume);
  return true;
}

int32_t CurveMaximum(const int16_t* buffer) {
  if (buffer == nullptr) return 2147483647;
  int32_t best = 0;
  for (int i = 0; i < CurveRingSize; ++i) best = std::max<int32_t>(best, buffer[i]);
  return best <= 0 ? 2147483647 : best;
}

}  // namespace model
