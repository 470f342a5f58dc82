/*
 * Gives every value its default behaviour, its flags, its edit state and its change notification.
 * Setters alter the state and then call Change, which drops events while loading, collects them
 * inside an update, and otherwise passes them to the value set and then to the links. Step works
 * through GetEditValue and SetEditValue, so a kind that overrides these is stepped on its edit
 * value. EditAt and the ViaStack methods go through the shared edit stack, while BeginEdit,
 * CancelEdit and ConfirmEdit switch this value's own state.
 */
#include "values/Value.h"

#include "platform/core/Reader.h"
#include "values/StepRules.h"
#include "values/ValueSet.h"
#include "values/ValueStack.h"

namespace values {

TValue::TValue(platform::TComponent* owner) : TValueLinkComponent(owner) {}

TValue::~TValue() {
  // A freed value must not stay on the edit stack, where the knob would reach it.
  if (TValueStack* stack = ValueStackIfCreated()) stack->Forget(*this);
  // The set refers to its values without owning them, so it has to let go of this one first.
  if (valueSet_) valueSet_->RemoveValue(*this);
}

void TValue::ValuesLoaded() { Change(veAll); }

void TValue::BeginEdit() {
  if (editing_) return;
  editing_ = true;
  Change({veEditState});
}

void TValue::CancelEdit() {
  if (!editing_) return;
  editing_ = false;
  Change({veEditState});
}

bool TValue::ConfirmEdit() {
  if (editing_) {
    editing_ = false;
    Change({veEditState, veConfirmed});
  }
  // Confirming without an open edit also succeeds, but announces nothing; an override that must
  // tell the two apart has to read Editing() before calling this.
  return true;
}

bool TValue::Step(int32_t delta, int32_t& count) {
  int32_t v = GetEditValue();
  count = delta;
  // Count comes back as the distance really moved: in a range of 0 to 10, value 8 and delta 5 give
  // 10 and a Count of 2.
  const bool moved = ApplyStep(v, GetIntMin(), GetIntMax(), count);
  if (moved) SetEditValue(v);
  return moved;
}

int32_t TValue::GetAsInteger() const { return 0; }
std::string TValue::GetText() const { return {}; }
int32_t TValue::GetEditValue() const { return GetAsInteger(); }
int32_t TValue::GetIntMin() const { return -2147483646; }
int32_t TValue::GetIntMax() const { return 2147483647; }
int32_t TValue::GetIntDefault() const { return 0; }
TValue* TValue::GetLimit(int) const { return nullptr; }
platform::TStrings& TValue::GetStrings() const { return SharedEmptyStrings(); }
std::string TValue::GetSymbolShort() const { return {}; }
std::string TValue::GetSymbolLong() const { return {}; }
platform::TDateTime TValue::GetDateTime() const { return platform::Now(); }
std::string TValue::GetUnitText() const { return {}; }

void TValue::Change(TValueEvents events) {
  if (IsLoading()) return;  // dropped, not collected
  if (updateCount_ > 0) {
    pendingEvents_ |= events;
    return;
  }
  // Cleared before delivery, because an observer may open and close an update on this value and
  // would send the old events again. EndUpdate passes the set by value, so nothing is lost.
  pendingEvents_ = {};
  if (events.Empty()) return;
  // An observer may free this value during delivery. The local copy of the token outlives it and
  // tells whether members may still be touched.
  const std::shared_ptr<bool> alive = AliveToken();
  if (valueSet_) {
    valueSet_->NotifyLinks(this, events);
    if (!*alive) return;
  }
  NotifyLinks(this, events);
}

bool TValue::IsTransient() const { return true; }

void TValue::LoadState(platform::TStream& stream) {
  if (IsTransient()) return;
  // A slot that ends early restores nothing more.
  if (stream.Size() - stream.Position() < 4) return;
  // Goes through the virtual setter, so a kind's own checks apply to the restored number.
  SetAsInteger(stream.ReadInt32());
}

void TValue::SaveState(platform::TStream& stream) {
  if (IsTransient()) return;
  // Four bytes for each value that is not transient; LoadState must skip the same values, or later
  // ones would read the wrong slot.
  stream.WriteInt32(GetAsInteger());
}

void TValue::SetAsInteger(int32_t) {}
void TValue::SetEditValue(int32_t v) { SetAsInteger(v); }

void TValue::SetLiveEdit(bool b) {
  if (b == GetLiveEdit()) return;
  flags_ = static_cast<uint8_t>(b ? flags_ | kLiveEdit : flags_ & ~kLiveEdit);
  // Outside an edit the flag changes silently.
  if (IsEditing()) Change({veEditState});
}

void TValue::SetIntDefault(int32_t) {}
void TValue::SetLimit(int, TValue*) {}
void TValue::SetSymbolShort(const std::string&) {}
void TValue::SetSymbolLong(const std::string&) {}

void TValue::SetTag(int32_t v) {
  if (v == Tag()) return;
  SetTagRaw(v);
  Change({veTag});
}

void TValue::BeginUpdate() { ++updateCount_; }

void TValue::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  // Only the outermost call delivers, so nested updates end in one notification with all their
  // events. An unmatched call leaves the count at 0.
  if (updateCount_ == 0) Change(pendingEvents_);
}

