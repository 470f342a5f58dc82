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

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  uint32_t Interval() const { return FInterval; }
  void SetInterval(uint32_t interval);
  TNotifyEvent OnTimer;

  bool Armed() const { return FId != 0; }

 protected:
  void AfterConstruction() override;
  virtual void Timer();

 private:
  void UpdateTimer();
  bool FEnabled = true;
  uint32_t FInterval = 1000;
  TTimerId FId = 0;
};

// Registers TApplication and TTimer with their published properties.
void RegisterLoopClasses();

}  // namespace platform
