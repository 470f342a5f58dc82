#pragma once
// What a hard key does when it is pressed, released and ticked, apart from the control that
// draws it: the five actions, the bound value with the number it stands for (ControlValue),
// and the delayed switch-on that needs the key held for 50 frame ticks (2.75 s), blinking
// meanwhile. The key's LED state is the control's; this machine reads and writes it through
// two callbacks, and fires the key's click through a third.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "values/ValueEvents.h"

namespace values {
class TValue;
class TValueLink;
}  // namespace values

namespace simdevice {

enum class THardKeyAction : uint8_t { hkaClick, hkaOnOff, hkaOnOffBlink, hkaOnOffDelayed, hkaPressAndHold };

// The form descriptions' identifiers, in order.
const std::vector<std::string>& HardKeyActionNames();

class THardKeyActions {
 public:
  static constexpr int32_t kDelayTicks = 50;

  struct TLed {
    std::function<uint8_t()> State;
    std::function<void(uint8_t state)> SetState;
  };

  // Fire runs the key's own click (OnClick).
  THardKeyActions(TLed led, std::function<void()> fire);
  ~THardKeyActions();
  THardKeyActions(const THardKeyActions&) = delete;
  THardKeyActions& operator=(const THardKeyActions&) = delete;

  THardKeyAction Action() const { return action_; }
  void SetAction(THardKeyAction a) { action_ = a; }
  int32_t ControlValue() const { return controlValue_; }
  void SetControlValue(int32_t n);
  values::TValue* Value() const;
  // Binding announces the value at once, so the LED starts right.
  void SetValue(values::TValue* v);
  int32_t DelayCount() const { return delayCount_; }

  // The left button went down on the enabled key: the open edits are cancelled, then the
  // action runs.
  void Click();
  // The press ended. Between undoing the press and forgetting the delay, Released is told.
  void Released(const std::function<void()>& released);
  // One frame tick: counts the delayed switch-on down.
  void Tick();
  // The bound value changed.
  void ValueChanged(values::TValue* sender, values::TValueEvents events);

 private:
  bool Matches() const;
  void SetLed(bool on, bool blink);
  bool LitOrBlinking() const;
  void Toggle();
  void StartDelay();
  void ShowValue();

  TLed led_;
  std::function<void()> fire_;
  std::unique_ptr<values::TValueLink> link_;
  THardKeyAction action_ = THardKeyAction::hkaClick;
  int32_t controlValue_ = 0;
  int32_t delayCount_ = 0;
};

}  // namespace simdevice
