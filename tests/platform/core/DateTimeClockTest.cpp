/*
 * Pins down dates held as day numbers, their text formats, and the replaceable clock behind Now
 * and GetTickCount. The whole part of a value counts days and the fraction is the time of day, so
 * a date and a time are joined by adding them. A TClockScope puts a TVirtualClock in place of the
 * real one until the scope ends.
 */
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DateTime, DaysCountFrom30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  // 30 December 1899 is day 0 and 31 December day 1, which makes 1 January 1900 day 2.
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2000, 3, 1), 36586.0);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  TDateParts p = DecodeDateTime(EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999));
  EXPECT_EQ(p.Year, 2024);
  EXPECT_EQ(p.Month, 2);
  EXPECT_EQ(p.Day, 29);
  EXPECT_EQ(p.Hour, 23);
  EXPECT_EQ(p.Minute, 59);
  EXPECT_EQ(p.Second, 59);
  EXPECT_EQ(p.MilliSecond, 999);
  // Sunday counts as 1, so Thursday gives 5.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 29)), 5);  // a Thursday
  // A value far beyond the calendar is shown as day 0 and raises no error.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", 1e300), "1899-12-30");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", EncodeDate(9999, 12, 31)), "9999-12-31");
}

struct FormatCase {
  const char* pattern;
  const char* expected;
};

TEST(DateTime, FormatsThePatternsInUse) {
  TDateTime t = EncodeDate(2009, 3, 7) + EncodeTime(8, 5, 9, 45);
  const FormatCase cases[] = {
      {"hh:nn", "08:05"},
      {"hh':'nn", "08:05"},
      {"dd.mm hh:nn", "07.03 08:05"},
      {"d/m/yy", "7/3/09"},
      {"yyyy-mm-dd hh:nn:ss.zzz", "2009-03-07 08:05:09.045"},
      {"h:mm", "8:05"},  // m after h means minutes
      {"dddd d mmmm", "Saturday 7 March"},
      {"\"at\" t", "at 08:05"},
      {"h am/pm", "8 am"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, t), c.expected) << c.pattern;
  EXPECT_EQ(DateToStr(t), "07/03/2009");
  EXPECT_EQ(TimeToStr(t), "08:05:09");
  // A time that rounds up to the next day shows the next day.
  EXPECT_EQ(FormatDateTime("dd hh:nn:ss", EncodeDate(2009, 3, 7) + 0.9999999999), "08 00:00:00");
}

TEST(Clock, TheVirtualClockMovesOnlyWhenToldAndItsTickCountWraps) {
  TVirtualClock clock(0xFFFFFFF0u, EncodeDate(2020, 1, 1));
  TClockScope scope(clock);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  // 0xFFFFFFF0 + 0x20 is 0x100000010, of which the low 32 bits, 0x10, remain.
  clock.Advance(0x20);
  EXPECT_EQ(GetTickCount(), 0x10u);
  // Both advances add up to 86400000 ms, exactly one day. Now() follows the full sum although the
  // tick count has wrapped in between.
  clock.Advance(86400000u - 0x20);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", Now()), "2020-01-02 00:00");
}

TEST(Clock, TheRealClockIsBackOutsideTheScope) {
  {
    TVirtualClock clock(5);
    TClockScope scope(clock);
    EXPECT_EQ(GetTickCount(), 5u);
  }
  EXPECT_EQ(&CurrentClock() == nullptr, false);
  TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
}

}  // namespace
