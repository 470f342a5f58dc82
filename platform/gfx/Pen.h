#pragma once

#include <cstdint>

#include "platform/gfx/Color.h"

namespace platform {

enum class TPenStyle : uint8_t { psSolid, psClear };

// The outline of lines and shapes. Width > 1 draws inside the shape's bounds (see Canvas.h).
struct TPen {
  TColor Color = clBlack;
  int32_t Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

}  // namespace platform
