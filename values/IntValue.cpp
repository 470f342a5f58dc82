/*
 * Implements an integer value whose number is held by a subclass, while the base keeps the range,
 * the names, the links and a separate edit value. BeginEdit copies the number into editValue_,
 * Step and SetEditValue move that copy, and ConfirmEdit writes it back. With no edit open, Step
 * and SetEditValue act on the stored number directly. Every text of a number goes through
 * FormatValue, which chooses between the fixed rules and the OnFormat callback.
 */
#include "values/IntValue.h"

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "values/StepRules.h"
#include "values/StringsValue.h"

namespace values {

// An integer value seen as the list of its texts: line I is the text of the number I.
class TIntToStrings : public platform::TStrings {
 public:
  explicit TIntToStrings(const TCustomIntValue& value) : value_(value) {}

  int Count() const override {
    // 64 bits: the full 32-bit range would overflow.
    const int64_t n = static_cast<int64_t>(value_.GetIntMax()) - value_.GetIntMin() + 1;
    // A range turned round, such as 5 to 3, gives -1 and so an empty list; the full 32-bit range
    // gives 4294967296, which is cut to the largest 32-bit number.
    return n < 0 ? 0 : platform::Saturate32(n);
  }
  std::string Get(int index) const override {
    if (index < 0 || index >= Count()) throw platform::EListError("List index out of bounds");
    std::string s;
    value_.FormatValue(index, s);
    return s;
  }
  void Insert(int, std::string_view) override {}
  void Delete(int) override {}
  void Clear() override {}

 private:
  const TCustomIntValue& value_;
};

namespace {
// Widening first keeps the lowest number from overflowing: -2147483648 becomes 2147483647.
int32_t Negate(int32_t v) { return platform::Saturate32(-static_cast<int64_t>(v)); }
}  // namespace

TCustomIntValue::TCustomIntValue(platform::TComponent* owner)
    : TValue(owner),
      intStrings_(std::make_unique<TIntToStrings>(*this)),
      names_(std::make_unique<TStringListRTUTF8>()) {}

TCustomIntValue::~TCustomIntValue() = default;

void TCustomIntValue::BeginEdit() {
  // Copied before the base opens the edit, so GetEditValue never returns a number left from an
  // earlier edit.
  editValue_ = AsInteger();
  TValue::BeginEdit();
}

void TCustomIntValue::CancelEdit() {
  WithUpdate(*this, [&] {
    // This test has to come before the base call: once the edit is closed GetEditValue returns
    // AsInteger() and the two would always match.
    if (GetEditValue() != AsInteger()) Change({veText});
    TValue::CancelEdit();
  });
}

bool TCustomIntValue::ConfirmEdit() {
  bool result = false;
  WithUpdate(*this, [&] {
    // Only an open edit commits: a confirm without one must not write a stale edit value.
    const bool wasEditing = Editing();
    result = TValue::ConfirmEdit();
    if (result && wasEditing) SetAsInteger(editValue_);
  });
  return result;
}

bool TCustomIntValue::Step(int32_t delta, int32_t& count) {
  int32_t v = GetEditValue();
  // A knob step counts +1 counter-clockwise: a clockwise turn raises the value.
  count = GetDelta(v, Negate(delta));
  // With the plain GetDelta a delta of -2 arrives here as 2, and vsReverseInc turns it back into
  // -2.
  if (Styles().Has(vsReverseInc)) count = Negate(count);
  const bool moved = ApplyStep(v, intMin_, intMax_, count);
  if (moved) SetEditValue(v);
  return moved;
}

std::string TCustomIntValue::GetText() const {
  if (!GetEnabled()) return {};
  std::string s;
  FormatValue(AsInteger(), s);
  return s;
}

int32_t TCustomIntValue::GetEditValue() const { return Editing() ? editValue_ : AsInteger(); }

TValue* TCustomIntValue::GetLimit(int index) const {
  // Zero and all negative indexes mean the lower limit, all positive ones the upper; SetLimit
  // splits them the same way.
  const TValueLink* link = index <= 0 ? limitLoLink_.get() : limitHiLink_.get();
  return link ? link->Value() : nullptr;
}

platform::TStrings& TCustomIntValue::GetStrings() const { return *intStrings_; }

std::string TCustomIntValue::GetSymbolShort() const { return names_->Count() > 0 ? names_->Get(0) : std::string(); }

std::string TCustomIntValue::GetSymbolLong() const {
  std::string s = names_->Count() > 1 ? names_->Get(1) : std::string();
  return s.empty() ? GetSymbolShort() : s;
}

std::string TCustomIntValue::GetUnitText() const {
  TValue* unit = unitLink_ ? unitLink_->Value() : nullptr;
  return unit ? unit->GetText() : std::string();
}

void TCustomIntValue::SetEditValue(int32_t v) {
  WithUpdate(*this, [&] {
    if (!Editing()) {
      SetAsInteger(v);
    } else if (v != editValue_) {
      // Stored before the announcement, so a listener that asks for the edit text gets the new
      // one. With live edit the number follows at every change and not just at the confirm.
      editValue_ = v;
      Change({veText});
      if (GetLiveEdit()) SetAsInteger(v);
    }
  });
}

void TCustomIntValue::SetLimit(int index, TValue* value) {
  // Clearing a limit that was never set returns here, so no link is made for it.
  if (value == GetLimit(index)) return;
  std::unique_ptr<TValueLink>& link = index < 1 ? limitLoLink_ : limitHiLink_;
  if (!link) link = std::make_unique<TValueLink>([this](TValue* s, TValueEvents e) { LimitChanged(s, e); });
  link->SetValue(value);
}

void TCustomIntValue::LimitChanged(TValue*, TValueEvents events) {
  // Names win when both events arrive together: the limit is then announced as veList and not as
  // veRange.
  if (events.Has(veNames))
    Change({veList});
  else if (events.Has(veValue))
    Change({veRange});
}

void TCustomIntValue::SetSymbolShort(const std::string& s) {
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 1) names_->Add("");
  names_->Put(0, s);
  Change({veNames});
}

