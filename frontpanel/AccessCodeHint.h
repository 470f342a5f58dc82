#pragma once
// The hint of the access-code page spells the code pad's access code: its four digits, each
// separated by " - ", stand at the end of the hint text. A translated text keeps its own words
// and only its digits are replaced.

#include <cstdint>
#include <string>
#include <string_view>

namespace frontpanel {

// Text with its last "d - d - d - d" replaced by the four digits of Code (leading zeros
// included); Text unchanged when it holds no such group or Code has more than four digits.
std::string WithAccessCodeDigits(std::string_view text, int32_t code);

}  // namespace frontpanel
