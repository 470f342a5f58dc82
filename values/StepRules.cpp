/*
 * Computes how far a knob step moves an integer. StepByRule picks a grid, a threshold table or the
 * I:E rule; each returns a change rather than a new value and knows nothing of the value's range.
 * The caller then has ApplyStep cut that change to the range. No state is kept between calls, and
 * sums run in 64 bits so that extreme values cannot overflow on the way.
 */
#include "values/StepRules.h"

#include "platform/core/Numbers.h"

namespace values {

namespace {
// Results are changes that a caller cuts with ApplyStep; saturate rather than wrap.
int32_t Sat(int64_t v) { return platform::Saturate32(v); }
// Widened before negating, because -2147483648 has no positive 32-bit counterpart.
int64_t Abs64(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }
}  // namespace

// Only the bound in the direction of travel is checked, so a value outside the range can still
// step back towards it.
bool ApplyStep(int32_t& value, int32_t lo, int32_t hi, int32_t& count) {
  if (count > 0) {
    if (value >= hi) return false;
    const int64_t room = static_cast<int64_t>(hi) - value;
    if (count > room) count = static_cast<int32_t>(room);
    value += count;
    return true;
  }
  if (count < 0) {
    if (value <= lo) return false;
    const int64_t room = static_cast<int64_t>(value) - lo;
    if (-static_cast<int64_t>(count) > room) count = static_cast<int32_t>(-room);
    value += count;
    return true;
  }
  return true;
}

int32_t StepGrid(int32_t value, int32_t count, int32_t grid) {
  if (count == 0) return 0;
  if (grid <= 0) grid = 1;
  // Off the grid, only the sign of Count matters. With grid 5, 7 goes up by 3 or down by 2; -7 has
  // r = 2 too, but goes up by 2 to -5 or down by 3 to -10.
  const int64_t r = Abs64(value) % grid;
  if (r != 0) {
    if (value >= 0) return Sat(count > 0 ? grid - r : -r);
    return Sat(count > 0 ? r : r - grid);
  }
  return Sat(static_cast<int64_t>(grid) * count);
}

int32_t StepTable(int32_t value, int32_t count, std::span<const int32_t> thresholds,
                  std::span<const int32_t> steps) {
  if (count == 0) return 0;
  const size_t n = thresholds.size();
  if (steps.size() < n + 1) return count;  // malformed table: plain unit steps
  if (count > 0) {
    // A value exactly on a threshold takes the step above it when going up and, through the strict
    // comparison further down, the step below it when going down. With threshold 100 and steps 1
    // and 10, 100 goes to 110 or to 99.
    size_t i = 0;
    while (i < n && thresholds[i] <= value) ++i;
    const int64_t step = steps[i] > 0 ? steps[i] : 1;
    const int64_t r = Abs64(value) % step;
    if (r != 0) return Sat(value < 0 ? r : step - r);
    const int64_t d = step * count;
    // With the same table, 98 and Count 5 would reach 103, so the change is cut to 2.
    if (i < n && value + d > thresholds[i]) return Sat(static_cast<int64_t>(thresholds[i]) - value);
    return Sat(d);
  }
  size_t i = 0;
  while (i < n && thresholds[i] < value) ++i;
  const int64_t step = steps[i] > 0 ? steps[i] : 1;
  const int64_t r = Abs64(value) % step;
  if (r != 0) return Sat(value > 0 ? -r : r - step);
  const int64_t d = step * count;
  if (i > 0 && value + d < thresholds[i - 1])
    return Sat(static_cast<int64_t>(thresholds[i - 1]) - value);
  return Sat(d);
}

int32_t StepIToE(int32_t value, int32_t count) {
  const int32_t d = StepGrid(value, count, 5);
  const int64_t n = static_cast<int64_t>(value) + d;
  // From 15 one step down would land on 10, inside the band, so the change becomes -15 and the
  // value 0; the next step down goes from 0 to -15. A larger step that lands beyond the band is
  // kept.
  if (n == 0 || n >= 15 || n <= -15) return d;
  if (value == 0) return count < 0 ? -15 : 15;
  return Sat(-static_cast<int64_t>(value));
}

int32_t StepByRule(TIntValueDelta delta, int32_t value, int32_t count) {
  static constexpr int32_t kT100[] = {100};
  static constexpr int32_t kT1000[] = {1000};
  static constexpr int32_t kT50[] = {50};
  static constexpr int32_t kTVolAssist[] = {100, 1000};
  static constexpr int32_t kS1_10[] = {1, 10};
  static constexpr int32_t kS10_20_100[] = {10, 20, 100};
  static constexpr int32_t kS5_10[] = {5, 10};
  static constexpr int32_t kS10_100[] = {10, 100};
  static constexpr int32_t kS1_5[] = {1, 5};
  switch (delta) {
    case vdCustom: return StepGrid(value, count, 1);
    case vd2: return StepGrid(value, count, 2);
    case vd5: return StepGrid(value, count, 5);
    case vd10: return StepGrid(value, count, 10);
    case vd20: return StepGrid(value, count, 20);
    case vd50: return StepGrid(value, count, 50);
    case vd100: return StepGrid(value, count, 100);
    case vdMinutevolume: return StepTable(value, count, kT100, kS1_10);
    case vdVolAssist: return StepTable(value, count, kTVolAssist, kS10_20_100);
    case vdTime: return StepTable(value, count, kT100, kS5_10);
    case vdAPRVTime: return StepTable(value, count, kT1000, kS10_100);
    case vdFreq: return StepTable(value, count, kT100, kS5_10);
    case vdIToE: return StepIToE(value, count);
    case vdTriggerFlow: return StepTable(value, count, kT50, kS1_5);
    case vdWeightA: return StepTable(value, count, kT1000, kS5_10);
  }
  return 1;
}

const char* IntValueDeltaName(TIntValueDelta delta) {
  // Indexed by the enum's number, so the names must stay in enum order.
  static constexpr const char* kNames[kIntValueDeltaCount] = {
      "vdCustom", "vd2",         "vd5",        "vd10",   "vd20",
      "vd50",     "vd100",       "vdMinutevolume", "vdVolAssist", "vdTime",
      "vdAPRVTime", "vdFreq",    "vdIToE",     "vdTriggerFlow", "vdWeightA"};
  return delta < kIntValueDeltaCount ? kNames[delta] : "";
}

}  // namespace values
