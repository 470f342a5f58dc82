/*
 * Holds the limit texts in a constant table and looks them up by number, giving an empty text for
 * a number outside it. The position in the table is the message number, so inserting or reordering
 * a line silently changes what the numbers after it show.
 */
#pragma once
// The 50 limit messages of the device frame's list (the frame's description holds them; the
// data module only names their indexes). A fixture for readable expectations.

#include <array>
#include <string_view>

namespace ventdata::testing {

// Entry 0 is empty, so a limit reported with number 0 stops the value without a text. The markup
// is kept raw: each doubled backslash is one character in the string, and nothing here interprets
// it. The fixed size catches a surplus entry at compile time, but a dropped one would just leave
// an empty text at the end.
inline constexpr std::array<std::string_view, 50> kLimitMessages = {
    "",
    "Pinsp max. 80 !",
    "P{\\fs80 Apnoea} max. 80 !",
    "Pinsp must be set below Paw \\bmres11  !",
    "P{\\fs80 Apnoea} must be set below Paw \\bmres11  !",
    "Pinsp must be set above PEEP !",
    "ASB max. 80 !",
    "ASB must be set below Paw \\bmres11  !",
    "Int. PEEP max. 35 !",
    "Int. PEEP must be set below Paw \\bmres11  !",
    "Int. PEEP must be set below Pmax !",
    "Paw \\bmres11  must be set above Int. PEEP !",
    "Paw \\bmres11  must be set above ASB !",
    "Paw \\bmres11  must be set above Pinsp !",
    "Paw \\bmres11  must be set above P{\\fs80 Apnoea} !",
    "Paw \\bmres11  must be set above PEEP !",
    "Alarm \\bmres16  must be set below \\bmres11  !",
    "Alarm \\bmres11  must be set above \\bmres16  !",
    "Tinsp too long, check frequency !",
    "Frequency too high, check Tinsp !",
    "PEEP > 20 ? confirm \\bmres10",
    "Pinsp > 30 ? confirm \\bmres10",
    "P{\\fs80 Apnoea} > 30 ? confirm \\bmres10",
    "Pinsp > 50 ? confirm \\bmres10",
    "P{\\fs80 Apnoea} > 50 ? confirm \\bmres10",
    "ASB > 30 ? confirm \\bmres10",
    "ASB > 50 ? confirm \\bmres10",
    "Pmax > 50 ? confirm \\bmres10",
    "Int. PEEP > 20 ? confirm \\bmres10",
    "Time limited !",
    "Pmax must be set above PEEP !",
    "Pmax must be set above ASB !",
    "Pmax must be set above Int. PEEP !",
    "ASB must be set below Pmax !",
    "PEEP must be set below Pmax !",
    "PEEP must be set below Pinsp !",
    "PEEP must be set below Paw \\bmres11  !",
    "P{\\fs80 low} must be set below P{\\fs80 high} !",
    "P{\\fs80 high} must be set above P{\\fs80 low} !",
    "P{\\fs80 high} must be set below Paw \\bmres11  !",
    "V{\\fs80 Ti} \\bmres11  must be set above V{\\fs80 T} !",
    "V{\\fs80 T} must be set below V{\\fs80 Ti} \\bmres11  !",
    "I:E > 1:1 ? confirm \\bmres10",
    "Adjust flow ? confirm \\bmres10",
    "T Apnoea \\bmres11  off?\\line Confirm with \\bmres10  and continue dialing",
    "T{\\fs80 Apnoe} \\bmres11  off? Confirm with \\bmres10",
    "MV \\bmres16  off?\\line Confirm with \\bmres10  and continue dialing",
    "MV \\bmres16  off? Confirm with \\bmres10",
    "VTi \\bmres11  off?\\line Confirm with \\bmres10  and continue dialing",
    "V{\\fs80 Ti} \\bmres11  off? Confirm with \\bmres10",
};

// The text shown for a VS_ClipInfo number; -1 (none) shows nothing.
inline std::string_view LimitMessage(int index) {
  // The lower bound is tested first, so a negative number never reaches the array. The cast keeps
  // the comparison signed. Number 49 gives the last text and 50 an empty one, the same result as
  // for entry 0, so callers can't tell the two apart.
  return index >= 0 && index < static_cast<int>(kLimitMessages.size()) ? kLimitMessages[index]
                                                                        : std::string_view{};
}

}  // namespace ventdata::testing
