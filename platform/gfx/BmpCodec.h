#pragma once
// BMP files: 1, 4, 8 (palette), 24 and 32 bits per pixel, uncompressed (BI_RGB; 32-bit also
// BI_BITFIELDS with the usual masks), rows bottom-up or top-down. Every size, offset and
// count is checked against the bytes given before anything is read or allocated.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TBitmap;

// Replaces out's pixels; throws EInvalidGraphic (out unchanged) on anything not readable.
void DecodeBmp(std::span<const uint8_t> file, TBitmap& out);
// A 24-bit bottom-up BMP file.
std::vector<uint8_t> EncodeBmp(const TBitmap& bmp);
// A bottom-up BMP file of 1, 4 or 8 bits per pixel whose palette holds the picture's colours
// in the order they first appear (rows top down). Throws EInvalidGraphic when the picture has
// more colours than the depth holds or the depth is not 1, 4 or 8.
std::vector<uint8_t> EncodeIndexedBmp(const TBitmap& bmp, int bitsPerPixel);

}  // namespace platform
