#include "ventdata/VentModelBoundValues.h"

#include "model/VentModel.h"
#include "model/VentModelValue.h"

namespace ventdata {

using values::veText;
using values::veValue;

// ---- TVentModelIntfValue ----------------------------------------------------------------

TVentModelIntfValue::TVentModelIntfValue(platform::TComponent* owner) : values::TCustomIntValue(owner) {
  TVentModel::Acquire();
  modelLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink& link, int32_t v) { ModelValueChanged(link, v); });
}

TVentModelIntfValue::~TVentModelIntfValue() {
  modelLink_.reset();  // detached before the model may go
  TVentModel::Release();
}

void TVentModelIntfValue::AfterConstruction() {
  values::TCustomIntValue::AfterConstruction();
  BindModelValue();
}

int32_t TVentModelIntfValue::GetAsInteger() const {
  const TVentModelValue* v = modelLink_->Value();
  return v ? v->Value : 0;
}

void TVentModelIntfValue::SetAsInteger(int32_t v) {
  if (TVentModelValue* mv = modelLink_->Value()) mv->SetValue(v);
}

void TVentModelIntfValue::ModelValueChanged(TVentModelValueLink&, int32_t) { Change({veValue, veText}); }

// ---- TVentInputValue ----------------------------------------------------------------------

TVentInputValue::TVentInputValue(platform::TComponent* owner) : values::TCustomInputValue(owner) {
  TVentModel::Acquire();
  modelLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink& link, int32_t v) { ModelValueChanged(link, v); });
}

TVentInputValue::~TVentInputValue() {
  modelLink_.reset();
  TVentModel::Release();
}

void TVentInputValue::AfterConstruction() {
  values::TCustomInputValue::AfterConstruction();
  BindModelValue();
}

int32_t TVentInputValue::GetAsInteger() const {
  const TVentModelValue* v = modelLink_->Value();
  return v ? v->Value : 0;
}

void TVentInputValue::SetAsInteger(int32_t v) {
  if (TVentModelValue* mv = modelLink_->Value()) mv->SetValue(v);
}

void TVentInputValue::ModelValueChanged(TVentModelValueLink&, int32_t) { Change({veValue, veText}); }

// ---- the three kinds ------------------------------------------------------------------------
// A member outside the model's table binds to nothing rather than reading past it.

void TVentFlagValue::SetVentFlag(TVentFlags f) {
  flag_ = f;
  BindModelValue();
}

void TVentFlagValue::BindModelValue() {
  TVentModel& model = *VentModel;
  ModelLink().SetValue(flag_ < VentFlagCount ? model.Flags[flag_].get() : nullptr);
}

void TVentSettingValue::SetVentSetting(TVentSettings s) {
  setting_ = s;
  BindModelValue();
}

void TVentSettingValue::BindModelValue() {
  TVentModel& model = *VentModel;
  ModelLink().SetValue(setting_ < VentSettingCount ? model.Settings[setting_].get() : nullptr);
}

void TVentLimitValue::SetVentLimit(TAlarmLimits l) {
  limit_ = l;
  BindModelValue();
}

void TVentLimitValue::BindModelValue() {
  TVentModel& model = *VentModel;
  ModelLink().SetValue(limit_ < AlarmLimitCount ? model.Limits[limit_].get() : nullptr);
}

}  // namespace ventdata
