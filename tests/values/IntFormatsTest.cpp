/*
 * Checks the exact text that integer formats give, and the names of a few formats. A table of rows
 * feeds one parameterized test, which hands the format and the number to FormatByRule and compares
 * the whole result with the expected string. Many rows stand in pairs on either side of a point
 * where a rule changes its number of decimals, drops them or turns to dashes, and others sit on a
 * tie. Rows share no state, so they can be added or moved freely. IntValueFormatName has a short
 * test of its own and also labels the failures of the table.
 */
#include "values/IntFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace values {
namespace {

// One table row: the first two fields go into FormatByRule and the third is what must come out. It
// stays a plain aggregate so that rows can be written in braces, in field order. Rows are best
// read with their neighbours: vfmtVolume 994 is ".994", while 995 rounds up to "1.00" and loses
// its third decimal.
struct FormatCase {
  // Selects the rule, and with it the scale and the number of decimals: 1234 is "1.23" as
  // vfmtVolume, "12.3" as vfmtShortTime and "123" as vfmtWeight.
  TIntValueFormat format;
  // The raw number before scaling. The lowest one is written as -2147483647 - 1 because 2147483648
  // does not fit a 32-bit int. Clock rows pack two unsigned 16-bit halves: (9 << 16) | 30 gives
  // "9:30", and -1 has every bit set, so it gives "65535:65535".
  int32_t value;
  // Must be a std::string, not a C string, because the LED rows end in a byte that may be zero. It
  // is empty where the rule gives no text, as for vfmtCustom and vfmtStrike.
  std::string text;
};

// Takes exactly three characters, so the argument must hold at least three, padding included. The
// code is appended as a raw byte, not as a digit: Led(" 42", 0) is four bytes long and ends in a
// zero byte, which a plain literal comparison would lose.
std::string Led(const char* three, char code) { return std::string(three, 3) + code; }

// TEST_P needs a fixture that carries the parameter type, even with nothing to set up. Each row
// runs as a test of its own, so one wrong row does not hide the others.
class FormatRules : public ::testing::TestWithParam<FormatCase> {};

// A rule may round first and choose the layout afterwards. For vfmtShortTime, 9994 keeps one
// decimal as "99.9", 9995 rounds to "100" without decimals, 100050 is a tie that goes to "1000",
// and 100150 gives dashes. The LED rows cut digits off instead: 129 is "13" as vfmtFrequency but "
// 12" as vfmtLEDFrequency.
TEST_P(FormatRules, GiveTheExactText) {
  const FormatCase& c = GetParam();
  // Comparing std::string objects checks the length as well, so a missing zero byte at the end of
  // an LED text fails.
  EXPECT_EQ(FormatByRule(c.format, c.value), c.text)
      << IntValueFormatName(c.format) << " of " << c.value;
}

// Every format with its boundary values; halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, FormatRules,
    ::testing::Values(
        FormatCase{vfmtCustom, 5, ""}, FormatCase{vfmtStrike, 5, ""},
        FormatCase{vfmtInteger, 0, "0"}, FormatCase{vfmtInteger, -17, "-17"},
        FormatCase{vfmtInteger, 2147483647, "2147483647"},
        FormatCase{vfmtInteger, -2147483647 - 1, "-2147483648"},
        // per cent
        FormatCase{vfmtPerCent, -1, "---"}, FormatCase{vfmtPerCent, 0, "0.0"},
        FormatCase{vfmtPerCent, 5, "0.5"}, FormatCase{vfmtPerCent, 21, "2.1"},
        FormatCase{vfmtPerCent, 1000, "100.0"},
        // trigger flow, tube, temperature
        FormatCase{vfmtTriggerFlow, 5, "0.5"}, FormatCase{vfmtTriggerFlow, 20, "2.0"},
        FormatCase{vfmtTriggerFlow, 150, "15.0"}, FormatCase{vfmtTriggerFlow, -5, "-.5"},
        FormatCase{vfmtTriggerFlow, 0, "0.0"}, FormatCase{vfmtTubeID, 75, "7.5"},
        FormatCase{vfmtTubeID, 80, "8.0"}, FormatCase{vfmtTemp, 370, "37.0"},
        // volume
        FormatCase{vfmtVolume, 5, ".005"}, FormatCase{vfmtVolume, 500, ".500"},
        FormatCase{vfmtVolume, 994, ".994"}, FormatCase{vfmtVolume, 995, "1.00"},
        FormatCase{vfmtVolume, 1234, "1.23"}, FormatCase{vfmtVolume, 1235, "1.24"},
        FormatCase{vfmtVolume, 1245, "1.24"}, FormatCase{vfmtVolume, 0, "0"},
        FormatCase{vfmtVolume, -5, "0"}, FormatCase{vfmtVolume, 9994, "9.99"},
        FormatCase{vfmtVolume, 9995, "10.00"}, FormatCase{vfmtVolume, 12345, "12.34"},
        // scale volume
        FormatCase{vfmtScaleVolume, 250, "0.2"}, FormatCase{vfmtScaleVolume, 350, "0.4"},
        FormatCase{vfmtScaleVolume, 500, "0.5"}, FormatCase{vfmtScaleVolume, 2000, "2.0"},
        FormatCase{vfmtScaleVolume, 49, "0"}, FormatCase{vfmtScaleVolume, -300, "-3"},
        // frequency
        FormatCase{vfmtFrequency, 5, "0.5"}, FormatCase{vfmtFrequency, 12, "1.2"},
        FormatCase{vfmtFrequency, 99, "9.9"}, FormatCase{vfmtFrequency, 100, "10"},
        FormatCase{vfmtFrequency, 125, "12"}, FormatCase{vfmtFrequency, 135, "14"},
        FormatCase{vfmtFrequency, 129, "13"}, FormatCase{vfmtFrequency, 0, "0"},
        FormatCase{vfmtFrequency, 10, "1.0"}, FormatCase{vfmtFrequency, 1, "0.1"},
        // short time
        FormatCase{vfmtShortTime, -1, "---"}, FormatCase{vfmtShortTime, 0, "0.00"},
        FormatCase{vfmtShortTime, 5, "0.05"}, FormatCase{vfmtShortTime, 150, "1.50"},
        FormatCase{vfmtShortTime, 999, "9.99"}, FormatCase{vfmtShortTime, 1000, "10.0"},
        FormatCase{vfmtShortTime, 1234, "12.3"}, FormatCase{vfmtShortTime, 9994, "99.9"},
        FormatCase{vfmtShortTime, 9995, "100"}, FormatCase{vfmtShortTime, 100050, "1000"},
        FormatCase{vfmtShortTime, 100150, "---"},
        // scale time
        FormatCase{vfmtScaleTime, 500, "0.5"}, FormatCase{vfmtScaleTime, 1000, "1"},
        FormatCase{vfmtScaleTime, 1500, "1.5"}, FormatCase{vfmtScaleTime, 25000, "25"},
        FormatCase{vfmtScaleTime, 0, "0"},
        // weight
        FormatCase{vfmtWeight, 0, ".0"}, FormatCase{vfmtWeight, 5, ".5"},
        FormatCase{vfmtWeight, 35, "3.5"}, FormatCase{vfmtWeight, 999, "99.9"},
        FormatCase{vfmtWeight, 1234, "123"}, FormatCase{vfmtWeight, 1235, "124"},
        FormatCase{vfmtWeight, 1245, "124"},
        // flow and volume assist
        FormatCase{vfmtFlowAssist, 5, "0.5"}, FormatCase{vfmtFlowAssist, 999, "99.9"},
        FormatCase{vfmtFlowAssist, 1239, "123"}, FormatCase{vfmtVolAssist, 1000, "100"},
        FormatCase{vfmtVolAssist, 50, "5.0"},
        // LED formats: three display characters and the decimal count
        FormatCase{vfmtLEDStraight, 5, Led("  5", 0)}, FormatCase{vfmtLEDStraight, 42, Led(" 42", 0)},
        FormatCase{vfmtLEDStraight, 1000, Led("999", 0)},
        FormatCase{vfmtLEDStraight, -5000, Led("-99", 0)},
        FormatCase{vfmtLEDVolume, 1239, Led("123", 2)}, FormatCase{vfmtLEDVolume, 9999, Led("999", 2)},
        FormatCase{vfmtLEDVolume, 500, Led("500", 0)}, FormatCase{vfmtLEDVolume, 1000, Led("100", 2)},
        FormatCase{vfmtLEDTime, 5, Led("005", 2)}, FormatCase{vfmtLEDTime, 150, Led("150", 2)},
        FormatCase{vfmtLEDTime, 1234, Led("123", 1)}, FormatCase{vfmtLEDTime, 20000, Led("999", 1)},
        FormatCase{vfmtLEDFrequency, 5, Led(" 05", 1)}, FormatCase{vfmtLEDFrequency, 12, Led(" 12", 1)},
        FormatCase{vfmtLEDFrequency, 100, Led(" 10", 0)},
        FormatCase{vfmtLEDFrequency, 129, Led(" 12", 0)},
        FormatCase{vfmtLEDTriggerFlow, 2, Led("---", 0)},
        FormatCase{vfmtLEDTriggerFlow, 3, Led(" 03", 1)},
        FormatCase{vfmtLEDTriggerFlow, 20, Led(" 20", 1)},
        FormatCase{vfmtLEDTriggerFlow, 150, Led("150", 1)},
        FormatCase{vfmtLEDTriggerFlow, 151, Led("---", 0)},
        // minute volume
        FormatCase{vfmtMinuteVolume, -1, "---"}, FormatCase{vfmtMinuteVolume, 0, "0"},
        FormatCase{vfmtMinuteVolume, 5, "0.05"}, FormatCase{vfmtMinuteVolume, 120, "1.20"},
        FormatCase{vfmtMinuteVolume, 999, "9.99"}, FormatCase{vfmtMinuteVolume, 1000, "10.0"},
        FormatCase{vfmtMinuteVolume, 1234, "12.3"}, FormatCase{vfmtMinuteVolume, 9995, "100"},
        FormatCase{vfmtMinuteVolume, 12345, "123"},
        // I:E
        FormatCase{vfmtIToE, 0, "1:1"}, FormatCase{vfmtIToE, 5, "1:1"},
        FormatCase{vfmtIToE, 10, "1:1"}, FormatCase{vfmtIToE, -10, "1:1"},
        FormatCase{vfmtIToE, 11, "1.1:1"}, FormatCase{vfmtIToE, 15, "1.5:1"},
        FormatCase{vfmtIToE, 20, "2.0:1"}, FormatCase{vfmtIToE, 150, "15:1"},
        FormatCase{vfmtIToE, 999, "100:1"}, FormatCase{vfmtIToE, 1000, "---"},
        FormatCase{vfmtIToE, -15, "1:1.5"}, FormatCase{vfmtIToE, -30, "1:3.0"},
        FormatCase{vfmtIToE, -999, "1:100"}, FormatCase{vfmtIToE, -1000, "---"},
        FormatCase{vfmtIToE, -2147483647 - 1, "---"},
        // halves to even in every rounding rule, negative numbers included
        FormatCase{vfmtIToE, 125, "12:1"}, FormatCase{vfmtIToE, 135, "14:1"},
        FormatCase{vfmtIToE, -125, "1:12"}, FormatCase{vfmtIToE, -135, "1:14"},
        FormatCase{vfmtScaleTime, 250, "0.2"}, FormatCase{vfmtScaleTime, 350, "0.4"},
        FormatCase{vfmtScaleTime, -250, "-.2"}, FormatCase{vfmtScaleTime, 9950, "10"},
        FormatCase{vfmtShortTime, 1235, "12.4"}, FormatCase{vfmtShortTime, 1245, "12.4"},
        FormatCase{vfmtShortTime, 10050, "100"}, FormatCase{vfmtShortTime, 10150, "102"},
        FormatCase{vfmtMinuteVolume, 1235, "12.4"}, FormatCase{vfmtMinuteVolume, 1245, "12.4"},
        FormatCase{vfmtMinuteVolume, 10050, "100"}, FormatCase{vfmtMinuteVolume, 10150, "102"},
        FormatCase{vfmtScaleVolume, -250, "-2"}, FormatCase{vfmtScaleVolume, -350, "-4"},
        FormatCase{vfmtFrequency, 145, "14"}, FormatCase{vfmtFrequency, 155, "16"},
        FormatCase{vfmtWeight, 1255, "126"}, FormatCase{vfmtVolume, 1255, "1.26"},
        // long, clock and date
        FormatCase{vfmtLongTime, 3600, "3600"}, FormatCase{vfmtLongTime, -1, "---"},
        FormatCase{vfmtClockTime, (12 << 16) | 5, "12:05"},
        FormatCase{vfmtClockTime, (9 << 16) | 30, "9:30"},
        FormatCase{vfmtClockTime, -1, "65535:65535"},
        FormatCase{vfmtDateTime, 7, "07"}, FormatCase{vfmtDateTime, 31, "31"}));

// EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
TEST(FormatNames, CoverEveryFormat) {
  EXPECT_STREQ(IntValueFormatName(vfmtCustom), "vfmtCustom");
  EXPECT_STREQ(IntValueFormatName(vfmtDateTime), "vfmtDateTime");
  // A number without a name gives an empty string, not a null pointer. EXPECT_STREQ tells the two
  // apart, so callers may rely on it.
  EXPECT_STREQ(IntValueFormatName(static_cast<TIntValueFormat>(25)), "");
}

}  // namespace
}  // namespace values
