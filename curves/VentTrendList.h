#pragma once
// The trend registry: owns the one time-axis scale value of all trend graphs and the default
// trend channel, and passes new trend points, the trend cursor and the trend range on to
// every registered trend graph.

#include <cstdint>
#include <memory>

#include "curves/GraphInterfaces.h"
#include "curves/GraphList.h"
#include "platform/core/Component.h"
#include "values/ValueEvents.h"
#include "values/ValueLink.h"

namespace ventdata {
class TVentMonitorValue;
class TTrendLookupValue;
class TTrendStoreValue;
class TCustomTrendLookupValue;
}  // namespace ventdata

namespace curves {

class TTrendTimeScaleValue;

class TVentTrendList {
 public:
  TVentTrendList();
  ~TVentTrendList();
  TVentTrendList(const TVentTrendList&) = delete;
  TVentTrendList& operator=(const TVentTrendList&) = delete;

  void Add(ITrendGraph& graph) { graphs_.Add(graph); }
  void Remove(ITrendGraph& graph) { graphs_.Remove(graph); }
  size_t GraphCount() const { return graphs_.Count(); }
  void RangeChanged();

  // The recorder, its time cursor and the trend-range value.
  void TrendPoint(values::TValue* v, values::TValueEvents events);
  void CursorChanged(values::TValue* v, values::TValueEvents events);
  void TrendRangeChanged(values::TValue* v, values::TValueEvents events);
  // Attached by TVentCurveControl.
  values::TValueLink& RangeLink() { return *rangeLink_; }

  TTrendTimeScaleValue& TrendTimeScale() { return *trendTimeScale_; }
  ventdata::TVentMonitorValue& DefaultMonitor() { return *defaultMonitor_; }
  ventdata::TCustomTrendLookupValue& DefaultTrendLookup();
  ventdata::TTrendStoreValue& DefaultTrendStore() { return *defaultTrendStore_; }

 private:
  TGraphList<ITrendGraph> graphs_;
  platform::TOwned<TTrendTimeScaleValue> trendTimeScale_;
  platform::TOwned<ventdata::TVentMonitorValue> defaultMonitor_;
  platform::TOwned<ventdata::TTrendLookupValue> defaultTrendLookup_;
  platform::TOwned<ventdata::TTrendStoreValue> defaultTrendStore_;
  std::unique_ptr<values::TValueLink> recorderLink_, rangeLink_, cursorLink_;
};

// The process-wide trend registry; none outside CreateGraphRegistries .. FreeGraphRegistries.
extern TVentTrendList* VentTrends;

}  // namespace curves
