/*
 * Keeps one queue timer in step with a component's Enabled and Interval. Changes go through
 * UpdateTimer, which drops the old timer and makes a new one if the settings allow; when it fires,
 * the queue calls back into Timer and so OnTimer.
 */
#include "platform/loop/Timer.h"

#include "platform/core/ClassRegistry.h"
#include "platform/loop/Application.h"
#include "platform/loop/SystemTimer.h"

namespace platform {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  // The queued callback holds a raw this, so it must not outlive the component.
  if (id_) KillTimer(id_);
}

void TTimer::AfterConstruction() {
  TComponent::AfterConstruction();
  UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (id_) {
    KillTimer(id_);
    id_ = 0;
  }
  // A timer made before the application exists stays unarmed until a later change of Enabled or
  // Interval comes through here.
  if (!enabled_ || interval_ == 0 || IsDestroying() || !HasApplication()) return;
  id_ = SetTimer(0, interval_, [this](TTimerId, uint32_t) { Timer(); });
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

void RegisterLoopClasses() {
  RegisterCoreClasses();
  RegisterClass<TApplication, TComponent>("TApplication");
  RegisterClass<TTimer, TComponent>("TTimer")
      .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
      .Integer(
          "Interval", [](TTimer& t) { return static_cast<int32_t>(t.Interval()); },
          [](TTimer& t, int32_t v) { t.SetInterval(v < 0 ? 0u : static_cast<uint32_t>(v)); },
          1000)
      .Event("OnTimer", &TTimer::OnTimer);
}

}  // namespace platform
