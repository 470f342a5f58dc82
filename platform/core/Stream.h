#pragma once
// Byte streams with a position. Multi-byte integers are little-endian.

#include <cstddef>
#include <cstdint>

namespace platform {

enum class TSeekOrigin { Beginning, Current, End };

class TStream {
 public:
  virtual ~TStream() = default;
  // Read and Write move at most Count bytes and return how many they moved.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size() const = 0;

  int64_t Position() { return Seek(0, TSeekOrigin::Current); }
  void SetPosition(int64_t position) { Seek(position, TSeekOrigin::Beginning); }

  // All or nothing: EStreamError when the stream cannot move Count bytes.
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count);
  int32_t ReadInt32();
  void WriteInt32(int32_t value);
  uint8_t ReadByte();
  void WriteByte(uint8_t value);
};

}  // namespace platform
