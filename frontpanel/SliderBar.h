#pragma once
// The loudness bar's fill: the edit value as a share of 120 % of the value's maximum, so a
// full-scale value leaves a sixth of the bar empty.

#include <cstdint>

namespace frontpanel {

// The filled width of a bar InnerWidth wide. Without a value, or when 120 % of the maximum
// comes to 0, the bar shows a tenth. A number outside 0..full scale fills the bar to its end
// (or not at all) instead of running past its box.
int32_t SliderFillWidth(int32_t innerWidth, bool hasValue, int32_t editValue, int32_t intMax);

}  // namespace frontpanel
