/*
 * Describes the display tables to the class registry, tying each property name of a form
 * description to the accessors that read and write it. The graphics classes are registered first,
 * then the table entries, then the collections.
 */
#include "simdevice/DisplayTablesRegistration.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gfx/Registration.h"
#include "simdevice/SimBitmaps.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimFonts.h"

namespace simdevice {

void RegisterDisplayTableClasses() {
  platform::RegisterGfxClasses();
  using platform::TCollection;
  using platform::TCollectionItem;
  // The registry handles both colours as 32-bit integers, so the lambdas cast to and from the
  // colour type.
  platform::RegisterClass<TSimColor, TCollectionItem>("TSimColor")
      .Integer("ColorDay", [](TSimColor& c) { return static_cast<int32_t>(c.ColorDay()); },
               [](TSimColor& c, int32_t v) { c.SetColorDay(static_cast<platform::TColor>(v)); }, 0,
               &platform::ColorIdentToInt)
      .Integer("ColorNight", [](TSimColor& c) { return static_cast<int32_t>(c.ColorNight()); },
               [](TSimColor& c, int32_t v) { c.SetColorNight(static_cast<platform::TColor>(v)); }, 0,
               &platform::ColorIdentToInt);
  // Font has no setter: the entry hands out a reference to its own font, and a description changes
  // that object in place.
  platform::RegisterClass<TSimFont, TCollectionItem>("TSimFont")
      .Object("Font", [](TSimFont& f) -> platform::TFont& { return f.Font(); })
      .Integer("ColorIndex", &TSimFont::ColorIndex, &TSimFont::SetColorIndex);
  platform::RegisterClass<TSimBitmap, TCollectionItem>("TSimBitmap")
      .String("Name", &TSimBitmap::Name, [](TSimBitmap& b, const std::string& s) { b.SetName(s); })
      .Boolean("Transparent", &TSimBitmap::Transparent, &TSimBitmap::SetTransparent);
  // The collections publish no properties of their own here.
  platform::RegisterClass<TSimColorTable, TCollection>("TSimColorTable");
  platform::RegisterClass<TSimFonts, TCollection>("TSimFonts");
  platform::RegisterClass<TSimBitmaps, TCollection>("TSimBitmaps");
}

}  // namespace simdevice
