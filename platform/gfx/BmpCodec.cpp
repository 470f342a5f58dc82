/*
 * Decoding validates headers, palette and row extent first, then unpacks the rows into a temporary
 * bitmap and copies that into the caller's, so bad input throws before the target is touched.
 * Encoding goes the other way: one helper lays out a zeroed buffer with finished headers, and the
 * two encoders fill in rows, the indexed one after a first pass that collects the palette. Both
 * directions share the same layout rules: little-endian fields, blue-green-red byte order and rows
 * padded to four bytes.
 */
#include "platform/gfx/BmpCodec.h"

#include <array>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"

namespace platform {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

[[noreturn]] void Fail(const std::string& why) { throw EInvalidGraphic("BMP: " + why); }

// Reads little-endian fields with every access checked against the usable length.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t U32(size_t at) const {
    Need(at, 4);
    return uint32_t{data_[at]} | (uint32_t{data_[at + 1]} << 8) | (uint32_t{data_[at + 2]} << 16) |
           (uint32_t{data_[at + 3]} << 24);
  }
  int32_t S32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  uint16_t U16(size_t at) const {
    Need(at, 2);
    return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8));
  }
  // The order of the two tests matters: once at <= size_ is known, size_ - at can't wrap, whereas
  // at + n could. With 20 bytes, at 18 and n 4, only 2 remain and the read fails.
  void Need(size_t at, size_t n) const {
    if (at > size_ || n > size_ - at) Fail("data ends early");
  }
  // Unchecked, unlike the field readers: the caller must have covered the range, with Need or an
  // equivalent test, before it dereferences the pointer.
  const uint8_t* At(size_t at) const { return data_ + at; }

 private:
  const uint8_t* data_;
  size_t size_;
};

// One colour channel of a 32-bit pixel: shift is the position of the mask's lowest set bit, bits
// the length of the run of ones from there. 0x0000F800 gives shift 11 and bits 5.
struct Mask {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  static Mask From(uint32_t m) {
    Mask r;
    r.mask = m;
    // A zero mask has no set bit for the search below to stop at; bits stays 0 and Extract then
    // yields 0 for that channel.
    if (m == 0) return r;
    while (((m >> r.shift) & 1u) == 0) ++r.shift;
    while (r.shift + r.bits < 32 && ((m >> (r.shift + r.bits)) & 1u) != 0) ++r.bits;
    return r;
  }
  uint32_t Extract(uint32_t px) const {
    if (bits == 0) return 0;
    const uint32_t v = (px & mask) >> shift;
    // Wide fields keep their top eight bits: a 10-bit 1023 becomes 1023 >> 2 = 255. Narrower ones
    // are scaled, so a 5-bit 16 becomes 16 * 255 / 31 = 131.
    if (bits >= 8) return v >> (bits - 8);
    return v * 255u / ((1u << bits) - 1u);  // a full narrow field gives 255
  }
};

}  // namespace

