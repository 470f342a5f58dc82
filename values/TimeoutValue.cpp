#include "values/TimeoutValue.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/loop/SystemTimer.h"

namespace values {

namespace {
// Shared by every timer value: made with the first registration, freed with the last.
std::vector<TCustomTimerValue*>* gRegistered = nullptr;
platform::TTimerId gTimerId = 0;

bool IsRegistered(const TCustomTimerValue* v) {
  return gRegistered && std::find(gRegistered->begin(), gRegistered->end(), v) != gRegistered->end();
}
}  // namespace

TCustomTimerValue::~TCustomTimerValue() { StopTimer(); }

void TCustomTimerValue::StartTimer() {
  if (IsRegistered(this)) return;
  // The timer first: without a loop to run it, the value stays unregistered.
  if (gTimerId == 0)
    gTimerId = platform::SetTimer(0, kPeriodMs, [](platform::TTimerId, uint32_t tick) { TimerProc(tick); });
  if (!gRegistered) gRegistered = new std::vector<TCustomTimerValue*>();
  gRegistered->push_back(this);
}

void TCustomTimerValue::StopTimer() {
  if (!IsRegistered(this)) return;
  gRegistered->erase(std::find(gRegistered->begin(), gRegistered->end(), this));
  if (!gRegistered->empty()) return;
  delete gRegistered;
  gRegistered = nullptr;
  if (gTimerId != 0) platform::KillTimer(gTimerId);
  gTimerId = 0;
}

bool TCustomTimerValue::TimerRegistered() const { return IsRegistered(this); }

bool TCustomTimerValue::SystemTimerRunning() { return gTimerId != 0; }

void TCustomTimerValue::TimerProc(uint32_t time) {
  if (!gRegistered) return;
  // Every value registered when the event arrived is ticked once; one that left meanwhile
  // (stopped or freed by an earlier tick) is skipped.
  const std::vector<TCustomTimerValue*> snapshot = *gRegistered;
  for (TCustomTimerValue* v : snapshot)
    if (IsRegistered(v)) v->Tick(time);
}

TTimeoutValue::TTimeoutValue(platform::TComponent* owner) : TCustomTimerValue(owner) {
  SetFlagsRaw(static_cast<uint8_t>(Flags() & ~kVisible));
}

int32_t TTimeoutValue::GetAsInteger() const { return GetVisible() ? secondsLeft_ : 0; }

void TTimeoutValue::Start(int32_t seconds) {
  if (seconds <= 0) return;
  secondsLeft_ = seconds;
  durationMs_ = platform::Saturate32(static_cast<int64_t>(seconds) * 1000);
  startTick_ = platform::GetTickCount();
  WithUpdate(*this, [&] {
    SetVisible(true);
    Change({veText});
  });
  StartTimer();
}

void TTimeoutValue::Tick(uint32_t time) {
  WithUpdate(*this, [&] {
    // A signed difference of wrapping ticks: correct across the 32-bit wrap.
    const int32_t elapsed = platform::TickDiff(time, startTick_);
    if (elapsed < durationMs_) {
      const int64_t left = static_cast<int64_t>(durationMs_) - elapsed;
      const int32_t s = platform::Saturate32((left + 500) / 1000);  // halves upward
      if (s != secondsLeft_) {
        secondsLeft_ = s;
        Change({veValue, veText});
      }
    } else {
      Stop();
    }
  });
}

void TTimeoutValue::Stop() {
  // A countdown that is not running has nothing to time out.
  if (!TimerRegistered()) {
    SetVisible(false);
    return;
  }
  StopTimer();
  WithUpdate(*this, [&] {
    SetVisible(false);
    Change({veText, veTimeout});
  });
}

}  // namespace values
