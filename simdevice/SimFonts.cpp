/*
 * Gives each font entry a display name and a copy operation, and lets the collection hand out
 * fonts coloured from the tables and rescale them all.
 */
#include "simdevice/SimFonts.h"

#include <cstdio>

#include "platform/core/Numbers.h"
#include "simdevice/SimDisplayTables.h"

namespace simdevice {

std::string TSimFont::DisplayName() const {
  char buf[32];
  // A height of -13 with colour index 2 appends ", 13, 2".
  std::snprintf(buf, sizeof buf, ", %d, %d", static_cast<int>(-static_cast<int64_t>(font_.Height())),
                static_cast<int>(colorIndex_));
  return font_.Name() + buf;
}

void TSimFont::Assign(const platform::TPersistent& source) {
  if (auto* other = dynamic_cast<const TSimFont*>(&source)) {
    font_.Assign(other->font_);
    colorIndex_ = other->colorIndex_;
    return;
  }
  TCollectionItem::Assign(source);
}

platform::TFont& TSimFonts::GetFont(int index) const {
  TSimFont& entry = Items(index);
  // Resolved at every fetch, so the font follows the current channel; an index outside the table
  // gives black.
  entry.Font().SetColor(tables_.ResolveColor(platform::clBlack, entry.ColorIndex()));
  return entry.Font();
}

void TSimFonts::Scale(int32_t numerator, int32_t denominator) {
  for (int i = 0; i < Count(); ++i) {
    platform::TFont& f = Items(i).Font();
    // The sign survives: -12 scaled by 3/2 becomes -18.
    f.SetHeight(platform::MulDiv(f.Height(), numerator, denominator));
  }
}

}  // namespace simdevice
