/*
 * Keeps a list of borrowed pointers to roots and looks them up by name. A root is listed once by
 * AddGlobalRoot and leaves through RemoveGlobalRoot or ComponentGone, which also tells the
 * installed hook; nothing here deletes a component or takes a lock.
 */
#include "platform/core/GlobalRoots.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace platform {

namespace {
// Made on first use and freed when the last root goes: no object lives past its users.
std::vector<TComponent*>* gRoots = nullptr;
TComponentGoneHook gGoneHook = nullptr;
}  // namespace

void AddGlobalRoot(TComponent& root) {
  if (!gRoots) gRoots = new std::vector<TComponent*>();
  if (std::find(gRoots->begin(), gRoots->end(), &root) == gRoots->end()) gRoots->push_back(&root);
}

void RemoveGlobalRoot(TComponent& root) {
  if (!gRoots) return;
  gRoots->erase(std::remove(gRoots->begin(), gRoots->end(), &root), gRoots->end());
  if (gRoots->empty()) {
    delete gRoots;
    gRoots = nullptr;
  }
}

TComponent* FindGlobalRoot(std::string_view name) {
  if (!gRoots || name.empty()) return nullptr;
  // Roots being destroyed are skipped, and among equal names the one added first wins.
  for (TComponent* c : *gRoots)
    if (!c->IsDestroying() && SameText(c->Name(), name)) return c;
  return nullptr;
}

std::vector<TComponent*> GlobalRoots() {
  // A copy, so the list may change while a caller loops over the result.
  return gRoots ? *gRoots : std::vector<TComponent*>();
}

void SetComponentGoneHook(TComponentGoneHook hook) { gGoneHook = hook; }

namespace detail {
void ComponentGone(TComponent& component) {
  RemoveGlobalRoot(component);
  if (gGoneHook) gGoneHook(component);
}
}  // namespace detail

}  // namespace platform
