#pragma once
// A string list of marked-up 8-bit texts (lines may hold the "\utf8" form). It differs from the
// platform's list only in how the form property "Strings" streams its lines: every byte is
// kept as it is.

#include "platform/core/StringList.h"

namespace values {

class TStringListRTUTF8 : public platform::TStringList {
 public:
  void DefineProperties(platform::TFiler& filer) override;

  void ReadLines(platform::TValueReader& reader);
  void WriteLines(platform::TValueWriter& writer) const;
};

}  // namespace values
