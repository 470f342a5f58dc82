#pragma once
// A built-in font whose metrics follow simple integer rules, so that layout tests do not
// depend on the installed fonts. Select it with TFont::SetName(kTestFontName).
//
// For Height = -E (em E, at least 1):    tmInternalLeading = E div 4, tmHeight = E + E div 4.
// For Height = H > 0 (cell height H):    tmHeight = H, tmInternalLeading = H div 5.
// Height 0 counts as -12. Then:
//   tmDescent = tmHeight div 5, tmAscent = tmHeight - tmDescent,
//   tmAveCharWidth = tmMaxCharWidth = max(1, em div 2), em = tmHeight - tmInternalLeading.
// Every character advances by tmAveCharWidth (bold: + 1). A space, and a control character,
// draws nothing; any other character is a solid box of width advance - 1 whose rows run from
// tmInternalLeading below the cell's top down to the baseline (exclusive), that is the rows
// baseline - (tmAscent - tmInternalLeading) .. baseline - 1. Underline: the row baseline + 1.
// Strike-out: the row baseline - (tmAscent - tmInternalLeading) / 2.

#include <memory>

#include "platform/gfx/Font.h"
#include "platform/gfx/FontFace.h"

namespace platform {

inline constexpr const char* kTestFontName = "Kaveo Test Fixed";

std::unique_ptr<TFontFace> MakeTestFontFace(int32_t height, TFontStyles style);

}  // namespace platform
