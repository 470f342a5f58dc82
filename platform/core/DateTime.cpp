/*
 * Converts between calendar dates and a day count held as a double, and renders such values as
 * text through a pattern. Dates pass through integer day counts from 1970-01-01, which
 * kEpochOffset shifts to the 1899-12-30 origin. EncodeDate and EncodeTime throw on impossible
 * parts, whereas DecodeDateTime and DayOfWeek fall back to day 0 for values outside their range.
 * FormatDateTime decodes the value once and then walks the pattern from left to right; DateToStr
 * and TimeToStr are fixed patterns passed to it.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Clock.h"
#include "platform/core/Exception.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {
constexpr int64_t kMsPerDay = 86400000;
// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so a leap day falls at its end; January and February belong to
  // the year before.
  y -= m <= 2;
  // Plain truncating division would put negative years in the wrong 400-year cycle, hence the
  // shift by 399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // April 1 gives (153 * 1 + 2) / 5 = 31, the length of March.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing. The last term matters on the final day of a cycle:
  // for doe 146096, 146096 - 100 + 4 - 1 = 145999 gives year 399, not 400.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March, so 10 and 11 are January and February, which belong to the next calendar
  // year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
constexpr int64_t kEpochOffset = 25569;  // 1970-01-01 as a TDateTime
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  // The day check must stay last: DaysInMonth indexes its table with the month and relies on 1 to
  // 12.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    throw EConvertError("Invalid argument to date encode");
  return static_cast<double>(DaysFromCivil(year, month, day) + kEpochOffset);
}

TDateTime EncodeTime(int hour, int minute, int second, int milliSecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      milliSecond < 0 || milliSecond > 999)
    throw EConvertError("Invalid argument to time encode");
  int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000LL + milliSecond;
  return static_cast<double>(ms) / kMsPerDay;
}

TDateParts DecodeDateTime(TDateTime value) {
  TDateParts p;
  // Outside the years 1 to 9999 there is no date to show (and no integer to convert to).
  if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return p;
  // Whole milliseconds, rounded; the time of day of a negative value counts from its day
  // toward zero, as the date type defines it.
  double days = std::trunc(value);
  // -1.25 gives day -1 and 0.25, so 06:00 on 1899-12-29.
  double frac = std::fabs(value - days);
  int64_t ms = static_cast<int64_t>(std::llround(frac * kMsPerDay));
  int64_t day = static_cast<int64_t>(days);
  // Rounding can reach a full day: 1.9999999999 gives 86400000 ms, which becomes day 2 at 00:00
  // rather than hour 24.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    day += value >= 0 ? 1 : -1;
  }
  CivilFromDays(day - kEpochOffset, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(ms / 3600000);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.MilliSecond = static_cast<int>(ms % 1000);
  return p;
}

int DayOfWeek(TDateTime value) {
  // Checked before the cast, since converting an infinite or huge double to an integer is
  // undefined; day 0 matches what DecodeDateTime falls back to.
  if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) value = 0;
  int64_t day = static_cast<int64_t>(std::floor(value));
  // 1899-12-30 was a Saturday.
  int64_t w = (day + 6) % 7;
  // The remainder takes the sign of the dividend: day -8 gives -2, then 5, and the result is 6,
  // Friday.
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}

TDateTime Now() { return CurrentClock().Now(); }

std::string DateToStr(TDateTime value) { return FormatDateTime("dd/mm/yyyy", value); }

std::string TimeToStr(TDateTime value) { return FormatDateTime("hh:nn:ss", value); }

std::string FormatDateTime(std::string_view format, TDateTime value) {
  TDateParts p = DecodeDateTime(value);
  std::string out;
  auto num = [&out](int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
  };
  // Length of the run of one letter in either case; c must be lower case because the pattern side
  // is folded with 0x20.
  auto count = [&](size_t i, char c) {
    size_t n = 0;
    while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
    return n;
  };
  // The marker can follow the hour it affects, so the whole pattern is searched before anything is
  // written.
  bool ampm = false;
  for (size_t k = 0; k + 1 < format.size(); ++k) {
    std::string_view rest = format.substr(k);
    if (rest.size() >= 5 && (rest.substr(0, 5) == "am/pm" || rest.substr(0, 5) == "AM/PM"))
      ampm = true;
  }
  bool lastWasHour = false;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    char lc = static_cast<char>(c | 0x20);
    if (c == '\'' || c == '"') {
      size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) end = format.size();
      out.append(format.substr(i + 1, end - i - 1));
      i = end < format.size() ? end + 1 : end;
      continue;
    }
    // Tested ahead of the switch, where the m of the marker would otherwise be taken for a month.
    if (format.substr(i).size() >= 5 &&
        (format.substr(i, 5) == "am/pm" || format.substr(i, 5) == "AM/PM")) {
      bool pm = p.Hour >= 12;
      out += (c == 'a') ? (pm ? "pm" : "am") : (pm ? "PM" : "AM");
      i += 5;
      continue;
    }
    switch (lc) {
      case 'y': {
        size_t n = count(i, 'y');
        if (n <= 2)
          num(p.Year % 100, 2);
        else
          num(p.Year, 4);
        i += n;
        lastWasHour = false;
        continue;
      }
      case 'm': {
        size_t n = count(i, 'm');
        // hh:mm gives minutes but hh-mm the month; three or more letters are a month name even
        // after an hour.
        if (lastWasHour && n <= 2) {
          num(p.Minute, static_cast<int>(n));
        } else if (n == 1 || n == 2) {
          num(p.Month, static_cast<int>(n));
        } else if (n == 3) {
          out += kShortMonths[p.Month - 1];
        } else {
          out += kLongMonths[p.Month - 1];
        }
        i += n;
        lastWasHour = false;
        continue;
      }
      case 'd': {
        size_t n = count(i, 'd');
        if (n <= 2)
          num(p.Day, static_cast<int>(n));
        else if (n == 3)
          out += kShortDays[DayOfWeek(value) - 1];
        else if (n == 4)
          out += kLongDays[DayOfWeek(value) - 1];
        else
          out += FormatDateTime("dd/mm/yyyy", value);
        i += n;
        lastWasHour = false;
        continue;
      }
      case 'h': {
        size_t n = count(i, 'h');
        int h = p.Hour;
        if (ampm) {
          h %= 12;
          if (h == 0) h = 12;
        }
        num(h, n >= 2 ? 2 : 1);
        i += n;
        lastWasHour = true;
        continue;
      }
      case 'n': {
        size_t n = count(i, 'n');
        num(p.Minute, n >= 2 ? 2 : 1);
        i += n;
        lastWasHour = false;
        continue;
      }
      case 's': {
        size_t n = count(i, 's');
        num(p.Second, n >= 2 ? 2 : 1);
        i += n;
        lastWasHour = false;
        continue;
      }
      case 'z': {
        size_t n = count(i, 'z');
        num(p.MilliSecond, n >= 3 ? 3 : 1);
        i += n;
        continue;
      }
      case 't': {
        size_t n = count(i, 't');
        out += FormatDateTime(n >= 2 ? "hh:nn:ss" : "hh:nn", value);
        i += n;
        continue;
      }
      case 'c':
        // The fixed pattern holds no c, t or ddddd, so the recursion stops one level down.
        out += FormatDateTime("dd/mm/yyyy hh:nn:ss", value);
        ++i;
        continue;
      default:
        break;
    }
    // Separators and any other character are copied; a space keeps "h m" meaning minutes.
    out.push_back(c);
    if (c != ' ' && c != ':') lastWasHour = false;
    ++i;
  }
  return out;
}

}  // namespace platform
