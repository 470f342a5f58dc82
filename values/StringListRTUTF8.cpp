#include "values/StringListRTUTF8.h"

#include "platform/core/Filer.h"
#include "platform/core/ValueReader.h"
#include "platform/core/ValueWriter.h"

namespace values {

void TStringListRTUTF8::DefineProperties(platform::TFiler& filer) {
  // Written without an ancestor when there are lines, or when the ancestor's lines differ.
  bool hasData = Count() > 0;
  if (const platform::TPersistent* ancestor = filer.Ancestor()) {
    const auto* lines = dynamic_cast<const platform::TStrings*>(ancestor);
    hasData = !lines || !Equals(*lines);
  }
  filer.DefineProperty(
      "Strings", [this](platform::TValueReader& r) { ReadLines(r); },
      [this](platform::TValueWriter& w) { WriteLines(w); }, hasData);
}

void TStringListRTUTF8::ReadLines(platform::TValueReader& reader) {
  reader.ReadListBegin();
  BeginUpdate();
  try {
    Clear();
    while (!reader.EndOfList()) Add(reader.ReadString());
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
  reader.ReadListEnd();
}

void TStringListRTUTF8::WriteLines(platform::TValueWriter& writer) const {
  writer.WriteListBegin();
  for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
  writer.WriteListEnd();
}

}  // namespace values