void TCustomIntValue::SetSymbolLong(const std::string& s) {
  // With no names yet, the text "Volume" fills the short slot, the next test finds it equal and
  // returns, and GetSymbolLong still finds it by falling back to the short symbol.
  if (GetSymbolShort().empty()) SetSymbolShort(s);
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 2) names_->Add("");
  names_->Put(1, s);
}

std::string TCustomIntValue::GetEditText() const {
  if (!Editing()) return GetText();
  std::string s;
  FormatValue(editValue_, s);
  return s;
}

void TCustomIntValue::FormatValue(int32_t v, std::string& s) const {
  // The "no value" mark is caught ahead of the format choice, so it shows dashes under every
  // format. OnFormat may replace them even when the format is not vfmtCustom.
  if (v == -32768) {
    s = "---";
    if (OnFormat) OnFormat(v, s);
    return;
  }
  s.clear();
  if (format_ == vfmtCustom) {
    if (OnFormat) OnFormat(v, s);
    return;
  }
  s = FormatByRule(format_, v);
}

void TCustomIntValue::SetRange(int32_t min, int32_t max) {
  // While loading, the bounds are stored without an announcement. Neither path moves the stored
  // number into the new range.
  if (IsLoading()) {
    intMin_ = min;
    intMax_ = max;
    return;
  }
  if (min == intMin_ && max == intMax_) return;
  WithUpdate(*this, [&] {
    intMin_ = min;
    intMax_ = max;
    Change({veRange});
  });
}

int32_t TCustomIntValue::GetDelta(int32_t, int32_t count) { return count; }

void TCustomIntValue::SetOnFormat(TFormatIntEvent handler) {
  OnFormat = std::move(handler);
  // Needed because FormatValue asks the callback about ordinary numbers only under vfmtCustom; an
  // empty handler leaves the format as it is.
  if (OnFormat) format_ = vfmtCustom;
}

void TCustomIntValue::SetNames(const platform::TStrings* lines) {
  if (lines)
    names_->Assign(*lines);
  else
    names_->Clear();
  Change({veNames});
}

TStringsValue* TCustomIntValue::GetUnitRef() const {
  return unitLink_ ? dynamic_cast<TStringsValue*>(unitLink_->Value()) : nullptr;
}

void TCustomIntValue::SetUnitRef(TStringsValue* unit) {
  if (!unitLink_) unitLink_ = std::make_unique<TValueLink>([this](TValue*, TValueEvents) { Change({veUnit}); });
  unitLink_->SetValue(unit);
}

void TIntValue::SetAsInteger(int32_t v) {
  // Equal writes stay silent, so a confirm after live edit, which writes the same number again,
  // announces nothing.
  if (v == value_) return;
  value_ = v;
  Change({veValue, veText});
}

}  // namespace values
