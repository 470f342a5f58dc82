#pragma once
// PNG through libpng, for tests and tools (screenshots, reference pictures).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class TBitmap;

std::vector<uint8_t> EncodePng(const TBitmap& bmp);  // 8-bit RGB
// Throws EInvalidGraphic when the file cannot be written.
void SavePng(const TBitmap& bmp, const std::string& path);
// Any PNG, converted to RGB (alpha dropped); throws EInvalidGraphic on bad data.
void DecodePng(std::span<const uint8_t> data, TBitmap& out);
void LoadPng(const std::string& path, TBitmap& out);

}  // namespace platform
