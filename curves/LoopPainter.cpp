/*
 * Maps pairs of channel samples through two axes into a connected line. SetAxes has to come first,
 * since neither method draws while an axis is missing.
 */
#include "curves/LoopPainter.h"

#include "curves/CustomScale.h"
#include "platform/gfx/Canvas.h"

namespace curves {

void TLoopPainter::DrawPoint(platform::TCanvas& canvas, uint16_t i) {
  if (!rings_.Buffer1 || !rings_.Buffer2 || !xAxis_ || !yAxis_) return;
  const int32_t x = xAxis_->ValueToPixel((*rings_.Buffer1)[i], true);
  const int32_t y = yAxis_->ValueToPixel((*rings_.Buffer2)[i], true);
  // From the last point itself rather than wherever the canvas' pen was left.
  if (penDown_) {
    canvas.MoveTo(lastX_, lastY_);
    canvas.LineTo(x, y);
  }
  // Runs for the first sample after LiftPen too, so that sample draws nothing but becomes the
  // start of the next segment.
  canvas.MoveTo(x, y);
  lastX_ = x;
  lastY_ = y;
  penDown_ = true;
}

void TLoopPainter::DrawReference(platform::TCanvas& canvas, const std::vector<TLoopPoint>& points) const {
  // One pair makes no segment, and an empty list has no points[0] to start from.
  if (points.size() < 2 || !xAxis_ || !yAxis_) return;
  canvas.MoveTo(xAxis_->ValueToPixel(points[0].first, true), yAxis_->ValueToPixel(points[0].second, true));
  for (size_t k = 1; k < points.size(); ++k)
    canvas.LineTo(xAxis_->ValueToPixel(points[k].first, true), yAxis_->ValueToPixel(points[k].second, true));
}

}  // namespace curves
