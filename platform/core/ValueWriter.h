#pragma once
// Writes framework values in the value-kind stream format.

#include "platform/core/ValueKind.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class TMemoryStream;

class TValueWriter {
 public:
  explicit TValueWriter(TMemoryStream& out) : out_(out) {}

  void WriteValue(TValueKind kind);
  void WriteListBegin() { WriteValue(TValueKind::vaList); }
  void WriteListEnd() { WriteValue(TValueKind::vaNull); }
  // Kind 6 with a length byte when shorter than 256 bytes, else kind 12 with a 32-bit length;
  // the bytes as they are.
  void WriteString(std::string_view s);
  // The smallest of kinds 2, 3, 4 that holds the value.
  void WriteInteger(int32_t value);
  void WriteInt64(int64_t value);
  void WriteFloat(double value);
  void WriteBoolean(bool value);
  void WriteIdent(std::string_view ident);
  void WriteBinary(std::span<const uint8_t> bytes);

 private:
  TMemoryStream& out_;
};

}  // namespace platform
