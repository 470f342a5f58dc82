/*
 * Connects observers to values, value sets and the loaded-notifier. Setting a target leaves the
 * old one's link list, joins the new one's and then calls Attached, which for a value or a set
 * runs the handler at once. Later broadcasts reach the same handler through CallHandler.
 */
#include "values/ValueLink.h"

#include <algorithm>

#include "values/Value.h"
#include "values/ValueSet.h"
#include "values/ValuesLoaded.h"

namespace values {

TCustomValueLink::TCustomValueLink(TNotifyValueEvent handler) : handler_(std::move(handler)) {}

TCustomValueLink::~TCustomValueLink() { Detach(); }

void TCustomValueLink::CallHandler(TValue* sender, TValueEvents events) {
  if (handler_) handler_(sender, events);
}

// A target being destroyed clears target_ itself, so a link that outlives it returns here without
// touching the freed list.
void TCustomValueLink::Detach() {
  if (!target_) return;
  auto& list = target_->links_;
  const auto it = std::find(list.begin(), list.end(), this);
  if (it != list.end()) list.erase(it);
  target_ = nullptr;
}

void TCustomValueLink::SetTarget(TValueLinkComponent* target) {
  if (target == target_) return;
  Detach();
  if (!target) return;
  target_ = target;
  target->links_.push_back(this);
  // A target still being read tells its links with the announcement that follows loading.
  if (target->IsLoading()) return;
  // Comes last, so the handler finds Target() and the target's list already up to date.
  Attached();
}

TValue* TValueLink::Value() const { return static_cast<TValue*>(Target()); }

void TValueLink::SetValue(TValue* value) { SetTarget(value); }

void TValueLink::Attached() { CallHandler(Value(), veAllButLoaded); }

TCustomValueSet* TValueSetLink::ValueSet() const { return static_cast<TCustomValueSet*>(Target()); }

void TValueSetLink::SetValueSet(TCustomValueSet* set) { SetTarget(set); }

void TValueSetLink::Attached() { CallHandler(nullptr, {veList}); }

TValuesLoaded* TValuesLoadedLink::ValuesLoaded() const { return static_cast<TValuesLoaded*>(Target()); }

void TValuesLoadedLink::SetValuesLoaded(TValuesLoaded* notifier) { SetTarget(notifier); }

}  // namespace values
