/*
 * Relays three sources to the trend graphs: the recorder announces new points, the time cursor's
 * edit moves the graphs' cursor, and the range setting selects the range of the shared time scale.
 * It also owns a default chain of monitor, lookup and store values. The range link stays empty
 * until TVentCurveControl attaches a value.
 */
#include "curves/VentTrendList.h"

#include "curves/TrendTimeScaleValue.h"
#include "values/Value.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"

namespace curves {

using values::TValue;
using values::TValueEvents;

TVentTrendList* VentTrends = nullptr;

TVentTrendList::TVentTrendList() {
  VentTrends = this;
  trendTimeScale_ = platform::CreateUnowned<TTrendTimeScaleValue>();
  // Built from the bottom up, since the lookup value is given the monitor and the store value is
  // given the lookup.
  defaultMonitor_ = platform::CreateUnowned<ventdata::TVentMonitorValue>();
  defaultMonitor_->SetVentMonitor(static_cast<model::TVentMonitorParam>(0));
  defaultTrendLookup_ = platform::CreateUnowned<ventdata::TTrendLookupValue>();
  defaultTrendLookup_->SetMonitor1(defaultMonitor_.get());
  defaultTrendStore_ = platform::CreateUnowned<ventdata::TTrendStoreValue>();
  defaultTrendStore_->SetTrendLookupValue(defaultTrendLookup_.get());

  recorderLink_ = std::make_unique<values::TValueLink>([this](TValue* v, TValueEvents e) { TrendPoint(v, e); });
  rangeLink_ = std::make_unique<values::TValueLink>([this](TValue* v, TValueEvents e) { TrendRangeChanged(v, e); });
  cursorLink_ = std::make_unique<values::TValueLink>([this](TValue* v, TValueEvents e) { CursorChanged(v, e); });
  // Without the monitor list the recorder and cursor links stay empty, and their handlers return
  // at the null check.
  if (ventdata::VentMonitorValueList) {
    recorderLink_->SetValue(ventdata::VentMonitorValueList);
    cursorLink_->SetValue(&ventdata::VentMonitorValueList->TimeCursor());
  }
}

TVentTrendList::~TVentTrendList() {
  // The links go first so that no handler runs during the teardown. The default values then go in
  // reverse order of creation, each before the one it was given.
  recorderLink_.reset();
  rangeLink_.reset();
  cursorLink_.reset();
  defaultTrendStore_.reset();
  defaultTrendLookup_.reset();
  defaultMonitor_.reset();
  trendTimeScale_.reset();
  if (VentTrends == this) VentTrends = nullptr;
}

ventdata::TCustomTrendLookupValue& TVentTrendList::DefaultTrendLookup() { return *defaultTrendLookup_; }

void TVentTrendList::RangeChanged() {
  graphs_.ForEach([](ITrendGraph& g) { g.RangeChanged(); });
}

void TVentTrendList::TrendPoint(TValue*, TValueEvents) {
  // The recorder pulses 1 for a trend point and 2 for a breath sample.
  TValue* recorder = recorderLink_->Value();
  // The pulse is told apart by its value, so a breath sample, 2, adds no point to the graphs.
  if (!recorder || recorder->AsInteger() != 1) return;
  graphs_.ForEach([](ITrendGraph& g) { g.NewPoint(); });
}

void TVentTrendList::CursorChanged(TValue*, TValueEvents events) {
  TValue* cursor = cursorLink_->Value();
  // Both events matter: one opens or closes the edit, the other moves the cursor while it is open.
  if (!cursor || !(events.Has(values::veEditState) || events.Has(values::veText))) return;
  const bool shown = cursor->IsEditing();
  const int32_t v = cursor->GetEditValue();
  // Graphs are also called when the edit closes, with shown false, so that they can take the
  // cursor away.
  graphs_.ForEach([&](ITrendGraph& g) { g.SetCursor(shown, v); });
}

void TVentTrendList::TrendRangeChanged(TValue*, TValueEvents events) {
  TValue* range = rangeLink_->Value();
  if (!range || !events.Has(values::veValue)) return;
  // Only the shared time scale is told here; the graphs are not called from this handler.
  trendTimeScale_->SetRangeIndex(range->AsInteger());
}

}  // namespace curves
