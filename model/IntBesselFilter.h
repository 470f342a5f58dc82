#pragma once
// Low-pass filter of the rate counters: three cascaded stages run once per second on the
// input gathered since the last output. Every intermediate is rounded to a whole number.

#include <cstdint>

namespace model {

class TIntBesselFilter {
 public:
  // The largest sum gathered between two outputs.
  static constexpr int32_t kMaxSum = 11250000;

  void Reset(int32_t v);
  void Add(int32_t v);
  int32_t Output();

  int32_t Sum = 0;
  int32_t X1 = 0, X2 = 0;
  int32_t S0 = 0, S1 = 0, S2 = 0;
  int32_t Y0 = 0, Y1 = 0, Y2 = 0;
  int32_t T1 = 0, T2 = 0;
  int32_t Z0 = 0, Z1 = 0, Z2 = 0;
};

}  // namespace model
