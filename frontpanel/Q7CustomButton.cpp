/*
 * Turns clicks, announcements of the bound value and page messages into one key state and its
 * repaints. A click goes to the target page and then works on the edit stack or the value; it sets
 * no state itself, which follows through ValueChanged and PageChanged. The page flag is remembered
 * apart from the state, so a key that stops editing can fall back to on or off without a new page
 * message.
 */
#include "frontpanel/Q7CustomButton.h"

#include "platform/core/Numbers.h"
#include "simdevice/SimMessages.h"
#include "simdevice/SimUpdateScope.h"
#include "values/Value.h"
#include "values/ValueStack.h"

namespace frontpanel {

using simdevice::TSimUpdateScope;
using values::TValue;
using values::TValueEvents;

namespace {
// The cursor slots the device frame fills: 1 the hand, 5 "not provided".
constexpr platform::TCursor kHandCursor = 1;
constexpr platform::TCursor kNotProvidedCursor = 5;
}  // namespace

TQ7CustomButton::TQ7CustomButton(platform::TComponent* owner) : TCustomSimValue(owner) {
  EnableStandardEvents();
}

void TQ7CustomButton::AfterConstruction() {
  // The first StateChanged runs here and not in the constructor, where a descendant's override
  // would not be reached yet.
  TCustomSimValue::AfterConstruction();
  StateChanged();
}

void TQ7CustomButton::SetControlValue(int32_t value) {
  if (IsLoading() || !Value()) {
    controlValue_ = value;
    return;
  }
  if (value == controlValue_) return;
  controlValue_ = value;
  // For a choice key these two events refresh LED, value display and strings caption, but
  // ValueChanged returns before its state part, which needs veEditState or veText.
  ValueChanged(Value(), TValueEvents{values::veValue, values::veList});
}

void TQ7CustomButton::SetStyles(TQ7ButtonStyles styles) { styles_ = styles; }

void TQ7CustomButton::SetButtonState(uint8_t newState) {
  if (newState == state_) return;
  state_ = newState;
  StateChanged();
}

bool TQ7CustomButton::IsStringsStored() const { return Strings().Count() > 0; }

bool TQ7CustomButton::IsControlValueStored() const { return Value() && controlValue_ != 0; }

void TQ7CustomButton::StateChanged() { Redraw(0); }

std::string_view TQ7CustomButton::CaptionLine(int index) const {
  const auto& lines = Strings();
  // An index past the last line gives an empty view. Only the upper bound is tested, so the index
  // must not be negative.
  return index < lines.Count() ? lines.Line(index) : std::string_view();
}

// --- click ------------------------------------------------------------------------------------

void TQ7CustomButton::Click() {
  // Hiding comes before the enabled test, so a disabled key hides the hint as well; showing waits
  // until OnClick has run.
  if (simulationHint_ <= 0) Notify(kHintNotification, 0);
  // Closes with a forced repaint on every path: an OnClick that throws (the error box shows
  // and the program goes on) must not leave the key unable to repaint.
  TSimUpdateScope update(*this, true);
  if (!Enabled()) return;
  GotoTargetPageEx(level_);
  ClickAction(Value());
  if (OnClick) OnClick(this);
  if (simulationHint_ > 0) Notify(kHintNotification, simulationHint_);
}

void TQ7CustomButton::ClickAction(TValue* value) {
  values::TValueStack& stack = values::ValueStack();
  if (styles_.Has(q7sNavOnly) || !value) {
    stack.CancelFrom(level_, false);
    return;
  }
  if (value->Styles().Has(values::vsConfirm)) {
    if (styles_.Has(q7sPoti)) {
      if (value->IsEditing()) {
        stack.CancelFrom(level_, false);
      } else {
        value->EditAt(level_);
      }
    } else if (value->IsEditing()) {
      // Value 3 with edit value 5 open: a press on the key for 5 or for 3 closes the edit, a press
      // on the key for 7 moves it to 7.
      if (value->AsInteger() == controlValue_ || state_ == ksEditing) {
        stack.CancelFrom(level_, false);
      } else {
        // Starts one level deeper, so the edit open at this key's level survives to take the new
        // edit value. The saturated sum keeps the largest level where it is instead of
        // overflowing.
        stack.CancelFrom(platform::SaturatedAdd(level_, 1), false);  // a form may give any level
        value->SetEditValue(controlValue_);
      }
    } else if (value->AsInteger() == controlValue_) {
      stack.CancelFrom(level_, false);
    } else {
      value->EditAtWith(level_, controlValue_);
    }
    return;
  }
  // A direct key; a rotary key over such a value does nothing.
  if (styles_.Has(q7sPoti)) return;
  stack.CancelFrom(level_, false);
  // The key state decides here, not the value. With q7sAllowAllUp a key for 4 writes 4 when off
  // and 0 when on; without it a key that is on writes nothing.
  if (state_ == ksOff) {
    value->SetAsInteger(controlValue_);
  } else if (styles_.Has(q7sAllowAllUp)) {
    value->SetAsInteger(0);
  }
}

// --- the value's announcements ------------------------------------------------------------------

void TQ7CustomButton::ValueChanged(TValue* value, TValueEvents events) {
  using namespace values;
  if (simulationHint_ == 1) {
    simulationHint_ = 0;
    StateChanged();
  }
  TSimUpdateScope update(*this, false);
  if ((events.Has(veState) || events.Has(veVisible)) && styles_.Has(q7sValueVisible)) {
    SetActive(value->GetVisible());
    SetEnabled(value->GetEnabled());
  }
  if (styles_.Has(q7sPoti)) {
    if ((events.Has(veValue) && styles_.Has(q7sValueDisplay)) || events.Has(veText)) Redraw(0);
    if (events.Has(veEditState)) SetButtonState(value->IsEditing() ? ksEditing : isCurrentPage_ ? ksOn : ksOff);
    // A rotary key shows only whether the edit is open, not which number it holds, so the
    // comparisons with the control value below are not for it.
    return;
  }
  if (events.Has(veValue) && (styles_.Has(q7sValueDisplay) || styles_.Has(q7sLED))) Redraw(0);
  if (styles_.Has(q7sStringsDisplay)) {
    // Three strings serve the control values 0 to 2; outside that range the caption stays as it
    // was.
    if (events.Has(veList) && controlValue_ >= 0 && value->GetStrings().Count() > controlValue_)
      SetText(value->GetStrings().Get(controlValue_));
  } else if (events.Has(veNames) && styles_.Has(q7sValueSymbolDisplay)) {
    SetText(value->GetSymbolShort());
  }
  if (!events.Has(veEditState) && !events.Has(veText)) return;
  if (styles_.Has(q7sValueDisplay)) SetText(value->GetEditText());
  if (styles_.Has(q7sNavOnly)) return;
  // Over a value with vsConfirm, on means that the target page is shown, not that the value holds
  // the control value. A direct key compares the numbers, but only without a target page; with one
  // its state is left to PageChanged.
  if (value->Styles().Has(vsConfirm)) {
    if (value->IsEditing() && value->GetEditValue() == controlValue_) {
      SetButtonState(ksEditing);
    } else {
      SetButtonState(isCurrentPage_ ? ksOn : ksOff);
    }
  } else if (TargetPageIndex() < 0) {
    SetButtonState(value->AsInteger() == controlValue_ ? ksOn : ksOff);
  }
}

TQ7LEDState TQ7CustomButton::LEDState() {
  if (OnGetLEDState) return OnGetLEDState(this);
  if (!styles_.Has(q7sLED)) return q7lNone;
  const TValue* value = Value();
  if (!value) return q7lOff;
  if (!value->GetVisible()) return q7lNone;
  return value->AsInteger() == controlValue_ ? q7lOn : q7lOff;
}

// --- messages and the framework's notices ---------------------------------------------------

void TQ7CustomButton::WndProc(platform::TMessage& message) {
  TCustomSimValue::WndProc(message);
  if (message.Msg == simdevice::WM_SIMPAGECHANGED)
    PageChanged(static_cast<int32_t>(message.WParam), static_cast<int32_t>(message.LParam));
}

void TQ7CustomButton::PageChanged(int32_t page, int32_t data) {
  // The message's data is the level from which keys follow: with 2, a key of level 1 keeps its
  // state and one of level 3 changes. Level 0 never follows.
  if (TargetPageIndex() < 0 || level_ < 1 || level_ < data) return;
  isCurrentPage_ = TargetPageIndex() == page;
  // An open edit keeps its colour; ValueChanged reads the page flag just stored when the edit
  // ends.
  if (state_ != ksEditing) SetButtonState(isCurrentPage_ ? ksOn : ksOff);
}

void TQ7CustomButton::Loaded() {
  TCustomSimValue::Loaded();
  StateChanged();
}

void TQ7CustomButton::EnabledChanged() {
  TCustomSimValue::EnabledChanged();
  StateChanged();
}

void TQ7CustomButton::MouseMove(platform::TShiftState shift, int32_t x, int32_t y) {
  TCustomSimValue::MouseMove(shift, x, y);
  SetCursor(!Enabled() ? platform::crDefault : simulationHint_ <= 0 ? kHandCursor : kNotProvidedCursor);
}

void TQ7CustomButton::AssignTo(platform::TPersistent& dest) const {
  TCustomSimValue::AssignTo(dest);
  // Control value, styles, hint and state are not passed on; the destination keeps its own.
  if (auto* key = dynamic_cast<TQ7CustomButton*>(&dest)) {
    key->level_ = level_;
    key->SetEnabled(Enabled());
    key->SetTargetPageIndex(TargetPageIndex());
    key->SetTransparent(Transparent());
    key->OnClick = OnClick;
  }
}

}  // namespace frontpanel
