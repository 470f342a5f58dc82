#pragma once
// Which alarm limits a measured-value tile shows, and the symbol that says which exist.

#include <cstdint>

namespace frontpanel {

// Limits are shown only on a tile with Tag 0 (the first tile of each set has Tag 1), and only
// when the value has at least one.
inline bool TileShowsLimits(int32_t tileTag, bool hasUpper, bool hasLower) {
  return tileTag == 0 && (hasUpper || hasLower);
}

// The bitmap of the limit symbol: lower only, upper only or both; -1 for neither. Large tiles
// use the large symbols (15, 18, 17), the others the small ones (20, 19, 21).
int32_t TileLimitSymbol(bool hasUpper, bool hasLower, bool large);

}  // namespace frontpanel
