#pragma once
// The process-wide objects a data-layer test stands on, made and freed by the program's
// start-up (its first stage), with the alarm tones going to a recorder instead of the sound
// card.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/VentModel.h"
#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "values/Value.h"
#include "startup/Startup.h"
#include "values/ValueStack.h"

using namespace model;

namespace ventdata::testing {

// Records the announcements of one value.
struct TEventLog {
  struct Entry {
    values::TValue* sender;
    values::TValueEvents events;
  };
  std::vector<Entry> entries;
  values::TNotifyValueEvent Handler() {
    return [this](values::TValue* s, values::TValueEvents e) { entries.push_back({s, e}); };
  }
  size_t Count() const { return entries.size(); }
  void Clear() { entries.clear(); }
};

class VentDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    process_ = std::make_unique<startup::TStartup>(startup::TStartupOptions{
        .level = startup::TStartupLevel::slFirstStage, .beeperOutput = &RecorderOutput});
    ASSERT_NE(VentModel, nullptr) << "the trend recorder creates the model";
  }
  void TearDown() override {
    process_.reset();
    EXPECT_EQ(VentModel, nullptr) << "a value still holds the model";
  }
  TVentModel& Model() { return *VentModel; }
  // Runs the model for about `ms` of simulated time, one 55 ms tick at a time.
  void RunMs(int ms) {
    for (int t = 0; t < ms; t += 55) Model().Run();
  }

  static simdevice::TBeeperOutput RecorderOutput() {
    return {std::make_unique<platform::TRecorderWaveOut>(), nullptr};
  }

 private:
  std::unique_ptr<startup::TStartup> process_;
};

}  // namespace ventdata::testing
