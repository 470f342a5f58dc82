/*
 * Moves bytes between callers' buffers and a vector, with one position shared by reads, writes and
 * seeks. Seek may leave that position past the end, and Read and Write allow for it.
 */
#include "platform/core/MemoryStream.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace platform {

size_t TMemoryStream::Read(void* buffer, size_t count) {
  // After a seek past the end the unsigned subtraction below would wrap around, so this test must
  // come first.
  if (position_ >= data_.size()) return 0;
  size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  // With 3 bytes held and position 5, writing 2 resizes to 7 and leaves bytes 3 and 4 zero.
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = static_cast<int64_t>(position_);
  if (origin == TSeekOrigin::End) base = static_cast<int64_t>(data_.size());
  int64_t target = base + offset;
  if (target < 0) throw EStreamError("Invalid stream position");
  position_ = static_cast<size_t>(target);
  return target;
}

void TMemoryStream::SetSize(size_t size) {
  data_.resize(size);
  if (position_ > size) position_ = size;
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFrom(std::span<const uint8_t> source) {
  data_.assign(source.begin(), source.end());
  position_ = 0;
}

}  // namespace platform
