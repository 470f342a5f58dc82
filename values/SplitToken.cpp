/*
 * Peels one item per call off the front of the caller's list, so looping until false visits the
 * items in order.
 */
#include "values/SplitToken.h"

namespace values {

namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trim(const std::string& s, size_t begin, size_t end) {
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}
}  // namespace

bool SplitToken(char sep, std::string& rest, std::string& token) {
  if (rest.empty()) return false;
  const size_t p = rest.find(sep);
  if (p == std::string::npos) {
    token = Trim(rest, 0, rest.size());
    rest.clear();
  } else {
    token = Trim(rest, 0, p);
    // For "a;" the rest is empty after this, so a trailing separator yields no extra empty item.
    rest.erase(0, p + 1);
  }
  return true;
}

}  // namespace values
