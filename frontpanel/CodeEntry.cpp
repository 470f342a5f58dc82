/*
 * Turns access codes into digit text and gathers typed digits into a number. The caller checks
 * Full after each digit and then calls Finish, which makes room for the next try.
 */
#include "frontpanel/CodeEntry.h"

namespace frontpanel {

int32_t CheckedAccessCode(int32_t code) { return code >= 0 && code <= 9999 ? code : kDefaultAccessCode; }

std::string AccessCodeText(int32_t code) {
  std::string digits(kAccessCodeDigits, '0');
  int32_t rest = CheckedAccessCode(code);
  for (int i = kAccessCodeDigits - 1; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  return digits;
}

std::string AccessCodeSpelled(int32_t code) {
  const std::string digits = AccessCodeText(code);
  std::string spelled;
  for (char d : digits) {
    if (!spelled.empty()) spelled += " - ";
    spelled += d;
  }
  return spelled;
}

bool TCodeEntry::AddDigit(int digit) {
  if (digit < 0 || digit > 9 || Full()) return false;
  // Typing 5, 8, 1, 6 gives 5, 58, 581, 5816; a first digit discards the number left by the
  // previous try.
  number_ = count_ == 0 ? digit : number_ * 10 + digit;
  ++count_;
  return true;
}

bool TCodeEntry::Finish(int32_t code) {
  count_ = 0;
  return number_ == code;
}

}  // namespace frontpanel
