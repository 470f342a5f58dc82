/*
 * Turns integers into display texts, using integer arithmetic alone. FormatByRule picks a
 * formatter by format; most of them scale the number by tens, pad its digits and insert a point,
 * so the unit of the input is fixed by the formatter chosen. The LED formatters write no point:
 * they add a character code after the digits that tells the display where it goes. Nothing is
 * stored between calls, and FormatVolume and FormatMinuteVolume can also be called directly.
 */
#include "values/IntFormats.h"

#include <string_view>

#include "platform/core/Numbers.h"

namespace values {

namespace {

std::string Digits(int64_t v) { return std::to_string(v); }

// Pads on the left and never shortens: a text of N or more characters comes back unchanged.
std::string PadTo(std::string s, size_t n, char c) {
  if (s.size() >= n) return s;
  std::string padded(n - s.size(), c);
  padded.append(s);
  return padded;
}

// Prefix + S, built by appending (g++ 12 at -O3 warns wrongly on inserting at the front).
std::string Prefixed(const char* prefix, const std::string& s) {
  std::string out(prefix);
  out.append(s);
  return out;
}

// Needs at least one character, as size() - 1 would wrap on an empty text. A single digit gets no
// leading zero: "5" becomes ".5".
std::string PointBeforeLast(std::string s) {
  s.insert(s.size() - 1, 1, '.');
  return s;
}

std::string PointAfter(std::string s, size_t n) {
  if (s.size() >= n) s.insert(n, 1, '.');
  return s;
}

// Sets the text to four characters, the last one being the LED display's decimal count.
std::string LedCode(std::string s, char code) {
  // A fourth digit is overwritten by the code, so it is cut off, not rounded. The code is a raw
  // byte and may be zero, so the result's length must be taken from size(), not from a terminator.
  s.resize(4, ' ');
  s[3] = code;
  return s;
}

int32_t Limit(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// round(v / d), halves to even
int32_t RoundDiv(int64_t v, int64_t d) { return platform::DivRound(v, d); }

// Padding to two digits gives the leading zero: 5 becomes "0.5" and 123 becomes "12.3".
std::string PointTenths(int32_t v) { return PointBeforeLast(PadTo(Digits(v), 2, '0')); }

std::string FormatShortTime(int32_t v) {
  if (v < 0) return "---";
  // Hundredths: 45 is padded to "045" and becomes "0.45".
  if (v < 1000) return PointAfter(PadTo(Digits(v), 3, '0'), 1);
  const int32_t m = RoundDiv(v, 10);
  // Tests the rounded number, not v: 1234 gives 123 and "12.3", but 9996 rounds to 1000 and must
  // go on to the next step, which gives "100".
  if (m < 1000) return PointBeforeLast(Digits(m));
  const int32_t m2 = RoundDiv(m, 10);
  return m2 <= 1000 ? Digits(m2) : "---";
}

// Rounds to tenths and drops a zero decimal: 1500 gives "1.5", 2000 gives "2".
std::string FormatScaleTime(int32_t v) {
  const int32_t a = RoundDiv(v, 100);
  if (a % 10 != 0) return PointTenths(a);
  return Digits(a / 10);
}

// Keeps the zero decimal, unlike FormatScaleTime: 1000 gives "1.0".
std::string FormatScaleVolume(int32_t v) {
  const int32_t a = RoundDiv(v, 100);
  if (a <= 0) return Digits(a);
  return PointTenths(a);
}

std::string FormatFrequency(int32_t v) {
  if (v >= 100) return Digits(RoundDiv(v, 10));
  if (v >= 10) return PointAfter(Digits(v), 1);
  if (v >= 1) return Prefixed("0.", Digits(v));
  return Digits(v);
}

std::string FormatWeight(int32_t v) {
  if (v < 1000) return PointBeforeLast(Digits(v));
  return Digits(RoundDiv(v, 10));
}

std::string FormatAssist(int32_t v) {
  if (v < 1000) return PointTenths(v);
  // Truncates where FormatWeight rounds: 1259 gives "125" here and "126" there.
  return Digits(v / 10);
}

std::string FormatLedStraight(int32_t v) {
  return LedCode(PadTo(Digits(Limit(v, -999, 999)), 3, ' '), '\0');
}

std::string FormatLedVolume(int32_t v) {
  // The code 2 stands for two decimals: 1259 is sent as "125" with code 2, which reads 1.25.
  if (v >= 1000) return LedCode(Digits(Limit(v, -9990, 9990)), '\2');
  return FormatLedStraight(v);
}

std::string FormatLedTime(int32_t v) {
  v = Limit(v, -9990, 9990);
  // From 1000 on only three digits fit, so one decimal is given up: 1234 is sent as "123" with
  // code 1 (12.3), while 50 is sent as "050" with code 2 (0.50).
  if (v >= 1000) return LedCode(Digits(v), '\1');
  return LedCode(PadTo(Digits(v), 3, '0'), '\2');
}

std::string FormatLedFrequency(int32_t v) {
  if (v < 100) return LedCode(PadTo(PadTo(Digits(v), 2, '0'), 3, ' '), '\1');
  std::string d = Digits(v);
  // 127 shows as 12 here, but as 13 in FormatFrequency.
  d.pop_back();  // truncates, unlike vfmtFrequency
  d = PadTo(d, 3, ' ');
  d.push_back('\0');
  return d;
}

std::string FormatLedTriggerFlow(int32_t v) {
  if (v < 3 || v > 150) return LedCode("---", '\0');
  return LedCode(PadTo(PadTo(Digits(v), 2, '0'), 3, ' '), '\1');
}

// Takes tenths: 15 gives "1.5"; from 100 on the decimal is dropped, so 100 gives "10".
std::string RatioSide(int64_t n) {
  if (n < 100) return PointBeforeLast(Digits(n));
  return Digits(RoundDiv(n, 10));
}

// The sign chooses the side that carries the number: 20 gives "2.0:1" and -20 gives "1:2.0". Sizes
// up to 10 count as even, and from 1000 on only dashes are shown.
std::string FormatIToE(int32_t v) {
  const int64_t a = v < 0 ? -static_cast<int64_t>(v) : v;  // 64 bits: |INT32_MIN| fits
  if (a <= 10) return "1:1";
  if (a >= 1000) return "---";
  if (v > 0) return RatioSide(v) + ":1";
  return Prefixed("1:", RatioSide(a));
}

std::string FormatClockTime(int32_t v) {
  // Two numbers are packed in one: the upper 16 bits go before the colon, the lower 16 after it,
  // so 0x000C0005 gives "12:05". The unsigned type keeps the sign bit from spreading in the shift.
  const uint32_t u = static_cast<uint32_t>(v);
  return std::to_string(u >> 16) + ":" + PadTo(std::to_string(u & 0xFFFFu), 2, '0');
}

}  // namespace

std::string FormatVolume(int32_t v) {
  // 995 is the first number that rounds to 100 hundredths, so 994 gives ".994" and 995 gives
  // "1.00". At least three digits are thus certain before the point is inserted.
  if (v >= 995) {
    // The point goes before the last two digits: 1.00 .. 9.99 L, and 10.00 L and more
    // stay right instead of reading as 1.000.
    std::string d = Digits(RoundDiv(v, 10));
    d.insert(d.size() - 2, 1, '.');
    return d;
  }
  if (v <= 0) return "0";
  return Prefixed(".", PadTo(Digits(v), 3, '0'));
}

std::string FormatMinuteVolume(int32_t v) {
  if (v < 0) return "---";
  if (v == 0) return "0";
  if (v < 1000) return PointAfter(PadTo(Digits(v), 3, '0'), 1);
  const int32_t m = RoundDiv(v, 10);
  // As in FormatShortTime, the rounded number decides: 1234 gives "12.3" and 9996 gives "100".
  // There is no upper cut-off here.
  if (m < 1000) return PointAfter(Digits(m), 2);
  return Digits(RoundDiv(m, 10));
}

std::string FormatByRule(TIntValueFormat format, int32_t v) {
  switch (format) {
    // These two have no text of their own and return an empty string, as does a number outside the
    // enumeration after the switch.
    case vfmtCustom:
    case vfmtStrike:
      return {};
    case vfmtInteger:
      return Digits(v);
    case vfmtPerCent:
      return v < 0 ? "---" : PointTenths(v);
    case vfmtTriggerFlow:
    case vfmtTubeID:
    case vfmtTemp:
      return PointTenths(v);
    case vfmtVolume:
      return FormatVolume(v);
    case vfmtScaleVolume:
      return FormatScaleVolume(v);
    case vfmtFrequency:
      return FormatFrequency(v);
    case vfmtShortTime:
      return FormatShortTime(v);
    case vfmtScaleTime:
      return FormatScaleTime(v);
    case vfmtWeight:
      return FormatWeight(v);
    case vfmtFlowAssist:
    case vfmtVolAssist:
      return FormatAssist(v);
    case vfmtLEDStraight:
      return FormatLedStraight(v);
    case vfmtLEDVolume:
      return FormatLedVolume(v);
    case vfmtLEDTime:
      return FormatLedTime(v);
    case vfmtLEDFrequency:
      return FormatLedFrequency(v);
    case vfmtLEDTriggerFlow:
      return FormatLedTriggerFlow(v);
    case vfmtMinuteVolume:
      return FormatMinuteVolume(v);
    case vfmtIToE:
      return FormatIToE(v);
    case vfmtLongTime:
      return v < 0 ? "---" : Digits(v);
    case vfmtClockTime:
      return FormatClockTime(v);
    case vfmtDateTime:
      return PadTo(Digits(v), 2, '0');
  }
  return {};
}

const char* IntValueFormatName(TIntValueFormat format) {
  // Indexed by the format's number, so the names must stand in the order of TIntValueFormat; a new
  // format needs its name at the same place.
  static constexpr const char* kNames[kIntValueFormatCount] = {
      "vfmtCustom",      "vfmtInteger",        "vfmtStrike",       "vfmtPerCent",
      "vfmtTriggerFlow", "vfmtVolume",         "vfmtScaleVolume",  "vfmtFrequency",
      "vfmtShortTime",   "vfmtScaleTime",      "vfmtTubeID",       "vfmtWeight",
      "vfmtTemp",        "vfmtFlowAssist",     "vfmtVolAssist",    "vfmtLEDStraight",
      "vfmtLEDVolume",   "vfmtLEDTime",        "vfmtLEDFrequency", "vfmtLEDTriggerFlow",
      "vfmtMinuteVolume", "vfmtIToE",          "vfmtLongTime",     "vfmtClockTime",
      "vfmtDateTime"};
  return format < kIntValueFormatCount ? kNames[format] : "";
}

}  // namespace values
