#pragma once
// Values bound to one integer of the running model: a switch or event flag, a setting, an
// alarm limit. They keep no number of their own: reading asks the model value, writing hands
// the number to it, and only the model's callback announces a change.

#include <cstdint>
#include <memory>

#include "model/VentEnums.h"
#include "model/VentModelValueLink.h"
#include "values/InputValue.h"
#include "values/IntValue.h"

namespace model {
class TVentModelValue;
}  // namespace model

namespace ventdata {

// The protocol on one of the value framework's integer kinds (Base): the number lives in the
// bound model value, which the value reaches through its link.
template <class Base>
class TVentModelBound : public Base {
 public:
  explicit TVentModelBound(platform::TComponent* owner);
  ~TVentModelBound() override;

  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;

  virtual void BindModelValue() {}
  virtual void ModelValueChanged(model::TVentModelValueLink& link, int32_t newValue);

  model::TVentModelValue* BoundModelValue() const { return modelLink_->Value(); }

 protected:
  void AfterConstruction() override;
  model::TVentModelValueLink& ModelLink() { return *modelLink_; }

 private:
  std::unique_ptr<model::TVentModelValueLink> modelLink_;
};

extern template class TVentModelBound<values::TCustomIntValue>;
extern template class TVentModelBound<values::TCustomInputValue>;

// The protocol on a plain integer value.
class TVentModelIntfValue : public TVentModelBound<values::TCustomIntValue> {
 public:
  using TVentModelBound::TVentModelBound;
  bool IsTransient() const override { return false; }
};

// The same protocol on a value with limits, steps and an edit cycle.
class TVentInputValue : public TVentModelBound<values::TCustomInputValue> {
 public:
  using TVentModelBound::TVentModelBound;
};

class TVentFlagValue : public TVentModelIntfValue {
 public:
  explicit TVentFlagValue(platform::TComponent* owner) : TVentModelIntfValue(owner) {}
  model::TVentFlags VentFlag() const { return flag_; }
  // Rebinds without an event, also to the member it already names.
  void SetVentFlag(model::TVentFlags f);
  void BindModelValue() override;

 private:
  model::TVentFlags flag_ = static_cast<model::TVentFlags>(0);
};

class TVentSettingValue : public TVentInputValue {
 public:
  explicit TVentSettingValue(platform::TComponent* owner) : TVentInputValue(owner) {}
  model::TVentSettings VentSetting() const { return setting_; }
  void SetVentSetting(model::TVentSettings s);
  void BindModelValue() override;

 private:
  model::TVentSettings setting_ = static_cast<model::TVentSettings>(0);
};

class TVentLimitValue : public TVentInputValue {
 public:
  explicit TVentLimitValue(platform::TComponent* owner) : TVentInputValue(owner) {}
  model::TAlarmLimits VentLimit() const { return limit_; }
  void SetVentLimit(model::TAlarmLimits l);
  void BindModelValue() override;

 private:
  model::TAlarmLimits limit_ = static_cast<model::TAlarmLimits>(0);
};

}  // namespace ventdata
