#pragma once
// Measured values. Each one may keep a 24-hour trend ring while some trend store shows it
// (reference counted); every measured value is known to the trend recorder.

#include <cstdint>
#include <memory>

#include "model/VentEnums.h"
#include "model/VentModelValueLink.h"
#include "values/IntValue.h"
#include "ventdata/TrendRing.h"

namespace model {
class TVentModelValue;
}  // namespace model

namespace ventdata {

class TCustomVentMonitorValue : public values::TCustomIntValue {
 public:
  explicit TCustomVentMonitorValue(platform::TComponent* owner);
  ~TCustomVentMonitorValue() override;

  int32_t GetAsInteger() const override { return kNoTrendPoint; }
  // -32768 or less shows "---".
  void FormatValue(int32_t v, std::string& s) const override;
  bool IsTransient() const override { return false; }

  // The first user creates the ring, every point "no data"; the last frees it.
  void AddTrendRef();
  void ReleaseTrendRef();
  int32_t TrendRefCount() const { return trendRefCount_; }
  // The ring, or none while no trend store shows the value.
  TTrendBuffer* TrendBuffer() const { return trendBuffer_.get(); }

 private:
  int32_t trendRefCount_ = 0;
  std::unique_ptr<TTrendBuffer> trendBuffer_;
};

// Bound to one measured value of the model.
class TVentMonitorValue : public TCustomVentMonitorValue {
 public:
  explicit TVentMonitorValue(platform::TComponent* owner);
  ~TVentMonitorValue() override;

  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;

  model::TVentMonitorParam VentMonitor() const { return monitor_; }
  // Rebinds without an event.
  void SetVentMonitor(model::TVentMonitorParam m);

 private:
  std::unique_ptr<model::TVentModelValueLink> modelLink_;
  model::TVentMonitorParam monitor_ = static_cast<model::TVentMonitorParam>(0);
};

}  // namespace ventdata
