#include "curves/CurveTimeScale.h"

#include "curves/GraphInterfaces.h"
#include "curves/RingIndex.h"
#include "curves/VentCurveList.h"
#include "curves/VentTimeScaleValue.h"
#include "model/VentModel.h"
#include "platform/gfx/Canvas.h"

namespace curves {

TCurveTimeScale::TCurveTimeScale(IScaleOwner* control, ISweepOwner& sweep)
    : TCustomLiveScale(control, false), sweep_(sweep) {}

void TCurveTimeScale::AfterConstruction() {
  sweepStart_ = model::VentModel ? model::VentModel->SampleIndex : 0;
  lastPx_ = -1;
  TCustomLiveScale::AfterConstruction();
  TCustomScale::Changed();
}

ventdata::TVentScaleValue* TCurveTimeScale::DefaultScaleValue() const {
  return VentCurves ? &VentCurves->TimeScaleValue(0) : nullptr;
}

TVentTimeScaleValue* TCurveTimeScale::TimeValue() const {
  // Only time-scale values of the registry are ever bound here.
  return static_cast<TVentTimeScaleValue*>(ScaleValue());
}

int32_t TCurveTimeScale::GetPeriod() const { return TimeValue() ? TimeValue()->SweepPeriod() : 0; }

void TCurveTimeScale::SetPeriod(int32_t p) {
  if (p == GetPeriod() || !VentCurves) return;
  SetScaleValue(&VentCurves->TimeScaleValue(p));
}

bool TCurveTimeScale::IsSynchronized() const { return TimeValue() && TimeValue()->Synced(); }

int32_t TCurveTimeScale::SampleToPixel(uint16_t i) const {
  return PixelOffset(RingIndexDistance(sweepStart_, i), Range());
}

bool TCurveTimeScale::IsPastRange(uint16_t i) const { return RingIndexDistance(sweepStart_, i) >= Range(); }

void TCurveTimeScale::Restart(bool keepOld, uint16_t index) {
  oldCount_ = keepOld ? RingIndexDistance(sweepStart_, index) : 0;
  sweepStart_ = index;
  lastPx_ = -1;
}

void TCurveTimeScale::ShowLatest(uint16_t index) {
  sweepStart_ = RingIndexSub(index, Range());
  oldCount_ = 0;
  lastPx_ = -1;
}

void TCurveTimeScale::Advance(platform::TCanvas* canvas, uint16_t from, uint16_t to) {
  if (to == from) return;
  // An axis of fewer than two pixels shows nothing, but the sweep still runs.
  if (!CanShowData()) canvas = nullptr;
  const int32_t d = lastPx_ >= 0 ? lastPx_ : SampleToPixel(from);
  const int32_t e = SampleToPixel(to);
  if (canvas) {
    canvas->Pen.Style = platform::TPenStyle::psSolid;
    sweep_.EraseColumns(*canvas, d + 1, e - d + 5);
  }
  for (uint16_t i = from; i != to; i = RingIndexNext(i)) {
    if (IsPastRange(i)) {
      // The registry may restart or freeze this sweep: nothing here is touched afterwards.
      if (VentCurves) VentCurves->SweepEnd(GetPeriod());
      return;
    }
    const int32_t p = SampleToPixel(i);
    if (p != lastPx_) {
      if (canvas) sweep_.DrawSample(*canvas, Origin() + p, i);
      lastPx_ = p;
    }
    if (oldCount_ > 0) --oldCount_;
  }
}

void TCurveTimeScale::DrawAll(platform::TCanvas& canvas, uint16_t index) {
  if (!CanShowData()) return;
  canvas.Pen.Style = platform::TPenStyle::psSolid;
  sweep_.BreakTrace();
  // Samples past the range are never drawn: a frozen curve may have advanced a few beyond it.
  int32_t prev = -1;
  for (uint16_t i = sweepStart_; i != index && !IsPastRange(i); i = RingIndexNext(i)) {
    const int32_t p = SampleToPixel(i);
    if (p != prev) sweep_.DrawSample(canvas, Origin() + p, i);
    prev = p;
  }
  sweep_.BreakTrace();
  if (oldCount_ > 0) {
    // Each old sample where it stood in its own sweep.
    prev = -1;
    uint16_t j = RingIndexSub(sweepStart_, oldCount_);
    for (uint16_t k = index; j != sweepStart_ && !IsPastRange(k); j = RingIndexNext(j), k = RingIndexNext(k)) {
      const int32_t p = SampleToPixel(k);
      if (p != prev) sweep_.DrawSample(canvas, Origin() + p, j);
      prev = p;
    }
  }
  sweep_.BreakTrace();
}

}  // namespace curves
