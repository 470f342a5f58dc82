#pragma once
// Collections: owned, ordered items of one class, read from descriptions as "< item … end >".
// The collection makes its items through a factory so that a derived collection's items are
// of the derived item class.

#include "platform/core/Persistent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  explicit TCollectionItem(TCollection& collection) : collection_(&collection) {}
  TCollection& Collection() const { return *collection_; }
  int Index() const;
  void SetIndex(int index);
  int32_t ID() const { return id_; }
  virtual std::string DisplayName() const;

 protected:
  // Tells the collection that this item (or, with All, the whole collection) changed.
  void Changed(bool all);

 private:
  friend class TCollection;
  TCollection* collection_;
  int32_t id_ = 0;
};

enum class TCollectionNotification { cnAdded, cnDeleting };

class TCollection : public TPersistent {
 public:
  using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection&)>;
  // Owner is the object the collection belongs to (for the designer's name path), or null.
  TCollection(TPersistent* owner, TItemFactory factory);
  ~TCollection() override;

  TPersistent* Owner() const { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem& Items(int index) const;  // EListError out of range
  template <class I>
  I& ItemAs(int index) const { return static_cast<I&>(Items(index)); }

  TCollectionItem& Add();
  TCollectionItem& Insert(int index);
  void Delete(int index);
  void Clear();
  void Move(int from, int to);
  int IndexOf(const TCollectionItem& item) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // From another collection: the same number of items, each assigned from its counterpart.
  void Assign(const TPersistent& source) override;

 protected:
  // Item (or null for the whole collection) changed; called when no update is open.
  virtual void Update(TCollectionItem* item);
  virtual void Notify(TCollectionItem& item, TCollectionNotification action);
  void Changed();

 private:
  friend class TCollectionItem;
  TPersistent* owner_;
  TItemFactory factory_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
  int updateCount_ = 0;
  int32_t nextId_ = 0;
};

// A collection whose items are of class I (constructible from TCollection&).
template <class I>
class TOwnedCollection : public TCollection {
 public:
  explicit TOwnedCollection(TPersistent* owner)
      : TCollection(owner, [](TCollection& c) { return std::make_unique<I>(c); }) {}
  I& Items(int index) const { return ItemAs<I>(index); }
  I& Add() { return static_cast<I&>(TCollection::Add()); }
};

}  // namespace platform
