#pragma once
// Cursor files (.cur): the first image of the file as ARGB pixels with its hot spot. Every
// size and offset is checked against the bytes; bad data is refused, never read past.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace platform {

// Monochrome, 4, 8, 24 and 32-bit images. Pixels the AND mask leaves out are transparent;
// pixels the cursor would invert are shown black.
bool DecodeCursorFile(std::span<const uint8_t> file, THostCursorImage& image, std::string& error);

// A cursor file of one 32-bit image with its alpha channel and hot spot; the AND mask leaves
// out every fully transparent pixel (for readers that ignore the alpha). Sizes 1 to 256.
std::vector<uint8_t> EncodeCursorFile(const THostCursorImage& image);

}  // namespace platform
