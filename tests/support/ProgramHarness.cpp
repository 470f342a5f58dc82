#include "tests/support/ProgramHarness.h"

#include <stdexcept>

#include "simdevice/AlarmBeeper.h"
#include "simdevice/VirtualBeeperClock.h"

namespace testsupport {

using platform::RecorderWaveOut;

TProgramHarness* TProgramHarness::current_ = nullptr;

namespace {

// The player owns its device; this one plays on the harness's recorder, which stays the
// harness's, so Audio() keeps showing everything.
class TForwardingWaveOut final : public platform::WaveOut {
 public:
  explicit TForwardingWaveOut(RecorderWaveOut& r) : r_(r) {
    r_.SetDoneHandler([this] { SignalDone(); });
  }
  ~TForwardingWaveOut() override { r_.SetDoneHandler(nullptr); }
  bool Open(std::string& error) override { return r_.Open(error); }
  void Close() override { r_.Close(); }
  bool IsOpen() const override { return r_.IsOpen(); }
  void Play(const uint8_t* data, size_t size, int loops) override { r_.Play(data, size, loops); }
  void Stop() override { r_.Stop(); }
  void SetVolume(uint16_t volume) override { r_.SetVolume(volume); }
  bool IsPlaying() const override { return r_.IsPlaying(); }

 private:
  RecorderWaveOut& r_;
};

}  // namespace

struct ProgramHarnessFactory {
  static simdevice::TBeeperOutput Make() {
    TProgramHarness* h = TProgramHarness::current_;
    simdevice::TBeeperOutput out;
    out.device = std::make_unique<TForwardingWaveOut>(h->Audio());
    auto clock = std::make_unique<simdevice::TVirtualBeeperClock>(h->Audio());
    h->beeperClock_ = clock.get();
    out.clock = std::move(clock);
    return out;
  }
};

TProgramHarness::TProgramHarness(int32_t screenWidth, int32_t screenHeight) : THarness(screenWidth, screenHeight) {
  if (current_) throw std::logic_error("one program harness at a time");
  current_ = this;
  SetRunAdvancesAudio(false);
  simdevice::SetAlarmBeeperOutputFactory(&ProgramHarnessFactory::Make);
  AddTimeListener([this](uint32_t ms) {
    if (beeperClock_ && simdevice::AlarmBeeper) beeperClock_->Advance(ms);
  });
}

TProgramHarness::~TProgramHarness() {
  FreeApplication();
  simdevice::FreeAlarmBeeper();
  beeperClock_ = nullptr;
  simdevice::SetAlarmBeeperOutputFactory(nullptr);
  current_ = nullptr;
}

}  // namespace testsupport
