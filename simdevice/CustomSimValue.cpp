/*
 * Binds the control to a value through a link, whose callback hands announcements on to
 * ValueChanged. Each way of binding ends in SetValue, which also records the value's position in
 * its set. That position outlives an unbinding, so a set given later can supply the value at the
 * same place.
 */
#include "simdevice/CustomSimValue.h"

#include "values/Value.h"
#include "values/ValueLink.h"
#include "values/ValueSet.h"

namespace simdevice {

using values::TCustomValueSet;
using values::TValue;
using values::TValueEvents;

TCustomSimValue::TCustomSimValue(platform::TComponent* owner)
    : TCustomSimImage(owner),
      link_(std::make_unique<values::TValueLink>(
          [this](TValue* value, TValueEvents events) { LinkChanged(value, events); })) {}

// The link is dropped while this object is still whole, because its callback reaches back into the
// object.
TCustomSimValue::~TCustomSimValue() { link_.reset(); }

TValue* TCustomSimValue::Value() const { return link_->Value(); }

void TCustomSimValue::SetValue(TValue* value) {
  // Unbinding leaves the remembered position alone, while a value that belongs to no set resets it
  // to -1.
  if (value) {
    const TCustomValueSet* set = value->ValueSet();
    storedValueIndex_ = set ? set->IndexOf(value) : -1;
  }
  link_->SetValue(value);
}

TCustomValueSet* TCustomSimValue::ValueSet() const {
  const TValue* v = Value();
  return v ? v->ValueSet() : nullptr;
}

void TCustomSimValue::SetValueSet(TCustomValueSet* set) {
  if (!set || set == ValueSet() || set->Count() == 0) return;
  // With position 3 remembered, a set of three values binds nothing, since its last position is 2.
  if (storedValueIndex_ >= 0 && storedValueIndex_ < set->Count())
    SetValue(set->GetValue(storedValueIndex_));
}

int32_t TCustomSimValue::ValueIndex() const {
  const TValue* v = Value();
  const TCustomValueSet* set = v ? v->ValueSet() : nullptr;
  return set ? set->IndexOf(v) : -1;
}

void TCustomSimValue::SetValueIndex(int32_t index) {
  if (IsLoading()) {
    storedValueIndex_ = index;
    return;
  }
  // The set is known only through the bound value. Once an index outside the set has unbound the
  // control, a further index finds no set and unbinds again.
  TCustomValueSet* set = ValueSet();
  if (index >= 0 && set && index < set->Count()) {
    SetValue(set->GetValue(index));
  } else {
    SetValue(nullptr);
  }
}

bool TCustomSimValue::IsValueStored() const {
  return dynamic_cast<const values::TValueSet*>(ValueSet()) != nullptr;
}

bool TCustomSimValue::IsValueSetStored() const {
  const TCustomValueSet* set = ValueSet();
  return set && !dynamic_cast<const values::TValueSet*>(set);
}

void TCustomSimValue::LinkChanged(TValue* value, TValueEvents events) {
  // A call without a value is ignored, so Active and Enabled keep their last settings.
  if (value && !IsDestroying()) ValueChanged(value, events);
}

void TCustomSimValue::ValueChanged(TValue* value, TValueEvents events) {
  if (valueVisible_ && events.Has(values::veVisible)) SetActive(value->GetVisible());
  if (events.Has(values::veState)) SetEnabled(value->GetEnabled());
}

void TCustomSimValue::StringsChanged() { Redraw(0); }

void TCustomSimValue::AssignTo(platform::TPersistent& dest) const {
  if (auto* d = dynamic_cast<TCustomSimValue*>(&dest)) {
    d->SetValue(Value());
    return;
  }
  TCustomSimImage::AssignTo(dest);
}

}  // namespace simdevice
