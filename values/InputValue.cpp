/*
 * Lets an integer be edited step by step between limits and commits or drops the result. BeginEdit
 * asks the limit rule for fresh limits, Step moves the edit value between the two current ones,
 * and SetEditValue stores it and selects the current limits again. Step leaves in limitState_
 * which side stopped it; ConfirmEdit reads that to decide whether a push passes a soft limit or
 * closes the edit. A dependent value is opened, confirmed and cancelled along with this one, and
 * info_ receives the ident of the limit that stopped a step.
 */
#include "values/InputValue.h"

#include <climits>

#include "platform/core/Numbers.h"

namespace values {

TCustomInputValue::TCustomInputValue(platform::TComponent* owner) : TCustomIntValue(owner) {}

TCustomInputValue::~TCustomInputValue() = default;

void TCustomInputValue::SetInfo(int32_t ident) {
  if (info_) info_->SetAsInteger(ident);
}

// With a committed number of 50, a soft upper limit of 40 is marked as passed at once, while one
// of exactly 50 is not.
void TCustomInputValue::AddLimit(bool isUpper, bool soft, int32_t value, int32_t ident) {
  TIntLimit& limit = (isUpper ? upper_ : lower_).Add(value, ident, soft);
  // A soft limit the committed number already lies beyond does not stop the knob.
  if (soft) limit.Passed = isUpper ? value < AsInteger() : value > AsInteger();
}

void TCustomInputValue::CollectLimits() {
  upper_.Reset();
  lower_.Reset();
  // The bases are set before the rule is looked at, so the range ends hold even when there is no
  // OnGetLimits.
  lower_.SetBase(GetIntMin());
  upper_.SetBase(GetIntMax());
  info_ = nullptr;
  if (!OnGetLimits) return;
  TValue* info = nullptr;
  OnGetLimits(info, [this](bool up, bool soft, int32_t v, int32_t id) { AddLimit(up, soft, v, id); });
  info_ = info;
  // info_ is not owned; this registration lets Notification clear it when the value is destroyed.
  if (info_) FreeNotification(*info_);
}

void TCustomInputValue::SelectCurrentLimits() {
  if (!Editing()) return;
  upper_.SelectCurrent(true);
  lower_.SelectCurrent(false);
}

void TCustomInputValue::BeginEdit() {
  if (dependent_) dependent_->BeginEdit();
  WithUpdate(*this, [&] {
    // A new edit starts unstopped, whatever a cancelled one left.
    limitState_ = 0;
    CollectLimits();
    // The limits are collected before this call, but they can be selected only after it, because
    // SelectCurrentLimits does nothing unless an edit is open.
    TCustomIntValue::BeginEdit();
    // An edit value of -32768 is not edited as a number; the default takes its place.
    if (RawEditValue() == -32768) SetEditValue(GetIntDefault());
    SelectCurrentLimits();
  });
}

bool TCustomInputValue::Step(int32_t delta, int32_t& count) {
  bool moved = false;
  WithUpdate(*this, [&] {
    int32_t message = -1;
    int32_t v = GetEditValue();
    // The sign turns here: a positive delta asks for a negative count, which is a move down.
    // Negating in 64 bits and saturating keeps INT32_MIN from overflowing.
    count = GetDelta(v, platform::Saturate32(-static_cast<int64_t>(delta)));
    moved = ApplyStep(v, lower_.CurrentLimit().Value, upper_.CurrentLimit().Value, count);
    if (moved) {
      limitState_ = 0;
      if (dependent_ && OnCalcDependentValue) {
        int32_t slave = dependent_->GetEditValue();
        OnCalcDependentValue(this, dependent_, v, slave);
        // dependent_ is tested again because the callback may have replaced or destroyed it.
        if (dependent_ && dependent_->IsEditing()) dependent_->SetEditValue(slave);
      }
      SetEditValue(v);
    } else if (count > 0) {
      limitState_ = 1;
      message = upper_.CurrentLimit().Ident;
    } else if (count < 0) {
      limitState_ = -1;
      message = lower_.CurrentLimit().Ident;
    } else {
      limitState_ = 0;
    }
    // Nothing is written while the edit value sits on an end of the range.
    const int32_t e = GetEditValue();
    if (info_ && e > GetIntMin() && e < GetIntMax()) info_->SetAsInteger(message);
  });
  return moved;
}

void TCustomInputValue::SetEditValue(int32_t v) {
  if (!Editing()) {
    SetAsInteger(v);
    return;
  }
  if (v == RawEditValue()) return;
  WithUpdate(*this, [&] {
    // Read before the overwrite, since the direction of the move decides which side's passed marks
    // are updated. The marks must be current before SelectCurrentLimits chooses by them.
    const int32_t old = RawEditValue();
    SetRawEditValue(v);
    if (v < old)
      upper_.MarkPassed(v, true);
    else
      lower_.MarkPassed(v, false);
    SelectCurrentLimits();
    Change({veText});
    if (GetLiveEdit()) SetAsInteger(v);
  });
}

// Example: a step stopped at a soft upper limit of 40 has set limitState_ to 1. The first call
// marks that limit as passed and returns false; limitState_ is then 0, so a second call without
// another stopped step commits 40.
bool TCustomInputValue::ConfirmEdit() {
  bool result = false;
  WithUpdate(*this, [&] {
    SetInfo(-1);
    TIntLimit* stop = limitState_ > 0 ? &upper_.CurrentLimit() : limitState_ < 0 ? &lower_.CurrentLimit() : nullptr;
    if (stop && stop->Soft) {
      // The first push at a soft limit only passes it; the edit stays open.
      passedLimitIdent_ = stop->Ident;
      stop->Passed = true;
      Change({veLimitReached});
      result = false;
    } else {
      // The dependent value confirms first. If it refuses, this edit stays open too, so the pair
      // is not committed by halves.
      result = dependent_ ? dependent_->ConfirmEdit() : true;
      if (result) {
        TCustomIntValue::ConfirmEdit();
        info_ = nullptr;
      }
    }
  });
  SelectCurrentLimits();
  limitState_ = 0;
  return result;
}

void TCustomInputValue::CancelEdit() {
  if (dependent_) dependent_->CancelEdit();
  if (info_) {
    info_->SetAsInteger(-1);
    info_ = nullptr;
  }
  limitState_ = 0;
  TCustomIntValue::CancelEdit();
}

void TCustomInputValue::SetLiveEdit(bool b) {
  WithUpdate(*this, [&] {
    TCustomIntValue::SetLiveEdit(b);
    // Switching the mode during an edit puts the edit value back to the committed number, dropping
    // steps not yet confirmed.
    if (Editing()) SetEditValue(AsInteger());
    if (dependent_) dependent_->SetLiveEdit(b);
  });
}

void TCustomInputValue::SetIntDefault(int32_t v) {
  if (v == intDefault_) return;
  intDefault_ = v;
  Change({veDefault});
}

int32_t TCustomInputValue::GetDelta(int32_t value, int32_t count) {
  if (delta_ == vdCustom && OnGetDelta) {
    // The callback may change its count argument; only its return value is used, and the caller's
    // count is left alone.
    int32_t copy = count;
    return OnGetDelta(value, copy);
  }
  return StepByRule(delta_, value, count);
}

void TCustomInputValue::SetOnGetDelta(TGetIntDeltaEvent handler) {
  OnGetDelta = std::move(handler);
  if (OnGetDelta) delta_ = vdCustom;
}

void TCustomInputValue::DoChange(TValue* sender, TValueEvents events) {
  TCustomIntValue::DoChange(sender, events);
  if (events.Has(veVisible)) ClipToHardLimits();
}

// Asks the rule again instead of using upper_ and lower_, so the limits and passed marks of a
// running edit stay untouched. Soft limits are ignored, and the tightest hard limit on each side
// wins.
void TCustomInputValue::ClipToHardLimits() {
  if (!autoClip_ || !GetVisible() || !OnGetLimits) return;
  clipLo_ = INT_MIN;
  clipHi_ = INT_MAX;
  TValue* scratch = nullptr;  // whatever the rule names here is dropped
  OnGetLimits(scratch, [this](bool up, bool soft, int32_t v, int32_t) {
    if (soft) return;
    if (up) {
      if (v < clipHi_) clipHi_ = v;
    } else if (v > clipLo_) {
      clipLo_ = v;
    }
  });
  int32_t v = AsInteger();
  if (v < clipLo_) v = clipLo_;
  // The upper bound is applied last and so wins over a contradicting lower one: with 50 as lower
  // and 30 as upper, 40 becomes 50 and then 30.
  if (v > clipHi_) v = clipHi_;
  SetAsInteger(v);
}

void TCustomInputValue::SetDependentValue(TValue* v) {
  if (v == dependent_) return;
  // A dependent value that leads back here would make every edit recurse without end.
  for (TValue* d = v; d; ) {
    if (d == this) return;
    auto* input = dynamic_cast<TCustomInputValue*>(d);
    d = input ? input->dependent_ : nullptr;
  }
  TValue* old = dependent_;
  // The same value may also be info_, which still needs the destruction notice, so the
  // registration is then kept.
  if (old && old != info_) RemoveFreeNotification(*old);
  if (Editing()) {
    // During an edit the old dependent value must not be left open, and the new one has to join,
    // because Step and ConfirmEdit treat it as part of this edit.
    if (old) old->CancelEdit();
    dependent_ = v;
    if (v) v->BeginEdit();
  } else {
    dependent_ = v;
  }
  if (v) FreeNotification(*v);
}

void TCustomInputValue::Notification(platform::TComponent* component, platform::TOperation op) {
  TCustomIntValue::Notification(component, op);
  if (op != platform::TOperation::opRemove) return;
  if (component == dependent_ && !IsDestroying()) dependent_ = nullptr;
  if (component == info_) info_ = nullptr;
}

// Stores the number without any range check; limits act only through editing and clipping. Writing
// the same number raises no event.
void TInputValue::SetAsInteger(int32_t v) {
  if (v == GetAsInteger()) return;
  value_ = v;
  Change({veValue, veText});
}

}  // namespace values
