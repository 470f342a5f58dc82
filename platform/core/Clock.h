#pragma once
// The one clock every part of the program takes time from: the tick count (milliseconds,
// 32-bit, wrapping), the local date and time and through them every timer deadline. The
// program runs on the real clock; tests install a virtual clock and step it.

#include "platform/core/DateTime.h"

#include <cstdint>

namespace platform {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t GetTickCount() = 0;
  virtual TDateTime Now() = 0;
};

// Milliseconds of the system's monotonic clock and the local wall-clock time.
class TRealClock final : public IClock {
 public:
  uint32_t GetTickCount() override;
  TDateTime Now() override;
};

// Time that moves only when told. Now is the start date-time plus the milliseconds advanced.
class TVirtualClock final : public IClock {
 public:
  explicit TVirtualClock(uint32_t startTick = 0, TDateTime startTime = 46000.0)
      : tick_(startTick), startTime_(startTime) {}
  uint32_t GetTickCount() override { return tick_; }
  TDateTime Now() override;
  void Advance(uint32_t milliseconds);
  uint64_t Elapsed() const { return elapsed_; }

 private:
  uint32_t tick_;
  TDateTime startTime_;
  uint64_t elapsed_ = 0;
};

// The clock in use; the real clock unless one was installed. SetClock(nullptr) goes back to
// the real clock. The installed clock is borrowed.
IClock& CurrentClock();
void SetClock(IClock* clock);

// Shorthands for CurrentClock().GetTickCount().
uint32_t GetTickCount();

// Installs a clock for a scope (tests).
class TClockScope {
 public:
  explicit TClockScope(IClock& clock);
  ~TClockScope();
  TClockScope(const TClockScope&) = delete;
  TClockScope& operator=(const TClockScope&) = delete;

 private:
  IClock* previous_;
};

}  // namespace platform
