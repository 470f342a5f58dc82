#pragma once
// A JPEG picture: keeps its file bytes (to store it again) and the decoded pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Graphic.h"

namespace platform {

class TJPEGImage final : public TGraphic {
 public:
  TJPEGImage() = default;
  TJPEGImage(const TJPEGImage& other) : TGraphic(), bytes_(other.bytes_), bitmap_(other.bitmap_) {}
  // Decodes at once; throws EInvalidGraphic and leaves the image as it was on bad data.
  void LoadFromBytes(std::span<const uint8_t> jpeg);
  // The stored form: a 32-bit little-endian size, then the JPEG file. Returns bytes read.
  size_t ReadData(std::span<const uint8_t> data);
  std::vector<uint8_t> WriteData() const;
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  int32_t Width() const override { return bitmap_.Width(); }
  int32_t Height() const override { return bitmap_.Height(); }
  const TBitmap* AsBitmap() const override { return &bitmap_; }
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TJPEGImage>(*this); }
  const char* GraphicClassName() const override { return "TJPEGImage"; }
  // "Data" in form descriptions: the stored form of ReadData.
  void DefineProperties(TFiler& filer) override;

 private:
  std::vector<uint8_t> bytes_;
  TBitmap bitmap_;
};

}  // namespace platform
