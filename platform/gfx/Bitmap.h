#pragma once
// A 32-bit off-screen picture with its own canvas. Pixels are TPixel ($00RRGGBB), rows top
// down, no padding. Resizing keeps the overlapping part; new pixels are white.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Graphic.h"

namespace platform {

class TCanvas;

enum class TTransparentMode : uint8_t {
  tmAuto,   // the bottom-left pixel's colour is transparent
  tmFixed,  // TransparentColor is
};

class TBitmap final : public TGraphic {
 public:
  // Sizes beyond this (either side, or 2^24 pixels = 64 MiB in all) are refused; the screen
  // itself is 1024 x 768.
  static constexpr int32_t kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = int64_t{1} << 24;

  TBitmap();
  TBitmap(int32_t width, int32_t height);
  TBitmap(const TBitmap& other);             // pixels and transparency, a canvas of its own
  TBitmap& operator=(const TBitmap& other);  // as Assign
  ~TBitmap() override;

  // Pixels and transparency settings; the canvas state stays.
  void Assign(const TBitmap& other);
  // A bitmap as above; another graphic (a JPEG picture) gives its pixels.
  void Assign(const TPersistent& source) override;

  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  // Negative sizes count as 0; too large a size throws EInvalidGraphic and changes nothing.
  void SetSize(int32_t width, int32_t height);
  void SetWidth(int32_t w) { SetSize(w, height_); }
  void SetHeight(int32_t h) { SetSize(width_, h); }

  TPixel* ScanLine(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const TPixel* ScanLine(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  std::span<TPixel> PixelData() { return pixels_; }
  std::span<const TPixel> PixelData() const { return pixels_; }

  // The bitmap's own canvas, made on first use; it lives as long as the bitmap.
  TCanvas& Canvas();

  // Transparent draws (Draw, StretchDraw) leave out pixels of the transparent colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t) { transparent_ = t; }
  TTransparentMode TransparentMode() const { return mode_; }
  void SetTransparentMode(TTransparentMode m) { mode_ = m; }
  // In tmAuto the bottom-left pixel's colour (clDefault-free RGB); in tmFixed the set colour.
  TColor TransparentColor() const;
  // Stores the colour and switches to tmFixed.
  void SetTransparentColor(TColor c);

  // The stored form of a bitmap inside a form description or a picture: a 32-bit
  // little-endian size, then a BMP file of that many bytes. Returns the bytes read.
  // Throws EInvalidGraphic on bad data and leaves the bitmap as it was.
  size_t ReadData(std::span<const uint8_t> data);
  std::vector<uint8_t> WriteData() const;

  // A whole BMP file (BmpCodec.h) in place of the content; transparency settings stay.
  void LoadFromBmp(std::span<const uint8_t> file);
  std::vector<uint8_t> SaveToBmp() const;

  const TBitmap* AsBitmap() const override { return this; }
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TBitmap>(*this); }
  const char* GraphicClassName() const override { return "TBitmap"; }
  // "Data" in form descriptions: the stored form of ReadData.
  void DefineProperties(TFiler& filer) override;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<TPixel> pixels_;
  bool transparent_ = false;
  TTransparentMode mode_ = TTransparentMode::tmAuto;
  TColor transparentColor_ = clDefault;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace platform
