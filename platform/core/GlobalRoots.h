#pragma once
// Roots (forms, frames, data modules) by name, so that references across roots
// ("dmQ7Values.VS_VT") can find them. A root is listed while it lives; the form reader adds
// every root it reads.

#include <string_view>
#include <vector>

namespace platform {

class TComponent;

void AddGlobalRoot(TComponent& root);
void RemoveGlobalRoot(TComponent& root);
TComponent* FindGlobalRoot(std::string_view name);  // any case; null when none
std::vector<TComponent*> GlobalRoots();

// The form reader's hook: called for every component as it goes, to drop references that
// still wait for a root.
using TComponentGoneHook = void (*)(TComponent& component);
void SetComponentGoneHook(TComponentGoneHook hook);

namespace detail {
void ComponentGone(TComponent& component);
}

}  // namespace platform
