/*
 * Looks up a tube's pressure-drop coefficient in a fixed table, rounding the diameter down to a
 * 0.5 mm step without interpolating.
 */
#include "model/TubeTables.h"

#include <algorithm>

namespace model {

namespace {

// By (inner diameter in 0.1 mm - 25) div 5: 2.5 mm, 3.0 mm, ... 12.0 mm.
constexpr float kTubeTables[2][20] = {
    {0.75f, 0.390625f, 0.21875f, 0.125f, 0.078125f, 0.05375f, 0.03703125f, 0.026890624f,
     0.020390624f, 0.0165f, 0.013140625f, 0.010265625f, 0.008078125f, 0.006703125f, 0.0059375f,
     0.00546875f, 0.0046875f, 0.00390625f, 0.003125f, 0.00234375f},
    {0.75f, 0.390625f, 0.21875f, 0.125f, 0.078125f, 0.048375f, 0.0240625f, 0.015625f,
     0.01234375f, 0.00996875f, 0.008125f, 0.00703125f, 0.00578125f, 0.004609375f, 0.004140625f,
     0.00390625f, 0.003203125f, 0.002578125f, 0.002109375f, 0.00171875f},
};

}  // namespace

float TubeCoefficient(int tableIndex, int32_t innerDiameter01mm) {
  const int table = std::clamp(tableIndex, 0, 1);
  // Widened before subtracting, so a diameter near the int32_t minimum cannot overflow. 80 and 84
  // both give entry 11, so 0.010265625 in table 0.
  const int64_t entry = (static_cast<int64_t>(innerDiameter01mm) - 25) / 5;
  return kTubeTables[table][std::clamp<int64_t>(entry, 0, 19)];
}

}  // namespace model
