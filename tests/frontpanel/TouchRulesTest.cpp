// The touch controls' arithmetic without any control: the code pad's entry, the dial's
// angles, the loudness bar, the self-test clock, the logbook's scrolling, the tiles' limit
// symbols and the key body's colours, glyphs and text rectangle.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "frontpanel/ClockSweep.h"
#include "frontpanel/CodeEntry.h"
#include "frontpanel/HintLine.h"
#include "frontpanel/KeyBody.h"
#include "frontpanel/LogbookRows.h"
#include "frontpanel/PotiDial.h"
#include "frontpanel/SliderBar.h"
#include "frontpanel/TileLimits.h"
#include "platform/core/Numbers.h"
#include "platform/core/StringList.h"
#include "simdevice/Angles.h"

namespace frontpanel {
namespace {

using platform::Point;
using platform::Rect;

// --- code pad --------------------------------------------------------------------------------

bool TypeCode(TCodeEntry& e, std::initializer_list<int> digits, int32_t code) {
  bool opened = false;
  // The digits go to the entry as it stands, nothing is reset first, so a code can be split over
  // two calls: {5} and then {8, 1, 6} make 5816.
  for (int d : digits) {
    e.AddDigit(d);
    // Full has to be asked after each digit, since an entry holding four digits takes no more
    // until Finish sets its count back to 0. The result is that of the last code finished in this
    // call; digits that complete none return false.
    if (e.Full()) opened = e.Finish(code);
  }
  return opened;
}

TEST(CodeEntry, TheRightFourDigitsOpenAndAWrongFourthStartsAgain) {
  TCodeEntry e;
  EXPECT_TRUE(TypeCode(e, {5, 8, 1, 6}, 5816));
  EXPECT_EQ(e.Count(), 0);
  EXPECT_FALSE(TypeCode(e, {5, 8, 1, 7}, 5816));
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Number(), 5817);  // kept until the next digit
  EXPECT_FALSE(TypeCode(e, {5}, 5816));
  // The new digit replaces the finished number instead of extending it: 5, not 58175.
  EXPECT_EQ(e.Number(), 5);
  EXPECT_TRUE(TypeCode(e, {8, 1, 6}, 5816));  // the 5 after the wrong code began a new one
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Number(), 5816);
}

TEST(CodeEntry, AFifthDigitIsNotTakenBeforeTheCountStartsAgain) {
  TCodeEntry e;
  for (int d : {1, 2, 3, 4}) EXPECT_TRUE(e.AddDigit(d));
  EXPECT_TRUE(e.Full());
  // Finish has not been called, so the count is still four and the digit is refused without
  // touching the number.
  EXPECT_FALSE(e.AddDigit(5));
  EXPECT_EQ(e.Number(), 1234);
  EXPECT_FALSE(e.AddDigit(10));
  EXPECT_FALSE(e.AddDigit(-1));
}

TEST(CodeEntry, ALeadingZeroCodeCanBeTyped) {
  TCodeEntry e;
  // The code is compared as a number but counted in digits: 0, 8, 1, 5 gives 815 after four keys,
  // and four zeros open code 0.
  EXPECT_TRUE(TypeCode(e, {0, 8, 1, 5}, 815));
  EXPECT_TRUE(TypeCode(e, {0, 0, 0, 0}, 0));
}

TEST(CodeEntry, OnlyCodesThatCanBeTypedAreKept) {
  struct Case {
    int32_t given, kept;
    const char* text;
  };
  // Codes from 0 to 9999 fit the four digits. 10000 would need a fifth and a negative one has no
  // key, so both become 5816.
  for (Case c : {Case{5816, 5816, "5816"}, Case{0, 0, "0000"}, Case{815, 815, "0815"}, Case{9999, 9999, "9999"},
                 Case{10000, 5816, "5816"}, Case{-1, 5816, "5816"}, Case{-2147483647 - 1, 5816, "5816"},
                 Case{2147483647, 5816, "5816"}}) {
    EXPECT_EQ(CheckedAccessCode(c.given), c.kept) << c.given;
    // The text is asked for the given code, not the kept one, so AccessCodeText must apply the
    // same fallback itself: 10000 gives "5816".
    EXPECT_EQ(AccessCodeText(c.given), c.text) << c.given;
  }
}

