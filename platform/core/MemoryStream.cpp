#include "platform/core/MemoryStream.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace platform {

size_t TMemoryStream::Read(void* buffer, size_t count) {
  if (FPosition >= FData.size()) return 0;
  size_t n = std::min(count, FData.size() - FPosition);
  std::memcpy(buffer, FData.data() + FPosition, n);
  FPosition += n;
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  if (FPosition + count > FData.size()) FData.resize(FPosition + count);
  std::memcpy(FData.data() + FPosition, buffer, count);
  FPosition += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = static_cast<int64_t>(FPosition);
  if (origin == TSeekOrigin::End) base = static_cast<int64_t>(FData.size());
  int64_t target = base + offset;
  if (target < 0) throw EStreamError("Invalid stream position");
  FPosition = static_cast<size_t>(target);
  return target;
}

void TMemoryStream::SetSize(size_t size) {
  FData.resize(size);
  if (FPosition > size) FPosition = size;
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

void TMemoryStream::LoadFrom(std::span<const uint8_t> source) {
  FData.assign(source.begin(), source.end());
  FPosition = 0;
}

}  // namespace platform
