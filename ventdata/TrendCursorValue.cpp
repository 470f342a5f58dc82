/*
 * Shows the recorded point of one measured value at the time cursor, read from that value's ring
 * on demand. Rebind follows the chain from the store reference over the store and the channel to
 * the measured value, and runs again when the reference, the index or the chain changes. Cursor
 * moves arrive through NotifyCursor, which reports a change without a new search. The global
 * monitor list supplies the cursor position.
 */
#include "ventdata/TrendCursorValue.h"

#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendRing.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"

namespace ventdata {

using values::veData;
using values::veList;
using values::veText;
using values::veValue;

TTrendCursorValue::TTrendCursorValue(platform::TComponent* owner) : values::TCustomLookupValue(owner) {
  if (VentMonitorValueList) VentMonitorValueList->AddCursor(*this);
}

TTrendCursorValue::~TTrendCursorValue() {
  if (VentMonitorValueList) VentMonitorValueList->RemoveCursor(*this);
  SetCursorMonitor(nullptr);
}

TLookupTrendStoreValue* TTrendCursorValue::TrendValue() const {
  return dynamic_cast<TLookupTrendStoreValue*>(LookupValue());
}

void TTrendCursorValue::SetTrendValue(TLookupTrendStoreValue* v) {
  if (v == TrendValue()) return;
  SetLookupValue(v);
  Rebind();
}

void TTrendCursorValue::SetTrendIndex(TTrendIndex i) {
  if (i == trendIndex_) return;
  trendIndex_ = i;
  Rebind();
}

void TTrendCursorValue::SetCursorMonitor(TCustomVentMonitorValue* m) {
  if (m == cursorMonitor_) return;
  if (cursorMonitor_ && !cursorMonitor_->IsDestroying()) RemoveFreeNotification(*cursorMonitor_);
  cursorMonitor_ = m;
  if (m) FreeNotification(*m);
}

// A missing link anywhere in the chain leaves no measured value, which empties the text and hides
// this value.
void TTrendCursorValue::Rebind() {
  TCustomVentMonitorValue* monitor = nullptr;
  if (TLookupTrendStoreValue* ref = TrendValue())
    if (TTrendStoreValue* store = ref->TrendStoreValue())
      if (TCustomTrendLookupValue* channel = store->TrendLookupValue())
        monitor = channel->GetMonitor(trendIndex_ == tiTotal ? 0 : 1);
  SetCursorMonitor(monitor);
  values::WithUpdate(*this, [&] {
    Change({veText, veList});
    SetVisible(cursorMonitor_ != nullptr);
  });
}

void TTrendCursorValue::Notification(platform::TComponent* component, platform::TOperation op) {
  values::TCustomLookupValue::Notification(component, op);
  if (op == platform::TOperation::opRemove && component == cursorMonitor_ && cursorMonitor_) {
    // The pointer must go before the change is reported, or a reader would still reach the dying
    // value.
    cursorMonitor_ = nullptr;
    if (!IsDestroying()) {
      values::WithUpdate(*this, [&] {
        Change({veText, veList});
        SetVisible(false);
      });
    }
  }
}

int32_t TTrendCursorValue::GetAsInteger() const {
  if (!cursorMonitor_ || !VentMonitorValueList) return kNoTrendPoint;
  const TTrendBuffer* ring = cursorMonitor_->TrendBuffer();
  if (!ring) return kNoTrendPoint;
  // The mask wraps the position into the 4096 points: 4100 reads point 4.
  return (*ring)[VentMonitorValueList->CursorIndex() & (kTrendRingSize - 1)];
}

std::string TTrendCursorValue::GetText() const {
  std::string s;
  if (cursorMonitor_) cursorMonitor_->FormatValue(GetAsInteger(), s);
  return s;
}

std::string TTrendCursorValue::GetSymbolShort() const {
  return cursorMonitor_ ? cursorMonitor_->GetSymbolShort() : std::string();
}

// The number comes from the ring and not from the reference, so the reference's value and text
// events are withheld from the base class. A list event can mean another channel or measured
// value, so the chain is searched first.
void TTrendCursorValue::LookupChanged(values::TValue* sender, values::TValueEvents events) {
  values::WithUpdate(*this, [&] {
    if (events.Has(veList)) Rebind();
    values::TCustomLookupValue::LookupChanged(sender, events - values::TValueEvents{veValue, veText});
  });
}

void TTrendCursorValue::NotifyCursor() {
  if (cursorMonitor_) Change({veText, veData});
}

}  // namespace ventdata
