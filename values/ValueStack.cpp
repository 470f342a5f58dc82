#include "values/ValueStack.h"

#include <exception>
#include <memory>

#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "values/Value.h"

namespace values {

namespace {
// The shared list of values without texts: empty, and nothing can be added to it.
class TEmptyStrings : public platform::TStrings {
 public:
  int Count() const override { return 0; }
  std::string Get(int) const override { throw platform::EListError("List index out of bounds"); }
  void Insert(int, std::string_view) override {}
  void Delete(int) override {}
  void Clear() override {}
};

// Made by CreateValueStack, freed by FreeValueStack; never by a static initialiser.
TValueStack* gStack = nullptr;
platform::TStrings* gEmptyStrings = nullptr;
}  // namespace

class TValueStack::LockScope {
 public:
  explicit LockScope(TValueStack& s) : s_(s), exceptionsAtLock_(std::uncaught_exceptions()) { s_.Lock(); }
  ~LockScope() noexcept(false) {
    if (std::uncaught_exceptions() > exceptionsAtLock_) {
      // The unlock runs also when the work failed, OnChange included: entries did change.
      // A second failure in OnChange cannot leave a destructor while the first unwinds;
      // the first one is what the caller hears of.
      try {
        s_.Unlock();
      } catch (...) {
      }
      return;
    }
    s_.Unlock();
  }
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;

 private:
  TValueStack& s_;
  int exceptionsAtLock_;
};

void TValueStack::Unlock() {
  if (lockCount_ > 0) --lockCount_;
  if (lockCount_ == 0 && changedWhileLocked_) Changed();
}

void TValueStack::Changed() {
  if (lockCount_ > 0) {
    changedWhileLocked_ = true;
    return;
  }
  changedWhileLocked_ = false;
  if (OnChange) OnChange(*this);
}

TValue* TValueStack::GetTop(int& level) const {
  for (int l = static_cast<int>(levels_.size()) - 1; l >= 0; --l) {
    if (levels_[l]) {
      level = l;
      return levels_[l];
    }
  }
  level = -1;
  return nullptr;
}

TValue* TValueStack::GetTop() const {
  int level;
  return GetTop(level);
}

TValue* TValueStack::At(int level) const {
  if (level < 0 || level >= static_cast<int>(levels_.size())) return nullptr;
  return levels_[level];
}

int TValueStack::LowestLevelOf(const TValue& v) const {
  for (size_t l = 0; l < levels_.size(); ++l)
    if (levels_[l] == &v) return static_cast<int>(l);
  return -1;
}

bool TValueStack::CancelFrom(int level, bool force) {
  if (level < 0) return false;
  LockScope lock(*this);
  bool result = false;
  for (int l = static_cast<int>(levels_.size()) - 1; l >= level; --l) {
    // Re-read each time: a value's announcements may call the stack again.
    if (l >= static_cast<int>(levels_.size())) continue;
    TValue* v = levels_[l];
    if (!v) continue;
    if (!force && v->Styles().Has(vsNoTimeout)) break;
    levels_[l] = nullptr;
    v->CancelEdit();
    Changed();
    result = true;
  }
  return result;
}

bool TValueStack::CancelValue(TValue& v) {
  const int level = LowestLevelOf(v);
  if (level >= 0) return CancelFrom(level, true);
  if (!v.IsEditing()) return false;
  v.CancelEdit();
  return true;
}

void TValueStack::StepTop(int32_t delta) {
  TValue* top = GetTop();
  // Only an open edit is stepped: the knob never writes a setting directly.
  if (!top || !top->Styles().Has(vsIncrement) || !top->IsEditing()) return;
  int32_t count = 0;
  top->Step(delta, count);
}

bool TValueStack::Confirm(TValue* v) {
  LockScope lock(*this);
  int level;
  TValue* top = GetTop(level);
  if (!top || (v && v != top)) return false;
  bool result = false;
  WithUpdate(*top, [&] {
    result = top->ConfirmEdit();
    if (result) {
      if (level < static_cast<int>(levels_.size()) && levels_[level] == top) levels_[level] = nullptr;
      Changed();
    }
  });
  return result;
}

void TValueStack::EditAt(int level, TValue* v) {
  if (!v || level < 0 || level > kMaxLevel) return;
  LockScope lock(*this);
  CancelFrom(level + 1, false);
  int topLevel;
  TValue* top = GetTop(topLevel);
  if (top == v && topLevel == level) return;
  // A value stands on the stack at most once: one standing elsewhere is closed first.
  bool elsewhere = false;
  for (size_t l = 0; l < levels_.size(); ++l)
    if (levels_[l] == v && static_cast<int>(l) != level) elsewhere = true;
  if (elsewhere) {
    v->CancelEdit();
    for (size_t l = 0; l < levels_.size(); ++l) {
      if (levels_[l] == v && static_cast<int>(l) != level) {
        levels_[l] = nullptr;
        Changed();
      }
    }
  }
  CancelFrom(level, false);
  if (static_cast<int>(levels_.size()) <= level) levels_.resize(static_cast<size_t>(level) + 1, nullptr);
  levels_[level] = v;
  Changed();
  v->BeginEdit();
}

void TValueStack::Forget(const TValue& v) {
  bool removed = false;
  for (TValue*& entry : levels_) {
    if (entry == &v) {
      entry = nullptr;
      removed = true;
    }
  }
  if (removed) Changed();
}

void CreateValueStack() {
  if (gStack) throw platform::EInvalidOperation("The edit stack exists already");
  gStack = new TValueStack();
  gEmptyStrings = new TEmptyStrings();
}

void FreeValueStack() {
  delete gEmptyStrings;
  gEmptyStrings = nullptr;
  delete gStack;
  gStack = nullptr;
}

TValueStack& ValueStack() {
  if (!gStack) throw platform::EInvalidOperation("The edit stack has not been created");
  return *gStack;
}

TValueStack* ValueStackIfCreated() { return gStack; }

platform::TStrings& SharedEmptyStrings() {
  if (!gEmptyStrings) throw platform::EInvalidOperation("The edit stack has not been created");
  return *gEmptyStrings;
}

}  // namespace values
