#pragma once
// Lets a device form name the setting values and the trend-range value that the curve and
// trend registries follow, and the unit texts of the curves' time axes. Not visual.

#include "platform/core/Component.h"

namespace values {
class TValue;
class TStringsValue;
}  // namespace values

namespace curves {

class TVentCurveControl : public platform::TComponent {
 public:
  explicit TVentCurveControl(platform::TComponent* owner) : platform::TComponent(owner) {}
  ~TVentCurveControl() override;

  // Each reads and attaches the registry's link of that name.
  values::TValue* PLimit() const;
  void SetPLimit(values::TValue* v);
  values::TValue* Pinsp() const;
  void SetPinsp(values::TValue* v);
  values::TValue* PEEP() const;
  void SetPEEP(values::TValue* v);
  values::TValue* PASB() const;
  void SetPASB(values::TValue* v);
  values::TValue* PHigh() const;
  void SetPHigh(values::TValue* v);
  values::TValue* PLow() const;
  void SetPLow(values::TValue* v);
  values::TValue* TrendRange() const;
  void SetTrendRange(values::TValue* v);

  // Item 0's text becomes the time axes' unit.
  values::TStringsValue* Strings() const { return strings_; }
  void SetStrings(values::TStringsValue* s);

 protected:
  void Notification(platform::TComponent* component, platform::TOperation operation) override;

 private:
  values::TStringsValue* strings_ = nullptr;  // watched for destruction
};

}  // namespace curves
