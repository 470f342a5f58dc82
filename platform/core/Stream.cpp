/*
 * Builds the all-or-nothing and little-endian calls on the virtual Read and Write, each asked once
 * per call. A short transfer throws, but the bytes already moved stay moved. A count of 0 never
 * reaches the virtual call.
 */
#include "platform/core/Stream.h"

#include "platform/core/Exception.h"

namespace platform {

void TStream::ReadBuffer(void* buffer, size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EStreamError("Stream write error");
}

int32_t TStream::ReadInt32() {
  uint8_t b[4];
  ReadBuffer(b, 4);
  // The low byte comes first: 2C 01 00 00 gives 300.
  uint32_t v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return static_cast<int32_t>(v);
}

void TStream::WriteInt32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  WriteBuffer(b, 4);
}

uint8_t TStream::ReadByte() {
  uint8_t b = 0;
  ReadBuffer(&b, 1);
  return b;
}

void TStream::WriteByte(uint8_t value) { WriteBuffer(&value, 1); }

}  // namespace platform
