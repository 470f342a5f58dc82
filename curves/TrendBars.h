#pragma once
// The bars of a trend graph: one trend point per pixel column, the newest at the right edge,
// older ones leftwards over the time axis' range; columns without a value stay empty.

#include <cstdint>

#include "platform/gfx/Color.h"

namespace platform {
class TCanvas;
}

namespace curves {

class TCustomScale;

// Grey 170/170/170; the high byte asks for the nearest palette colour.
inline constexpr platform::TColor kTrendSpontaneousColor = 0x02AAAAAA;

// Range: the points the time axis spans. Buffer: a 4096-point trend ring.
void DrawTrendBars(platform::TCanvas& canvas, const TCustomScale& timeAxis, const TCustomScale& dataAxis,
                   int32_t range, const int16_t* buffer, uint16_t trendIndex, platform::TColor color);

}  // namespace curves
