/*
 * Owns the one shared fallback bitmap; callers borrow a plain pointer that is valid until the
 * bitmap is freed or created again.
 */
#include "simdevice/DisplayDefaults.h"

#include <memory>

#include "platform/gfx/Bitmap.h"

namespace simdevice {

namespace {
std::unique_ptr<platform::TBitmap> gFallback;  // constant-initialised; set by CreateFallbackBitmap
}  // namespace

void CreateFallbackBitmap() { gFallback = std::make_unique<platform::TBitmap>(); }
void FreeFallbackBitmap() { gFallback.reset(); }
platform::TBitmap* FallbackBitmap() { return gFallback.get(); }

}  // namespace simdevice