TEST(CodeEntry, TheHintSpellsTheCodeThePadChecks) {
  EXPECT_EQ(AccessCodeSpelled(5816), "5 - 8 - 1 - 6");
  // The number is padded to four digits before it is spelled, since the pad checks nothing until
  // four keys are pressed.
  EXPECT_EQ(AccessCodeSpelled(7), "0 - 0 - 0 - 7");
  EXPECT_EQ(AccessCodeSpelled(123456), "5 - 8 - 1 - 6");  // not a code the pad keeps
}

// --- hints -------------------------------------------------------------------------------------

TEST(HintLine, AHintBeyondTheTextsShowsNothing) {
  platform::TStringList hints;
  hints.Add("not accessible");
  hints.Add("access code");
  // Hint numbers count from 1 while the list counts from 0, so hint 1 is the first text added; 0
  // stays free to mean no hint.
  EXPECT_EQ(HintLine(hints, 1), "not accessible");
  EXPECT_EQ(HintLine(hints, 2), "access code");
  EXPECT_EQ(HintLine(hints, 0), std::nullopt);   // hide
  EXPECT_EQ(HintLine(hints, 3), std::nullopt);   // beyond the texts
  EXPECT_EQ(HintLine(hints, -1), std::nullopt);
  EXPECT_EQ(HintLine(hints, 2147483647), std::nullopt);
}

// --- dial --------------------------------------------------------------------------------------

class DialTest : public ::testing::Test {
 protected:
  // The sine table exists only between SetUp and TearDown. Tests that turn angles into points, the
  // clock's included, must therefore use this fixture.
  void SetUp() override { simdevice::CreateSinTab(); }
  void TearDown() override { simdevice::FreeSinTab(); }
};

TEST_F(DialTest, AnglesRunClockwiseFromBottomLeftToBottomRight) {
  struct Case {
    int32_t v, min, max;
    std::optional<int32_t> angle;
  };
  // The distance from lo to hi is 4294967295, more than 32 signed bits hold, so a plain int32_t
  // subtraction of the limits would overflow.
  const int32_t lo = -2147483647 - 1, hi = 2147483647;
  // A quarter turn is 510 units, 0 points right and angles grow counter-clockwise. The dial spans
  // 1530 units downwards from 1275: 50 of 0..100 gives 1275 - 765 = 510. The missing value is
  // recognised before values are limited to the range, otherwise it would show as the start; its
  // neighbour -32767 is an ordinary value.
  const Case cases[] = {
      {50, 0, 100, 510},          // straight up
      {0, 0, 100, 1275},          // the start
      {100, 0, 100, -255},        // the end
      {1, 0, 3, 765},             // 1530 / 3
      {1, 0, 4, 892},             // 382.5 rounds away from zero: 1275 - 383
      {-5, 0, 100, 1275},         // below the range: the start
      {250, 0, 100, -255},        // above: the end
      {7, 7, 7, 1275},            // no width
      {7, 9, 3, 1275},            // a reversed range
      {kNoValue, 0, 100, std::nullopt},
      {0, lo, hi, 510},           // the widest range: no overflow
      {hi, lo, hi, -255},
      {lo, lo, hi, 1275},
      {-32767, -32767, 32767, 1275},
  };
  for (const Case& c : cases) EXPECT_EQ(DialAngle(c.v, c.min, c.max), c.angle) << c.v << " in " << c.min << ".." << c.max;
}

TEST_F(DialTest, ThePointerAndTheMarkerTurnAboutTheCentre) {
  const TDialPointer up = DialPointer(510);
  EXPECT_EQ(up.from, Point(38, 16));
  EXPECT_EQ(up.to, Point(38, 10));
  const TDialPointer start = DialPointer(1275);  // bottom left, 45 degrees below the x axis
  // The centre is (38, 39) and y grows downwards. The pointer runs from radius 23 to 29; at 45
  // degrees these become 16.3 and 20.5, rounded to 16 and 21.
  EXPECT_EQ(start.from, Point(38 - 16, 39 + 16));
  EXPECT_EQ(start.to, Point(38 - 21, 39 + 21));
  const auto marker = DialDefaultMarker(0);  // pointing right
  // The first corner is the tip, 31 pixels from the centre; the other two lie 37 out and 5 to
  // either side.
  EXPECT_EQ(marker[0], Point(69, 39));
  EXPECT_EQ(marker[1], Point(75, 44));
  EXPECT_EQ(marker[2], Point(75, 34));
}

// --- loudness bar ------------------------------------------------------------------------------

