#pragma once
// One live quantity against another (for example airway pressure against volume), from the
// model's rings through the first and second scale of the lookup value. Each new sample pair
// extends a polyline; each breath clears the plot and starts a new loop. On request the loop
// that has just ended is kept as a reference, drawn under the live loop until the request is
// switched off. Loops never freeze.

#include <cstdint>
#include <vector>

#include "curves/GraphLiveValue.h"
#include "curves/LoopPainter.h"

namespace curves {

class TVentLoop : public TGraphLiveValue, public ILiveLoop {
 public:
  explicit TVentLoop(platform::TComponent* owner);
  ~TVentLoop() override;

  void AdvanceTo(uint16_t index) override;
  void NewBreath(bool capture) override;
  void ClearReference() override;

  const std::vector<TLoopPoint>& ReferencePoints() const { return referencePoints_; }
  bool HasReference() const { return hasReference_; }
  uint16_t LoopStart() const { return loopStart_; }
  const TLoopPainter& Painter() const { return painter_; }

  void ScaleValueChanged(values::TValue* value, values::TValueEvents events) override;

 protected:
  void AfterConstruction() override;
  std::unique_ptr<TCustomScale> CreateXScale() override;
  void OptionsChanged() override;
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  void DrawCaption(platform::TCanvas& canvas) override;
  void DrawData(platform::TCanvas& canvas) override;
  void Register() override;

 private:
  TLoopPainter painter_;
  std::vector<TLoopPoint> referencePoints_;
  bool hasReference_ = false;
  uint16_t loopStart_ = 0;
};

}  // namespace curves
