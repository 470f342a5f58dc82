#include "values/ValuesLoaded.h"

#include "values/ValueLink.h"
#include "values/ValueSet.h"

namespace values {

TValuesLoaded::TValuesLoaded(platform::TComponent* owner) : TValueLinkComponent(owner) {}

void TValuesLoaded::ValuesLoaded() {
  const std::shared_ptr<bool> alive = AliveToken();
  // Re-read the list for each set: an announcement may free a set, which detaches its link.
  for (int i = 0; i < LinkCount(); ++i) {
    static_cast<TValuesLoadedLink*>(Link(i))->OwnerSet().ValuesLoaded();
    if (!*alive) return;
  }
  if (OnLoaded) OnLoaded(this);
}

void TValuesLoaded::Loaded() {
  TValueLinkComponent::Loaded();
  ValuesLoaded();
}

}  // namespace values
