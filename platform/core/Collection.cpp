/*
 * Keeps an ordered list that owns its items and reports changes through two overridable hooks.
 * Notify runs for each item added or deleted, even during an open update, while Update waits until
 * updateCount_ is back at zero. Compound operations open an update of their own, and updates nest,
 * so the outermost EndUpdate sends a single Update(nullptr) for all of them.
 */
#include "platform/core/Collection.h"

#include "platform/core/Exception.h"
#include "platform/core/ScopeGuard.h"

#include <algorithm>

namespace platform {

int TCollectionItem::Index() const { return collection_->IndexOf(*this); }

void TCollectionItem::SetIndex(int index) {
  int current = Index();
  // Index() is -1 while the item is not in the list, as during its own construction; there is
  // nothing to move then.
  if (current >= 0 && index != current) collection_->Move(current, index);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool all) {
  if (collection_->updateCount_ == 0) collection_->Update(all ? nullptr : this);
}

TCollection::TCollection(TPersistent* owner, TItemFactory factory)
    : owner_(owner), factory_(std::move(factory)) {}

TCollection::~TCollection() {
  // Items go last first without notifications: the owner may already be half gone.
  while (!items_.empty()) items_.pop_back();
}

TCollectionItem& TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return *items_[static_cast<size_t>(index)];
}

TCollectionItem& TCollection::Add() { return Insert(Count()); }

TCollectionItem& TCollection::Insert(int index) {
  if (index < 0 || index > Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  // The item's constructor runs before it has its number or its place in the list, so ID() is
  // still 0 there.
  std::unique_ptr<TCollectionItem> item = factory_(*this);
  item->collection_ = this;
  // Numbers are not handed out again after a deletion, so an ID names one item while its index may
  // shift.
  item->id_ = nextId_++;
  TCollectionItem& ref = *item;
  items_.insert(items_.begin() + index, std::move(item));
  // The item is already in the list here, so an override can ask for its index.
  Notify(ref, TCollectionNotification::cnAdded);
  Changed();
  return ref;
}

void TCollection::Delete(int index) {
  TCollectionItem& item = Items(index);
  Notify(item, TCollectionNotification::cnDeleting);
  // The notification may have moved things: find the item again.
  int at = IndexOf(item);
  if (at < 0) return;
  // Ownership is taken out before the erase, so the item's destructor runs when the list no longer
  // contains it.
  std::unique_ptr<TCollectionItem> gone = std::move(items_[static_cast<size_t>(at)]);
  items_.erase(items_.begin() + at);
  gone.reset();
  Changed();
}

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  WithEnd([&] {
    while (!items_.empty()) Delete(Count() - 1);
  }, [&] { EndUpdate(); });
}

void TCollection::Move(int from, int to) {
  if (from < 0 || from >= Count())
    throw EListError("List index out of bounds (" + std::to_string(from) + ")");
  // The target is the position after the move: Move(0, 2) on A B C D gives B C A D. Targets out of
  // range go to the nearest end, whereas a bad source throws.
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  std::unique_ptr<TCollectionItem> item = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  Changed();
}

int TCollection::IndexOf(const TCollectionItem& item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == &item) return static_cast<int>(i);
  return -1;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  // A surplus EndUpdate is ignored, which keeps the count from going negative and blocking later
  // updates.
  if (updateCount_ <= 0) return;
  if (--updateCount_ == 0) Changed();
}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem&, TCollectionNotification) {}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Without this test, assigning a collection to itself would clear the source before it is
  // copied.
  if (other == this) return;
  BeginUpdate();
  WithEnd([&] {
    Clear();
    // The copies are made by this collection's own factory and get new IDs; only their contents
    // come from the source.
    for (int i = 0; i < other->Count(); ++i) Add().Assign(other->Items(i));
  }, [&] { EndUpdate(); });
}

}  // namespace platform
