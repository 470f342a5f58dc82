/*
 * Holds one side's limits in a list whose first used_ entries count, then picks the tightest one
 * not passed; MarkPassed has to run before SelectCurrent, which reads its Passed flags.
 */
#include "values/IntLimits.h"

namespace values {

TIntLimits::TIntLimits(int32_t base) { entries_.push_back(TIntLimit{base, -1, false, false}); }

void TIntLimits::Reset() {
  used_ = 1;
  current_ = 0;
}

void TIntLimits::SetBase(int32_t v) { entries_[0].Value = v; }

// The returned reference holds only until a later Add makes the vector grow.
TIntLimit& TIntLimits::Add(int32_t value, int32_t ident, bool soft) {
  const TIntLimit entry{value, ident, soft, false};
  if (static_cast<size_t>(used_) < entries_.size())
    entries_[used_] = entry;
  else
    entries_.push_back(entry);
  return entries_[used_++];
}

void TIntLimits::MarkPassed(int32_t v, bool upper) {
  for (int i = 0; i < used_; ++i) {
    TIntLimit& e = entries_[i];
    const bool beyond = upper ? e.Value < v : v < e.Value;
    e.Passed = e.Soft && beyond;
  }
}

// With upper limits 100, 80 (passed) and 90 the choice is 90; on a tie the earlier entry stays.
void TIntLimits::SelectCurrent(bool upper) {
  current_ = 0;
  for (int i = 1; i < used_; ++i) {
    const TIntLimit& e = entries_[i];
    if (e.Passed) continue;
    const int32_t cur = entries_[current_].Value;
    if (upper ? e.Value < cur : e.Value > cur) current_ = i;
  }
}

}  // namespace values
