#include "model/VentModelValue.h"

#include <algorithm>
#include <bit>

#include "model/VentModel.h"
#include "model/VentModelValueLink.h"

namespace model {

TVentModelValue::TVentModelValue(TVentModel& model) : model_(model) {}

TVentModelValue::~TVentModelValue() {
  // Last first; each link keeps its object and forgets the value.
  for (size_t i = links_.size(); i-- > 0;) {
    if (links_[i] != nullptr) links_[i]->value_ = nullptr;
  }
}

void TVentModelValue::SetValue(int32_t newValue) {
  if (newValue == Value) return;
  Value = newValue;
  Changed(newValue);
}

void TVentModelValue::Pulse(int32_t v) {
  SetValue(v);
  SetValue(0);
}

void TVentModelValue::SetBits(int32_t mask, bool on) {
  const uint32_t bits = static_cast<uint32_t>(Value);
  const uint32_t m = static_cast<uint32_t>(mask);
  SetValue(static_cast<int32_t>(on ? (bits | m) : (bits & ~m)));
}

int TVentModelValue::BitCount() const { return std::popcount(static_cast<uint32_t>(Value)); }

int TVentModelValue::HighestBit() const { return std::bit_width(static_cast<uint32_t>(Value)); }

size_t TVentModelValue::LinkCount() const {
  return static_cast<size_t>(std::count_if(links_.begin(), links_.end(),
                                           [](const TVentModelValueLink* l) { return l != nullptr; }));
}

void TVentModelValue::Changed(int32_t newValue) {
  // Walk by position over the entries present at the start; detaching during the walk leaves a
  // hole that is removed once the outermost walk is over, also when a callback throws.
  struct WalkGuard {
    TVentModelValue& v;
    explicit WalkGuard(TVentModelValue& value) : v(value) { ++v.walkDepth_; }
    ~WalkGuard() {
      if (--v.walkDepth_ == 0 && v.hasHoles_) v.Compact();
    }
  } guard(*this);
  const size_t count = links_.size();
  for (size_t i = 0; i < count; ++i) {
    TVentModelValueLink* link = links_[i];
    if (link != nullptr && link->OnChange) link->OnChange(*link, newValue);
  }
}

void TVentModelValue::Attach(TVentModelValueLink& link) { links_.push_back(&link); }

void TVentModelValue::Detach(TVentModelValueLink& link) {
  auto it = std::find(links_.begin(), links_.end(), &link);
  if (it == links_.end()) return;
  if (walkDepth_ > 0) {
    *it = nullptr;
    hasHoles_ = true;
  } else {
    links_.erase(it);
  }
}

void TVentModelValue::Compact() {
  std::erase(links_, nullptr);
  hasHoles_ = false;
  if (links_.empty()) links_.shrink_to_fit();
}

void TVentModelInputValue::Changed(int32_t newValue) {
  Model().ApplySetting(Index, newValue);
  TVentModelValue::Changed(newValue);
}

void TVentModelLimitValue::Changed(int32_t newValue) {
  Model().ApplyLimit(Index, newValue);
  TVentModelValue::Changed(newValue);
}

void TVentModelFlagValue::Changed(int32_t newValue) {
  Model().ApplyFlag(Index, newValue > 0);
  // A refused hold takes the number back without announcing it; the links then hear nothing,
  // since for them the value never changed.
  if (Value != newValue) return;
  TVentModelValue::Changed(newValue);
}

void TVentModelPatientValue::Changed(int32_t newValue) {
  Model().ApplyPatient(Index, newValue);
  TVentModelValue::Changed(newValue);
}

void TVentModelMonitorValue::Changed(int32_t newValue) {
  Model().ApplyMonitor(Index, newValue);
  TVentModelValue::Changed(newValue);
}

// ---- links ----------------------------------------------------------------------------------

TVentModelValueLink::~TVentModelValueLink() { SetValue(nullptr); }

void TVentModelValueLink::SetValue(TVentModelValue* aValue) {
  if (aValue == value_) return;
  if (value_ != nullptr) value_->Detach(*this);
  value_ = aValue;
  if (value_ != nullptr) value_->Attach(*this);
}

}  // namespace model
