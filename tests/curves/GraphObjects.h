#pragma once
// The process-wide objects the graphs stand on, made and freed by the program's start-up: its
// first stage for graphs drawn on plain bitmaps (the rich-text scanner, the edit stack, the
// data layer's objects with the model, the off-screen buffer pool, the two graph registries),
// the whole program on a headless screen for the graph controls. The alarm tones go to a
// recorder instead of the sound card. For the graph tests and the graphs' benchmark.

#include <memory>

#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "startup/Startup.h"
#include "tests/support/Harness.h"

namespace curves::testing {

inline simdevice::TBeeperOutput RecorderOutput() { return {std::make_unique<platform::TRecorderWaveOut>(), nullptr}; }

inline std::unique_ptr<startup::TStartup> StartFirstStage() {
  return std::make_unique<startup::TStartup>(
      startup::TStartupOptions{.level = startup::TStartupLevel::slFirstStage, .beeperOutput = &RecorderOutput});
}

// A 1024 x 768 headless screen on the whole program's start-up.
class TGraphHarness : public testsupport::THarness {
 public:
  TGraphHarness() : THarness(1024, 768, startup::TStartupLevel::slProgram, &RecorderOutput) {}
};

}  // namespace curves::testing
