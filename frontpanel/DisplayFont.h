#pragma once
// The display font: the font file "Arialrd_s.TTF" beside the program (the build puts a rounded
// sans there under that name), made available to the screen's text under the family name the
// screen's font table asks for. Without the file the screen's text takes the system's sans.

#include <string>

namespace frontpanel {

// Registers the display font in the program's folder; a missing or unusable file is ignored.
// True when it was registered.
bool RegisterDisplayFont(const std::string& programFolder);
// Removes what RegisterDisplayFont registered.
void UnregisterDisplayFont();
// The registered file, or empty.
const std::string& DisplayFontPath();

}  // namespace frontpanel
