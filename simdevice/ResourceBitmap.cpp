/*
 * Finds a bitmap resource by name and decodes it into the caller's bitmap, reporting failure by
 * its result.
 */
#include "simdevice/ResourceBitmap.h"

#include <string>

#include "platform/forms/ResourceStore.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"

namespace simdevice {

bool LoadResourceBitmap(std::string_view name, platform::TBitmap& out) {
  using platform::TResourceKind;
  // The exact name wins; ".bmp" is tried only when that finds nothing.
  auto bytes = platform::Resources().Find(TResourceKind::Bitmap, name);
  if (!bytes) bytes = platform::Resources().Find(TResourceKind::Bitmap, std::string(name) + ".bmp");
  if (!bytes) return false;
  try {
    // Only EInvalidGraphic becomes false; other exceptions reach the caller.
    out.LoadFromBmp(*bytes);  // keeps Out's transparency settings
  } catch (const platform::EInvalidGraphic&) {
    return false;
  }
  return true;
}

}  // namespace simdevice
