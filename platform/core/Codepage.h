#pragma once
// Conversions between the program's 8-bit code page (Windows-1252), UTF-16 and UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character of a Windows-1252 byte (the five unassigned bytes map to themselves).
char16_t Cp1252ToUnicode(uint8_t byte);
std::u16string Cp1252ToUtf16(std::string_view s);
// Characters without an 8-bit form become '?'.
std::string Utf16ToCp1252(std::u16string_view s);
// Invalid sequences become U+FFFD, one per bad byte.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

}  // namespace platform
