/*
 * Builds the harness for the program's own windows on top of THarness, and ties the tone player to
 * the harness's recorder. The base class is given a plain function as output factory, so the
 * factory reaches the harness through the static current_. From then on each step of virtual time
 * goes through a listener to the beeper clock, which moves the recorder. BootFrame must come
 * before Frame, and works once per harness.
 */
#include "tests/support/ProgramHarness.h"

#include <stdexcept>

#include "frontpanel/DisplayFont.h"
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Q7ValuesModule.h"
#include "platform/ui/Form.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/support/VirtualBeeperClock.h"
#include "tests/support/ForwardingWaveOut.h"

namespace testsupport {

using platform::TRecorderWaveOut;

TProgramHarness* TProgramHarness::current_ = nullptr;

using testsupport::TForwardingWaveOut;

struct ProgramHarnessFactory {
  static simdevice::TBeeperOutput Make() {
    // current_ is set only in the constructor's body, after the base class is built, so the player
    // must not be made earlier.
    TProgramHarness* h = TProgramHarness::current_;
    simdevice::TBeeperOutput out;
    out.device = std::make_unique<TForwardingWaveOut>(h->Audio());
    auto clock = std::make_unique<TVirtualBeeperClock>(h->Audio());
    // The player's output owns the clock; the harness keeps a bare pointer, which the destructor
    // clears.
    h->beeperClock_ = clock.get();
    out.clock = std::move(clock);
    return out;
  }
};

TProgramHarness::TProgramHarness(int32_t screenWidth, int32_t screenHeight)
    : THarness(screenWidth, screenHeight, startup::TStartupLevel::slProgram, &ProgramHarnessFactory::Make) {
  if (current_) throw std::logic_error("one program harness at a time");
  current_ = this;
  // The start-up looks for the display font beside the program; a test binary lives apart
  // from the build's program folder, where the build copies the font: take it from there, so
  // that tests see the screen's text as users do.
  if (frontpanel::DisplayFontPath().empty()) frontpanel::RegisterDisplayFont(KAVEO_PROGRAM_FOLDER);
  // The beeper clock advances the recorder itself; if Run did so too, the same time would be
  // consumed twice.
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

frontpanel::TKaveo7Frame& TProgramHarness::BootFrame(bool withValues) {
  if (frame_) throw std::logic_error("the device frame is booted already");
  auto& form = platform::Create<platform::TForm>(static_cast<platform::TComponent&>(App()));
  form.SetBounds(0, 0, 1024, 768);
  form.SetColor(platform::clWhite);
  auto& frame = platform::Create<frontpanel::TKaveo7Frame>(static_cast<platform::TComponent&>(form));
  frame.SetName("Device");
  frame.SetParent(&form);
  frame.SetBounds(0, 145, 1024, 568);
  frame.SetColor(platform::clWhite);
  frame_ = &frame;
  // Taken before Adopt runs a turn, so that it matches the time the frame was made; RunTicks
  // counts from it.
  frameStart_ = Clock().Elapsed();
  Adopt(form);
  if (withValues) platform::Create<frontpanel::TdmQ7Values>(static_cast<platform::TComponent&>(App()));
  Turn();
  return frame;
}

frontpanel::TKaveo7Frame& TProgramHarness::Frame() const {
  if (!frame_) throw std::logic_error("the device frame is not booted");
  return *frame_;
}

frontpanel::TdmQ7Values* TProgramHarness::Values() const { return frontpanel::dmQ7Values; }

void TProgramHarness::FreeValues() {
  if (frontpanel::TdmQ7Values* dm = frontpanel::dmQ7Values) dm->Free();
  Turn();
}

// Ends exactly on a tick: started at 0 with now at 100, one tick is done, so n = 2 aims at 3 * 55
// = 165 and runs 65 ms.
void TProgramHarness::RunTicks(int n) {
  constexpr uint64_t kTickMs = 55;
  const uint64_t now = Clock().Elapsed();
  const uint64_t done = (now - frameStart_) / kTickMs;
  Run(static_cast<uint32_t>(frameStart_ + (done + static_cast<uint64_t>(n)) * kTickMs - now));
}

}  // namespace testsupport
