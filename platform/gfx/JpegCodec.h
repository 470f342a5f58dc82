#pragma once

#include <cstdint>
#include <span>

namespace platform {

class TBitmap;

// Baseline and progressive JPEG through libjpeg-turbo. Throws EInvalidGraphic (out unchanged)
// for truncated or corrupt data and for pictures larger than TBitmap allows.
void DecodeJpeg(std::span<const uint8_t> data, TBitmap& out);

}  // namespace platform
