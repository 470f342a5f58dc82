/*
 * Converts between cursor file bytes and an ARGB image with a hot spot. Decoding checks the
 * directory, the bitmap header and the extent of palette, colour rows and mask before it reads a
 * pixel, then builds the result aside and hands it over only on success. Encoding writes the same
 * layout in one pass: 22 bytes of directory, a 40-byte header, 32-bit rows and the mask. Both
 * sides keep rows bottom up and pad them to four bytes.
 */
#include "platform/ui/CursorFile.h"

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Little-endian reads with no bounds check: the caller must have made sure the bytes exist.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  // The top byte is widened to unsigned first; as an int, a value of 0x80 or more would be shifted
  // into the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
int32_t I32(std::span<const uint8_t> b, size_t at) { return static_cast<int32_t>(U32(b, at)); }

bool Fail(std::string& error, const char* why) {
  error = std::string("bad cursor file: ") + why;
  return false;
}

}  // namespace

bool DecodeCursorFile(std::span<const uint8_t> file, THostCursorImage& image, std::string& error) {
  // Six bytes of file header and one 16-byte directory entry.
  if (file.size() < 6 + 16) return Fail(error, "too short");
  if (U16(file, 0) != 0 || U16(file, 2) != 2 || U16(file, 4) < 1) return Fail(error, "not a cursor");
  // A cursor's directory entry holds the hot spot where an icon's has planes and bit depth.
  const uint16_t hotX = U16(file, 6 + 4);
  const uint16_t hotY = U16(file, 6 + 6);
  const uint32_t size = U32(file, 6 + 8);
  const uint32_t offset = U32(file, 6 + 12);
  // Compares by subtraction because offset + size can wrap: 22 + 0xFFFFFFFF is 21 in 32 bits.
  if (offset > file.size() || size > file.size() - offset) return Fail(error, "image outside the file");
  const std::span<const uint8_t> dib = file.subspan(offset, size);
  if (dib.size() < 40 || U32(dib, 0) < 40) return Fail(error, "no bitmap header");
  const uint32_t headerSize = U32(dib, 0);
  const int32_t width = I32(dib, 4);
  // The stored height counts colour rows and mask rows together, so a 32-pixel cursor says 64; an
  // odd value cannot be split.
  const int32_t doubledHeight = I32(dib, 8);
  const uint16_t bpp = U16(dib, 14);
  const uint32_t compression = U32(dib, 16);
  uint32_t colours = U32(dib, 32);
  if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 || doubledHeight % 2)
    return Fail(error, "bad size");
  if (compression != 0) return Fail(error, "compressed");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return Fail(error, "bad depth");
  const int32_t height = doubledHeight / 2;
  if (bpp <= 8) {
    // Zero means a full palette, such as 16 entries at 4 bits.
    if (colours == 0) colours = 1u << bpp;
    if (colours > (1u << bpp)) return Fail(error, "bad palette");
  } else {
    colours = 0;
  }
  if (headerSize > dib.size()) return Fail(error, "header outside the image");
  const size_t paletteAt = headerSize;
  const size_t xorAt = paletteAt + size_t{colours} * 4;
  // Rounds each row up to whole 32-bit words: 5 pixels at 24 bits are 15 bytes, stored as 16. The
  // mask below follows the same rule at 1 bit a pixel.
  const size_t xorStride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  const size_t andStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const size_t andAt = xorAt + xorStride * static_cast<size_t>(height);
  // andAt is tested first, so the subtraction at the end cannot wrap.
  if (xorAt > dib.size() || andAt > dib.size() || andStride * static_cast<size_t>(height) > dib.size() - andAt)
    return Fail(error, "pixels outside the image");

  auto paletteColour = [&](uint32_t index) -> uint32_t {
    // A palette may be shorter than the depth allows; an index past its end reads as black.
    if (index >= colours) return 0;
    const size_t at = paletteAt + size_t{index} * 4;
    return static_cast<uint32_t>(dib[at + 2]) << 16 | dib[at + 1] << 8 | dib[at];  // stored B, G, R
  };
  // A 32-bit image whose alpha bytes are all zero is taken to have no alpha. Otherwise it would
  // come out wholly invisible; now the mask decides.
  bool anyAlpha = false;
  if (bpp == 32) {
    for (int32_t y = 0; y < height && !anyAlpha; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (dib[xorAt + static_cast<size_t>(y) * xorStride + static_cast<size_t>(x) * 4 + 3]) anyAlpha = true;
  }
  THostCursorImage out;
  out.width = width;
  out.height = height;
  // A hot spot outside the image falls back to 0, each axis by itself.
  out.hotX = hotX < width ? hotX : 0;
  out.hotY = hotY < height ? hotY : 0;
  out.argb.assign(static_cast<size_t>(width) * height, 0);
  for (int32_t row = 0; row < height; ++row) {
    const int32_t y = height - 1 - row;  // rows are stored bottom up
    const size_t xorRow = xorAt + static_cast<size_t>(row) * xorStride;
    const size_t andRow = andAt + static_cast<size_t>(row) * andStride;
    for (int32_t x = 0; x < width; ++x) {
      uint32_t rgb = 0;
      uint32_t alpha = 0xFF;
      switch (bpp) {
        // The leftmost pixel sits in the highest bit: x = 10 is byte 1, shifted down by 5. At 4
        // bits the even pixel is the high half.
        case 1: rgb = paletteColour((dib[xorRow + x / 8] >> (7 - x % 8)) & 1); break;
        case 4: rgb = paletteColour((dib[xorRow + x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: rgb = paletteColour(dib[xorRow + x]); break;
        case 24: {
          const size_t at = xorRow + static_cast<size_t>(x) * 3;
          rgb = static_cast<uint32_t>(dib[at + 2]) << 16 | dib[at + 1] << 8 | dib[at];
          break;
        }
        case 32: {
          const size_t at = xorRow + static_cast<size_t>(x) * 4;
          rgb = static_cast<uint32_t>(dib[at + 2]) << 16 | dib[at + 1] << 8 | dib[at];
          if (anyAlpha) alpha = dib[at + 3];
          break;
        }
      }
      const bool masked = (dib[andRow + x / 8] >> (7 - x % 8)) & 1;
      // Once any pixel has alpha, the mask is ignored.
      if (!anyAlpha && masked) {
        // Screen-coloured where the image is black; inverted where it is not: shown black.
        alpha = rgb == 0 ? 0 : 0xFF;
        rgb = 0;
      }
      out.argb[static_cast<size_t>(y) * width + x] = alpha << 24 | rgb;
    }
  }
  image = std::move(out);
  return true;
}

// Throws invalid_argument unless both sides are 1 to 256 and the pixel count matches them exactly.
std::vector<uint8_t> EncodeCursorFile(const THostCursorImage& image) {
  const int32_t w = image.width, h = image.height;
  if (w < 1 || w > 256 || h < 1 || h > 256 || image.argb.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
    throw std::invalid_argument("cursor image: bad size");
  const size_t xorStride = static_cast<size_t>(w) * 4;
  const size_t andStride = ((static_cast<size_t>(w) + 31) / 32) * 4;
  const size_t dibSize = 40 + xorStride * static_cast<size_t>(h) + andStride * static_cast<size_t>(h);
  std::vector<uint8_t> out;
  out.reserve(22 + dibSize);
  auto put16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put16(0);
  put16(2);  // a cursor
  put16(1);
  // 256 does not fit in a byte and is written as 0.
  out.push_back(static_cast<uint8_t>(w == 256 ? 0 : w));
  out.push_back(static_cast<uint8_t>(h == 256 ? 0 : h));
  out.push_back(0);
  out.push_back(0);
  put16(static_cast<uint32_t>(image.hotX));
  put16(static_cast<uint32_t>(image.hotY));
  put32(static_cast<uint32_t>(dibSize));
  // The image starts right behind the 6 + 16 directory bytes.
  put32(22);
  put32(40);
  put32(static_cast<uint32_t>(w));
  put32(static_cast<uint32_t>(h * 2));
  put16(1);
  put16(32);
  // Fills the remaining 24 header bytes; zero compression among them means plain pixels, as the
  // decoder requires.
  for (int i = 0; i < 6; ++i) put32(0);
  for (int32_t row = 0; row < h; ++row) {
    const int32_t y = h - 1 - row;  // bottom up
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t px = image.argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      // Low byte first gives the stored order blue, green, red, alpha.
      out.push_back(static_cast<uint8_t>(px));
      out.push_back(static_cast<uint8_t>(px >> 8));
      out.push_back(static_cast<uint8_t>(px >> 16));
      out.push_back(static_cast<uint8_t>(px >> 24));
    }
  }
  for (int32_t row = 0; row < h; ++row) {
    const int32_t y = h - 1 - row;
    std::vector<uint8_t> mask(andStride, 0);
    for (int32_t x = 0; x < w; ++x)
      if ((image.argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] >> 24) == 0)
        mask[static_cast<size_t>(x) / 8] = static_cast<uint8_t>(mask[static_cast<size_t>(x) / 8] | 0x80 >> (x % 8));
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

}  // namespace platform
