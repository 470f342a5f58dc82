#pragma once
// Draws the samples of a live curve onto its background, one column at a time: a bar from the
// zero line to the sample, grey for spontaneous flow, and the second trace (tracheal over
// airway pressure) as a polyline broken wherever the two channels are equal.

#include <cstdint>

#include "curves/GraphColors.h"
#include "curves/GraphInterfaces.h"
#include "curves/LiveRings.h"
#include "platform/gfx/Point.h"

namespace curves {

class TCustomScale;

class TSweepPainter : public ISweepOwner {
 public:
  TSweepPainter(const TLiveRings& rings, const TGraphColors& colors) : rings_(rings), colors_(colors) {}

  // The axes are made after the painter; both must be set before anything is drawn.
  void SetAxes(const TCustomScale* timeAxis, const TCustomScale* valueAxis) {
    timeAxis_ = timeAxis;
    valueAxis_ = valueAxis;
  }

  void DrawSample(platform::TCanvas& canvas, int32_t x, uint16_t i) override;
  void EraseColumns(platform::TCanvas& canvas, int32_t a, int32_t n) override;
  void BreakTrace() override { hasRefPrev_ = false; }

  bool HasRefPrev() const { return hasRefPrev_; }
  platform::TPoint RefPoint() const { return refPoint_; }

 private:
  void DrawReferencePoint(platform::TCanvas& canvas, int32_t x, uint16_t i);

  const TLiveRings& rings_;
  const TGraphColors& colors_;
  const TCustomScale* timeAxis_ = nullptr;
  const TCustomScale* valueAxis_ = nullptr;
  platform::TPoint refPoint_;
  bool hasRefPrev_ = false;  // RefPoint is the previous point of the second trace
};

}  // namespace curves
