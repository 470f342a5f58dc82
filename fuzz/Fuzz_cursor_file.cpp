// Cursor files come from the program's resources or a language module: any bytes must be
// refused or decoded without reading past them, and a decoded image must be whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/ui/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::THostCursorImage image;
  std::string error;
  if (platform::DecodeCursorFile(std::span<const uint8_t>(data, size), image, error)) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) ||
        image.hotX < 0 || image.hotX >= image.width || image.hotY < 0 || image.hotY >= image.height)
      std::abort();
  }
  return 0;
}
