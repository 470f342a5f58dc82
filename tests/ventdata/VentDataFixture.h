#pragma once
// The process-wide objects a data-layer test stands on, made and freed in start-up order, with
// the alarm tones going to a recorder in virtual time instead of the sound card.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/VentModel.h"
#include "platform/audio/RecorderWaveOut.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "values/Value.h"
#include "values/ValueStack.h"
#include "ventdata/VentDataObjects.h"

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
    simdevice::SetAlarmBeeperOutputFactory(&RecorderOutput);
    values::CreateValueStack();
    CreateVentDataObjects();
    ASSERT_NE(VentModel, nullptr) << "the trend recorder creates the model";
  }
  void TearDown() override {
    FreeVentDataObjects();
    values::FreeValueStack();
    simdevice::SetAlarmBeeperOutputFactory(nullptr);
    EXPECT_EQ(VentModel, nullptr) << "a value still holds the model";
  }
  TVentModel& Model() { return *VentModel; }
  // Runs the model for about `ms` of simulated time, one 55 ms tick at a time.
  void RunMs(int ms) {
    for (int t = 0; t < ms; t += 55) Model().Run();
  }

  static simdevice::TBeeperOutput RecorderOutput() {
    return {std::make_unique<platform::RecorderWaveOut>(), nullptr};
  }
};

}  // namespace ventdata::testing
