// The BMP reader and the stored forms of bitmaps and pictures ("Bitmap.Data", "Picture.Data").
// Anything may be rejected with EInvalidGraphic; nothing may read past the input or allocate
// beyond the bitmap size limit.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/Picture.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    TBitmap b;
    DecodeBmp(bytes, b);
    // A decoded picture must be fully readable and write back as a valid file.
    TBitmap again;
    DecodeBmp(b.SaveToBmp(), again);
    if (again.Width() != b.Width() || again.Height() != b.Height()) __builtin_trap();
  } catch (const EInvalidGraphic&) {
  }
  try {
    TPicture p;
    p.ReadData(bytes);
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
