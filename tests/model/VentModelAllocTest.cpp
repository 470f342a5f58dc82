// A step allocates nothing: the model runs every mode with a breathing patient and listeners
// attached while every heap allocation of the process is counted.
#include <gtest/gtest.h>

#include "model/VentModel.h"
#include "tests/support/AllocationCounter.h"

using namespace model;

namespace {

TEST(VentModelAllocation, RunningAllocatesNothingInAnyMode) {
  TVentModel& m = TVentModel::Acquire();
  int32_t last = 0;
  TVentModelValueLink stamp([&](TVentModelValueLink&, int32_t v) { last = v; });
  stamp.SetValue(m.Flags[VF_TIMESTAMP].get());
  TVentModelValueLink cycle([&](TVentModelValueLink&, int32_t v) { last += v; });
  cycle.SetValue(m.Flags[VF_TRIGGER_CYCLE].get());
  TVentModelValueLink warnings([&](TVentModelValueLink&, int32_t v) { last ^= v; });
  warnings.SetValue(m.Warnings.get());

  m.SetPatient(PS_PatStrength, 2);
  m.SetSetting(VS_PASB, 8);
  m.SetFlag(VF_TUBECOMPENSATION, true);
  m.SetFlag(VF_STANDBY, false);
  for (int mode = 0; mode <= 8; ++mode) {
    if (mode == 8) {
      m.SetFlag(VF_STANDBY, true);
    } else {
      m.SetVentMode(mode);
    }
    for (int i = 0; i < 200; ++i) m.Run();  // settle
    alloccount::Start();
    for (int i = 0; i < 1000; ++i) m.Run();  // 55 s
    EXPECT_EQ(alloccount::Stop(), 0) << "mode " << mode;
  }
  EXPECT_NE(last, 0);
  stamp.SetValue(nullptr);
  cycle.SetValue(nullptr);
  warnings.SetValue(nullptr);
  TVentModel::Release();
}

}  // namespace
