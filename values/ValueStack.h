#pragma once
// The edit stack: at most one value per edit level 0..20; the value at the highest occupied
// level is the top, which the knob steps and confirms. One process-wide instance, made and
// freed by explicit calls at start-up and exit.

#include <functional>
#include <vector>

#include "values/Forward.h"

namespace platform {
class TStrings;
}

namespace values {

class TValueStack {
 public:
  static constexpr int kMaxLevel = 20;

  TValueStack() = default;
  TValueStack(const TValueStack&) = delete;
  TValueStack& operator=(const TValueStack&) = delete;

  std::function<void(TValueStack& sender)> OnChange;

  void EditAt(int level, TValue* v);
  bool CancelFrom(int level, bool force);
  bool CancelValue(TValue& v);
  void StepTop(int32_t delta);
  bool Confirm(TValue* v);
  TValue* GetTop() const;
  TValue* GetTop(int& level) const;
  // The value at Level, none for an empty or unknown level.
  TValue* At(int level) const;
  int LevelCount() const { return static_cast<int>(levels_.size()); }

  // A value being destroyed leaves every entry it holds (announcing the stack's change).
  void Forget(const TValue& v);

 private:
  class LockScope;
  void Lock() { ++lockCount_; }
  void Unlock();
  void Changed();
  int LowestLevelOf(const TValue& v) const;

  std::vector<TValue*> levels_;  // not owning; only grows, up to 21 entries
  bool changedWhileLocked_ = false;
  int32_t lockCount_ = 0;
};

// The process-wide stack and the shared empty text list, created together at start-up.
void CreateValueStack();
void FreeValueStack();
// The stack; EInvalidOperation outside CreateValueStack ... FreeValueStack.
TValueStack& ValueStack();
// The stack when it exists, else none.
TValueStack* ValueStackIfCreated();
// The one empty, read-only text list that values without texts give (made with the stack).
platform::TStrings& SharedEmptyStrings();

}  // namespace values
