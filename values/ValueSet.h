#pragma once
// Value sets: named, ordered groups of values. A set re-announces every change of a member
// before the member's own observers do, announces membership changes and the end of loading,
// frees its members, and keeps design-time snapshots of their integers in recall slots.

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/MemoryStream.h"
#include "platform/core/ScopeGuard.h"
#include "platform/core/StreamReader.h"
#include "values/ValueLink.h"
#include "values/ValueLinkComponent.h"

namespace values {

class TCustomValueSet : public TValueLinkComponent {
 public:
  explicit TCustomValueSet(platform::TComponent* owner);

  // Every member announces veAll in set order, then the set announces (none, [veLoaded]).
  void ValuesLoaded() override;

  virtual void AddValue(TValue& v);
  virtual int Count() const { return 0; }
  virtual int IndexOf(const TValue* v) const = 0;
  virtual TValue* GetValue(int i) const = 0;
  virtual void RemoveValue(TValue& v);
  virtual void MoveValue(TValue& v, int newIndex) = 0;
  // The loaded-notifier the set waits for, none when the set has no such link.
  virtual TValuesLoaded* GetValuesLoaded() const { return nullptr; }

  void BeginUpdateAll();
  void EndUpdateAll();

 protected:
  // Clears V's membership without leaving the list (the set is freeing V).
  static void DropMembership(TValue& v);
};

enum TValuesetEnabled : uint8_t { vseUndef, vseEnabled, vseDisabled };

class TValueSet : public TCustomValueSet {
 public:
  explicit TValueSet(platform::TComponent* owner);
  ~TValueSet() override;

  void AddValue(TValue& v) override;
  int Count() const override { return static_cast<int>(values_.size()); }
  int IndexOf(const TValue* v) const override;
  TValue* GetValue(int i) const override;
  void RemoveValue(TValue& v) override;
  void MoveValue(TValue& v, int newIndex) override;
  virtual void CreateDefaults() {}

  TValuesLoaded* GetValuesLoaded() const override;
  void SetValuesLoaded(TValuesLoaded* notifier);

  TValuesetEnabled GetEnabled() const;
  void SetEnabled(TValuesetEnabled e);

  // Design-time properties: they read as False / -1 and act when set.
  void SetDevCreateDefaults(bool b);
  void SetDevStoreSlot(int n) { StoreSlot(n); }
  void SetDevRestoreSlot(int n) { RestoreSlot(n); }

  void StoreSlot(int n);
  void RestoreSlot(int n);
  void ClearSlots();
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  std::span<const uint8_t> SlotBytes(int n) const;

  // The binary property "Recall": N, then per slot its length and bytes (little-endian 32-bit).
  // Reading checks every count and length against what remains and raises a read error.
  void ReadRecall(platform::TStreamReader& in);
  void WriteRecall(platform::TMemoryStream& out) const;

  void DefineProperties(platform::TFiler& filer) override;

 protected:
  // Discards the slots and tells the observers that membership changed.
  void SetChanged();

 private:
  TValuesLoadedLink loadedLink_{*this};
  std::vector<std::unique_ptr<platform::TMemoryStream>> slots_;
  std::vector<TValue*> values_;  // freed by the set, last first
};

// Runs Work inside BeginUpdateAll ... EndUpdateAll of Set; the end runs also when Work throws.
template <class Work>
void WithUpdateAll(TCustomValueSet& set, Work&& work) {
  set.BeginUpdateAll();
  platform::WithEnd(std::forward<Work>(work), [&] { set.EndUpdateAll(); });
}

}  // namespace values
