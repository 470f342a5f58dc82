/*
 * Encodes values as a kind byte followed by the payload, appended to the given stream in call
 * order. Strings and integers take the shortest form that fits, and 64-bit payloads go low half
 * first, matching TStreamReader. Limits are tested before the kind byte is written, so an
 * oversized value leaves no partial record behind. The caller pairs WriteListBegin with
 * WriteListEnd.
 */
#include "platform/core/ValueWriter.h"

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"

#include <cstring>

namespace platform {

void TValueWriter::WriteValue(TValueKind kind) { out_.WriteByte(static_cast<uint8_t>(kind)); }

void TValueWriter::WriteString(std::string_view s) {
  // A length byte holds up to 255, so 255 characters take kind 6 and 256 take kind 12.
  if (s.size() < 256) {
    WriteValue(TValueKind::vaString);
    out_.WriteByte(static_cast<uint8_t>(s.size()));
  } else {
    if (s.size() > 0x7FFFFFFF) throw EStreamError("String too long to write");
    WriteValue(TValueKind::vaLString);
    out_.WriteInt32(static_cast<int32_t>(s.size()));
  }
  out_.WriteBuffer(s.data(), s.size());
}

// 127 fits kind 2, while 200 becomes kind 3 with the bytes C8 00, and -129 becomes kind 3 with 7F
// FF.
void TValueWriter::WriteInteger(int32_t value) {
  if (value >= -128 && value <= 127) {
    WriteValue(TValueKind::vaInt8);
    out_.WriteByte(static_cast<uint8_t>(static_cast<int8_t>(value)));
  } else if (value >= -32768 && value <= 32767) {
    WriteValue(TValueKind::vaInt16);
    uint16_t v = static_cast<uint16_t>(static_cast<int16_t>(value));
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    out_.WriteBuffer(b, 2);
  } else {
    WriteValue(TValueKind::vaInt32);
    out_.WriteInt32(value);
  }
}

void TValueWriter::WriteInt64(int64_t value) {
  // Values within 32 bits use the smaller kinds, which TValueReader::ReadInt64 also accepts.
  if (value >= INT32_MIN && value <= INT32_MAX) {
    WriteInteger(static_cast<int32_t>(value));
    return;
  }
  WriteValue(TValueKind::vaInt64);
  uint64_t v = static_cast<uint64_t>(value);
  out_.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(v)));
  out_.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(v >> 32)));
}

void TValueWriter::WriteFloat(double value) {
  WriteValue(TValueKind::vaExtended);
  uint64_t bits;
  // Copies the bit pattern unchanged, so the value survives exactly.
  std::memcpy(&bits, &value, sizeof bits);
  out_.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(bits)));
  out_.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}

void TValueWriter::WriteBoolean(bool value) {
  WriteValue(value ? TValueKind::vaTrue : TValueKind::vaFalse);
}

void TValueWriter::WriteIdent(std::string_view ident) {
  // Identifiers have only the length-byte form, so there is no longer kind to fall back on.
  if (ident.size() > 255) throw EStreamError("Identifier too long to write");
  WriteValue(TValueKind::vaIdent);
  out_.WriteByte(static_cast<uint8_t>(ident.size()));
  out_.WriteBuffer(ident.data(), ident.size());
}

void TValueWriter::WriteBinary(std::span<const uint8_t> bytes) {
  if (bytes.size() > 0x7FFFFFFF) throw EStreamError("Binary value too long to write");
  WriteValue(TValueKind::vaBinary);
  out_.WriteInt32(static_cast<int32_t>(bytes.size()));
  out_.WriteBuffer(bytes.data(), bytes.size());
}

}  // namespace platform
