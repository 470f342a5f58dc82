/*
 * Keeps two scale pointers and a list of names, and announces a replaced scale or a new name as a
 * change. Both slots go through Replace, which also moves the free notification, so a scale that
 * is destroyed first empties its slot by way of Notification. The lookup class at the end accepts
 * only such a pair or null.
 */
#include "ventdata/VentScaleRefValue.h"

#include "platform/core/Exception.h"
#include "ventdata/VentScaleValue.h"

namespace ventdata {

TVentScaleRefValue::TVentScaleRefValue(platform::TComponent* owner)
    : values::TValue(owner), names_(std::make_unique<values::TStringListRTUTF8>()) {}

TVentScaleRefValue::~TVentScaleRefValue() {
  if (scale1_ && !scale1_->IsDestroying()) RemoveFreeNotification(*scale1_);
  if (scale2_ && !scale2_->IsDestroying()) RemoveFreeNotification(*scale2_);
}

void TVentScaleRefValue::Replace(TVentScaleValue*& slot, TVentScaleValue* s) {
  if (s == slot) return;
  TVentScaleValue* old = slot;
  // The other slot may still name the old scale: keep watching it then.
  if (old && !old->IsDestroying() && scale1_ != scale2_) RemoveFreeNotification(*old);
  // The test above compares both slots while they still hold the old pointers, so this assignment
  // has to come after it.
  slot = s;
  if (s) FreeNotification(*s);
  Change({values::veList});
}

void TVentScaleRefValue::SetScale1(TVentScaleValue* s) { Replace(scale1_, s); }
void TVentScaleRefValue::SetScale2(TVentScaleValue* s) { Replace(scale2_, s); }

void TVentScaleRefValue::Notification(platform::TComponent* component, platform::TOperation op) {
  values::TValue::Notification(component, op);
  if (op != platform::TOperation::opRemove || component == nullptr) return;
  // There is no else between the two tests: one scale may sit in both slots, and then both must be
  // emptied.
  if (component == scale1_) SetScale1(nullptr);
  if (component == scale2_) SetScale2(nullptr);
}

std::string TVentScaleRefValue::GetSymbolShort() const {
  return names_->Count() > 0 ? names_->Get(0) : std::string();
}

void TVentScaleRefValue::SetSymbolShort(const std::string& s) {
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 1) names_->Add("");
  names_->Put(0, s);
  Change({values::veNames});
}

void TVentScaleRefValue::SetNames(const platform::TStrings* lines) {
  if (lines && lines->Count() > 0) names_->Assign(*lines);
  else names_->Clear();
  Change({values::veNames});
}

void TLookupScaleValue::SetLookupValue(values::TValue* v) {
  auto* ref = dynamic_cast<TVentScaleRefValue*>(v);
  // Checked before the base call, so a value of the wrong type leaves the current reference as it
  // was; null is passed on.
  if (v && !ref) throw platform::Exception(kLookupScaleRefError);
  values::TCustomLookupValue::SetLookupValue(ref);
}

}  // namespace ventdata
