#pragma once
// The timer component: fires OnTimer every Interval ms while Enabled. Changing Interval or
// Enabled re-arms it (the next firing counts from the change); Interval 0 stops it.

#include "platform/core/Component.h"
#include "platform/core/StringList.h"
#include "platform/loop/TimerQueue.h"

#include <cstdint>

namespace platform {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t interval);
  TNotifyEvent OnTimer;

  bool Armed() const { return id_ != 0; }

 protected:
  void AfterConstruction() override;
  virtual void Timer();

 private:
  void UpdateTimer();
  bool enabled_ = true;
  uint32_t interval_ = 1000;
  TTimerId id_ = 0;
};

// Registers TApplication and TTimer with their published properties.
void RegisterLoopClasses();

}  // namespace platform
