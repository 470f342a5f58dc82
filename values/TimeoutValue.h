#pragma once
// Timer values change with wall-clock time; one shared 200 ms window-less timer ticks every
// registered value and runs only while at least one is registered. The countdown value shows
// the seconds left and, when the time is up, stops, hides and announces veTimeout.

#include <cstdint>

#include "values/IntValue.h"

namespace values {

class TCustomTimerValue : public TCustomIntValue {
 public:
  explicit TCustomTimerValue(platform::TComponent* owner) : TCustomIntValue(owner) {}
  ~TCustomTimerValue() override;

  virtual void Tick(uint32_t time) = 0;

  void StartTimer();
  void StopTimer();
  bool TimerRegistered() const;

  // The shared timer's event: ticks every value registered when it arrives, once.
  static void TimerProc(uint32_t time);
  static bool SystemTimerRunning();
  static constexpr uint32_t kPeriodMs = 200;
};

class TTimeoutValue : public TCustomTimerValue {
 public:
  explicit TTimeoutValue(platform::TComponent* owner);

  void Start(int32_t seconds);
  void Stop();
  void Tick(uint32_t time) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t) override {}  // the countdown sets itself

  int32_t SecondsLeft() const { return secondsLeft_; }

 private:
  uint32_t startTick_ = 0;
  int32_t secondsLeft_ = 0;
  int32_t durationMs_ = 0;
};

}  // namespace values
