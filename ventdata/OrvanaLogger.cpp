/*
 * Keeps the single session logger and the measured value type that can show texts instead of
 * numbers. CreateOrvanaLogger builds the logger, which holds the ventilation model and an empty
 * session for its whole life, and FreeOrvanaLogger ends it. The logger does not own the values it
 * refers to: SetRef asks for notice of their destruction and Notification clears the slots when it
 * arrives.
 */
#include "ventdata/OrvanaLogger.h"

#include <algorithm>
#include <utility>

#include "model/VentModel.h"
#include "values/StringsValue.h"

namespace ventdata {

using model::TVentModel;

TOrvanaLogger* OrvanaLogger = nullptr;

namespace {
// Holds the ownership; OrvanaLogger is just a plain pointer to the same object.
platform::TOwned<TOrvanaLogger>* gOrvana = nullptr;
}

// A second call while the logger exists does nothing.
void CreateOrvanaLogger() {
  if (OrvanaLogger) return;
  gOrvana = new platform::TOwned<TOrvanaLogger>(platform::CreateUnowned<TOrvanaLogger>());
  OrvanaLogger = gOrvana->get();
}

// Both pointers are cleared before the object is destroyed, so code run by its destructor finds no
// logger. Calling it again deletes a null pointer, which is harmless.
void FreeOrvanaLogger() {
  OrvanaLogger = nullptr;
  delete std::exchange(gOrvana, nullptr);
}

// ---- TOVMonitorValue ------------------------------------------------------------------------

TOVMonitorValue::TOVMonitorValue(platform::TComponent* owner)
    : TCustomVentMonitorValue(owner), stringList_(std::make_unique<values::TStringListRTUTF8>()) {}

TOVMonitorValue::~TOVMonitorValue() = default;

// Setting the same number again raises no event; a new one reports both value and text, since the
// text follows from the number.
void TOVMonitorValue::SetAsInteger(int32_t v) {
  if (v == ownValue_) return;
  ownValue_ = v;
  Change({values::veValue, values::veText});
}

// With no texts the number is formatted by the base class. With three texts, 0 to 2 pick one,
// while -1 or 3 gives "---".
void TOVMonitorValue::FormatValue(int32_t v, std::string& s) const {
  if (stringList_->Count() == 0) {
    TCustomVentMonitorValue::FormatValue(v, s);
    return;
  }
  s = (v >= 0 && v < stringList_->Count()) ? stringList_->Get(v) : std::string("---");
}

platform::TStrings& TOVMonitorValue::GetStrings() const {
  if (stringList_->Count() > 0) return *stringList_;
  return TCustomVentMonitorValue::GetStrings();
}

// ---- TOVSession -----------------------------------------------------------------------------

void TOVSession::SetCount(int32_t n) {
  // A negative count must become 0 before the cast to size_t, which would turn it into a huge
  // size.
  if (n < 0) n = 0;
  count_ = n;
  Times.resize(static_cast<size_t>(n));
  for (auto& c : Channels) c.resize(static_cast<size_t>(n));
}

// ---- TOrvanaLogger --------------------------------------------------------------------------

TOrvanaLogger::TOrvanaLogger(platform::TComponent* owner) : values::TIntValue(owner) {
  // Paired with the Release that ends the destructor, after the session is gone.
  TVentModel::Acquire();
  session_ = std::make_unique<TOVSession>();
  SetStyles({values::vsIncrement, values::vsReverseInc, values::vsNoTimeout});
  SetLiveEdit(true);
  SetEditValue(-1);
  SetRange(0, 0);
}

TOrvanaLogger::~TOrvanaLogger() {
  for (values::TValue* v : refs_)
    if (v && !v->IsDestroying()) RemoveFreeNotification(*v);
  session_.reset();
  TVentModel::Release();
}

// The slot is overwritten before refs_ is searched, so the search finds the old value only if
// another slot still names it. Passing null just clears the slot.
void TOrvanaLogger::SetRef(TRef r, values::TValue* v) {
  values::TValue*& slot = refs_[r];
  if (slot == v) return;
  values::TValue* old = std::exchange(slot, v);
  // Another reference may name the old value too: keep watching it then.
  if (old && !old->IsDestroying() && std::find(refs_.begin(), refs_.end(), old) == refs_.end())
    RemoveFreeNotification(*old);
  if (v) FreeNotification(*v);
}

void TOrvanaLogger::SetOVPhase(values::TStringsValue* v) { SetRef(OVPhase, v); }
void TOrvanaLogger::SetMonPEEP(TVentMonitorValue* v) { SetRef(MonPEEP, v); }
void TOrvanaLogger::SetMonfspn(TVentMonitorValue* v) { SetRef(Monfspn, v); }
void TOrvanaLogger::SetMonVtASB(TVentMonitorValue* v) { SetRef(MonVtASB, v); }
void TOrvanaLogger::SetMonetCO2(TVentMonitorValue* v) { SetRef(MonetCO2, v); }

void TOrvanaLogger::Notification(platform::TComponent* component, platform::TOperation op) {
  values::TIntValue::Notification(component, op);
  if (op != platform::TOperation::opRemove) return;
  // The loop runs through every slot because one value may stand in several, and each must be
  // nulled.
  for (values::TValue*& v : refs_)
    if (v == component) v = nullptr;
}

}  // namespace ventdata
