#pragma once
// A bounds-checked reader over bytes that came from outside (form descriptions, language
// modules). Every read checks what remains; a short read or a count that cannot fit is an
// EReadError, never a read past the end or an allocation sized by the input.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

class TStreamReader {
 public:
  explicit TStreamReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Position() const { return pos_; }
  size_t Size() const { return bytes_.size(); }
  size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  void Seek(size_t position);

  uint8_t ReadByte();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int32_t ReadInt32();
  uint32_t ReadUInt32();
  int64_t ReadInt64();
  double ReadDouble();
  // A view of the next Count bytes (valid while the underlying bytes live).
  std::span<const uint8_t> ReadBytes(size_t count);
  std::string ReadString(size_t count);
  // A length byte and that many characters.
  std::string ReadShortString();
  // A signed count of items of at least ItemSize bytes each: EReadError when it is negative
  // or when that many items cannot be in what remains.
  size_t ReadCount(size_t itemSize);
  // Checks that Count items of ItemSize bytes fit in what remains.
  void CheckCount(int64_t count, size_t itemSize) const;

 private:
  void Need(size_t count) const;
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace platform
