#pragma once
// Reads framework values (lists, strings, integers, identifiers) from a value-kind stream,
// bounds-checked. Used by defined properties such as "Strings".

#include "platform/core/StreamReader.h"
#include "platform/core/ValueKind.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class TValueReader {
 public:
  explicit TValueReader(std::span<const uint8_t> bytes) : in_(bytes) {}

  TValueKind NextValue() const;  // the kind of the next value, not consumed
  TValueKind ReadValue();        // the kind byte, consumed
  bool EndOfList() const { return NextValue() == TValueKind::vaNull; }
  void ReadListBegin();
  void ReadListEnd();
  // Any string kind; wide and UTF-8 strings are converted to Windows-1252 ('?' where a
  // character has no 8-bit form).
  std::string ReadString();
  int32_t ReadInteger();
  int64_t ReadInt64();
  double ReadFloat();
  bool ReadBoolean();
  std::string ReadIdent();
  // Skips one value of any kind (nested lists and collections included).
  void SkipValue();
  bool AtEnd() const { return in_.AtEnd(); }
  size_t Position() const { return in_.Position(); }

 private:
  void SkipValue(int depth);
  TStreamReader in_;
};

}  // namespace platform
