/*
 * Runs WithAccessCodeDigits over a table of hint texts and codes, and compares each result with
 * the whole expected string, so changes outside the digits show up too.
 */
#include "frontpanel/AccessCodeHint.h"

#include <gtest/gtest.h>

namespace frontpanel {
namespace {

TEST(AccessCodeHint, TheLastGroupOfFourDigitsSpellsTheCode) {
  const std::string hint = "Enter Access Code:\\par\\qc\\line\\fs200 5 - 8 - 1 - 6";
  // Short codes are padded with leading zeros, so 815 gives 0 - 8 - 1 - 5. The digits in fs200
  // stay as they are, since only four single digits joined by " - " form a group.
  struct Case {
    std::string text;
    int32_t code;
    std::string expected;
  } cases[] = {
      {hint, 5816, hint},
      {hint, 1234, "Enter Access Code:\\par\\qc\\line\\fs200 1 - 2 - 3 - 4"},
      {hint, 815, "Enter Access Code:\\par\\qc\\line\\fs200 0 - 8 - 1 - 5"},
      {hint, 0, "Enter Access Code:\\par\\qc\\line\\fs200 0 - 0 - 0 - 0"},
      // A translation keeps its words.
      {"Zugangscode:\\par\\qc\\line\\fs200 5 - 8 - 1 - 6", 4711, "Zugangscode:\\par\\qc\\line\\fs200 4 - 7 - 1 - 1"},
      {"1 - 1 - 1 - 1 then 2 - 2 - 2 - 2.", 9876, "1 - 1 - 1 - 1 then 9 - 8 - 7 - 6."},
      // Nothing to replace, or a code that cannot be typed on four keys.
      {"Enter Access Code:", 1234, "Enter Access Code:"},
      {"5 - 8 - 1", 1234, "5 - 8 - 1"},
      {"5-8-1-6", 1234, "5-8-1-6"},
      {hint, 12345, hint},
      {hint, -1, hint},
      {"", 1234, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithAccessCodeDigits(c.text, c.code), c.expected) << c.text << " " << c.code;
}

}  // namespace
}  // namespace frontpanel
