#include "values/StringListRTUTF8.h"

#include "platform/core/Filer.h"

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

// The platform list already streams every byte as it is; the lines here follow the same format.
void TStringListRTUTF8::ReadLines(platform::TValueReader& reader) { ReadStrings(reader); }

void TStringListRTUTF8::WriteLines(platform::TValueWriter& writer) const { WriteStrings(writer); }

}  // namespace values
