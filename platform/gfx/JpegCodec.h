#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TBitmap;

// Baseline and progressive JPEG through libjpeg-turbo. Throws EInvalidGraphic (out unchanged)
// for truncated or corrupt data and for pictures larger than TBitmap allows.
void DecodeJpeg(std::span<const uint8_t> data, TBitmap& out);
// A baseline JPEG file, for tests and tools (quality 1..100).
std::vector<uint8_t> EncodeJpeg(const TBitmap& bmp, int quality);

}  // namespace platform
