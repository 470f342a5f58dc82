#pragma once

#include <cstdint>

#include "platform/gfx/Color.h"

namespace platform {

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// The fill of shapes, FillRect and regions; a solid brush is also the opaque text cell.
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

}  // namespace platform
