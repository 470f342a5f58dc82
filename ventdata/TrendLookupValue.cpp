/*
 * Joins a total and an optional spontaneous measured value into one channel and derives its
 * vertical scale from the total's recorded points. The total sits in the inherited lookup, the
 * spontaneous one in a separate link, and events of either run through LookupChanged, which
 * rescales. Stores report themselves with AddStore and RemoveStore; the first takes one ring
 * reference on both measured values and the last returns it.
 */
#include "ventdata/TrendLookupValue.h"

#include "model/VentModel.h"
#include "ventdata/ScaleRows.h"
#include "ventdata/TrendRing.h"
#include "ventdata/VentMonitorValue.h"

namespace ventdata {

using model::TVentModel;

using values::veNames;
using values::veList;
using values::veRange;

TCustomTrendLookupValue::TCustomTrendLookupValue(platform::TComponent* owner)
    : values::TCustomLookupValue(owner) {
  TVentModel::Acquire();
  names_ = std::make_unique<values::TStringListRTUTF8>();
  monitor2Link_ = std::make_unique<values::TValueLink>(
      [this](values::TValue* sender, values::TValueEvents events) { LookupChanged(sender, events); });
}

// The second link goes first because its callback uses this object; the model is released after
// it.
TCustomTrendLookupValue::~TCustomTrendLookupValue() {
  monitor2Link_.reset();
  names_.reset();
  TVentModel::Release();
}

void TCustomTrendLookupValue::AfterConstruction() {
  values::TCustomLookupValue::AfterConstruction();
  AutoScale();
}

void TCustomTrendLookupValue::Loaded() {
  values::TCustomLookupValue::Loaded();
  AutoScale();
}

TCustomVentMonitorValue* TCustomTrendLookupValue::GetMonitor(int i) const {
  values::TValue* v = i <= 0 ? LookupValue() : monitor2Link_->Value();
  return dynamic_cast<TCustomVentMonitorValue*>(v);
}

void TCustomTrendLookupValue::SetMonitor(int i, TCustomVentMonitorValue* m) {
  TCustomVentMonitorValue* old = GetMonitor(i);
  if (m == old) return;
  if (storeCount_ > 0) {  // the channel's one reference moves with it
    ReleaseTrend(old);
    AcquireTrend(m);
  }
  if (i <= 0) {
    SetLookupValue(m);
  } else {
    monitor2Link_->SetValue(m);
    // The second link is separate from the inherited lookup, so its change is reported here; a
    // TTrendCursorValue rebinds on this event.
    Change({veList});
  }
}

void TCustomTrendLookupValue::AcquireTrend(TCustomVentMonitorValue* m) {
  if (m) m->AddTrendRef();
}

void TCustomTrendLookupValue::ReleaseTrend(TCustomVentMonitorValue* m) {
  if (m) m->ReleaseTrendRef();
}

void TCustomTrendLookupValue::AddStore() {
  if (storeCount_++ == 0) {
    AcquireTrend(Monitor1());
    AcquireTrend(Monitor2());
  }
}

// Surplus calls are ignored, so the count cannot fall below 0. With three stores, two removals
// change just the count and the third returns the references.
void TCustomTrendLookupValue::RemoveStore() {
  if (storeCount_ <= 0) return;
  if (--storeCount_ == 0) {
    ReleaseTrend(Monitor1());
    ReleaseTrend(Monitor2());
  }
}

// The spontaneous value has no say in the scale. Without a total, the no-data number selects the
// first row, 0..100 for a pressure.
int32_t TCustomTrendLookupValue::GetTrendMax() const {
  const TCustomVentMonitorValue* m = Monitor1();
  return m ? TrendBufferMax(m->TrendBuffer()) : kNoTrendMax;
}

void TCustomTrendLookupValue::SetRange(int32_t min, int32_t max) {
  // While loading, the bounds are stored without a change report; Loaded rescales afterwards.
  if (IsLoading()) {
    intMin_ = min;
    intMax_ = max;
    return;
  }
  if (min == intMin_ && max == intMax_) return;
  values::WithUpdate(*this, [&] {
    intMin_ = min;
    intMax_ = max;
    Change({veRange});
  });
}

void TCustomTrendLookupValue::SetScale(int32_t min, int32_t max, int32_t labelStep, int32_t minorTicks) {
  values::WithUpdate(*this, [&] {
    SetRange(min, max);
    range_ = max - min;
    labelStep_ = labelStep;
    minorTicks_ = minorTicks;
  });
}

// SetValueType leaves the scale alone, so a new kind takes effect with the next call here.
void TCustomTrendLookupValue::AutoScale() {
  const TScaleRow row = TrendScaleRow(valueType_, GetTrendMax());
  SetScale(row.Min, row.Max, row.LabelStep, row.MinorTicks);
}

std::string TCustomTrendLookupValue::GetSymbolShort() const {
  if (names_->Count() > 0 && !names_->Get(0).empty()) return names_->Get(0);
  return values::TCustomLookupValue::GetSymbolShort();
}

void TCustomTrendLookupValue::SetSymbolShort(const std::string& s) {
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 1) names_->Add("");
  names_->Put(0, s);
  Change({veNames});
}

void TCustomTrendLookupValue::SetNames(const platform::TStrings* lines) {
  if (lines && lines->Count() > 0) names_->Assign(*lines);
  else names_->Clear();
  Change({veNames});
}

void TCustomTrendLookupValue::FormatValue(int32_t v, std::string& s) const {
  if (const TCustomVentMonitorValue* m = Monitor1()) {
    m->FormatValue(v, s);
    return;
  }
  s.clear();
}

void TCustomTrendLookupValue::LookupChanged(values::TValue* sender, values::TValueEvents events) {
  values::WithUpdate(*this, [&] {
    values::TCustomLookupValue::LookupChanged(sender, events);
    AutoScale();
  });
}

}  // namespace ventdata
