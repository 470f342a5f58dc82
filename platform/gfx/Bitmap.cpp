/*
 * Holds a picture as rows of pixels in one vector, with a transparency setting beside it, and
 * converts it to and from BMP data. ReadData and WriteData put a four-byte size before the BMP
 * bytes, and DefineProperties streams that form as the "Data" property. Resizing and loading
 * prepare the new pixels aside and then swap them in, so a failure leaves the bitmap as it was.
 */
#include "platform/gfx/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/StoredForm.h"

namespace platform {

namespace {
constexpr TPixel kWhite = 0x00FFFFFF;

// Lowest byte first on any machine: 36 04 00 00 gives 0x436 = 1078.
uint32_t ReadLE32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int32_t width, int32_t height) { SetSize(width, height); }

// The canvas is left out because it is bound to the bitmap it was made for; the copy makes its own
// on first use.
TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      transparent_(other.transparent_),
      mode_(other.mode_),
      transparentColor_(other.transparentColor_) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  Assign(other);
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& other) {
  if (this == &other) return;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  transparent_ = other.transparent_;
  mode_ = other.mode_;
  transparentColor_ = other.transparentColor_;
}

void TBitmap::Assign(const TPersistent& source) {
  // Works for any graphic that can present itself as a bitmap; other sources are left to the base
  // class.
  if (const auto* g = dynamic_cast<const TGraphic*>(&source)) {
    if (const TBitmap* b = g->AsBitmap()) {
      Assign(*b);
      return;
    }
  }
  TPersistent::Assign(source);
}

void TBitmap::SetSize(int32_t width, int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Checked before anything changes. The product is taken in 64 bits so that it cannot wrap.
  if (width > kMaxSide || height > kMaxSide || int64_t{width} * height > kMaxPixels)
    throw EInvalidGraphic("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                          " is too large");
  std::vector<TPixel> next(static_cast<size_t>(width) * height, kWhite);
  const int32_t w = std::min(width, width_);
  const int32_t h = std::min(height, height_);
  // Keeps the top left part and leaves new area white. Going from 4 x 3 to 6 x 2 copies 4 pixels
  // of rows 0 and 1; row 1 moves from offset 4 to offset 6, so the rows cannot be copied as one
  // block.
  for (int32_t y = 0; y < h && w > 0; ++y)
    std::memcpy(next.data() + static_cast<size_t>(y) * width, pixels_.data() + static_cast<size_t>(y) * width_,
                static_cast<size_t>(w) * sizeof(TPixel));
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

TColor TBitmap::TransparentColor() const {
  if (mode_ == TTransparentMode::tmFixed) return transparentColor_;
  if (width_ <= 0 || height_ <= 0) return clDefault;
  // Unless a colour was fixed, the first pixel of the last row decides, so the answer changes with
  // the picture. The mask drops the top byte, which is not part of the colour.
  return PixelToRGB(ScanLine(height_ - 1)[0] & 0x00FFFFFFu);
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  // Without this the stored colour would be ignored in favour of the pixel.
  mode_ = TTransparentMode::tmFixed;
}

size_t TBitmap::ReadData(std::span<const uint8_t> data) {
  if (data.size() < 4) throw EInvalidGraphic("bitmap data: missing size");
  const uint32_t size = ReadLE32(data.data());
  // The subtraction cannot wrap, because fewer than 4 bytes were refused above.
  if (size > data.size() - 4) throw EInvalidGraphic("bitmap data: size beyond the data");
  if (size == 0) {
    SetSize(0, 0);
    return 4;
  }
  LoadFromBmp(data.subspan(4, size));
  // Counts the prefix too, so a caller can go on right behind this bitmap.
  return 4 + static_cast<size_t>(size);
}

std::vector<uint8_t> TBitmap::WriteData() const {
  std::vector<uint8_t> bmp;
  // A bitmap without pixels skips the encoder and leaves bmp empty; ReadData takes size 0 as an
  // empty bitmap.
  if (width_ > 0 && height_ > 0) bmp = SaveToBmp();
  return detail::SizePrefixed(bmp);
}

void TBitmap::LoadFromBmp(std::span<const uint8_t> file) {
  // Decoded into a temporary, so an exception leaves this bitmap alone. Only size and pixels are
  // taken over; the transparency settings stay.
  TBitmap decoded;
  DecodeBmp(file, decoded);
  width_ = decoded.width_;
  height_ = decoded.height_;
  pixels_ = std::move(decoded.pixels_);
}

std::vector<uint8_t> TBitmap::SaveToBmp() const { return EncodeBmp(*this); }

void TBitmap::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStreamReader& r) { ReadData(r.ReadBytes(r.Remaining())); },
      [this](TMemoryStream& s) {
        const std::vector<uint8_t> d = WriteData();
        s.WriteBuffer(d.data(), d.size());
      },
      !Empty());
}

}  // namespace platform
