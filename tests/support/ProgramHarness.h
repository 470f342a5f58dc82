#pragma once
// The harness for the program's own windows: the whole first stage of the program is made
// (the start-up's slProgram level), and the alarm-tone player plays on the harness's recorder
// in virtual time, so tests hear exactly what the program would. It boots the device frame as
// the main window shows it, with the device's data module.

#include "tests/support/Harness.h"

namespace frontpanel {
class TKaveo7Frame;
class TdmQ7Values;
}  // namespace frontpanel

namespace testsupport {

class TVirtualBeeperClock;

class TProgramHarness : public THarness {
 public:
  explicit TProgramHarness(int32_t screenWidth = 1024, int32_t screenHeight = 768);
  ~TProgramHarness() override;

  // The tone thread's clock once the player exists (the first alarm value makes it), else null.
  TVirtualBeeperClock* BeeperClock() const { return beeperClock_; }

  // --- the device ---------------------------------------------------------------------------
  // The device frame on a main form of the window's size, where the main window places it
  // ((0, 145), 1024 x 568), then (unless told otherwise) the device's data module, whose
  // loading gives the frame its first state. The frame's 55 ms timer runs on the virtual clock
  // from its making. The device stays off.
  frontpanel::TKaveo7Frame& BootFrame(bool withValues = true);
  frontpanel::TKaveo7Frame& Frame() const;
  // The device's data module; none before it is made and after it is freed.
  frontpanel::TdmQ7Values* Values() const;
  // Frees the data module, as the program's end does before the main window.
  void FreeValues();
  // Runs N ticks of the frame's timer, counted from the last tick before now.
  void RunTicks(int n);

 private:
  static TProgramHarness* current_;
  TVirtualBeeperClock* beeperClock_ = nullptr;
  frontpanel::TKaveo7Frame* frame_ = nullptr;  // owned by its form, which the application owns
  uint64_t frameStart_ = 0;                    // the virtual time the frame's timer started
  friend struct ProgramHarnessFactory;
};

}  // namespace testsupport
