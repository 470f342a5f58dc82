#pragma once
// Input values: settings that stop at hard limits, stop at soft limits until the trainee
// confirms once more, show the message of the limit they stopped at, start from a default,
// may drag a dependent value along, and step by the grids and tables of their Delta. The
// limits are asked for afresh each time an edit begins.

#include <functional>

#include "values/IntLimits.h"
#include "values/IntValue.h"
#include "values/StepRules.h"

namespace values {

using TGetIntLimitsProc = std::function<void(bool isUpper, bool soft, int32_t value, int32_t ident)>;
// The limit rule: adds its limits through Proc and may name a value to receive the message.
using TGetIntLimitsEvent = std::function<void(TValue*& info, const TGetIntLimitsProc& proc)>;
using TGetIntDeltaEvent = std::function<int32_t(int32_t newValue, int32_t& count)>;
using TCalcDependentValue = std::function<void(platform::TObject* sender, platform::TObject* dependent,
                                               int32_t master, int32_t& slave)>;

class TCustomInputValue : public TCustomIntValue {
 public:
  explicit TCustomInputValue(platform::TComponent* owner);
  ~TCustomInputValue() override;

  void BeginEdit() override;
  void CancelEdit() override;
  bool ConfirmEdit() override;
  bool Step(int32_t delta, int32_t& count) override;
  void SetEditValue(int32_t v) override;
  void SetLiveEdit(bool b) override;
  int32_t GetIntDefault() const override { return intDefault_; }
  void SetIntDefault(int32_t v) override;
  bool IsTransient() const override { return false; }
  int32_t GetDelta(int32_t value, int32_t count) override;
  void DoChange(TValue* sender, TValueEvents events) override;

  // Sets the integer to the hard limits the rule gives now (auto-clipping, visible values).
  void ClipToHardLimits();
  // The collector handed to OnGetLimits while an edit begins.
  void AddLimit(bool isUpper, bool soft, int32_t value, int32_t ident);

  TIntValueDelta Delta() const { return delta_; }
  void SetDelta(TIntValueDelta d) { delta_ = d; }
  // The step callback of vdCustom; assigning it through SetOnGetDelta also selects vdCustom.
  TGetIntDeltaEvent OnGetDelta;
  void SetOnGetDelta(TGetIntDeltaEvent handler);
  TGetIntLimitsEvent OnGetLimits;
  TCalcDependentValue OnCalcDependentValue;
  TValue* DependentValue() const { return dependent_; }
  void SetDependentValue(TValue* v);
  bool AutoClip() const { return autoClip_; }
  void SetAutoClip(bool b) { autoClip_ = b; }

  int32_t PassedLimitIdent() const { return passedLimitIdent_; }
  int LimitState() const { return limitState_; }
  TValue* Info() const { return info_; }
  const TIntLimits& UpperLimits() const { return upper_; }
  const TIntLimits& LowerLimits() const { return lower_; }

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  void CollectLimits();
  void SelectCurrentLimits();
  void SetInfo(int32_t ident);

  TIntLimits upper_{1000000000};
  TIntLimits lower_{0};
  int32_t intDefault_ = 0;
  TIntValueDelta delta_ = vdCustom;
  TValue* info_ = nullptr;  // not owning
  int16_t limitState_ = 0;
  int32_t passedLimitIdent_ = -1;
  TValue* dependent_ = nullptr;  // not owning; watched for destruction
  bool autoClip_ = false;
  int32_t clipLo_ = 0;
  int32_t clipHi_ = 0;
};

class TInputValue : public TCustomInputValue {
 public:
  explicit TInputValue(platform::TComponent* owner) : TCustomInputValue(owner) {}
  int32_t GetAsInteger() const override { return value_; }
  void SetAsInteger(int32_t v) override;

 private:
  int32_t value_ = 0;
};

}  // namespace values
