/*
 * Walks the pixel columns from right to left and picks one ring point for each by scaling the
 * column number to the range. With more points than columns the ones between are skipped, not
 * averaged.
 */
#include "curves/TrendBars.h"

#include <algorithm>

#include "curves/CustomScale.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Canvas.h"
#include "ventdata/TrendRing.h"

namespace curves {

void DrawTrendBars(platform::TCanvas& canvas, const TCustomScale& timeAxis, const TCustomScale& dataAxis,
                   int32_t range, const int16_t* buffer, uint16_t trendIndex, platform::TColor color) {
  if (!buffer) return;
  // Pixel rows grow downwards, so the smaller one is higher: a zero line below the axis is
  // replaced by the axis origin.
  const int32_t base = std::min(dataAxis.ZeroPixel(), dataAxis.Origin());
  const int32_t columns = timeAxis.AxisLength();
  const int32_t right = timeAxis.Origin() + columns - 1;
  canvas.Pen.Color = color;
  // For 170 columns and a range of 338, column 1 shows the point 2 back and column 169 the point
  // 338 back.
  for (int32_t n = 0; n < columns; ++n) {
    // A plot of one column shows the newest point.
    const int32_t k = columns > 1 ? platform::MulDiv(n, range, columns - 1) : 0;
    // The clamp keeps the step back within one lap of the ring.
    const uint16_t i = ventdata::TrendRingAdd(trendIndex, -(std::clamp(k, 0, ventdata::kTrendRingSize - 1)));
    const int16_t s = buffer[i];
    if (s == ventdata::kNoTrendPoint) continue;
    const int32_t y = dataAxis.ValueToPixel(s, true);
    const int32_t x = right - n;
    if (y == base) {
      canvas.SetPixel(x, base, color);
    } else {
      canvas.MoveTo(x, base);
      canvas.LineTo(x, y);
    }
  }
}

}  // namespace curves
