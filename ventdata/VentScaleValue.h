#pragma once
// Scale values: the vertical axis of a live curve or loop as a value (range, distance of the
// labelled ticks, minor ticks, label format). A curve scale chooses its range itself from the
// largest sample in its channel's curve ring, the airway pressure from the pressure limit.

#include <cstdint>

#include "model/VentModel.h"
#include "values/IntValue.h"
#include "ventdata/VentDataEnums.h"

namespace ventdata {

class TVentScaleValue : public values::TCustomIntValue {
 public:
  explicit TVentScaleValue(platform::TComponent* owner);
  ~TVentScaleValue() override;

  void DoChange(values::TValue* sender, values::TValueEvents events) override;
  // A label of sample value N shows MulDiv(N, DisplayMultiplier, DisplayDivisor).
  void FormatValue(int32_t v, std::string& s) const override;

  // The range 0 .. 100, labels every 10, no minor ticks; the kinds override it.
  virtual void AutoScale();

  // The changes are announced once, at the end.
  void SetScale(int32_t min, int32_t max, int32_t labelStep, int32_t minorTicks);
  void UpdateScale();
  void Freeze() { frozen_ = true; }
  void Unfreeze();

  int32_t Range() const { return range_; }
  int32_t LabelStep() const { return labelStep_; }
  int32_t MinorTicks() const { return minorTicks_; }
  bool Frozen() const { return frozen_; }
  int32_t DisplayMultiplier() const { return displayMultiplier_; }
  int32_t DisplayDivisor() const { return displayDivisor_; }
  void SetDisplayMultiplier(int32_t m) { displayMultiplier_ = m; }
  void SetDisplayDivisor(int32_t d) { displayDivisor_ = d; }
  void SetDisplayScale(int32_t multiplier, int32_t divisor) {
    displayMultiplier_ = multiplier;
    displayDivisor_ = divisor;
  }

 protected:
  void AfterConstruction() override;

 private:
  int32_t range_ = 0, labelStep_ = 0, minorTicks_ = 0;
  bool frozen_ = false;
  int32_t displayMultiplier_ = 1, displayDivisor_ = 1;
};

// The scale of one live curve channel.
class TVentCurveScaleValue : public TVentScaleValue {
 public:
  explicit TVentCurveScaleValue(platform::TComponent* owner) : TVentScaleValue(owner) {}
  ~TVentCurveScaleValue() override;

  void AutoScale() override;

  TVentCurveScaleParam Parameter() const { return parameter_; }
  void SetParameter(TVentCurveScaleParam p);
  void BindCurve();
  // The model's live ring of the channel (not owned), none before the first bind.
  const model::TCurveRing* CurveBuffer() const { return curveBuffer_; }

 protected:
  void AfterConstruction() override;

 private:
  TVentCurveScaleParam parameter_ = vcsPressure;
  const model::TCurveRing* curveBuffer_ = nullptr;
};

}  // namespace ventdata
