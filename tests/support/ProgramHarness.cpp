#include "tests/support/ProgramHarness.h"

#include <stdexcept>

#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/support/VirtualBeeperClock.h"
#include "tests/support/ForwardingWaveOut.h"

namespace testsupport {

using platform::TRecorderWaveOut;

TProgramHarness* TProgramHarness::current_ = nullptr;

using testsupport::TForwardingWaveOut;

struct ProgramHarnessFactory {
  static simdevice::TBeeperOutput Make() {
    TProgramHarness* h = TProgramHarness::current_;
    simdevice::TBeeperOutput out;
    out.device = std::make_unique<TForwardingWaveOut>(h->Audio());
    auto clock = std::make_unique<TVirtualBeeperClock>(h->Audio());
    h->beeperClock_ = clock.get();
    out.clock = std::move(clock);
    return out;
  }
};

TProgramHarness::TProgramHarness(int32_t screenWidth, int32_t screenHeight)
    : THarness(screenWidth, screenHeight, startup::TStartupLevel::slProgram, &ProgramHarnessFactory::Make) {
  if (current_) throw std::logic_error("one program harness at a time");
  current_ = this;
  SetRunAdvancesAudio(false);
  AddTimeListener([this](uint32_t ms) {
    if (beeperClock_ && simdevice::AlarmBeeper) beeperClock_->Advance(ms);
  });
}

TProgramHarness::~TProgramHarness() {
  FreeApplication();
  // The tone thread's clock goes with the player when the start-up frees it.
  beeperClock_ = nullptr;
  current_ = nullptr;
}

}  // namespace testsupport
