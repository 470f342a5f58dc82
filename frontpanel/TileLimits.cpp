/*
 * Looks up the limit symbol by a two-bit index, upper counting 2 and lower 1: upper alone, large,
 * gives kLarge[2] = 18.
 */
#include "frontpanel/TileLimits.h"

namespace frontpanel {

int32_t TileLimitSymbol(bool hasUpper, bool hasLower, bool large) {
  static constexpr int32_t kLarge[4] = {-1, 15, 18, 17};
  static constexpr int32_t kSmall[4] = {-1, 20, 19, 21};
  const int i = (hasUpper ? 2 : 0) + (hasLower ? 1 : 0);
  return large ? kLarge[i] : kSmall[i];
}

}  // namespace frontpanel