void DecodeBmp(std::span<const uint8_t> file, TBitmap& out) {
  Reader whole(file.data(), file.size());
  // The 14-byte file header must be present before the signature is indexed directly from the
  // span.
  whole.Need(0, 14);
  if (file[0] != 'B' || file[1] != 'M') Fail("not a BMP file");
  size_t limit = file.size();
  const uint32_t declared = whole.U32(2);
  // A size field of 0 means the whole span is used. A smaller non-zero size becomes the limit for
  // every later check, so bytes after it are ignored.
  if (declared != 0) {
    if (declared > file.size()) Fail("file size field exceeds the data");
    limit = declared;
  }
  Reader r(file.data(), limit);
  const uint32_t offBits = r.U32(10);
  const uint32_t headerSize = r.U32(14);

  int64_t width = 0, height = 0;
  uint32_t planes = 0, bpp = 0, compression = kBiRgb, colorsUsed = 0;
  size_t paletteEntrySize = 4;
  std::array<uint32_t, 3> masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  if (headerSize == 12) {
    width = r.U16(18);
    // The 12-byte header has 16-bit sizes: width is read unsigned, height signed so that a
    // negative one can mark top-down rows. Its palette entries have three bytes, without the
    // fourth filler byte.
    height = static_cast<int16_t>(r.U16(20));
    planes = r.U16(22);
    bpp = r.U16(24);
    paletteEntrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 1024) {
    r.Need(14, headerSize);
    width = r.S32(18);
    height = r.S32(22);
    planes = r.U16(26);
    bpp = r.U16(28);
    compression = r.U32(30);
    colorsUsed = r.U32(46);
  } else {
    Fail("unknown header size " + std::to_string(headerSize));
  }
  if (planes != 1) Fail("plane count must be 1");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
    Fail("unsupported bit depth " + std::to_string(bpp));
  if (compression == kBiBitfields) {
    if (bpp != 32) Fail("bit fields need 32 bits per pixel");
    const size_t maskAt = 54;  // inside a long header, right after a 40-byte one
    masks = {r.U32(maskAt), r.U32(maskAt + 4), r.U32(maskAt + 8)};
  } else if (compression != kBiRgb) {
    Fail("compressed BMP (method " + std::to_string(compression) + ") is not supported");
  }

  const bool topDown = height < 0;
  // Height is held in 64 bits, so even -2^31 can be negated without overflow.
  if (topDown) height = -height;
  if (width < 0) Fail("negative width");
  if (width > TBitmap::kMaxSide || height > TBitmap::kMaxSide || width * height > TBitmap::kMaxPixels)
    Fail("picture too large");

  // Palette.
  std::array<TPixel, 256> palette{};
  if (bpp <= 8) {
    const uint32_t maxColors = 1u << bpp;
    // Zero in the colour count field stands for a full table, 16 entries at 4 bits for instance.
    // Entries past a shorter table stay 0, so pixels that index them come out black.
    const uint32_t count = colorsUsed == 0 ? maxColors : colorsUsed;
    if (count > maxColors) Fail("colour count exceeds the bit depth");
    size_t at = 14 + size_t{headerSize};
    if (compression == kBiBitfields && headerSize == 40) at += 12;
    r.Need(at, count * paletteEntrySize);
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* p = r.At(at + i * paletteEntrySize);
      palette[i] = (TPixel{p[2]} << 16) | (TPixel{p[1]} << 8) | p[0];
    }
  }

  // Rows are padded to a multiple of 32 bits: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 words, hence 16 bytes.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  const uint64_t rowsBytes = stride * static_cast<uint64_t>(height);
  // offBits is compared first so that limit - offBits can't wrap. This one test covers every row,
  // which is why the loop below reads src without further checks.
  if (offBits > limit || rowsBytes > limit - offBits) Fail("pixel rows exceed the data");

  TBitmap decoded;
  decoded.SetSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
  const Mask mr = Mask::From(masks[0]), mg = Mask::From(masks[1]), mb = Mask::From(masks[2]);
  const bool plainMasks = masks[0] == 0x00FF0000u && masks[1] == 0x0000FF00u && masks[2] == 0x000000FFu;
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = r.At(offBits + static_cast<size_t>(row * stride));
    // Bottom-up files store the last picture row first: with height 3, file row 0 goes to y = 2.
    const int64_t y = topDown ? row : height - 1 - row;
    TPixel* dst = decoded.ScanLine(static_cast<int32_t>(y));
    switch (bpp) {
      case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 7 - 2 = 5.
        for (int64_t x = 0; x < width; ++x) dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        // Even x takes the high half of the byte, odd x the low half.
        for (int64_t x = 0; x < width; ++x) dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
        break;
      case 8:
        for (int64_t x = 0; x < width; ++x) dst[x] = palette[src[x]];
        break;
      case 24:
        for (int64_t x = 0; x < width; ++x) {
          const uint8_t* p = src + x * 3;
          dst[x] = (TPixel{p[2]} << 16) | (TPixel{p[1]} << 8) | p[0];
        }
        break;
      case 32:
        for (int64_t x = 0; x < width; ++x) {
          const uint8_t* p = src + x * 4;
          const uint32_t px = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
          // The usual masks already match TPixel's layout, so dropping the top byte is enough;
          // other masks need each channel extracted and rescaled.
          dst[x] = plainMasks ? (px & 0x00FFFFFFu)
                              : (mr.Extract(px) << 16) | (mg.Extract(px) << 8) | mb.Extract(px);
        }
        break;
    }
  }
  // SetSize keeps the overlapping part of the old picture; going through 0 x 0 first discards it,
  // since all pixels are overwritten anyway.
  out.SetSize(0, 0);
  out.SetSize(decoded.Width(), decoded.Height());
  std::copy(decoded.PixelData().begin(), decoded.PixelData().end(), out.PixelData().begin());
}

