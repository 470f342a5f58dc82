/*
 * Registers the display font from the program's folder and remembers its path for removal. At most
 * one font is registered through here at a time.
 */
#include "frontpanel/DisplayFont.h"

#include "platform/gfx/FontManager.h"

namespace frontpanel {

namespace {
std::string gRegistered;
}  // namespace

bool RegisterDisplayFont(const std::string& programFolder) {
  // Drops the earlier font first, so after a failed call none is registered and the path is empty.
  UnregisterDisplayFont();
  platform::TFontManager& fonts = platform::TFontManager::Instance();
  const std::string file = platform::TFontManager::DisplayFontFile(programFolder);
  if (file.empty() || !fonts.AddDisplayFont(programFolder)) return false;
  gRegistered = file;
  return true;
}

void UnregisterDisplayFont() {
  if (gRegistered.empty()) return;
  platform::TFontManager::Instance().RemoveFontFile(gRegistered);
  gRegistered.clear();
}

const std::string& DisplayFontPath() { return gRegistered; }

}  // namespace frontpanel
