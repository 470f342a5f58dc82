/*
 * Decodes little-endian values from a byte span, moving one cursor, pos_, that never passes the
 * end. Reads go through Need before they touch bytes, so a failed check throws with the cursor
 * where that check found it. Larger reads are composed of smaller ones, and counts are held
 * against the remaining bytes before a caller sizes anything by them.
 */
#include "platform/core/StreamReader.h"

#include "platform/core/Exception.h"

#include <cstring>

namespace platform {

void TStreamReader::Need(size_t count) const {
  // Compared with what remains rather than as pos_ + count, which could wrap for a huge count.
  if (count > Remaining())
    throw EReadError("Read past the end of the data (" + std::to_string(count) +
                     " bytes wanted at offset " + std::to_string(pos_) + ", " +
                     std::to_string(Remaining()) + " left)");
}

void TStreamReader::Seek(size_t position) {
  // The end itself is allowed and leaves AtEnd() true.
  if (position > bytes_.size()) throw EReadError("Seek past the end of the data");
  pos_ = position;
}

uint8_t TStreamReader::ReadByte() {
  Need(1);
  return bytes_[pos_++];
}

uint16_t TStreamReader::ReadUInt16() {
  Need(2);
  uint16_t v = uint16_t(bytes_[pos_] | bytes_[pos_ + 1] << 8);
  pos_ += 2;
  return v;
}

int16_t TStreamReader::ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

uint32_t TStreamReader::ReadUInt32() {
  Need(4);
  // Widened before shifting: a plain byte promotes to int, and a top byte of 128 or more would
  // reach its sign bit.
  uint32_t v = uint32_t(bytes_[pos_]) | uint32_t(bytes_[pos_ + 1]) << 8 |
               uint32_t(bytes_[pos_ + 2]) << 16 | uint32_t(bytes_[pos_ + 3]) << 24;
  pos_ += 4;
  return v;
}

int32_t TStreamReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

int64_t TStreamReader::ReadInt64() {
  // Two statements fix the order, low half first.
  uint64_t lo = ReadUInt32();
  uint64_t hi = ReadUInt32();
  return static_cast<int64_t>(lo | hi << 32);
}

double TStreamReader::ReadDouble() {
  uint64_t bits = static_cast<uint64_t>(ReadInt64());
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::span<const uint8_t> TStreamReader::ReadBytes(size_t count) {
  Need(count);
  auto s = bytes_.subspan(pos_, count);
  pos_ += count;
  return s;
}

std::string TStreamReader::ReadString(size_t count) {
  auto s = ReadBytes(count);
  return std::string(s.begin(), s.end());
}

std::string TStreamReader::ReadShortString() { return ReadString(ReadByte()); }

void TStreamReader::CheckCount(int64_t count, size_t itemSize) const {
  if (count < 0) throw EReadError("Negative count " + std::to_string(count));
  // A size of 0 counts as 1, which avoids a division by zero and still bounds the count.
  if (itemSize == 0) itemSize = 1;
  // Dividing avoids an overflowing product: with 10 bytes left and items of 4, at most 2 pass.
  if (static_cast<uint64_t>(count) > Remaining() / itemSize)
    throw EReadError("Count " + std::to_string(count) + " exceeds the data (" +
                     std::to_string(Remaining()) + " bytes left)");
}

size_t TStreamReader::ReadCount(size_t itemSize) {
  int32_t count = ReadInt32();
  CheckCount(count, itemSize);
  return static_cast<size_t>(count);
}

}  // namespace platform
