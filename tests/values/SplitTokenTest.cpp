/*
 * Pins down how SplitToken consumes a string: each call moves the trimmed text before the next
 * separator into t and leaves the rest in s, until an empty s makes it return false.
 */
#include "values/SplitToken.h"

#include <gtest/gtest.h>

namespace values {
namespace {

TEST(SplitToken, CutsTrimmedTokensAndKeepsTheRestUntrimmed) {
  std::string s = " x , y", t = "old";
  ASSERT_TRUE(SplitToken(',', s, t));
  EXPECT_EQ(t, "x");
  EXPECT_EQ(s, " y");
  ASSERT_TRUE(SplitToken(',', s, t));
  EXPECT_EQ(t, "y");
  EXPECT_EQ(s, "");
  EXPECT_FALSE(SplitToken(',', s, t));
  EXPECT_EQ(t, "y");
}

TEST(SplitToken, SplitsAList) {
  struct Case {
    const char* input;
    char sep;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"a, b,c", ',', {"a", "b", "c"}},
      {"a,,b", ',', {"a", "", "b"}},
      {"a,", ',', {"a"}},  // the empty rest after the last separator ends the list
      {"\t\x01word\x1f ", ',', {"word"}},
      {"Line 1,2,3", ' ', {"Line", "1,2,3"}},
      {",", ',', {""}},
  };
  for (const Case& c : cases) {
    std::string s = c.input, t;
    std::vector<std::string> got;
    while (SplitToken(c.sep, s, t)) got.push_back(t);
    EXPECT_EQ(got, c.tokens) << c.input;
  }
}

// Where char is signed these bytes are negative, so a plain comparison with the blank would trim
// them away as well.
TEST(SplitToken, TrimsBytesAbove127NotAsBlanks) {
  std::string s = " \xe9t\xe9 ", t;
  ASSERT_TRUE(SplitToken(',', s, t));
  EXPECT_EQ(t, "\xe9t\xe9");
}

}  // namespace
}  // namespace values
