#pragma once
// The registered graphs of a registry, in registration order. A graph may leave while the
// list is being walked (a handler may free one): its slot is emptied and skipped, and the
// list closes up once no walk is running. A graph added during a walk is first called by the
// next one. Walking allocates nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace curves {

template <class T>
class TGraphList {
 public:
  // Adds once; false when already there.
  bool Add(T& item) {
    if (Contains(item)) return false;
    items_.push_back(&item);
    return true;
  }
  bool Remove(T& item) {
    const auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return false;
    if (walkDepth_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
    return true;
  }
  bool Contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), &item) != items_.end();
  }
  size_t Count() const {
    return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](T* p) { return p != nullptr; }));
  }

  template <class F>
  void ForEach(F&& f) {
    TWalk walk(*this);
    const size_t count = items_.size();
    for (size_t i = 0; i < count && i < items_.size(); ++i)
      if (T* item = items_[i]) f(*item);
  }

 private:
  struct TWalk {
    explicit TWalk(TGraphList& l) : list(l) { ++list.walkDepth_; }
    ~TWalk() {
      if (--list.walkDepth_ == 0 && list.holes_) {
        list.items_.erase(std::remove(list.items_.begin(), list.items_.end(), nullptr), list.items_.end());
        list.holes_ = false;
      }
    }
    TWalk(const TWalk&) = delete;
    TWalk& operator=(const TWalk&) = delete;
    TGraphList& list;
  };

  std::vector<T*> items_;  // not owned; null: left during a walk
  int walkDepth_ = 0;
  bool holes_ = false;
};

}  // namespace curves
