/*
 * Lists the members of a value set by short symbol and, in the configuration lookup, lets an index
 * into that set decide what a target lookup stands for. The choice is not stored here:
 * SetAsInteger re-points the target, and GetAsInteger asks the set for the index of the value the
 * target now holds. One link listens to the set and another to the target, and their events are
 * turned into this value's own.
 */
#include "values/RefSetValue.h"

#include "values/LookupValue.h"
#include "values/ValueSet.h"
#include "values/ValueStack.h"

namespace values {

// The short symbols of the source set's members, less the last NumHiddenItems.
class TRefSetStrings : public platform::TStrings {
 public:
  explicit TRefSetStrings(const TCustomRefSetValue& owner) : owner_(owner) {}

  int Count() const override {
    const TCustomValueSet* set = owner_.SourceValueset();
    if (!set) return 0;
    const int hidden = owner_.NumHiddenItems() > 0 ? owner_.NumHiddenItems() : 0;
    // 5 members with 2 hidden list 3; 2 members with 5 hidden list none. A negative hidden count
    // was taken as 0 above.
    const int n = set->Count() - hidden;
    return n > 0 ? n : 0;
  }
  std::string Get(int index) const override {
    // Count() is 0 without a set, so this test also keeps a null set from being used below.
    if (index < 0 || index >= Count()) return {};
    const TValue* v = owner_.SourceValueset()->GetValue(index);
    return v ? v->GetSymbolShort() : std::string();
  }
  // The list is only a view of the set, so edits to it are ignored without an error.
  void Insert(int, std::string_view) override {}
  void Delete(int) override {}
  void Clear() override {}

 private:
  const TCustomRefSetValue& owner_;
};

TCustomRefSetValue::TCustomRefSetValue(platform::TComponent* owner)
    : TCustomStringsValue(owner),
      sourceLink_(std::make_unique<TValueSetLink>([this](TValue* s, TValueEvents e) { SourceSetChanged(s, e); })) {}

TCustomRefSetValue::~TCustomRefSetValue() { ReleaseSourceLink(); }

platform::TStrings& TCustomRefSetValue::GetStrings() const {
  if (!sourceLink_ || !SourceValueset()) return SharedEmptyStrings();
  // Made at the first request and then kept; it reads the set anew at each call, so another set or
  // hidden count needs no rebuild.
  if (!setStrings_) setStrings_ = std::make_unique<TRefSetStrings>(*this);
  return *setStrings_;
}

void TCustomRefSetValue::SourceSetChanged(TValue* sender, TValueEvents events) {
  if (!sender)
    Change({veText, veList, veNames});
  else if (events.Has(veList) || events.Has(veNames))
    Change({veText});
}

void TCustomRefSetValue::AssignTo(platform::TPersistent& dest) const {
  TCustomStringsValue::AssignTo(dest);
  if (auto* d = dynamic_cast<TCustomRefSetValue*>(&dest)) d->SetSourceValueset(SourceValueset());
}

TConfigLookupValue::TConfigLookupValue(platform::TComponent* owner)
    : TCustomRefSetValue(owner),
      targetLink_(std::make_unique<TValueLink>([this](TValue* s, TValueEvents e) { TargetChanged(s, e); })) {}

TConfigLookupValue::~TConfigLookupValue() {
  // The target link goes first: the lookup it re-points must not call back into a dying value.
  targetLink_.reset();
}

TCustomLookupValue* TConfigLookupValue::TargetValue() const {
  return targetLink_ ? dynamic_cast<TCustomLookupValue*>(targetLink_->Value()) : nullptr;
}

void TConfigLookupValue::SetTargetValue(TCustomLookupValue* target) { targetLink_->SetValue(target); }

int32_t TConfigLookupValue::GetAsInteger() const {
  const TCustomValueSet* set = SourceValueset();
  const TCustomLookupValue* target = TargetValue();
  // -1 means that nothing is chosen, as it does in SetAsInteger.
  if (!set || !target || !target->LookupValue()) return -1;
  return set->IndexOf(target->LookupValue());
}

std::string TConfigLookupValue::GetText() const {
  const TCustomLookupValue* target = TargetValue();
  return target ? target->GetSymbolShort() : std::string();
}

void TConfigLookupValue::SetAsInteger(int32_t v) {
  WithUpdate(*this, [&] {
    TCustomValueSet* set = SourceValueset();
    TCustomLookupValue* target = TargetValue();
    // The range test uses the set's full count: hidden members can still be chosen.
    if (v < 0 || !set || !target || v >= set->Count()) v = -1;
    // An index out of range clears the target instead of being ignored: with 5 members, 7 has
    // become -1 and the target gets null. The set is never null when v is still 0 or more.
    if (target) target->SetLookupValue(v < 0 ? nullptr : set->GetValue(v));
  });
}

void TConfigLookupValue::BeginUpdate() {
  TCustomRefSetValue::BeginUpdate();
  // An update of this value spans the target as well, so re-pointing it falls inside both.
  if (TCustomLookupValue* target = TargetValue()) target->BeginUpdate();
}

void TConfigLookupValue::EndUpdate() {
  // Read before the base call, because handlers run by it may replace or remove the target; the
  // comparison afterwards keeps a removed one from being called.
  TCustomLookupValue* target = TargetValue();
  TCustomRefSetValue::EndUpdate();
  if (target && target == TargetValue()) target->EndUpdate();
}

void TConfigLookupValue::SourceSetChanged(TValue* sender, TValueEvents events) {
  if (!events.Has(veNames)) return;
  WithUpdate(*this, [&] {
    const TCustomLookupValue* target = TargetValue();
    // The text changes only when the renamed sender is the value now chosen, while the list is
    // announced for every rename.
    if (target && sender && sender == target->LookupValue()) Change({veText});
    Change({veList});
  });
}

void TConfigLookupValue::TargetChanged(TValue*, TValueEvents events) {
  // A new number in the value looked up arrives as veValue and veText; it does not alter the
  // choice and is passed over.
  if (events.Has(veList)) Change({veValue, veText});
}

void TConfigLookupValue::AssignTo(platform::TPersistent& dest) const {
  TCustomRefSetValue::AssignTo(dest);
  // Both values then steer the same target, so a choice made through one is also read by the
  // other.
  if (auto* d = dynamic_cast<TConfigLookupValue*>(&dest)) d->SetTargetValue(TargetValue());
}

}  // namespace values
