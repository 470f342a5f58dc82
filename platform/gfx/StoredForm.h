#pragma once
// Internal to platform/gfx: the stored form of a graphic, a 32-bit little-endian size and the
// file bytes.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::detail {

inline std::vector<uint8_t> SizePrefixed(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out(4 + payload.size());
  const auto n = static_cast<uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  std::copy(payload.begin(), payload.end(), out.begin() + 4);
  return out;
}

}  // namespace platform::detail
