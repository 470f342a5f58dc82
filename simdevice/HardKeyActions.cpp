/*
 * Turns presses, releases and ticks into writes to the bound value or, with none bound, straight
 * to the LED. With a value bound, the LED normally follows it: a write comes back through the link
 * as ValueChanged, and ShowValue derives the LED from whether the value equals the key's number.
 * Without one, the LED bits themselves are the on/off state that the next press reads. The delayed
 * action spans several calls: Click starts the count, Tick runs it down and Released abandons it.
 */
#include "simdevice/HardKeyActions.h"

#include "simdevice/LedBlink.h"
#include "values/Value.h"
#include "values/ValueLink.h"
#include "values/ValueStack.h"

namespace simdevice {

using values::TValue;
using values::TValueEvents;

const std::vector<std::string>& HardKeyActionNames() {
  // Entry i names enum value i, so hkaOnOffDelayed is entry 3; a new action needs its name at the
  // same place.
  static const std::vector<std::string> names = {"hkaClick", "hkaOnOff", "hkaOnOffBlink", "hkaOnOffDelayed",
                                                 "hkaPressAndHold"};
  return names;
}

THardKeyActions::THardKeyActions(TLed led, std::function<void()> fire)
    : led_(std::move(led)),
      fire_(std::move(fire)),
      link_(std::make_unique<values::TValueLink>(
          [this](TValue* sender, TValueEvents events) { ValueChanged(sender, events); })) {}

THardKeyActions::~THardKeyActions() = default;

TValue* THardKeyActions::Value() const { return link_->Value(); }

void THardKeyActions::SetValue(TValue* v) { link_->SetValue(v); }

void THardKeyActions::SetControlValue(int32_t n) {
  if (n == controlValue_) return;
  controlValue_ = n;
  // An unbound key has nothing to compare with its number, so its LED stays as it is.
  if (Value()) ShowValue();
}

// Needs a bound value; callers test Value() first.
bool THardKeyActions::Matches() const { return Value()->AsInteger() == controlValue_; }

void THardKeyActions::SetLed(bool on, bool blink) {
  const uint8_t s = led_.State();
  // Replaces just the on and blink bits and carries the other state bits over.
  led_.SetState(static_cast<uint8_t>((s & ~(kLedOn | kLedBlink)) | (on ? kLedOn : 0) | (blink ? kLedBlink : 0)));
}

bool THardKeyActions::LitOrBlinking() const { return (led_.State() & (kLedOn | kLedBlink)) != 0; }

// With the number 5, a value of 5 becomes 0 and any other value, such as 3, becomes 5. Needs a
// bound value.
void THardKeyActions::Toggle() { Value()->SetAsInteger(Matches() ? 0 : controlValue_); }

void THardKeyActions::StartDelay() {
  delayCount_ = kDelayTicks;
  // Set directly even on a bound key: the value has not changed yet, so no event would start the
  // blinking.
  SetLed(false, true);
}

void THardKeyActions::ValueChanged(TValue*, TValueEvents events) {
  if (!events.Has(values::veValue) || !Value()) return;
  ShowValue();
}

void THardKeyActions::ShowValue() {
  const bool m = Matches();
  switch (action_) {
    case THardKeyAction::hkaClick:
    case THardKeyAction::hkaOnOff:
    case THardKeyAction::hkaPressAndHold:
      SetLed(m, false);
      break;
    case THardKeyAction::hkaOnOffBlink:
      SetLed(false, m);
      break;
    case THardKeyAction::hkaOnOffDelayed:
      // The value reaching the key's number from elsewhere (or from the tick) ends a running
      // delay, so a release before the count ran out cannot put the LED out while it is on.
      delayCount_ = 0;
      SetLed(m, false);
      break;
  }
}

void THardKeyActions::Click() {
  // Comes before the action, so the tests below see the value as the cancelling leaves it.
  values::ValueStack().CancelFrom(0, false);
  TValue* v = Value();
  switch (action_) {
    case THardKeyAction::hkaClick:
      if (v) v->SetAsInteger(controlValue_);
      fire_();
      break;
    case THardKeyAction::hkaOnOff:
      if (v) Toggle();
      else SetLed(!LitOrBlinking(), false);
      fire_();
      break;
    case THardKeyAction::hkaOnOffBlink:
      if (v) Toggle();
      else SetLed(false, !LitOrBlinking());
      fire_();
      break;
    case THardKeyAction::hkaOnOffDelayed:
      if (v ? Matches() : (led_.State() & kLedOn) != 0) {
        // Switching off is immediate.
        if (v) v->SetAsInteger(0);
        else SetLed(false, false);
        fire_();
      } else {
        StartDelay();  // switched on only by the tick, never by the press
      }
      break;
    case THardKeyAction::hkaPressAndHold:
      if (v) Toggle();
      else SetLed(!LitOrBlinking(), false);
      break;
  }
}

void THardKeyActions::Released(const std::function<void()>& released) {
  if (action_ == THardKeyAction::hkaPressAndHold) {
    // Writes 0 whatever the value was before the press; the earlier value is not restored.
    if (TValue* v = Value()) v->SetAsInteger(0);
    else SetLed(false, false);
  }
  if (action_ == THardKeyAction::hkaOnOffDelayed && delayCount_ > 0) SetLed(false, false);  // let go too early
  if (released) released();
  delayCount_ = 0;
}

void THardKeyActions::Tick() {
  if (delayCount_ <= 0) return;
  // A count of 50 becomes 49 on the first tick, and the fiftieth tick brings it to 0 and goes on
  // to switch the key on.
  if (--delayCount_ > 0) return;
  if (TValue* v = Value()) v->SetAsInteger(controlValue_);
  else SetLed(true, false);
  fire_();
}

}  // namespace simdevice
