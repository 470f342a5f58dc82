/*
 * Maintains the tree of components in which each owner frees what it owns, together with a name
 * index per owner and mutual links between components that need to hear of each other's end.
 * Creation enters a component in its owner's list first and announces it once AfterConstruction
 * has succeeded. Freeing marks the whole subtree, notifies linked components, leaves the owner and
 * then frees the children. Both lists can change while notices go out, so the loops here read them
 * again at each step instead of holding iterators.
 */
#include "platform/core/Component.h"

#include "platform/core/Exception.h"
#include "platform/core/GlobalRoots.h"
#include "platform/core/NamedField.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsValidIdent(std::string_view name) {
  if (name.empty()) return true;
  // The cast matters because std::isalpha is undefined for negative char values, which bytes from
  // 0x80 up may have.
  auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  if (!alpha(name[0])) return false;
  for (char c : name)
    if (!alpha(c) && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TComponent::TComponent(TComponent* owner) {
  // The derived constructors have not run yet, so the owner gets no opInsert here;
  // FinishConstruction sends it.
  if (owner) owner->InsertComponent(*this);
}

TComponent::~TComponent() {
  // Reached through Free() normally; a plain delete still leaves no dangling pointer behind.
  Teardown();
  detail::ComponentGone(*this);
}

void TComponent::FinishConstruction() {
  try {
    AfterConstruction();
  } catch (...) {
    // Free also takes the component out of its owner's list, so the owner keeps no pointer to it
    // when the exception goes on.
    Free();
    throw;
  }
  // Only the owner hears of a new component (a broadcast to every sibling would make
  // reading a large form quadratic).
  if (owner_) owner_->Notification(this, TOperation::opInsert);
}

void TComponent::Free() {
  if (freeing_) return;
  freeing_ = true;
  BeforeDestruction();
  // Run before the delete so that virtual calls still reach the derived overrides; the Teardown in
  // the destructor then finds tornDown_ set and does nothing.
  Teardown();
  delete this;
}

void TComponent::BeforeDestruction() {
  if (!IsDestroying()) Destroying();
}

void TComponent::Destroying() {
  if (IsDestroying()) return;
  // Set before going down the tree, so a component reached a second time returns at once.
  componentState_ |= csDestroying;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Destroying();
}

void TComponent::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  // Needed for a plain delete, which gets here without BeforeDestruction having set the flag.
  componentState_ |= csDestroying;
  RemoveFreeNotifications();
  if (owner_) owner_->RemoveComponent(*this);
  DestroyComponents();
}

void TComponent::RemoveFreeNotifications() {
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    auto& theirs = other->freeNotifies_;
    // The link is cut on both sides before the notice goes out, so the receiver no longer holds
    // this component in its list when its Notification runs.
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, TOperation::opRemove);
  }
}

void TComponent::DestroyComponents() {
  // Last first; a component may free others of the list while it goes, so the list is read
  // again each time.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    if (!c->name_.empty()) nameIndex_.erase(LowerCaseAscii(c->name_));
    // With owner_ cleared, the child's Teardown skips RemoveComponent, so its siblings get no
    // broadcast; only components linked by FreeNotification are told.
    c->owner_ = nullptr;
    c->Free();
  }
}

void TComponent::InsertComponent(TComponent& component) {
  if (component.owner_) component.owner_->RemoveComponent(component);
  ValidateRename(&component, "", component.name_);
  components_.push_back(&component);
  component.owner_ = this;
  if (!component.name_.empty()) nameIndex_[LowerCaseAscii(component.name_)] = &component;
}

void TComponent::RemoveComponent(TComponent& component) {
  if (component.owner_ != this) return;
  // Sent while the component is still listed and named. The broadcast covers this owner and the
  // tree below it, so a component elsewhere needs FreeNotification to hear of the removal.
  Notification(&component, TOperation::opRemove);
  auto it = std::find(components_.begin(), components_.end(), &component);
  if (it != components_.end()) components_.erase(it);
  if (!component.name_.empty()) {
    auto named = nameIndex_.find(LowerCaseAscii(component.name_));
    // The entry is erased only if it points to this component, so another one registered under the
    // same key stays findable.
    if (named != nameIndex_.end() && named->second == &component) nameIndex_.erase(named);
  }
  component.owner_ = nullptr;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  // Looks only among directly owned components, not in their subtrees.
  auto it = nameIndex_.find(LowerCaseAscii(name));
  return it == nameIndex_.end() ? nullptr : it->second;
}

void TComponent::SetName(std::string_view name) {
  // The comparison is exact, so a change of case alone, "Edit1" to "EDIT1", still goes through.
  if (name_ == name) return;
  if (!IsValidIdent(name))
    throw EComponentError("'" + std::string(name) + "' is not a valid component name");
  if (owner_) {
    // Checked before anything is altered: if this throws, the old name and its index entry remain.
    // Without an owner no uniqueness applies.
    owner_->ValidateRename(this, name_, name);
    // The old key must go first: "Edit1" and "EDIT1" share one key, and erasing after the
    // insertion would lose the new entry.
    if (!name_.empty()) owner_->nameIndex_.erase(LowerCaseAscii(name_));
    if (!name.empty()) owner_->nameIndex_[LowerCaseAscii(name)] = this;
  }
  name_ = std::string(name);
}

void TComponent::ValidateRename(TComponent* component, std::string_view /*oldName*/,
                                std::string_view newName) {
  if (newName.empty()) return;
  TComponent* existing = FindComponent(newName);
  // Finding the component itself is no conflict, which is what permits a change of case.
  if (existing && existing != component)
    throw EComponentError("A component named " + std::string(newName) + " already exists");
}

void TComponent::FreeNotification(TComponent& target) {
  if (&target == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), &target) == freeNotifies_.end())
    freeNotifies_.push_back(&target);
  // Each side records the other, at most once, so whichever is freed first can remove itself from
  // the survivor's list.
  auto& theirs = target.freeNotifies_;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent& target) {
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), &target),
                      freeNotifies_.end());
  auto& theirs = target.freeNotifies_;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // An opInsert ends here, while removals go on down the tree. An override that leaves out the
  // base call stops both the unlinking and the forwarding.
  if (operation != TOperation::opRemove) return;
  if (component) RemoveFreeNotification(*component);
  // Backwards by index: a receiver may free components of this list.
  for (size_t i = components_.size(); i-- > 0;) {
    // If a receiver shrinks a list of five to two during the call at index 4, indexes 3 and 2 are
    // skipped.
    if (i >= components_.size()) continue;
    components_[i]->Notification(component, operation);
  }
}

TRootFields& TComponent::RootFields() {
  if (!rootFields_) rootFields_ = std::make_unique<TRootFields>();
  return *rootFields_;
}

void TComponent::Loaded() {
  // Tests the pointer directly because RootFields() would create the object for components without
  // named fields. Binding comes first, so it runs with csLoading still set.
  if (rootFields_) rootFields_->Bind(*this);
  componentState_ &= ~csLoading;
}

void TComponent::SetComponentStateFlags(TComponentState flags, bool on) {
  // Flags is a mask, so several bits can change at once, and owned components are not touched.
  if (on)
    componentState_ |= flags;
  else
    componentState_ &= ~flags;
}

}  // namespace platform
