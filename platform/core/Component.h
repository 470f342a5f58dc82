#pragma once
// The component base: owner tree, names, loading and destroying states, free notification and
// two-phase construction.
//
// Components are made through Create<T>(owner) (or CreateUnowned<T>()), which constructs and
// then calls the virtual AfterConstruction(): work that must reach the most derived class goes
// there, never into a constructor. They are freed through Free() (TOwned<T> does it), which
// marks the component and everything it owns as destroying, sends the removal notices while
// every object is still whole, frees the owned components (last first) and then deletes.

#include "platform/core/Persistent.h"
#include "platform/core/SameText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class TReader;
class TRootFields;

using TComponentState = uint32_t;
inline constexpr TComponentState csLoading = 0x1;     // being read; cleared by Loaded()
inline constexpr TComponentState csReading = 0x2;     // its properties are being read
inline constexpr TComponentState csWriting = 0x4;
inline constexpr TComponentState csDestroying = 0x8;
inline constexpr TComponentState csDesigning = 0x10;  // never set in this program
inline constexpr TComponentState csInline = 0x20;     // a root read inside another root

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  // Frees the component (see the header comment). Calling it again while it runs is a no-op.
  void Free();

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // EComponentError when Name is not an identifier (letters, digits, '_', not starting with a
  // digit; empty is allowed) or another component of the same owner has it (any case).
  void SetName(std::string_view name);

  // A number for the program's own use (help texts, page numbers); published as "Tag".
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

  TComponentState ComponentState() const { return componentState_; }
  bool IsLoading() const { return (componentState_ & csLoading) != 0; }
  bool IsDestroying() const { return (componentState_ & csDestroying) != 0; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // EListError out of range
  int ComponentIndex() const;                // position in the owner's list, -1 without owner
  // The owned component of that name (any case), or null.
  TComponent* FindComponent(std::string_view name) const;

  // Asks to be told (Notification(this, opRemove)) before Target is freed; Target is also told
  // when this component is freed. Both directions are cleared by RemoveFreeNotification.
  void FreeNotification(TComponent& target);
  void RemoveFreeNotification(TComponent& target);

  // Reading: the component whose children a nested description creates (default: this) and
  // the owner they get (default: null = the root being read).
  virtual TComponent* GetChildParent() { return this; }
  virtual TComponent* GetChildOwner() { return nullptr; }

  // The state bits that only the form reader and the framework change.
  void SetComponentStateFlags(TComponentState flags, bool on);

 protected:
  // The named fields of a root (platform/core/NamedField.h); made on first use.
  TRootFields& RootFields();

  // Called once by the factory after the constructor has finished.
  virtual void AfterConstruction() {}
  // Called by Free() before anything is freed; the base marks the tree as destroying.
  virtual void BeforeDestruction();
  // Marks this component and everything it owns as destroying (each once).
  virtual void Destroying();
  // After a form description has been read: the base binds the named fields, then clears
  // csLoading. Called once per read, the root first, then the components in stream order.
  virtual void Loaded();
  // Reading one component from its description: the base reads its properties and children
  // (Reader.ReadData). Overrides may act before or after, e.g. on Reader.Parent().
  virtual void ReadState(TReader& reader);
  // opRemove: Component is about to be freed and is still whole. The base forgets its free
  // notification and passes the notice to every owned component. opInsert: Component has
  // just been made with this component as its owner (only the owner hears of it).
  virtual void Notification(TComponent* component, TOperation operation);
  // The owner's hook when a component joins or leaves it.
  virtual void ValidateRename(TComponent* component, std::string_view oldName,
                              std::string_view newName);

  void InsertComponent(TComponent& component);
  void RemoveComponent(TComponent& component);
  void DestroyComponents();

 private:
  template <class T, class... A>
  friend T* Create(TComponent* owner, A&&... args);
  // The form reader and the loop reach Loaded, ReadState and the state bits through it.
  friend class TComponentAccess;

  void FinishConstruction();
  void RemoveFreeNotifications();
  void Teardown();

  TComponent* owner_ = nullptr;
  std::string name_;
  TComponentState componentState_ = 0;
  int32_t tag_ = 0;
  std::vector<TComponent*> components_;    // owned, in insertion order
  std::unordered_map<std::string, TComponent*> nameIndex_;  // owned ones by lower-case name
  std::vector<TComponent*> freeNotifies_;  // both directions, see FreeNotification
  std::unique_ptr<TRootFields> rootFields_;  // only roots with named fields have them
  bool freeing_ = false;
  bool tornDown_ = false;
};

// Deleter for components without an owner.
struct TComponentFree {
  void operator()(TComponent* c) const {
    if (c) c->Free();
  }
};
template <class T>
using TOwned = std::unique_ptr<T, TComponentFree>;

// Constructs T(owner, args...), then AfterConstruction(). With an owner the owner frees it;
// an exception from AfterConstruction frees the half-made component and goes on.
template <class T, class... A>
T* Create(TComponent* owner, A&&... args) {
  T* c = new T(owner, std::forward<A>(args)...);
  c->FinishConstruction();
  return c;
}
template <class T, class... A>
T& Create(TComponent& owner, A&&... args) {
  return *Create<T>(&owner, std::forward<A>(args)...);
}
template <class T, class... A>
TOwned<T> CreateUnowned(A&&... args) {
  return TOwned<T>(Create<T>(static_cast<TComponent*>(nullptr), std::forward<A>(args)...));
}

// Identifier rule of component names.
bool IsValidIdent(std::string_view name);

}  // namespace platform
