#pragma once
// The memberships a page lists, in list order. The page does not own them: a membership
// unlinks itself before it goes. The version changes with every change, so a walk over a
// copy can tell cheaply whether an entry is still listed.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace simdevice {

class TSimControlPages;

class TSimControlList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TSimControlPages* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  const std::vector<TSimControlPages*>& All() const { return items_; }
  bool Contains(const TSimControlPages* m) const {
    return std::find(items_.begin(), items_.end(), m) != items_.end();
  }
  uint64_t Version() const { return version_; }
  // Whether m is still listed (a pointer comparison only; m may be gone).
  bool StillListed(const TSimControlPages* m, uint64_t version) const {
    return version == version_ || Contains(m);
  }

  void Add(TSimControlPages* m) {
    items_.push_back(m);
    ++version_;
  }
  void Remove(const TSimControlPages* m) {
    auto it = std::find(items_.begin(), items_.end(), m);
    if (it == items_.end()) return;
    items_.erase(it);
    ++version_;
  }
  void Clear() {
    items_.clear();
    ++version_;
  }

 private:
  std::vector<TSimControlPages*> items_;
  uint64_t version_ = 0;
};

}  // namespace simdevice
