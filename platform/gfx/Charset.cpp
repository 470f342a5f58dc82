/*
 * Turns Windows-1252 bytes or UTF-16 units into code points, replacing whatever the output held;
 * the forms that return a string wrap those that fill a caller's buffer.
 */
#include "platform/gfx/Charset.h"

#include <array>

namespace platform {

void DecodeWindows1252(std::string_view text, std::u32string& out) {
  static constexpr std::array<char16_t, 32> k80 = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  out.clear();
  out.reserve(text.size());
  for (char ch : text) {
    // A signed char above 0x7F would otherwise turn negative and miss the table test.
    const auto b = static_cast<unsigned char>(ch);
    out.push_back(b >= 0x80 && b < 0xA0 ? char32_t{k80[b - 0x80]} : char32_t{b});
  }
}

void DecodeUtf16(std::u16string_view text, std::u32string& out) {
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // The bounds test comes first, so a high surrogate at the very end stays alone.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      out.push_back(0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else {
      out.push_back(u);
    }
  }
}

std::u32string DecodeWindows1252(std::string_view text) {
  std::u32string out;
  DecodeWindows1252(text, out);
  return out;
}

std::u32string DecodeUtf16(std::u16string_view text) {
  std::u32string out;
  DecodeUtf16(text, out);
  return out;
}

}  // namespace platform
