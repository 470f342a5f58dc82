#pragma once
// A cursor of the trend screens: a position in points back from the newest point (0 newest,
// negative older). The knob steps it live; pushing the knob never ends its edit.

#include <cstdint>

#include "platform/core/DateTime.h"
#include "values/IntValue.h"

namespace ventdata {

class TVentCursorValue : public values::TIntValue {
 public:
  explicit TVentCursorValue(platform::TComponent* owner);

  bool ConfirmEdit() override { return false; }
  int32_t GetDelta(int32_t value, int32_t count) override;
  platform::TDateTime GetDateTime() const override { return time_; }

  int32_t StepSize() const { return stepSize_; }
  void SetStepSize(int32_t s) { stepSize_ = s; }
  void SetTime(platform::TDateTime t) { time_ = t; }

 private:
  int32_t stepSize_ = 1;
  platform::TDateTime time_ = 0;
};

}  // namespace ventdata
