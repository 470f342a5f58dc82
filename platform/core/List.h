/*
 * Wraps a vector of pointers that it never deletes, and raises EListError for an index outside the
 * list.
 */
#pragma once
// An ordered list of borrowed pointers with the framework's index checks.

#include "platform/core/Exception.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

template <class T>
class TList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  T* Items(int index) const {
    Check(index);
    return items_[static_cast<size_t>(index)];
  }
  T* operator[](int index) const { return Items(index); }
  int Add(T* item) {
    items_.push_back(item);
    return Count() - 1;
  }
  // Count() is a valid index here and appends, which is why Check is not used.
  void Insert(int index, T* item) {
    if (index < 0 || index > Count()) IndexError(index);
    items_.insert(items_.begin() + index, item);
  }
  void Delete(int index) {
    Check(index);
    items_.erase(items_.begin() + index);
  }
  int IndexOf(const T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  // Removes the first occurrence; its former position or -1.
  int Remove(const T* item) {
    int i = IndexOf(item);
    if (i >= 0) Delete(i);
    return i;
  }
  // The target is a position in the finished list: in [a, b, c], Move(0, 2) gives [b, c, a]. Both
  // checks come before the erase, so a bad index leaves the list unchanged.
  void Move(int from, int to) {
    Check(from);
    Check(to);
    T* item = items_[static_cast<size_t>(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
  }
  T* First() const { return Items(0); }
  // On an empty list this asks for index -1 and so throws, as First does for 0.
  T* Last() const { return Items(Count() - 1); }
  void Clear() { items_.clear(); }

 private:
  void Check(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
  }
  [[noreturn]] static void IndexError(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  std::vector<T*> items_;
};

}  // namespace platform
