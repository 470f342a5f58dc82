#pragma once
// What the screens fall back on: the two built-in font names and the empty bitmap that
// stands in for every bitmap index without an image.

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class TBitmap;
}

namespace simdevice {

inline constexpr std::array<std::string_view, 2> DefaultFontNames{"Arial Rounded WT SC", "Velmora"};

// The first name for index <= lastFirst, the second above it.
inline std::string_view DefaultFontName(int32_t index, int32_t lastFirst) {
  return index <= lastFirst ? DefaultFontNames[0] : DefaultFontNames[1];
}

// Made in the first start-up stage, freed at exit; FallbackBitmap is null outside.
void CreateFallbackBitmap();
void FreeFallbackBitmap();
platform::TBitmap* FallbackBitmap();

}  // namespace simdevice
