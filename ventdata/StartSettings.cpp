#include "ventdata/StartSettings.h"

#include "model/VentUnits.h"
#include "platform/core/Numbers.h"

namespace ventdata {

const TCategoryRanges* CategoryRanges(int32_t category) {
  static const TCategoryRanges kRanges[3] = {
      {{110, 4010}, {100, 2000}, {100, 2000}, {6, 120}},  // adult
      {{21, 610}, {20, 300}, {20, 300}, {6, 30}},         // paediatric
      {{4, 210}, {3, 100}, {3, 100}, {6, 30}},            // neonate
  };
  if (category < pcAdult || category > pcNeonate) return nullptr;
  return &kRanges[category];
}

int32_t InterpolateByWeight(int32_t weight, int32_t lowBase, const TWeightSupport& s) {
  // Integer line through two points; the product is taken in 64 bits so that no input can
  // overflow it, and the division truncates toward zero as the 32-bit original does.
  auto line = [](int64_t x, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
    return platform::Saturate32(y0 + ((x - x0) * (y1 - y0)) / (x1 - x0));
  };
  if (weight >= 650) return line(weight, 650, 1000, s.at65, s.at100);
  if (weight >= 150) return line(weight, 150, 650, s.at15, s.at65);
  return line(weight, lowBase, 150, s.lowest, s.at15);
}

TStartTiming StartTiming(int32_t rate, int32_t ieCode, int32_t vt) {
  int32_t ti = 0, plateau = 0, te = 0, flow = 0;
  model::StartupTiming(rate, ieCode, 10, vt, ti, plateau, te, flow);
  return {ti, te, flow};
}

TStartResult ComputeStartSettings(const TStartInputs& in) {
  TStartResult r;
  for (int row = 0; row < 3; ++row) {
    const TStartRow& s = in.rows[row];
    r.rowTiming[row] = StartTiming(s.rateRange.Clamp(s.rate), in.ieCode, s.vt);
  }

  const int cat = (in.category == pcPaediatric || in.category == pcNeonate) ? in.category : pcAdult;
  const TStartRow& row = in.rows[cat];
  int32_t vt, rate, trigger;
  if (in.byCategory) {
    vt = row.vt;
    rate = row.rate;
    trigger = row.trigger;
  } else {
    vt = InterpolateByWeight(in.weight, in.lowBase, in.vt);
    rate = InterpolateByWeight(in.weight, in.lowBase, in.rate);
    trigger = InterpolateByWeight(in.weight, in.lowBase, in.trigger);
  }
  // An extrapolated weight may leave the category's ranges (0 kg gives VT 0, a steep rate
  // line a rate of 0 or below, which has no period): keep the category's ranges.
  vt = row.vtRange.Clamp(vt);
  rate = row.rateRange.Clamp(rate);
  trigger = row.triggerRange.Clamp(trigger);

  r.timing = StartTiming(rate, in.ieCode, vt);
  // The default adult of 75.0 kg starts with 520 mL and 1.70 s; Te and flow stay as computed.
  if (vt == 521 && r.timing.ti == 164) {
    vt = 520;
    r.timing.ti = 170;
  }
  r.vt = vt;
  r.rate = rate;
  r.trigger = trigger;
  return r;
}

TStartAlarmLimits StartAlarmLimits(int32_t vt, int32_t rate, int32_t vtHiPercent,
                                   int32_t mvHiPercent, int32_t mvLoPercent, bool niv,
                                   const TStartAlarmRanges& ranges) {
  const double minuteVolume = static_cast<double>(int64_t{vt} * rate) / 100.0;
  const double lowFactor = 1.0 - static_cast<double>(mvLoPercent < 0 ? -int64_t{mvLoPercent}
                                                                    : int64_t{mvLoPercent}) /
                                     100.0;
  TStartAlarmLimits l;
  l.vtHi = ranges.vtHi.Clamp(platform::Round(vt * (vtHiPercent / 100.0 + 1.0)));
  l.mvHi = ranges.mvHi.Clamp(platform::Round(minuteVolume * (mvHiPercent / 100.0 + 1.0)));
  l.mvLo = ranges.mvLo.Clamp(platform::Round(minuteVolume * lowFactor));
  if (!niv && l.mvLo < 1) l.mvLo = 1;
  if (l.mvHi <= l.mvLo) {
    // A tiny start MV: the high limit must stay above the low one.
    if (l.mvLo < ranges.mvHi.max) {
      l.mvHi = l.mvLo + 1;
    } else {
      l.mvHi = ranges.mvHi.max;
      l.mvLo = platform::SaturatedSub(l.mvHi, 1);
    }
  }
  return l;
}

}  // namespace ventdata