namespace {

// The file and information headers of an uncompressed bottom-up BMP.
std::vector<uint8_t> BmpHeaders(int32_t w, int32_t h, int bpp, uint32_t colours, size_t stride) {
  const size_t offBits = 54 + size_t{colours} * 4;
  const size_t size = offBits + stride * static_cast<size_t>(h);
  // Zero filling matters: the compression field (0 is BI_RGB), the reserved fields, each palette
  // entry's fourth byte and the row padding are never written later.
  std::vector<uint8_t> out(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<uint32_t>(size));
  put32(10, static_cast<uint32_t>(offBits));
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  // A positive height declares bottom-up rows, so both encoders must write row y at position h - 1
  // - y.
  put32(22, static_cast<uint32_t>(h));
  put16(26, 1);
  put16(28, static_cast<uint16_t>(bpp));
  put32(34, static_cast<uint32_t>(stride * static_cast<size_t>(h)));
  put32(38, 3780);  // 96 dpi
  put32(42, 3780);
  put32(46, colours);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const TBitmap& bmp) {
  const int32_t w = bmp.Width(), h = bmp.Height();
  const size_t stride = ((static_cast<size_t>(w) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> out = BmpHeaders(w, h, 24, 0, stride);
  for (int32_t y = 0; y < h; ++y) {
    uint8_t* dst = out.data() + 54 + stride * static_cast<size_t>(h - 1 - y);
    const TPixel* src = bmp.ScanLine(y);
    for (int32_t x = 0; x < w; ++x) {
      dst[x * 3] = static_cast<uint8_t>(src[x]);
      dst[x * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
      dst[x * 3 + 2] = static_cast<uint8_t>(src[x] >> 16);
    }
  }
  return out;
}

std::vector<uint8_t> EncodeIndexedBmp(const TBitmap& bmp, int bitsPerPixel) {
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
    Fail("indexed pictures have 1, 4 or 8 bits per pixel, not " + std::to_string(bitsPerPixel));
  const int32_t w = bmp.Width(), h = bmp.Height();
  const size_t maxColours = size_t{1} << bitsPerPixel;
  std::vector<TPixel> palette;
  std::vector<uint8_t> indexes(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y) {
    const TPixel* src = bmp.ScanLine(y);
    for (int32_t x = 0; x < w; ++x) {
      // The top byte is dropped, so pixels that differ only there share one palette entry.
      const TPixel px = src[x] & 0x00FFFFFFu;
      size_t k = 0;
      while (k < palette.size() && palette[k] != px) ++k;
      if (k == palette.size()) {
        // Checked before adding, so an index stays below maxColours and fits its byte even at 8
        // bits, where the highest is 255.
        if (palette.size() == maxColours)
          Fail("more than " + std::to_string(maxColours) + " colours for " + std::to_string(bitsPerPixel) +
               " bits per pixel");
        palette.push_back(px);
      }
      indexes[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = static_cast<uint8_t>(k);
    }
  }
  // An empty picture still gets one entry, because a colour count of 0 would announce a full table
  // that the file doesn't hold.
  if (palette.empty()) palette.push_back(0);
  const size_t stride = ((static_cast<size_t>(w) * bitsPerPixel + 31) / 32) * 4;
  std::vector<uint8_t> out = BmpHeaders(w, h, bitsPerPixel, static_cast<uint32_t>(palette.size()), stride);
  for (size_t k = 0; k < palette.size(); ++k) {
    out[54 + k * 4] = static_cast<uint8_t>(palette[k]);
    out[54 + k * 4 + 1] = static_cast<uint8_t>(palette[k] >> 8);
    out[54 + k * 4 + 2] = static_cast<uint8_t>(palette[k] >> 16);
  }
  const size_t offBits = 54 + palette.size() * 4;
  const int perByte = 8 / bitsPerPixel;
  for (int32_t y = 0; y < h; ++y) {
    uint8_t* dst = out.data() + offBits + stride * static_cast<size_t>(h - 1 - y);
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t index = indexes[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      // The first pixel of a byte gets the highest bits. At 4 bits, x = 5 lands in byte 2 with
      // shift (2 - 1 - 1) * 4 = 0; x = 4 gets shift 4.
      const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
      // OR merges the pixels that share a byte and relies on the buffer starting as zeros.
      dst[x / perByte] = static_cast<uint8_t>(dst[x / perByte] | index << shift);
    }
  }
  return out;
}

}  // namespace platform
