#pragma once
// Axes that read their numbers from a scale value of the data layer: the value axis of the
// live curves and both axes of the loops, and (below) the time axis of the trend graphs.

#include <cstdint>

#include "curves/CustomScale.h"

namespace ventdata {
class TVentScaleValue;
}

namespace curves {

class TCustomLiveScale : public TCustomScale {
 public:
  using TCustomScale::TCustomScale;

  void Draw(platform::TCanvas& canvas, int32_t pos, bool showLabels) override;
  void Changed() override;
  int32_t ValueToPixel(int32_t v, bool clip) const override;
  virtual ventdata::TVentScaleValue* DefaultScaleValue() const = 0;

  ventdata::TVentScaleValue* ScaleValue() const { return scaleValue_; }
  // None selects DefaultScaleValue; a different value is followed by Changed.
  void SetScaleValue(ventdata::TVentScaleValue* v);
  int32_t Range() const;

 protected:
  void AfterConstruction() override;

 private:
  ventdata::TVentScaleValue* scaleValue_ = nullptr;  // not owned
};

// The value axis of the live curves, both axes of the loops.
class TCurveDataScale : public TCustomLiveScale {
 public:
  using TCustomLiveScale::TCustomLiveScale;
  // The curve registry's DefaultCurveScale.
  ventdata::TVentScaleValue* DefaultScaleValue() const override;
};

// A time axis labelled at its two ends, the labels aligned inwards.
class TCustomTrendTimeScale : public TCustomLiveScale {
 public:
  using TCustomLiveScale::TCustomLiveScale;

 protected:
  void AfterConstruction() override;
};

// The time axis of the trend graphs, on the trend registry's one time-scale value.
class TTrendTimeScale : public TCustomTrendTimeScale {
 public:
  using TCustomTrendTimeScale::TCustomTrendTimeScale;
  ventdata::TVentScaleValue* DefaultScaleValue() const override;
};

}  // namespace curves
