#pragma once
// The one case-insensitive comparison of the program: names of components, classes,
// properties, identifiers, resources, fonts and colours are compared without regard to ASCII
// case, independent of the C locale (bytes above 127 compare as they are).

#include <string>
#include <string_view>

namespace platform {

// The ASCII lower case of one character.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameText(std::string_view a, std::string_view b);
// The ASCII lower-case form, for keys of case-insensitive look-ups.
std::string LowerCaseAscii(std::string_view s);

}  // namespace platform
