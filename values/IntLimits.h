#pragma once
// The limits of one side of an input value: the range end as entry 0, then the limits the
// limit rule gave when the edit began. Entries past Used stay for reuse.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace values {

struct TIntLimit {
  int32_t Value = 0;
  int32_t Ident = -1;  // message shown when this limit stops the knob; -1 none
  bool Soft = false;   // may be passed by confirming at it
  bool Passed = false;
};

class TIntLimits {
 public:
  explicit TIntLimits(int32_t base);

  void Reset();
  void SetBase(int32_t v);
  TIntLimit& Add(int32_t value, int32_t ident, bool soft);
  // Soft limits on the far side of V count as passed, the others are active again. Range
  // ends and hard limits are never passed.
  void MarkPassed(int32_t v, bool upper);
  void SelectCurrent(bool upper);

  const TIntLimit& CurrentLimit() const { return entries_[current_]; }
  TIntLimit& CurrentLimit() { return entries_[current_]; }
  int Current() const { return current_; }
  int Used() const { return used_; }
  const TIntLimit& Entry(int i) const { return entries_[i]; }

 private:
  std::vector<TIntLimit> entries_;
  int current_ = 0;
  int used_ = 1;
};

}  // namespace values
