/*
 * Passes reads, writes and edit calls on to the value held by the link, and gives plain fallbacks
 * such as 0, an empty text or the base range when it holds none. Events travel the other way: the
 * link calls LookupChanged, which takes over the sender's flags and announces the same events as
 * this value's own. The strings kind at the end keeps its own lines and uses the forwarded number
 * as an index into them.
 */
#include "values/LookupValue.h"

#include "values/ValueStack.h"

namespace values {

TCustomLookupValue::TCustomLookupValue(platform::TComponent* owner)
    : TValue(owner),
      link_(std::make_unique<TValueLink>([this](TValue* s, TValueEvents e) { LookupChanged(s, e); })) {}

// Dropped while the object is still whole, because the link's callback captures this and calls a
// virtual method.
TCustomLookupValue::~TCustomLookupValue() { link_.reset(); }

void TCustomLookupValue::ValuesLoaded() {
  // With a value looked up, its own load announcement arrives through the link.
  if (!LookupValue()) Change(veAll);
}

int32_t TCustomLookupValue::GetAsInteger() const {
  const TValue* v = LookupValue();
  return v ? v->GetAsInteger() : 0;
}

int32_t TCustomLookupValue::GetEditValue() const {
  const TValue* v = LookupValue();
  return v ? v->GetEditValue() : 0;
}

int32_t TCustomLookupValue::GetIntDefault() const {
  const TValue* v = LookupValue();
  return v ? v->GetIntDefault() : 0;
}

std::string TCustomLookupValue::GetText() const {
  const TValue* v = LookupValue();
  return v ? v->GetText() : std::string();
}

std::string TCustomLookupValue::GetEditText() const {
  const TValue* v = LookupValue();
  return v ? v->GetEditText() : std::string();
}

std::string TCustomLookupValue::GetSymbolShort() const {
  const TValue* v = LookupValue();
  return v ? v->GetSymbolShort() : std::string();
}

std::string TCustomLookupValue::GetSymbolLong() const {
  const TValue* v = LookupValue();
  return v ? v->GetSymbolLong() : std::string();
}

std::string TCustomLookupValue::GetUnitText() const {
  const TValue* v = LookupValue();
  return v ? v->GetUnitText() : std::string();
}

void TCustomLookupValue::FormatValue(int32_t value, std::string& s) const {
  if (const TValue* v = LookupValue())
    v->FormatValue(value, s);
  else
    s.clear();
}

int32_t TCustomLookupValue::GetIntMin() const {
  const TValue* v = LookupValue();
  return v ? v->GetIntMin() : TValue::GetIntMin();
}

int32_t TCustomLookupValue::GetIntMax() const {
  const TValue* v = LookupValue();
  return v ? v->GetIntMax() : TValue::GetIntMax();
}

TValue* TCustomLookupValue::GetLimit(int index) const {
  const TValue* v = LookupValue();
  return v ? v->GetLimit(index) : nullptr;
}

platform::TStrings& TCustomLookupValue::GetStrings() const {
  const TValue* v = LookupValue();
  return v ? v->GetStrings() : SharedEmptyStrings();
}

platform::TDateTime TCustomLookupValue::GetDateTime() const {
  const TValue* v = LookupValue();
  // With nothing looked up the current time stands in, so two reads can differ.
  return v ? v->GetDateTime() : platform::Now();
}

void TCustomLookupValue::SetAsInteger(int32_t value) {
  if (TValue* v = LookupValue()) v->SetAsInteger(value);
}

void TCustomLookupValue::SetEditValue(int32_t value) {
  if (TValue* v = LookupValue()) v->SetEditValue(value);
}

void TCustomLookupValue::EditAt(int level) {
  // The stack holds the value looked up, so the knob acts on it directly.
  if (TValue* v = LookupValue()) v->EditAt(level);
}

// When the tag is forwarded, the copy kept here is not written directly; LookupChanged refreshes
// it when the value announces veTag.
void TCustomLookupValue::SetTag(int32_t value) {
  if (TValue* v = LookupValue())
    v->SetTag(value);
  else
    TValue::SetTag(value);
}

bool TCustomLookupValue::CancelViaStack() {
  TValue* v = LookupValue();
  return v ? v->CancelViaStack() : false;
}

bool TCustomLookupValue::ConfirmViaStack() {
  TValue* v = LookupValue();
  // An empty lookup reports a confirm as done but a cancel as not done, so the two results can't
  // be read alike.
  return v ? v->ConfirmViaStack() : true;
}

bool TCustomLookupValue::IsEditing() const {
  const TValue* v = LookupValue();
  return v ? v->IsEditing() : false;
}

void TCustomLookupValue::LookupChanged(TValue* sender, TValueEvents events) {
  // Tag and flags are copied before Change, so listeners that read them get the new ones. A null
  // sender leaves the last copies in place, yet its events are still passed on.
  if (sender) {
    if (events.Has(veTag)) SetTagRaw(sender->Tag());
    SetFlagsRaw(sender->Flags());
  }
  Change(events);
}

void TCustomLookupValue::SetLookupValue(TValue* value) {
  // The lookup itself, or a chain of lookups leading back here, would recurse without end.
  for (TValue* v = value; v;) {
    // If A looks up B, then setting B to look up A walks from A to B, meets this and leaves the
    // old link unchanged. The walk itself ends only because no cycle exists yet, so link_ must not
    // be set anywhere that skips this test.
    if (v == this) return;
    auto* lookup = dynamic_cast<TCustomLookupValue*>(v);
    v = lookup ? lookup->LookupValue() : nullptr;
  }
  link_->SetValue(value);
}

void TCustomLookupValue::AssignTo(platform::TPersistent& dest) const {
  TValue::AssignTo(dest);
  // The copy goes through the cycle test too: assigning a lookup to the very lookup it stands for
  // leaves the link of dest as it was.
  if (auto* d = dynamic_cast<TCustomLookupValue*>(&dest)) d->SetLookupValue(LookupValue());
}

TStringsIndexRefValue::TStringsIndexRefValue(platform::TComponent* owner)
    : TLookupValue(owner), strings_(std::make_unique<TStringListRTUTF8>()) {}

TStringsIndexRefValue::~TStringsIndexRefValue() = default;

std::string TStringsIndexRefValue::LineOf(int32_t i) const {
  // An index outside the lines, such as -1, gives an empty text and no error.
  return i >= 0 && i < strings_->Count() ? strings_->Get(i) : std::string();
}

// With nothing looked up the forwarded integer is 0, so the first line is shown if there is one.
std::string TStringsIndexRefValue::GetText() const { return LineOf(GetAsInteger()); }

std::string TStringsIndexRefValue::GetEditText() const { return LineOf(GetEditValue()); }

void TStringsIndexRefValue::SetStrings(const platform::TStrings& lines) {
  WithUpdate(*this, [&] {
    // Taken before the lines are replaced, to tell whether the shown line changes. With index 1,
    // going from "Off", "On" to "No", "On" announces veList alone.
    const std::string before = GetText();
    strings_->Assign(lines);
    if (GetText() != before) Change({veText});
    Change({veList});
  });
}

void TStringsIndexRefValue::AssignTo(platform::TPersistent& dest) const {
  // The base copies the lookup first, so SetStrings already compares texts at the new index.
  TLookupValue::AssignTo(dest);
  if (auto* d = dynamic_cast<TStringsIndexRefValue*>(&dest)) d->SetStrings(*strings_);
}

}  // namespace values
