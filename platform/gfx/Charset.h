#pragma once
// Internal to platform/gfx: text as code points for the glyph cache.

#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes; the five bytes the code page leaves undefined map to themselves.
std::u32string DecodeWindows1252(std::string_view text);
// UTF-16; a lone surrogate stays as it is (and draws the missing-glyph shape).
std::u32string DecodeUtf16(std::u16string_view text);
// The same into Out, whose storage is reused (a paint decodes every text it draws).
void DecodeWindows1252(std::string_view text, std::u32string& out);
void DecodeUtf16(std::u16string_view text, std::u32string& out);

}  // namespace platform
