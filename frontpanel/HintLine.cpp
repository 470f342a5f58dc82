/*
 * Looks up hints counted from 1: with three hints, 3 gives the last and 4 none.
 */
#include "frontpanel/HintLine.h"

#include "platform/core/Strings.h"

namespace frontpanel {

std::optional<std::string> HintLine(const platform::TStrings& hints, int32_t data) {
  if (data <= 0 || data > hints.Count()) return std::nullopt;
  return hints.Get(data - 1);
}

}  // namespace frontpanel
