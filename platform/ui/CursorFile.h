#pragma once
// Cursor files (.cur): the first image of the file as ARGB pixels with its hot spot. Every
// size and offset is checked against the bytes; bad data is refused, never read past.

#include <cstdint>
#include <span>
#include <string>

#include "platform/host/Host.h"

namespace platform {

// Monochrome, 4, 8, 24 and 32-bit images. Pixels the AND mask leaves out are transparent;
// pixels the cursor would invert are shown black.
bool DecodeCursorFile(std::span<const uint8_t> file, HostCursorImage& image, std::string& error);

}  // namespace platform
