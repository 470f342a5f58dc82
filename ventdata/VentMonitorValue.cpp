/*
 * Gives measured values their placeholder text, their trend ring and their binding to the model.
 * Construction registers a value with the trend recorder, which fills the ring for as long as a
 * reference keeps it alive. The model-bound kind reads through its link and passes the model's
 * callbacks on as changes.
 */
#include "ventdata/VentMonitorValue.h"

#include "model/VentModel.h"
#include "model/VentModelValue.h"
#include "ventdata/VentMonitorValueList.h"

namespace ventdata {

using model::TVentModel;
using model::TVentModelValue;
using model::TVentModelValueLink;
using model::TVentMonitorParam;
using model::VentModel;
using model::VentMonitorCount;

TCustomVentMonitorValue::TCustomVentMonitorValue(platform::TComponent* owner)
    : values::TCustomIntValue(owner) {
  if (VentMonitorValueList) VentMonitorValueList->AddMonitor(*this);
}

TCustomVentMonitorValue::~TCustomVentMonitorValue() {
  // The recorder may already be gone at exit; its pointer is null by then.
  if (VentMonitorValueList) VentMonitorValueList->RemoveMonitor(*this);
  trendBuffer_.reset();
}

void TCustomVentMonitorValue::FormatValue(int32_t v, std::string& s) const {
  if (v <= kNoTrendPoint) {
    s = "---";
    return;
  }
  values::TCustomIntValue::FormatValue(v, s);
}

void TCustomVentMonitorValue::AddTrendRef() {
  ++trendRefCount_;
  if (!trendBuffer_) {
    trendBuffer_ = std::make_unique<TTrendBuffer>();
    // Without this fill, points not yet sampled would read as real zeros.
    trendBuffer_->fill(kNoTrendPoint);
  }
}

void TCustomVentMonitorValue::ReleaseTrendRef() {
  // A surplus release is ignored, so the count stays at 0 or above. With two users, the first
  // release leaves 1 and keeps the ring; the second frees it.
  if (trendRefCount_ <= 0) return;
  if (--trendRefCount_ == 0) trendBuffer_.reset();
}

TVentMonitorValue::TVentMonitorValue(platform::TComponent* owner) : TCustomVentMonitorValue(owner) {
  TVentModel::Acquire();  // the model outlives every value bound to it
  modelLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink&, int32_t) { Change({values::veValue, values::veText}); });
  // Binds the default member 0, so the value is connected even if nobody picks another.
  SetVentMonitor(monitor_);
}

TVentMonitorValue::~TVentMonitorValue() {
  modelLink_.reset();
  TVentModel::Release();
}

int32_t TVentMonitorValue::GetAsInteger() const {
  const TVentModelValue* v = modelLink_->Value();
  // Unbound reads as "no data" and shows "---", not a measured 0.
  return v ? v->Value : kNoTrendPoint;
}

void TVentMonitorValue::SetAsInteger(int32_t v) {
  if (TVentModelValue* mv = modelLink_->Value()) mv->SetValue(v);
}

void TVentMonitorValue::SetVentMonitor(TVentMonitorParam m) {
  monitor_ = m;
  modelLink_->SetValue(m < VentMonitorCount ? VentModel->Monitor[m].get() : nullptr);
}

}  // namespace ventdata
