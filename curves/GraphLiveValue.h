#pragma once
// A graph of the simulation model's sample rings: its lookup value names a scale reference
// whose first and second scale choose the model's curve channels, and it switches between the
// live rings and their frozen copy.

#include <cstdint>
#include <memory>

#include "curves/GraphValue.h"
#include "curves/LiveRings.h"

namespace ventdata {
class TLookupScaleValue;
class TVentScaleValue;
}  // namespace ventdata

namespace curves {

class TCustomLiveScale;

// The model's curve channel of a curve scale value; channel 0 for any other scale.
uint8_t CurveChannelOfScale(const ventdata::TVentScaleValue* scale);

class TGraphLiveValue : public TGraphValue {
 public:
  explicit TGraphLiveValue(platform::TComponent* owner);
  ~TGraphLiveValue() override;

  ventdata::TLookupScaleValue* LookupValue() const;
  virtual void SetLookupValue(ventdata::TLookupScaleValue* v);
  virtual void ScaleValueChanged(values::TValue* value, values::TValueEvents events);
  // False when already frozen or with gvoNoFreeze.
  virtual bool Freeze();
  // True when it was frozen; back on the live rings at Index.
  virtual bool Unfreeze(uint16_t index);

  ventdata::TVentScaleValue* Scale1() const;
  ventdata::TVentScaleValue* Scale2() const;
  const TLiveRings& Rings() const { return rings_; }
  bool IsFrozen() const { return isFrozen_; }
  uint16_t LastIndex() const { return lastIndex_; }
  // The value axis (the vertical one).
  TCustomLiveScale& ValueAxis() const;

 protected:
  void AfterConstruction() override;
  std::unique_ptr<TCustomScale> CreateYScale() override;
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void ResolveBuffers();
  void SetLastIndex(uint16_t i) { lastIndex_ = i; }

 private:
  std::unique_ptr<values::TValueLink> scale1Link_, scale2Link_;
  TLiveRings rings_;
  bool isFrozen_ = false;
  uint16_t lastIndex_ = 0;
};

}  // namespace curves
