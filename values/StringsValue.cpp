/*
 * Holds an index into a list of lines and shows the selected line as text. The base class keeps
 * the index, a separate edit index and the names, and reads the lines only through GetStrings,
 * which the derived classes answer with their own list or a referenced one. An edit moves the edit
 * index alone until ConfirmEdit commits it. Compound changes run inside WithUpdate, so observers
 * hear of them once, when the state is complete.
 */
#include "values/StringsValue.h"

#include "values/ValueStack.h"

namespace values {

TCustomStringsValue::TCustomStringsValue(platform::TComponent* owner)
    : TValue(owner), names_(std::make_unique<TStringListRTUTF8>()), changeTime_(platform::Now()) {}

TCustomStringsValue::~TCustomStringsValue() = default;

void TCustomStringsValue::BeginEdit() {
  // Set before the base announces the edit, so that an observer asking for the edit text already
  // gets the current line.
  editIndex_ = GetAsInteger();
  TValue::BeginEdit();
}

void TCustomStringsValue::CancelEdit() {
  WithUpdate(*this, [&] {
    // The shown text falls back from the edited line to the committed one; the event goes out only
    // after the edit has closed.
    if (GetAsInteger() != editIndex_) Change({veText});
    TValue::CancelEdit();
  });
}

bool TCustomStringsValue::ConfirmEdit() {
  bool result = false;
  WithUpdate(*this, [&] {
    // Only an open edit commits its index.
    const bool wasEditing = Editing();
    result = TValue::ConfirmEdit();
    // The base has closed the edit by now, but the update is still open, so the confirmation and
    // the new value arrive together.
    if (result && wasEditing) SetAsInteger(editIndex_);
  });
  return result;
}

void TCustomStringsValue::SetAsInteger(int32_t v) {
  if (IsLoading()) {
    // Stored as given while loading, without the check against the lines, a new change time or an
    // event.
    index_ = v;
    return;
  }
  // With three lines, 3 becomes -1. Index 0 is accepted even for an empty list, and negative
  // indexes are kept as they are.
  if (v > 0 && v >= GetStrings().Count()) v = -1;
  if (v == index_) return;
  index_ = v;
  changeTime_ = platform::Now();
  Change({veValue, veText});
}

int32_t TCustomStringsValue::GetEditValue() const { return Editing() ? editIndex_ : index_; }

std::string TCustomStringsValue::GetText() const {
  if (index_ == -32768) return "---";
  std::string s;
  FormatValue(index_, s);
  return s;
}

// An empty list gives -1, below the minimum of 0, so Step can move neither -1 nor 0.
int32_t TCustomStringsValue::GetIntMax() const { return GetStrings().Count() - 1; }

std::string TCustomStringsValue::GetSymbolShort() const {
  return names_->Count() > 0 ? names_->Get(0) : std::string();
}

std::string TCustomStringsValue::GetSymbolLong() const {
  std::string s = names_->Count() > 1 ? names_->Get(1) : std::string();
  return s.empty() ? GetSymbolShort() : s;
}

void TCustomStringsValue::SetEditValue(int32_t v) {
  if (!Editing()) {
    SetAsInteger(v);
  } else if (v != editIndex_) {
    // Not checked against the list here; SetAsInteger does that when the edit is confirmed.
    editIndex_ = v;
    Change({veText});
  }
}

void TCustomStringsValue::SetSymbolShort(const std::string& s) {
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 1) names_->Add("");
  names_->Put(0, s);
  Change({veNames});
}

void TCustomStringsValue::SetSymbolLong(const std::string& s) {
  // On empty names the text becomes the short symbol, the next line returns, and GetSymbolLong
  // finds it through its fallback.
  if (GetSymbolShort().empty()) SetSymbolShort(s);
  if (s == GetSymbolShort()) return;
  while (names_->Count() < 2) names_->Add("");
  names_->Put(1, s);
}

std::string TCustomStringsValue::GetEditText() const {
  if (!Editing()) return GetText();
  std::string s;
  FormatValue(editIndex_, s);
  return s;
}

void TCustomStringsValue::FormatValue(int32_t v, std::string& s) const {
  const platform::TStrings& lines = GetStrings();
  // This check lets an index of -1, or one past the end of the list, show as empty text.
  s = v >= 0 && v < lines.Count() ? lines.Get(v) : std::string();
}

void TCustomStringsValue::SetNames(const platform::TStrings* lines) {
  if (lines)
    names_->Assign(*lines);
  else
    names_->Clear();
  Change({veNames});
}

TStringsValue::TStringsValue(platform::TComponent* owner)
    : TCustomStringsValue(owner), strings_(std::make_unique<TStringListRTUTF8>()) {}

TStringsValue::~TStringsValue() = default;

void TStringsValue::SetStrings(const platform::TStrings& lines) {
  WithUpdate(*this, [&] {
    // The same index may now select a different line, so the texts are compared as well as the
    // index.
    const std::string before = GetText();
    strings_->Assign(lines);
    if (GetAsInteger() >= strings_->Count()) SetAsInteger(-1);
    if (GetText() != before) Change({veText});
    Change({veList});
  });
}

TRefStringsValue::~TRefStringsValue() = default;

platform::TStrings& TRefStringsValue::GetStrings() const {
  return stringsRef_ ? stringsRef_->GetStrings() : SharedEmptyStrings();
}

void TRefStringsValue::SetStringsRef(TCustomStringsValue* ref) {
  if (ref == stringsRef_) return;
  // A reference to itself, or one that leads back here, would recurse without end.
  for (TCustomStringsValue* r = ref; r;) {
    if (r == this) return;
    auto* rs = dynamic_cast<TRefStringsValue*>(r);
    // The walk ends at a value that is not itself a reference, since only references lead further.
    r = rs ? rs->stringsRef_ : nullptr;
  }
  WithUpdate(*this, [&] {
    if (stringsRef_) RemoveFreeNotification(*stringsRef_);
    stringsRef_ = ref;
    if (ref) FreeNotification(*ref);
    Change({veList});
    // The index stays as it is; if the new list is shorter, its text is empty.
    if (GetAsInteger() >= 0) Change({veText});
  });
}

void TRefStringsValue::Notification(platform::TComponent* component, platform::TOperation op) {
  TCustomStringsValue::Notification(component, op);
  if (op != platform::TOperation::opRemove || component != stringsRef_) return;
  // Dropped even while this value is going too: a logbook entry still formats it on its way.
  if (IsDestroying()) {
    stringsRef_ = nullptr;
    return;
  }
  WithUpdate(*this, [&] {
    // Cleared before the update ends, so observers that read the text get the shared empty list
    // instead of the departing value.
    stringsRef_ = nullptr;
    Change({veList});
    if (GetAsInteger() >= 0) Change({veText});
  });
}

}  // namespace values
