#pragma once
// Lists that walks borrow and give back, so that a walk repeated every frame (the paint pass
// copying the children it is about to paint) allocates nothing once the lists have grown.
// Walks may nest: each borrows the next free list.
//
//   TListPool<TControl*>::Lease children(controlLists_);
//   children->push_back(...);

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class TListPool {
 public:
  class Lease {
   public:
    explicit Lease(TListPool& pool) : pool_(pool), list_(pool.Take()) {}
    ~Lease() { --pool_.used_; }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

   private:
    TListPool& pool_;
    std::vector<T>& list_;
  };

 private:
  // An empty list; it stays where it is while the pool grows.
  std::vector<T>& Take() {
    if (used_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<T>>());
    std::vector<T>& l = *lists_[used_++];
    l.clear();
    return l;
  }
  std::vector<std::unique_ptr<std::vector<T>>> lists_;
  size_t used_ = 0;
};

}  // namespace platform