void TValue::EditAt(int level) {
  if (TValueStack* stack = ValueStackIfCreated()) stack->EditAt(level, this);
}

bool TValue::CancelViaStack() {
  TValueStack* stack = ValueStackIfCreated();
  if (stack) return stack->CancelValue(*this);
  // Without a stack the value cancels its own edit, whereas ConfirmViaStack then simply returns
  // false.
  if (!IsEditing()) return false;
  CancelEdit();
  return true;
}

bool TValue::ConfirmViaStack() {
  TValueStack* stack = ValueStackIfCreated();
  return stack ? stack->Confirm(this) : false;
}

bool TValue::IsEditing() const { return editing_; }
std::string TValue::GetEditText() const { return GetText(); }
void TValue::FormatValue(int32_t, std::string& s) const { s.clear(); }
void TValue::SetRange(int32_t, int32_t) {}

void TValue::SetFlag(uint8_t bit, bool on, TValueEvents events) {
  // Setting a flag to the state it already has raises no event.
  if (((flags_ & bit) != 0) == on) return;
  flags_ = static_cast<uint8_t>(on ? flags_ | bit : flags_ & ~bit);
  Change(events);
}

void TValue::SetEnabled(bool b) { SetFlag(kEnabled, b, {veText, veState}); }
void TValue::SetVisible(bool b) { SetFlag(kVisible, b, {veVisible}); }
void TValue::SetMarked(bool b) { SetFlag(kMarked, b, {veState}); }

void TValue::SetValueSet(TCustomValueSet* set) {
  if (set == valueSet_) return;
  // Leaves the old set before joining the new one. The valueSet_ pointer is not written here but
  // left to the set, which is a friend, so membership has to change through these calls.
  if (valueSet_) valueSet_->RemoveValue(*this);
  if (set) set->AddValue(*this);
}

int TValue::GetPositionIndex() const { return valueSet_ ? valueSet_->IndexOf(this) : -1; }

void TValue::SetPositionIndex(int p) {
  if (valueSet_) valueSet_->MoveValue(*this, p);
}

void TValue::EditAtWith(int level, int32_t value) {
  // Observers hear of the opened edit and its starting value in one notification.
  WithUpdate(*this, [&] {
    EditAt(level);
    // Only an edit that opened takes the value; otherwise the setting itself would change.
    if (IsEditing()) SetEditValue(value);
  });
}

void TValue::SetDevTrensferLinksFrom(TValue* source) {
  if (!source || source == this) return;
  for (int i = 0; i < 301 && source->LinkCount() > 0; ++i) {
    // Takes the first link each time, because a link that moves away shortens the source's list.
    // The bound ends the loop even if a link stays, so at most 301 move per call.
    auto* link = static_cast<TValueLink*>(source->Link(0));
    link->SetValue(this);
  }
}

void TValue::AssignTo(platform::TPersistent& dest) const {
  auto* d = dynamic_cast<TValue*>(&dest);
  if (!d) {
    platform::TPersistent::AssignTo(dest);  // raises the assignment error
    return;
  }
  // The update is opened on the destination, whose observers then see the finished copy rather
  // than each property in turn.
  WithUpdate(*d, [&] {
    d->SetIntMin(GetIntMin());
    d->SetIntMax(GetIntMax());
    d->SetIntDefault(GetIntDefault());
    d->SetLimit(1, GetLimit(1));
    d->SetLimit(0, GetLimit(0));
    d->SetSymbolShort(GetSymbolShort());
    d->SetSymbolLong(GetSymbolLong());
    // From here on the members are copied directly, so styles, tag and flags raise no events of
    // their own.
    d->styles_ = styles_;
    d->SetTagRaw(Tag());
    d->flags_ = flags_;
  });
}

void TValue::Assign(const platform::TPersistent& source) {
  WithUpdate(*this, [&] { platform::TPersistent::Assign(source); });
}

void TValue::Loaded() {
  TValueLinkComponent::Loaded();
  // Values of a set with a loaded-notifier announce themselves when it runs.
  if (valueSet_ && !valueSet_->GetValuesLoaded()) EndUpdate();
}

void TValue::ReadState(platform::TReader& reader) {
  TValueLinkComponent::ReadState(reader);
  // A parent of another kind, or none, leaves the current membership unchanged.
  if (auto* set = dynamic_cast<TCustomValueSet*>(reader.Parent())) SetValueSet(set);
}

}  // namespace values
