#include "platform/loop/Timer.h"

#include "platform/core/ClassRegistry.h"
#include "platform/loop/Application.h"
#include "platform/loop/SystemTimer.h"

namespace platform {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  if (FId) KillTimer(FId);
}

void TTimer::AfterConstruction() {
  TComponent::AfterConstruction();
  UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(uint32_t interval) {
  if (interval == FInterval) return;
  FInterval = interval;
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (FId) {
    KillTimer(FId);
    FId = 0;
  }
  if (!FEnabled || FInterval == 0 || IsDestroying() || !HasApplication()) return;
  FId = SetTimer(0, FInterval, [this](TTimerId, uint32_t) { Timer(); });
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
