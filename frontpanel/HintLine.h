#pragma once
// The hint window's text for a screen notification: data n > 0 asks for hint text n - 1, 0
// hides the window. A number the texts do not have (a key's hint beyond the list) shows
// nothing rather than reading past the list.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class TStrings;
}

namespace frontpanel {

// The text to show, or none: hide the hint window.
std::optional<std::string> HintLine(const platform::TStrings& hints, int32_t data);

}  // namespace frontpanel
