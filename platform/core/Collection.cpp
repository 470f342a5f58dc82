#include "platform/core/Collection.h"

#include "platform/core/Exception.h"
#include "platform/core/ScopeGuard.h"

#include <algorithm>

namespace platform {

int TCollectionItem::Index() const { return FCollection->IndexOf(*this); }

void TCollectionItem::SetIndex(int index) {
  int current = Index();
  if (current >= 0 && index != current) FCollection->Move(current, index);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool all) {
  if (FCollection->FUpdateCount == 0) FCollection->Update(all ? nullptr : this);
}

TCollection::TCollection(TPersistent* owner, TItemFactory factory)
    : FOwner(owner), FFactory(std::move(factory)) {}

TCollection::~TCollection() {
  // Items go last first without notifications: the owner may already be half gone.
  while (!FItems.empty()) FItems.pop_back();
}

TCollectionItem& TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return *FItems[static_cast<size_t>(index)];
}

TCollectionItem& TCollection::Add() { return Insert(Count()); }

TCollectionItem& TCollection::Insert(int index) {
  if (index < 0 || index > Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  std::unique_ptr<TCollectionItem> item = FFactory(*this);
  item->FCollection = this;
  item->FID = FNextID++;
  TCollectionItem& ref = *item;
  FItems.insert(FItems.begin() + index, std::move(item));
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
  std::unique_ptr<TCollectionItem> gone = std::move(FItems[static_cast<size_t>(at)]);
  FItems.erase(FItems.begin() + at);
  gone.reset();
  Changed();
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  WithEnd([&] {
    while (!FItems.empty()) Delete(Count() - 1);
  }, [&] { EndUpdate(); });
}

void TCollection::Move(int from, int to) {
  if (from < 0 || from >= Count())
    throw EListError("List index out of bounds (" + std::to_string(from) + ")");
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  std::unique_ptr<TCollectionItem> item = std::move(FItems[static_cast<size_t>(from)]);
  FItems.erase(FItems.begin() + from);
  FItems.insert(FItems.begin() + to, std::move(item));
  Changed();
}

int TCollection::IndexOf(const TCollectionItem& item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == &item) return static_cast<int>(i);
  return -1;
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount <= 0) return;
  if (--FUpdateCount == 0) Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem&, TCollectionNotification) {}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  WithEnd([&] {
    Clear();
    for (int i = 0; i < other->Count(); ++i) Add().Assign(other->Items(i));
  }, [&] { EndUpdate(); });
}

}  // namespace platform
