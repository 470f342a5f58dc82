/*
 * Keeps a channel's store count in step with the slots that show it, and holds both references to
 * targets of their kind. A slot moves its share from the old channel to the new one in
 * SetLookupValue and returns it when destroyed.
 */
#include "ventdata/TrendStoreValue.h"

#include "platform/core/Exception.h"
#include "ventdata/TrendLookupValue.h"

namespace ventdata {

TTrendStoreValue::~TTrendStoreValue() {
  // A freed slot no longer shows its channel: give back its share of the rings.
  if (TCustomTrendLookupValue* channel = TrendLookupValue()) channel->RemoveStore();
}

TCustomTrendLookupValue* TTrendStoreValue::TrendLookupValue() const {
  return dynamic_cast<TCustomTrendLookupValue*>(LookupValue());
}

void TTrendStoreValue::SetTrendLookupValue(TCustomTrendLookupValue* v) { SetLookupValue(v); }

void TTrendStoreValue::SetLookupValue(values::TValue* v) {
  auto* channel = dynamic_cast<TCustomTrendLookupValue*>(v);
  // Thrown before a count moves, so a refused target leaves the old channel in place; null passes
  // and empties the slot.
  if (v && !channel) throw platform::Exception(kTrendStoreRefError);
  TCustomTrendLookupValue* old = TrendLookupValue();
  if (channel == old) return;
  if (old) old->RemoveStore();
  if (channel) channel->AddStore();
  values::TCustomLookupValue::SetLookupValue(channel);
}

void TLookupTrendStoreValue::SetLookupValue(values::TValue* v) {
  auto* store = dynamic_cast<TTrendStoreValue*>(v);
  if (v && !store) throw platform::Exception(kLookupTrendStoreRefError);
  values::TCustomLookupValue::SetLookupValue(store);
}

TTrendStoreValue* TLookupTrendStoreValue::TrendStoreValue() const {
  return dynamic_cast<TTrendStoreValue*>(LookupValue());
}

}  // namespace ventdata
