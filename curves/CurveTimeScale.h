#pragma once
// The sweep axis of a live curve: counts samples (one per 8 ms) from the ring index where the
// sweep started, draws the new columns as the model advances and the whole sweep after the
// background was invalidated, keeping the rest of the previous sweep to the right.

#include <cstdint>

#include "curves/LiveScale.h"

namespace platform {
class TCanvas;
}

namespace curves {

class ISweepOwner;
class TVentTimeScaleValue;

class TCurveTimeScale : public TCustomLiveScale {
 public:
  TCurveTimeScale(IScaleOwner* control, ISweepOwner& sweep);

  // The registry's value of period 0.
  ventdata::TVentScaleValue* DefaultScaleValue() const override;
  TVentTimeScaleValue* TimeValue() const;
  // The bound value's SweepPeriod, 0 without one.
  int32_t GetPeriod() const;
  // Binds the axis to the registry's value of period P.
  void SetPeriod(int32_t p);
  bool IsSynchronized() const;

  // The x offset of ring index I from the origin.
  int32_t SampleToPixel(uint16_t i) const;
  bool IsPastRange(uint16_t i) const;
  void Restart(bool keepOld, uint16_t index);
  // The sweep becomes the newest full range before Index.
  void ShowLatest(uint16_t index);
  // Draws the samples From up to, not including, To (no canvas: only the position moves);
  // reaching the end of the range ends the sweep through the registry.
  void Advance(platform::TCanvas* canvas, uint16_t from, uint16_t to);
  // The whole picture: the current sweep up to Index, then what is left of the previous one.
  void DrawAll(platform::TCanvas& canvas, uint16_t index);

  uint16_t SweepStart() const { return sweepStart_; }
  uint16_t OldCount() const { return oldCount_; }
  int32_t LastPx() const { return lastPx_; }

 protected:
  void AfterConstruction() override;

 private:
  ISweepOwner& sweep_;
  uint16_t sweepStart_ = 0;
  uint16_t oldCount_ = 0;
  int32_t lastPx_ = -1;
};

}  // namespace curves
