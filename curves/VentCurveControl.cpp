/*
 * Passes a form's setting values on to links owned by the curve and trend registries. The getters
 * and setters keep nothing here: each goes through the global registry pointer, so the registry
 * has to exist before a value is attached. Without it a getter returns null and a setter drops the
 * value. The text list is the exception: its pointer is held here and watched for destruction.
 */
#include "curves/VentCurveControl.h"

#include "curves/VentCurveList.h"
#include "curves/VentTrendList.h"
#include "values/StringsValue.h"

namespace curves {

using values::TValue;
using values::TValueLink;

namespace {
TValue* Read(TValueLink& (TVentCurveList::*link)()) { return VentCurves ? (VentCurves->*link)().Value() : nullptr; }
// The accessor comes in as a member pointer, so one null check on the registry serves all six
// pressure settings.
void Attach(TValueLink& (TVentCurveList::*link)(), TValue* v) {
  if (VentCurves) (VentCurves->*link)().SetValue(v);
}
}  // namespace

TVentCurveControl::~TVentCurveControl() = default;

TValue* TVentCurveControl::PLimit() const { return Read(&TVentCurveList::PLimitLink); }
void TVentCurveControl::SetPLimit(TValue* v) { Attach(&TVentCurveList::PLimitLink, v); }
TValue* TVentCurveControl::Pinsp() const { return Read(&TVentCurveList::PinspLink); }
void TVentCurveControl::SetPinsp(TValue* v) { Attach(&TVentCurveList::PinspLink, v); }
TValue* TVentCurveControl::PEEP() const { return Read(&TVentCurveList::PEEPLink); }
void TVentCurveControl::SetPEEP(TValue* v) { Attach(&TVentCurveList::PEEPLink, v); }
TValue* TVentCurveControl::PASB() const { return Read(&TVentCurveList::PASBLink); }
void TVentCurveControl::SetPASB(TValue* v) { Attach(&TVentCurveList::PASBLink, v); }
TValue* TVentCurveControl::PHigh() const { return Read(&TVentCurveList::PHighLink); }
void TVentCurveControl::SetPHigh(TValue* v) { Attach(&TVentCurveList::PHighLink, v); }
TValue* TVentCurveControl::PLow() const { return Read(&TVentCurveList::PLowLink); }
void TVentCurveControl::SetPLow(TValue* v) { Attach(&TVentCurveList::PLowLink, v); }

TValue* TVentCurveControl::TrendRange() const { return VentTrends ? VentTrends->RangeLink().Value() : nullptr; }
void TVentCurveControl::SetTrendRange(TValue* v) {
  if (VentTrends) VentTrends->RangeLink().SetValue(v);
}

void TVentCurveControl::SetStrings(values::TStringsValue* s) {
  if (s == strings_) return;
  // The watch on the old list has to end before its pointer is overwritten.
  if (strings_) RemoveFreeNotification(*strings_);
  strings_ = s;
  if (!s) return;
  FreeNotification(*s);
  std::string unit;
  s->FormatValue(0, unit);
  // The registry stores a copy of the text, so clearing or destroying the list later leaves the
  // last unit in use.
  if (VentCurves) VentCurves->SetTimeUnit(unit);
}

void TVentCurveControl::Notification(platform::TComponent* component, platform::TOperation operation) {
  platform::TComponent::Notification(component, operation);
  if (operation == platform::TOperation::opRemove && component == strings_) strings_ = nullptr;
}

}  // namespace curves
