/*
 * Checks the conversion of mark-up to plain text against exact results, then bounds its length;
 * unlike the drawing tests, it makes no shared scanner first.
 */
#include <gtest/gtest.h>

#include <string>
#include "simdevice/RichText.h"

namespace {

TEST(RichTextToPlain, DropsMarkUpAndKeepsBreaksAsBackslashes) {
  struct Case {
    // A view keeps the explicit length 3 of "a\0b"; a plain pointer would end at the 0 and never
    // test the stop there.
    std::string_view in;
    const char* out;
  } const cases[] = {
      {"Start up\\line ventilation\\line mode", "Start up\\ventilation\\mode"},
      {"A\\par B", "A\\B"},
      {"A\\line", "A"},                 // a break at the very end leaves nothing
      {"A\\line ", "A"},
      {"A\\page B", "AB"},
      {"x\\u916 y", "x_y"},
      {"x\\u-200 y", "x_y"},
      {"{a{b}}c}", "abc"},
      {"\\\\\\{\\}", "\\{}"},
      {"a\tb\rc\r\nd\ne", "a b c d e"},
      {"\\b0 \\cf-3 \\zz12 t", "t"},
      {"\\zz-x", "-x"},
      {"\\Upper", "Upper"},
      {"\\utf8abc", "abc"},
      {"end\\", "end"},
      {std::string_view("a\0b", 3), "a"},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(simdevice::RichTextToPlain(k.in), k.out) << k.in;
}

TEST(RichTextToPlain, NeverLongerThanItsInput) {
  // Short or cut-off words leave least room: the lone backslash allows one byte at most.
  for (std::string_view in : {"\\u", "\\u1", "\\line\\line x", "\\par\\", "\\"})
    EXPECT_LE(simdevice::RichTextToPlain(in).size(), in.size()) << in;
}

}  // namespace
