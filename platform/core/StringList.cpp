/*
 * Keeps lines and their objects in one vector and brackets each modification with Changing and
 * Changed. Indexes are checked first, so a bad one throws before a handler is called. Both
 * notifiers test UpdateCount(), which silences single changes inside an update.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exception.h"

#include <utility>

namespace platform {

void TStringList::Check(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string TStringList::Get(int index) const {
  Check(index);
  return items_[static_cast<size_t>(index)].S;
}

const std::string& TStringList::Line(int index) const {
  Check(index);
  return items_[static_cast<size_t>(index)].S;
}

void TStringList::Put(int index, std::string_view s) {
  Check(index);
  Changing();
  items_[static_cast<size_t>(index)].S = std::string(s);
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  Check(index);
  return items_[static_cast<size_t>(index)].Object;
}

void TStringList::PutObject(int index, TObject* object) {
  Check(index);
  Changing();
  items_[static_cast<size_t>(index)].Object = object;
  Changed();
}

void TStringList::Insert(int index, std::string_view s) {
  // Count() itself is accepted here, unlike in Check, and appends.
  if (index < 0 || index > Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  Changing();
  // The copy of s is complete before the vector shifts its items.
  items_.insert(items_.begin() + index, Item{std::string(s), nullptr});
  Changed();
}

void TStringList::Delete(int index) {
  Check(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list announces nothing.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

void TStringList::Exchange(int a, int b) {
  Check(a);
  Check(b);
  Changing();
  std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
  Changed();
}

// The target is the index the line has afterwards: moving 0 to 2 in A, B, C gives B, C, A.
void TStringList::Move(int from, int to) {
  Check(from);
  Check(to);
  if (from == to) return;
  Changing();
  Item item = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  Changed();
}

// BeginUpdate calls this before raising the count and EndUpdate after lowering it, so the count is
// 0 both times and the handlers fire.
void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

}  // namespace platform
