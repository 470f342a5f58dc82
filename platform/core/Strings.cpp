/*
 * Builds the shared list operations on the few virtuals a derived list supplies, so they work
 * wherever the lines are stored. Bulk changes run between BeginUpdate and EndUpdate through
 * WithEnd, which keeps the update count balanced when a step throws. Updates nest, and only the
 * outermost pair reaches SetUpdateState.
 */
#include "platform/core/Strings.h"

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/Filer.h"
#include "platform/core/ScopeGuard.h"
#include "platform/core/ValueReader.h"
#include "platform/core/ValueWriter.h"

namespace platform {

void TStrings::Put(int index, std::string_view s) {
  // The object is fetched first because Delete drops it together with the line.
  TObject* object = GetObject(index);
  Delete(index);
  Insert(index, s);
  PutObject(index, object);
}

TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(std::string_view s) {
  int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(std::string_view s, TObject* object) {
  int index = Add(s);
  // When Insert did nothing, as in a read-only list, the index is not below Count() and there is
  // no line to attach to.
  if (index < Count()) PutObject(index, object);
  return index;
}

void TStrings::AddStrings(const TStrings& source) {
  BeginUpdate();
  WithEnd([&] {
    for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.GetObject(i));
  }, [&] { EndUpdate(); });
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    text += Get(i);
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  WithEnd([&] {
    Clear();
    size_t i = 0;
    // A break ends a line rather than starting one: "a\r\n\r\nb" gives "a", "" and "b", while
    // "a\r\n" gives just "a".
    while (i < text.size()) {
      size_t start = i;
      while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
      Add(text.substr(start, i - start));
      // CR and then LF are each optional, so CR LF counts as one break.
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    }
  }, [&] { EndUpdate(); });
}

// Exact, case-sensitive comparison of the lines in order; objects are ignored.
bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

void TStrings::BeginUpdate() {
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // A surplus EndUpdate is ignored, so the count never goes negative.
  if (updateCount_ <= 0) return;
  if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TStrings*>(&source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Assigning a list to itself must stop here, as Clear would empty the source.
  if (other == this) return;
  BeginUpdate();
  WithEnd([&] {
    Clear();
    AddStrings(*other);
  }, [&] { EndUpdate(); });
}

void TStrings::ReadStrings(TValueReader& reader) {
  // Checked before Clear, so a value that is not a list leaves the old lines in place.
  reader.ReadListBegin();
  BeginUpdate();
  WithEnd([&] {
    Clear();
    while (!reader.EndOfList()) Add(reader.ReadString());
  }, [&] { EndUpdate(); });
  reader.ReadListEnd();
}

void TStrings::WriteStrings(TValueWriter& writer) const {
  writer.WriteListBegin();
  for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
  writer.WriteListEnd();
}

void TStrings::DefineProperties(TFiler& filer) {
  bool hasData = Count() > 0;
  // With an ancestor list, a difference decides: an empty list still counts as data when the
  // ancestor has lines.
  if (const auto* ancestor = dynamic_cast<const TStrings*>(filer.Ancestor()))
    hasData = !Equals(*ancestor);
  filer.DefineProperty(
      "Strings", [this](TValueReader& r) { ReadStrings(r); },
      [this](TValueWriter& w) { WriteStrings(w); }, hasData);
}

}  // namespace platform
