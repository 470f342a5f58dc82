#pragma once
// The time-axis scale of every curve of one sweep period: its numbers count samples (8 ms), it
// chooses its width from the breath cycle so that one sweep holds SweepPeriod + 1 breaths with
// about a tenth of a breath to spare, and it counts the breaths after which its curves restart.

#include <cstdint>

#include "ventdata/VentScaleValue.h"

namespace curves {

class TVentTimeScaleValue : public ventdata::TVentScaleValue {
 public:
  TVentTimeScaleValue(platform::TComponent* owner, int32_t period);

  void AutoScale() override;
  void DoChange(values::TValue* sender, values::TValueEvents events) override;
  // The registry's TimeUnit.
  std::string GetUnitText() const override;

  // True when this breath restarts the sweep: every (SweepPeriod + 1)-th while synchronised,
  // at once while not.
  bool CountBreath();
  void SetSynchronized(bool s);

  int32_t SweepPeriod() const { return sweepPeriod_; }
  uint16_t BreathCount() const { return breathCount_; }
  bool Synced() const { return synced_; }

  // The width in ms from the model's state, before it becomes samples.
  int32_t SweepWidthMs() const;

 private:
  int32_t sweepPeriod_;  // set before the first AutoScale runs
  uint16_t breathCount_ = 0;
  bool synced_ = false;
};

}  // namespace curves
