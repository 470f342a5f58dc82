#include "values/ValueLinkComponent.h"

#include "values/ValueLink.h"

namespace values {

TValueLinkComponent::TValueLinkComponent(platform::TComponent* owner) : platform::TComponent(owner) {}

TValueLinkComponent::~TValueLinkComponent() {
  *alive_ = false;
  // Links belong to their owners: they are left without a target, neither told nor freed.
  while (!links_.empty()) {
    links_.back()->target_ = nullptr;
    links_.pop_back();
  }
}

void TValueLinkComponent::DoChange(TValue* sender, TValueEvents events) {
  if (OnChange) OnChange(sender, events);
}

void TValueLinkComponent::NotifyLinks(TValue* sender, TValueEvents events) {
  const std::shared_ptr<bool> alive = alive_;
  DoChange(sender, events);
  if (!*alive) return;
  // The count is fixed when the broadcast starts; the list is read again for every call.
  const size_t count = links_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i >= links_.size()) break;
    links_[i]->CallHandler(sender, events);
    if (!*alive) return;
  }
}

}  // namespace values
