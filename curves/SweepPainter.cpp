/*
 * Paints one pixel column per sample and, where a second channel exists, a segment from that
 * channel's previous point. That point is kept between calls in refPoint_ and hasRefPrev_, so
 * samples must come in drawing order, and BreakTrace is needed wherever the column jumps.
 */
#include "curves/SweepPainter.h"

#include <algorithm>

#include "curves/CustomScale.h"
#include "platform/gfx/Canvas.h"

namespace curves {

void TSweepPainter::DrawSample(platform::TCanvas& canvas, int32_t x, uint16_t i) {
  if (!rings_.Buffer1 || !valueAxis_) return;
  const uint8_t f = rings_.Flags ? (*rings_.Flags)[i] : 0;
  const int32_t y = valueAxis_->ValueToPixel((*rings_.Buffer1)[i], true);
  const int32_t z = valueAxis_->ZeroPixel();
  const platform::TColor color = rings_.Channel1 == kChannelFlow && (f & 1) ? kSpontaneousColor : colors_.CurveColor;
  // A bar without length becomes a single pixel. The stored point of the second trace stays, so
  // its next segment spans this column.
  if (y == z) {
    canvas.SetPixel(x, z, color);
    return;  // no point of the second trace in this column
  }
  canvas.Pen.Color = color;
  canvas.MoveTo(x, z);
  canvas.LineTo(x, y);
  if (rings_.Buffer2) DrawReferencePoint(canvas, x, i);
}

void TSweepPainter::DrawReferencePoint(platform::TCanvas& canvas, int32_t x, uint16_t i) {
  const int16_t v2 = (*rings_.Buffer2)[i];
  // Equal channels break the line, yet the point is still stored below, so the trace restarts from
  // it when the channels part.
  if (v2 == (*rings_.Buffer1)[i]) hasRefPrev_ = false;
  const int32_t y2 = valueAxis_->ValueToPixel(v2, true);
  if (hasRefPrev_) {
    canvas.Pen.Color = colors_.ReferenceColor;
    canvas.MoveTo(refPoint_.X, refPoint_.Y);
    canvas.LineTo(x, y2);
  }
  refPoint_ = {x, y2};
  hasRefPrev_ = true;
}

void TSweepPainter::EraseColumns(platform::TCanvas& canvas, int32_t a, int32_t n) {
  if (!timeAxis_ || !valueAxis_) return;
  // Callers may pass a larger count to mean "to the end": with an axis of 300, a = 280 and n = 300
  // leave 20.
  n = std::min(n, timeAxis_->AxisLength() - a);
  if (n <= 0) return;
  canvas.Brush.Color = colors_.Color;
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.FillRect(platform::Bounds(timeAxis_->Origin() + a, valueAxis_->Origin() - valueAxis_->AxisLength(), n + 1,
                                   valueAxis_->AxisLength() + 1));
}

}  // namespace curves