TEST(SliderBar, TheBarIsTheEditValueOf120PercentOfTheMaximumAndStaysInItsBox) {
  struct Case {
    int32_t width;
    bool hasValue;
    int32_t edit, max, filled;
  };
  // With a maximum of 16 the full bar stands for 19, so 8 fills 53 of 126 pixels and 16 fills 106,
  // short of the end. A tenth of 126 is 12.6, rounded to 13. A width of zero or less gives 0.
  const Case cases[] = {
      {126, true, 8, 16, platform::MulDiv(126, 8, 19)},  // 120 % of 16 is 19
      {126, true, 16, 16, platform::MulDiv(126, 16, 19)},
      {126, true, 19, 16, 126},
      {126, true, 40, 16, 126},   // outside the range: full, not beyond
      {126, true, -3, 16, 0},
      {126, true, 0, 16, 0},
      {126, false, 8, 16, 13},    // no value: a tenth
      {126, true, 8, 0, 13},      // 120 % of 0 is 0: a tenth
      {126, true, 2147483647, 2147483647, platform::MulDiv(126, 100, 120)},  // 120 % beyond 32 bits
      {0, true, 8, 16, 0},
      {-4, true, 8, 16, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SliderFillWidth(c.width, c.hasValue, c.edit, c.max), c.filled) << c.edit << " of " << c.max;
}

// --- self-test clock -------------------------------------------------------------------------

TEST_F(DialTest, TheClockIsSquareAndSweepsClockwiseFromTwelve) {
  EXPECT_EQ(ClockSide(80, 60), 80);
  EXPECT_EQ(ClockSide(60, 81), 81);
  // The radius is (side - 1) / 2, which keeps the sweep's points on pixels 0 to 100 of a side of
  // 101.
  EXPECT_EQ(ClockRadius(101), 50);
  EXPECT_EQ(ClockRadius(100), 50);  // 49.5 to the even neighbour
  EXPECT_EQ(ClockRadius(98), 48);   // 48.5 likewise
  // Unlike the dial's angles, these start at the top and grow clockwise, with the same 510 units
  // to a quarter.
  EXPECT_EQ(ClockSweepPoint(0, 101), Point(50, 0));       // 12 o'clock
  EXPECT_EQ(ClockSweepPoint(510, 101), Point(100, 50));   // 3 o'clock
  EXPECT_EQ(ClockSweepPoint(1020, 101), Point(50, 100));  // 6 o'clock
  EXPECT_EQ(ClockSweepPoint(1530, 101), Point(0, 50));    // 9 o'clock
  // 1703 / 131 makes 13 units a tick. The last sector lies between 9 o'clock (1530) and the full
  // turn (2040).
  EXPECT_EQ(131 * kClockStepPerTick, 1703);               // the self test's last sector
}

// --- logbook -----------------------------------------------------------------------------------

TEST(LogbookRows, TheSelectionStaysAmongTheNineRows) {
  struct Case {
    int32_t top, selected, newTop;
  };
  // Rows top to top + 8 are visible, and the top moves only as far as needed: entry 11 from top 0
  // gives 11 - 8 = 3, entry 2 from top 3 gives 2, entry 8 from top 3 moves nothing. No selection
  // (-1) goes back to the top.
  for (Case c : {Case{0, 11, 3}, Case{3, 11, 3}, Case{3, 2, 2}, Case{3, 12, 4}, Case{3, 8, 3}, Case{5, -1, 0},
                 Case{0, 0, 0}, Case{0, 8, 0}, Case{0, 9, 1}})
    EXPECT_EQ(LogbookTopRow(c.top, c.selected), c.newTop) << c.top << " " << c.selected;
  // Twelve entries, entry 11 selected: entries 3..11 show, above them more, below none.
  EXPECT_TRUE(LogbookUpArrow(3));
  // Nine rows from 3 end at entry 11, the last of twelve; from 2 they end at 10 and one entry is
  // left below.
  EXPECT_FALSE(LogbookDownArrow(3, 12));
  EXPECT_TRUE(LogbookDownArrow(2, 12));
  EXPECT_FALSE(LogbookUpArrow(0));
  EXPECT_FALSE(LogbookDownArrow(0, 9));
  EXPECT_TRUE(LogbookDownArrow(0, 10));
}

TEST(LogbookRows, TheSelectionIsFramedOnlyWhenAnEntryIsSelected) {
  EXPECT_FALSE(LogbookShowsSelection(0, -1, 0));
  // Index 0 alone is not enough: an empty logbook has no entry to frame.
  EXPECT_FALSE(LogbookShowsSelection(0, 0, 0));
  EXPECT_TRUE(LogbookShowsSelection(0, 0, 1));
  EXPECT_TRUE(LogbookShowsSelection(3, 11, 12));
  // Entry 2 exists but lies above the first visible row.
  EXPECT_FALSE(LogbookShowsSelection(3, 2, 12));
}

// --- tiles -----------------------------------------------------------------------------------

TEST(TileLimits, TheSymbolSaysWhichLimitsExist) {
  // The first two flags say which limits exist, and -1 means no symbol. The third picks the symbol
  // set, and the sets have no constant offset: 15 pairs with 20, but 18 with 19.
  EXPECT_EQ(TileLimitSymbol(false, false, true), -1);
  EXPECT_EQ(TileLimitSymbol(false, true, true), 15);
  EXPECT_EQ(TileLimitSymbol(true, false, true), 18);
  EXPECT_EQ(TileLimitSymbol(true, true, true), 17);
  EXPECT_EQ(TileLimitSymbol(false, false, false), -1);
  EXPECT_EQ(TileLimitSymbol(false, true, false), 20);
  EXPECT_EQ(TileLimitSymbol(true, false, false), 19);
  EXPECT_EQ(TileLimitSymbol(true, true, false), 21);
  EXPECT_TRUE(TileShowsLimits(0, true, false));
  EXPECT_FALSE(TileShowsLimits(1, true, true));  // the first tile of a set
  EXPECT_FALSE(TileShowsLimits(0, false, false));
}

// --- key body ----------------------------------------------------------------------------------

TEST(KeyBody, ColoursFollowTheKeyStateAndDisabledKeysAreWhite) {
  struct Case {
    bool enabled;
    uint8_t state;
    int32_t brush, font;
  };
  for (Case c : {Case{true, ksOff, 6, 0}, Case{true, ksOn, 0, 2}, Case{true, ksEditing, 8, 0},
                 Case{false, ksOff, 1, -1}, Case{false, ksOn, 1, -1}, Case{false, ksEditing, 1, -1}}) {
    // The state matters only while the key is enabled; a disabled key gets the same pair in all
    // three states.
    const TKeyColors k = KeyColors(c.enabled, c.state);
    // Without the cast the uint8_t state would be printed as a character.
    EXPECT_EQ(k.brush, c.brush) << c.enabled << int(c.state);
    EXPECT_EQ(k.font, c.font) << c.enabled << int(c.state);
  }
}

TEST(KeyBody, GlyphsByStateWithTheirFallBacks) {
  struct Case {
    bool enabled;
    uint8_t state;
    int32_t up, down, disabled, glyph;
  };
  // -1 marks a glyph that is not given. State on asks for the down glyph and falls back to up; off
  // and editing ask for up, and a disabled key that is not on asks for its own. With only one
  // glyph given, that one is used, and -1 comes back when there is none.
  for (Case c : {Case{true, ksOff, 2, 3, 4, 2}, Case{true, ksOn, 2, 3, 4, 3}, Case{true, ksEditing, 2, 3, 4, 2},
                 Case{false, ksOff, 2, 3, 4, 4}, Case{false, ksOn, 2, 3, 4, 3},  // state 1 wins over disabled
                 Case{true, ksOn, 2, -1, 4, 2}, Case{false, ksOff, -1, 3, -1, 3}, Case{true, ksOff, -1, -1, 5, 5},
                 Case{true, ksOff, -1, -1, -1, -1}})
    EXPECT_EQ(KeyGlyph(c.enabled, c.state, c.up, c.down, c.disabled), c.glyph)
        << c.enabled << int(c.state) << " " << c.up << c.down << c.disabled;
}

TEST(KeyBody, TheTextRectangleMakesRoomForTheLedAndWideKeys) {
  // The text keeps one pixel clear on each side. A key wider than 60 moves the left edge by one
  // more and an LED by four, so 90 wide with an LED starts at 1 + 1 + 4 = 6. An LED that is off
  // takes its room too, so the text does not shift when it is switched.
  EXPECT_EQ(KeyTextRect(Rect(0, 0, 60, 60), q7lNone), Rect(1, 1, 59, 59));
  EXPECT_EQ(KeyTextRect(Rect(0, 0, 61, 60), q7lNone), Rect(2, 1, 60, 59));
  EXPECT_EQ(KeyTextRect(Rect(0, 0, 60, 60), q7lOff), Rect(5, 1, 59, 59));
  EXPECT_EQ(KeyTextRect(Rect(0, 0, 90, 40), q7lOn), Rect(6, 1, 89, 39));
}

}  // namespace
}  // namespace frontpanel
