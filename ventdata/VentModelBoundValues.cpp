/*
 * Ties framework values to single numbers of the simulation model. Each value holds a reference on
 * the model and a link; the derived kind picks an entry from one of the model's tables and hands
 * it to the link. A write travels through the link to the model value, and the link's callback
 * returns as a Change of value and text.
 */
#include "ventdata/VentModelBoundValues.h"

#include "model/VentModel.h"
#include "model/VentModelValue.h"

namespace ventdata {

using model::AlarmLimitCount;
using model::TAlarmLimits;
using model::TVentFlags;
using model::TVentModel;
using model::TVentModelValue;
using model::TVentModelValueLink;
using model::TVentSettings;
using model::VentFlagCount;
using model::VentModel;
using model::VentSettingCount;

using values::veText;
using values::veValue;

// ---- the protocol -------------------------------------------------------------------------

template <class Base>
TVentModelBound<Base>::TVentModelBound(platform::TComponent* owner) : Base(owner) {
  TVentModel::Acquire();
  modelLink_ = std::make_unique<TVentModelValueLink>(
      [this](TVentModelValueLink& link, int32_t v) { ModelValueChanged(link, v); });
}

template <class Base>
TVentModelBound<Base>::~TVentModelBound() {
  modelLink_.reset();  // detached before the model may go
  TVentModel::Release();
}

template <class Base>
void TVentModelBound<Base>::AfterConstruction() {
  Base::AfterConstruction();
  // Binding waits until construction is complete, because a virtual call from the base constructor
  // would not reach the derived BindModelValue.
  BindModelValue();
}

template <class Base>
int32_t TVentModelBound<Base>::GetAsInteger() const {
  const TVentModelValue* v = modelLink_->Value();
  // An unbound value reads 0, and SetAsInteger drops writes to it.
  return v ? v->Value : 0;
}

template <class Base>
void TVentModelBound<Base>::SetAsInteger(int32_t v) {
  if (TVentModelValue* mv = modelLink_->Value()) mv->SetValue(v);
}

template <class Base>
void TVentModelBound<Base>::ModelValueChanged(TVentModelValueLink&, int32_t) {
  this->Change({veValue, veText});
}

// The member definitions are visible only in this source, so a further Base needs its own
// instantiation here and an extern declaration in the header.
template class TVentModelBound<values::TCustomIntValue>;
template class TVentModelBound<values::TCustomInputValue>;

// ---- the three kinds ------------------------------------------------------------------------
// A member outside the model's table binds to nothing rather than reading past it.

void TVentFlagValue::SetVentFlag(TVentFlags f) {
  flag_ = f;
  BindModelValue();
}

void TVentFlagValue::BindModelValue() {
  TVentModel& model = *VentModel;
  // Valid members run from 0 to VentFlagCount - 1; VentFlagCount itself already unbinds.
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
