#pragma once
// A growable stream in memory. Writing past the end extends it (a gap is zero-filled);
// reading stops at the end.

#include "platform/core/Stream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::span<const uint8_t> bytes) : data_(bytes.begin(), bytes.end()) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }

  void SetSize(size_t size);
  void Clear();
  std::span<const uint8_t> Bytes() const { return data_; }
  const uint8_t* Memory() const { return data_.data(); }
  // Copies the whole content of Source; the position goes to 0.
  void LoadFrom(std::span<const uint8_t> source);

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace platform
