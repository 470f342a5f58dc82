#pragma once
// Bitmaps of the program's resources by name ("bmp_Knob1", "SpinUp_"): the resource of that
// name, else of that name with ".bmp".

#include <string_view>

namespace platform {
class TBitmap;
}

namespace simdevice {

// False, and Out unchanged, when there is no such resource or it is not a readable BMP.
bool LoadResourceBitmap(std::string_view name, platform::TBitmap& out);

}  // namespace simdevice
