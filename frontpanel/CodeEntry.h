#pragma once
// What has been typed on the code pad so far: up to four digits, compared with the access code
// when the fourth comes. A wrong code only starts the count again; the number stays until the
// next digit replaces it.

#include <cstdint>
#include <string>

namespace frontpanel {

inline constexpr int32_t kDefaultAccessCode = 5816;
inline constexpr int kAccessCodeDigits = 4;

// The access code a form gives, or the default when it could never be typed (outside 0..9999).
int32_t CheckedAccessCode(int32_t code);
// The code as the trainee types it: four digits, leading zeros included ("0815").
std::string AccessCodeText(int32_t code);
// The four digits as the access-code hint spells them: "5 - 8 - 1 - 6".
std::string AccessCodeSpelled(int32_t code);

class TCodeEntry {
 public:
  // Takes one digit 0..9 unless four have been typed; true when it was taken.
  bool AddDigit(int digit);
  // Four digits typed: the count starts again; true when their number equals Code.
  bool Finish(int32_t code);
  bool Full() const { return count_ >= kAccessCodeDigits; }
  // Digits counted so far.
  int Count() const { return count_; }
  int32_t Number() const { return number_; }

 private:
  int32_t number_ = 0;
  int count_ = 0;
};

}  // namespace frontpanel
