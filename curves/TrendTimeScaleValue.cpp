/*
 * Turns a range index into a scale counted in trend points, and such points back into clock times
 * for the labels. When the range changes, DoChange passes the new limits on to the recorder and
 * then to the graphs.
 */
#include "curves/TrendTimeScaleValue.h"

#include <array>

#include "curves/VentTrendList.h"
#include "platform/core/DateTime.h"
#include "ventdata/TrendRing.h"
#include "ventdata/VentMonitorValueList.h"

namespace curves {

namespace {
constexpr std::array<int32_t, kTrendRangeCount> kRangeMs = {3600000, 10800000, 21600000, 43200000, 86400000};
}  // namespace

void TCustomTrendTimeScaleValue::FormatValue(int32_t v, std::string& s) const {
  // V is negative for older points: -169 lies 169 * 21.2 s, about 59 min 43 s, before the newest.
  // Without a recorder the base time is 0.
  const platform::TDateTime newest = ventdata::VentMonitorValueList ? ventdata::VentMonitorValueList->NewestTime() : 0;
  // 86 400 000 ms / 21 200 ms points per day; the time is decoded to the nearest millisecond.
  s = platform::FormatDateTime("hh':'nn", newest + v / (86400000.0 / ventdata::kTrendPeriodMs));
}

// Whole points only: 3600000 / 21200 gives 169. The index isn't checked here, so callers must keep
// it in 0..4.
int32_t TTrendTimeScaleValue::RangePoints(int rangeIndex) {
  return kRangeMs[static_cast<size_t>(rangeIndex)] / ventdata::kTrendPeriodMs;
}

void TTrendTimeScaleValue::AutoScale() {
  const int32_t a = RangePoints(rangeIndex_);
  SetScale(-a, 0, a, 5);
}

void TTrendTimeScaleValue::SetRangeIndex(int32_t i) {
  if (i < 0 || i >= kTrendRangeCount) return;  // outside the table
  rangeIndex_ = static_cast<uint8_t>(i);
  UpdateScale();
}

void TTrendTimeScaleValue::DoChange(values::TValue* sender, values::TValueEvents events) {
  TCustomTrendTimeScaleValue::DoChange(sender, events);
  if (!events.Has(values::veRange)) return;
  // The cursor's limits are set before the graphs are told, so they are notified with both already
  // in step.
  if (ventdata::VentMonitorValueList) ventdata::VentMonitorValueList->SetCursorRange(GetIntMin(), GetIntMax());
  if (VentTrends) VentTrends->RangeChanged();
}

}  // namespace curves
