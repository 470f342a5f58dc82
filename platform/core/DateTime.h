#pragma once
// Dates and times as days since 1899-12-30 (the fraction is the time of day), local time,
// with '.' as the decimal separator wherever numbers are shown.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using TDateTime = double;

struct TDateParts {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};

// EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int milliSecond);
// The parts of a date-time (milliseconds rounded to the nearest); a value outside the years
// 1 to 9999 (or not a number) gives the parts of 0, 1899-12-30 00:00.
TDateParts DecodeDateTime(TDateTime value);
int DayOfWeek(TDateTime value);  // 1 = Sunday .. 7 = Saturday

// The current local date and time, from the clock (platform/core/Clock.h).
TDateTime Now();

// The short date format of this program: "dd/mm/yyyy".
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);  // "hh:nn:ss"
// Patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm, c (short date and
// time), ddddd (short date), t (hh:nn), tt (hh:nn:ss); '/' and ':' are the date and time
// separators; text in '…' or "…" is copied. An "m" right after an "h" means minutes.
std::string FormatDateTime(std::string_view format, TDateTime value);

}  // namespace platform
