/*
 * Compares and folds byte by byte through LowerAscii; the length test comes first so that one
 * index is valid in both views.
 */
#include "platform/core/SameText.h"

namespace platform {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string LowerCaseAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

}  // namespace platform
