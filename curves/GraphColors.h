#pragma once
// The colours of a graph control, shared with the painters that draw its data.

#include "platform/gfx/Color.h"

namespace curves {

struct TGraphColors {
  platform::TColor Color = platform::clWhite;  // the plot's background
  platform::TColor CurveColor = platform::clBlack;
  platform::TColor ScaleColor = platform::clBlack;
  platform::TColor ReferenceColor = platform::clRed;
};

// Spontaneous flow samples, whatever the curve colour.
inline constexpr platform::TColor kSpontaneousColor = 0xAAAAAA;

}  // namespace curves
