/*
 * Replaces the access code inside a translated hint without knowing the words around it. The
 * digits are overwritten in place, so the text keeps its length and its separators.
 */
#include "frontpanel/AccessCodeHint.h"

namespace frontpanel {

namespace {

constexpr std::string_view kSeparator = " - ";
// "d - d - d - d"
constexpr size_t kGroupLength = 4 + 3 * kSeparator.size();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsGroupAt(std::string_view text, size_t at) {
  // A group is 13 characters long, with its digits at offsets 0, 4, 8 and 12.
  if (at + kGroupLength > text.size()) return false;
  for (size_t i = 0; i < 4; ++i) {
    const size_t digit = at + i * (1 + kSeparator.size());
    if (!IsDigit(text[digit])) return false;
    if (i < 3 && text.substr(digit + 1, kSeparator.size()) != kSeparator) return false;
  }
  return true;
}

}  // namespace

std::string WithAccessCodeDigits(std::string_view text, int32_t code) {
  std::string out(text);
  if (code < 0 || code > 9999 || text.size() < kGroupLength) return out;
  // Searches backwards, so the last group wins; testing before the decrement lets the unsigned
  // index reach 0 without wrapping.
  for (size_t at = text.size() - kGroupLength + 1; at-- > 0;) {
    if (!IsGroupAt(text, at)) continue;
    int32_t rest = code;
    for (int i = 3; i >= 0; --i) {
      out[at + static_cast<size_t>(i) * (1 + kSeparator.size())] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    break;
  }
  return out;
}

}  // namespace frontpanel
