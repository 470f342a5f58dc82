#pragma once
// The alarm-tone player owns its device; this device plays on a recorder that the test or
// harness keeps, so what was played stays readable after the player is freed.

#include <string>

#include "platform/audio/RecorderWaveOut.h"

namespace testsupport {

class TForwardingWaveOut final : public platform::TWaveOut {
 public:
  explicit TForwardingWaveOut(platform::TRecorderWaveOut& r) : r_(r) {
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
  platform::TRecorderWaveOut& r_;
};

}  // namespace testsupport
