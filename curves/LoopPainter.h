#pragma once
// Draws a loop: each sample pair (first channel across, second up) extends a polyline; the
// reference loop, kept as raw sample pairs, is mapped through the axes as they are now.

#include <cstdint>
#include <utility>
#include <vector>

#include "curves/LiveRings.h"

namespace platform {
class TCanvas;
}

namespace curves {

class TCustomScale;

using TLoopPoint = std::pair<int16_t, int16_t>;  // (first channel, second channel)

class TLoopPainter {
 public:
  explicit TLoopPainter(const TLiveRings& rings) : rings_(rings) {}
  void SetAxes(const TCustomScale* xAxis, const TCustomScale* yAxis) {
    xAxis_ = xAxis;
    yAxis_ = yAxis;
  }

  // Joins sample I to the previous point while the pen is down, else only moves there.
  void DrawPoint(platform::TCanvas& canvas, uint16_t i);
  void LiftPen() { penDown_ = false; }
  // With the canvas' pen as it is: a polyline through the pairs (needs two of them).
  void DrawReference(platform::TCanvas& canvas, const std::vector<TLoopPoint>& points) const;

  bool PenDown() const { return penDown_; }
  int32_t LastX() const { return lastX_; }
  int32_t LastY() const { return lastY_; }

 private:
  const TLiveRings& rings_;
  const TCustomScale* xAxis_ = nullptr;
  const TCustomScale* yAxis_ = nullptr;
  bool penDown_ = false;
  int32_t lastX_ = 0;
  int32_t lastY_ = 0;
};

}  // namespace curves
