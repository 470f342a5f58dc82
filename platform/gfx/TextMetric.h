#pragma once

#include <cstdint>

namespace platform {

// The metrics of a realised font, by the TrueType rules the layout code expects:
// tmHeight = tmAscent + tmDescent, and tmHeight - tmInternalLeading is the em height, which
// equals |Font.Height| for a negative height.
struct TTextMetric {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmInternalLeading = 0;
  int32_t tmExternalLeading = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  friend bool operator==(const TTextMetric&, const TTextMetric&) = default;
};

}  // namespace platform
