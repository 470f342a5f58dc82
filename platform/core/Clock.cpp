/*
 * Answers time queries through one replaceable clock, held in a pointer that is null while the
 * real clock serves. The pointer is read afresh on each query, so a newly installed clock takes
 * effect with the next one. The real clock draws ticks and dates from separate system clocks, so
 * setting the system time leaves tick differences alone.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {
IClock* gClock = nullptr;

TRealClock& RealClock() {
  // No state: constant-initialised, nothing runs before main.
  static TRealClock clock;
  return clock;
}
}  // namespace

uint32_t TRealClock::GetTickCount() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // Keeping only the low 32 bits makes the count wrap after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
}

TDateTime TRealClock::Now() {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The local offset of this moment, so that Now shows wall-clock time.
  int64_t localSeconds = static_cast<int64_t>(seconds) + local.tm_gmtoff;
  // Whole seconds and leftover milliseconds are added as fractions of a day: local noon on 1
  // January 1970 gives 25569.5.
  double days = static_cast<double>(localSeconds) / 86400.0 +
                static_cast<double>(ms % 1000) / 86400000.0;
  return 25569.0 + days;
}

TDateTime TVirtualClock::Now() {
  // Uses the 64-bit elapsed_, so the date still moves forward when tick_ wraps.
  return startTime_ + static_cast<double>(elapsed_) / 86400000.0;
}

void TVirtualClock::Advance(uint32_t milliseconds) {
  tick_ += milliseconds;  // wraps like the real tick count
  elapsed_ += milliseconds;
}

IClock& CurrentClock() { return gClock ? *gClock : RealClock(); }

void SetClock(IClock* clock) { gClock = clock; }

uint32_t GetTickCount() { return CurrentClock().GetTickCount(); }

TClockScope::TClockScope(IClock& clock) : previous_(gClock) { gClock = &clock; }

// Scopes must end in reverse order of their start; a null previous_ brings the real clock back.
TClockScope::~TClockScope() { gClock = previous_; }

}  // namespace platform
