/*
 * Keeps values in an ordered group and announces changes to the group as a whole. Adding, removing
 * and moving members end in SetChanged, which drops the recall slots and broadcasts through
 * NotifyLinks unless the set is loading or going away. A slot is one stream of member states
 * written in set order without names, so it fits only the membership and order it was stored with.
 */
#include "values/ValueSet.h"

#include <algorithm>

#include "platform/core/Filer.h"
#include "values/Value.h"
#include "values/ValuesLoaded.h"

namespace values {

TCustomValueSet::TCustomValueSet(platform::TComponent* owner) : TValueLinkComponent(owner) {}

void TCustomValueSet::ValuesLoaded() {
  // The token copy outlives the set, so the loop can stop without touching members if an
  // announcement frees it.
  const std::shared_ptr<bool> alive = AliveToken();
  for (int i = 0; i < Count(); ++i) {
    GetValue(i)->ValuesLoaded();
    if (!*alive) return;
  }
  NotifyLinks(nullptr, {veLoaded});
}

void TCustomValueSet::AddValue(TValue& v) { v.valueSet_ = this; }

void TCustomValueSet::RemoveValue(TValue& v) { v.valueSet_ = nullptr; }

void TCustomValueSet::DropMembership(TValue& v) { v.valueSet_ = nullptr; }

// EndUpdateAll walks the list afresh, so the membership must stay the same in between for each
// member's calls to balance.
void TCustomValueSet::BeginUpdateAll() {
  for (int i = 0; i < Count(); ++i) GetValue(i)->BeginUpdate();
}

void TCustomValueSet::EndUpdateAll() {
  for (int i = 0; i < Count(); ++i) GetValue(i)->EndUpdate();
}

TValueSet::TValueSet(platform::TComponent* owner) : TCustomValueSet(owner) {}

TValueSet::~TValueSet() {
  slots_.clear();
  // The set frees its members although the form owns them; each forgets the set first so
  // that it does not try to leave it.
  while (!values_.empty()) {
    TValue* v = values_.back();
    values_.pop_back();
    DropMembership(*v);
    v->Free();
  }
}

void TValueSet::AddValue(TValue& v) {
  TCustomValueSet::AddValue(v);
  values_.push_back(&v);
  SetChanged();
}

int TValueSet::IndexOf(const TValue* v) const {
  const auto it = std::find(values_.begin(), values_.end(), v);
  return it == values_.end() ? -1 : static_cast<int>(it - values_.begin());
}

TValue* TValueSet::GetValue(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return values_[static_cast<size_t>(i)];
}

void TValueSet::RemoveValue(TValue& v) {
  TCustomValueSet::RemoveValue(v);
  const auto it = std::find(values_.begin(), values_.end(), &v);
  if (it == values_.end()) return;
  values_.erase(it);
  SetChanged();
}

// newIndex is the final position, counted with v taken out: in A, B, C, moving A to 2 leaves B, C
// and inserts at the end, giving B, C, A. Indexes out of range are clamped; an unknown value or an
// unchanged position announces nothing.
void TValueSet::MoveValue(TValue& v, int newIndex) {
  const int current = IndexOf(&v);
  if (current < 0) return;
  newIndex = std::clamp(newIndex, 0, Count() - 1);
  if (newIndex == current) return;
  values_.erase(values_.begin() + current);
  values_.insert(values_.begin() + newIndex, &v);
  SetChanged();
}

TValuesLoaded* TValueSet::GetValuesLoaded() const { return loadedLink_.ValuesLoaded(); }

void TValueSet::SetValuesLoaded(TValuesLoaded* notifier) { loadedLink_.SetValuesLoaded(notifier); }

// vseUndef stands for an empty set as well as a mixed one. SetEnabled ignores it, so writing back
// what was read leaves a mixed set as it is.
TValuesetEnabled TValueSet::GetEnabled() const {
  if (values_.empty()) return vseUndef;
  const bool first = values_.front()->GetEnabled();
  for (const TValue* v : values_)
    if (v->GetEnabled() != first) return vseUndef;
  return first ? vseEnabled : vseDisabled;
}

void TValueSet::SetEnabled(TValuesetEnabled e) {
  if (e == vseUndef) return;
  for (int i = 0; i < Count(); ++i) GetValue(i)->SetEnabled(e == vseEnabled);
}

void TValueSet::SetDevCreateDefaults(bool b) {
  if (b) CreateDefaults();
}

void TValueSet::SetChanged() {
  // While loading, this return also keeps slots already filled by ReadRecall from being cleared as
  // members join.
  if (IsDestroying() || IsLoading()) return;
  if (platform::TComponent* owner = Owner(); owner && owner->IsDestroying()) return;
  ClearSlots();
  NotifyLinks(nullptr, veAllButLoaded);
}

void TValueSet::ClearSlots() { slots_.clear(); }

// Slots are created up to n: storing into 2 of a set without slots leaves 0 and 1 empty, and
// RestoreSlot does nothing for those.
void TValueSet::StoreSlot(int n) {
  if (n < 0) return;
  while (static_cast<int>(slots_.size()) <= n) slots_.push_back(std::make_unique<platform::TMemoryStream>());
  platform::TMemoryStream& slot = *slots_[static_cast<size_t>(n)];
  slot.SetPosition(0);  // not truncated: later bytes of a longer slot stay
  for (TValue* v : values_) v->SaveState(slot);
}

void TValueSet::RestoreSlot(int n) {
  if (n < 0 || n >= static_cast<int>(slots_.size())) return;
  platform::TMemoryStream& slot = *slots_[static_cast<size_t>(n)];
  if (slot.Size() == 0) return;
  slot.SetPosition(0);
  for (int i = 0; i < Count(); ++i) GetValue(i)->LoadState(slot);
}

std::span<const uint8_t> TValueSet::SlotBytes(int n) const {
  if (n < 0 || n >= SlotCount()) return {};
  return slots_[static_cast<size_t>(n)]->Bytes();
}

void TValueSet::ReadRecall(platform::TStreamReader& in) {
  // Every count and length is checked against what remains before anything is allocated.
  const size_t n = in.ReadCount(4);
  // An empty slot keeps its number: lengths 0, 8, 0 give an empty slot 0 and 8 bytes in slot 1,
  // while the trailing empty one is not created.
  for (size_t i = 0; i < n; ++i) {
    const size_t len = in.ReadCount(1);
    if (len == 0) continue;
    while (slots_.size() <= i) slots_.push_back(std::make_unique<platform::TMemoryStream>());
    const std::span<const uint8_t> bytes = in.ReadBytes(len);
    platform::TMemoryStream& slot = *slots_[i];
    slot.SetPosition(0);
    slot.WriteBuffer(bytes.data(), bytes.size());
  }
}

// Empty slots are written too, as a zero length, so that later ones keep their index.
void TValueSet::WriteRecall(platform::TMemoryStream& out) const {
  out.WriteInt32(static_cast<int32_t>(slots_.size()));
  for (const auto& slot : slots_) {
    const std::span<const uint8_t> bytes = slot->Bytes();
    out.WriteInt32(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty()) out.WriteBuffer(bytes.data(), bytes.size());
  }
}

void TValueSet::DefineProperties(platform::TFiler& filer) {
  TCustomValueSet::DefineProperties(filer);
  // The last argument is true only when there are slots and the filer has no ancestor.
  filer.DefineBinaryProperty(
      "Recall", [this](platform::TStreamReader& in) { ReadRecall(in); },
      [this](platform::TMemoryStream& out) { WriteRecall(out); },
      !slots_.empty() && filer.Ancestor() == nullptr);
}

}  // namespace values
