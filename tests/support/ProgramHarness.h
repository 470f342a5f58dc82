#pragma once
// The harness for the program's own windows: the whole first stage of the program is made
// (the start-up's slProgram level), and the alarm-tone player plays on the harness's recorder
// in virtual time, so tests hear exactly what the program would.

#include "tests/support/Harness.h"

namespace testsupport {

class TVirtualBeeperClock;

class TProgramHarness : public THarness {
 public:
  explicit TProgramHarness(int32_t screenWidth = 1024, int32_t screenHeight = 768);
  ~TProgramHarness() override;

  // The tone thread's clock once the player exists (the first alarm value makes it), else null.
  TVirtualBeeperClock* BeeperClock() const { return beeperClock_; }

 private:
  static TProgramHarness* current_;
  TVirtualBeeperClock* beeperClock_ = nullptr;
  friend struct ProgramHarnessFactory;
};

}  // namespace testsupport
