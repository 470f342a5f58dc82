/*
 * The key listens to two values: the inherited binding gives the running value, and a second link
 * gives the configured one that supplies caption and control value. A changed number on either
 * side ends in SyncModeKey, which takes over the configured number first, so that the state is
 * judged against the current one.
 */
#include "frontpanel/Q7Button_Mode.h"

#include "values/Value.h"
#include "values/ValueLink.h"

namespace frontpanel {

TQ7Button_Mode::TQ7Button_Mode(platform::TComponent* owner)
    : TTouchButton(owner),
      confLink_(std::make_unique<values::TValueLink>(
          [this](values::TValue* value, values::TValueEvents events) { ConfChanged(value, events); })) {}

TQ7Button_Mode::~TQ7Button_Mode() { confLink_.reset(); }

values::TValue* TQ7Button_Mode::ConfValue() const { return confLink_->Value(); }

void TQ7Button_Mode::SetConfValue(values::TValue* value) { confLink_->SetValue(value); }

void TQ7Button_Mode::ConfChanged(values::TValue* value, values::TValueEvents events) {
  if (!value || IsDestroying()) return;
  if (events.Has(values::veText)) SetText(value->GetText());
  if (events.Has(values::veValue)) SyncModeKey();
}

void TQ7Button_Mode::SyncModeKey() {
  // With a bound value a new number makes SetControlValue call ValueChanged and so this method
  // again; the nested call finds the number equal and goes no deeper.
  if (const values::TValue* conf = ConfValue()) SetControlValue(conf->AsInteger());
  const values::TValue* value = Value();
  if (!value) return;
  // Running value 3 with edit value 5: the key for 5 is editing while the key for 3 stays on.
  if (value->IsEditing() && value->GetEditValue() == ControlValue()) {
    SetButtonState(ksEditing);
  } else {
    SetButtonState(value->AsInteger() == ControlValue() ? ksOn : ksOff);
  }
}

void TQ7Button_Mode::ValueChanged(values::TValue*, values::TValueEvents) { SyncModeKey(); }

void TQ7Button_Mode::Loaded() {
  TTouchButton::Loaded();
  SyncModeKey();
}

}  // namespace frontpanel
