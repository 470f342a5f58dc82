#include "platform/core/Component.h"

#include "platform/core/Exception.h"
#include "platform/core/GlobalRoots.h"
#include "platform/core/NamedField.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsValidIdent(std::string_view name) {
  if (name.empty()) return true;
  auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  if (!alpha(name[0])) return false;
  for (char c : name)
    if (!alpha(c) && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TComponent::TComponent(TComponent* owner) {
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
    Free();
    throw;
  }
  // Only the owner hears of a new component (a broadcast to every sibling would make
  // reading a large form quadratic).
  if (FOwner) FOwner->Notification(this, TOperation::opInsert);
}

void TComponent::Free() {
  if (FFreeing) return;
  FFreeing = true;
  BeforeDestruction();
  Teardown();
  delete this;
}

void TComponent::BeforeDestruction() {
  if (!IsDestroying()) Destroying();
}

void TComponent::Destroying() {
  if (IsDestroying()) return;
  FComponentState |= csDestroying;
  for (size_t i = 0; i < FComponents.size(); ++i) FComponents[i]->Destroying();
}

void TComponent::Teardown() {
  if (FTornDown) return;
  FTornDown = true;
  FComponentState |= csDestroying;
  RemoveFreeNotifications();
  if (FOwner) FOwner->RemoveComponent(*this);
  DestroyComponents();
}

void TComponent::RemoveFreeNotifications() {
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& theirs = other->FFreeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, TOperation::opRemove);
  }
}

void TComponent::DestroyComponents() {
  // Last first; a component may free others of the list while it goes, so the list is read
  // again each time.
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    FComponents.pop_back();
    if (!c->FName.empty()) FNameIndex.erase(LowerCaseAscii(c->FName));
    c->FOwner = nullptr;
    c->Free();
  }
}

void TComponent::InsertComponent(TComponent& component) {
  if (component.FOwner) component.FOwner->RemoveComponent(component);
  ValidateRename(&component, "", component.FName);
  FComponents.push_back(&component);
  component.FOwner = this;
  if (!component.FName.empty()) FNameIndex[LowerCaseAscii(component.FName)] = &component;
}

void TComponent::RemoveComponent(TComponent& component) {
  if (component.FOwner != this) return;
  Notification(&component, TOperation::opRemove);
  auto it = std::find(FComponents.begin(), FComponents.end(), &component);
  if (it != FComponents.end()) FComponents.erase(it);
  if (!component.FName.empty()) {
    auto named = FNameIndex.find(LowerCaseAscii(component.FName));
    if (named != FNameIndex.end() && named->second == &component) FNameIndex.erase(named);
  }
  component.FOwner = nullptr;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return FComponents[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = FNameIndex.find(LowerCaseAscii(name));
  return it == FNameIndex.end() ? nullptr : it->second;
}

void TComponent::SetName(std::string_view name) {
  if (FName == name) return;
  if (!IsValidIdent(name))
    throw EComponentError("'" + std::string(name) + "' is not a valid component name");
  if (FOwner) {
    FOwner->ValidateRename(this, FName, name);
    if (!FName.empty()) FOwner->FNameIndex.erase(LowerCaseAscii(FName));
    if (!name.empty()) FOwner->FNameIndex[LowerCaseAscii(name)] = this;
  }
  FName = std::string(name);
}

void TComponent::ValidateRename(TComponent* component, std::string_view /*oldName*/,
                                std::string_view newName) {
  if (newName.empty()) return;
  TComponent* existing = FindComponent(newName);
  if (existing && existing != component)
    throw EComponentError("A component named " + std::string(newName) + " already exists");
}

void TComponent::FreeNotification(TComponent& target) {
  if (&target == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), &target) == FFreeNotifies.end())
    FFreeNotifies.push_back(&target);
  auto& theirs = target.FFreeNotifies;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent& target) {
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), &target),
                      FFreeNotifies.end());
  auto& theirs = target.FFreeNotifies;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation != TOperation::opRemove) return;
  if (component) RemoveFreeNotification(*component);
  // Backwards by index: a receiver may free components of this list.
  for (size_t i = FComponents.size(); i-- > 0;) {
    if (i >= FComponents.size()) continue;
    FComponents[i]->Notification(component, operation);
  }
}

TRootFields& TComponent::RootFields() {
  if (!FRootFields) FRootFields = std::make_unique<TRootFields>();
  return *FRootFields;
}

void TComponent::Loaded() {
  if (FRootFields) FRootFields->Bind(*this);
  FComponentState &= ~csLoading;
}

void TComponent::SetComponentStateFlags(TComponentState flags, bool on) {
  if (on)
    FComponentState |= flags;
  else
    FComponentState &= ~flags;
}

}  // namespace platform
