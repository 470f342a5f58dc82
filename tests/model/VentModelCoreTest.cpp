// The shared model's lifetime, constructor defaults, run cadence and batch ending, and standby
// entry and exit.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "model/VentModel.h"

using namespace model;

namespace {

// Checks how the one shared model is created and freed by reference count, how Run turns 55 ms
// ticks into 8 ms steps, and what changes on the way into and out of standby. The run tests stay
// in standby, the state of a fresh model, since stepping and breath events work there too. A step
// that starts a breath ends the batch of its tick and pulses the cycle flag, and the next tick
// makes up the missing steps. Each fixture's release must be the last one, because the next test
// relies on a freshly built model.
TEST(VentModelLifetime, AcquireCreatesOnceAndTheLastReleaseFrees) {
  // Fatal on purpose: a reference left over from an earlier test would make the counts below
  // wrong.
  ASSERT_EQ(VentModel, nullptr);
  TVentModel& a = TVentModel::Acquire();
  EXPECT_EQ(VentModel, &a);
  TVentModel& b = TVentModel::Acquire();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.RefCount, 2);
  TVentModel::Release();
  EXPECT_EQ(VentModel, &a);
  TVentModel::Release();
  EXPECT_EQ(VentModel, nullptr);
  TVentModel::Release();  // nothing left: does nothing
  EXPECT_EQ(VentModel, nullptr);
}

// The link is declared before the model is acquired and is destroyed after it is freed. The dying
// value has to clear the link's pointer, or the link would later detach from freed memory.
TEST(VentModelLifetime, FreeingTheModelDetachesLinksThatOutliveIt) {
  TVentModelValueLink link([](TVentModelValueLink&, int32_t) {});
  TVentModel& m = TVentModel::Acquire();
  link.SetValue(m.Flags[VF_TIMESTAMP].get());
  TVentModel::Release();
  EXPECT_EQ(link.Value(), nullptr);
}

// A model whose patient does not breathe, so that no step raises an event unless a test asks.
class VentModelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    model = &TVentModel::Acquire();
    // The default strength is not fixed but lies between 0 and 3, so it is set to 0 to keep
    // spontaneous breaths from cutting a batch short.
    model->SetPatient(PS_PatStrength, 0);
  }
  void TearDown() override { TVentModel::Release(); }

  // Counts steps through the sample index, which every step advances.
  int StepsOf(int runs) {
    int steps = 0;
    for (int i = 0; i < runs; ++i) {
      const uint16_t before = model->SampleIndex;
      model->Run();
      // The index wraps at 4096, so the difference is masked: from 4093 to 4 gives -4089, and
      // -4089 & 0xFFF is 7.
      steps += (model->SampleIndex - before) & 0xFFF;
    }
    return steps;
  }

  TVentModel* model = nullptr;
};

TEST_F(VentModelRun, TenTicksTakeSixtyNineStepsAndPublishTheSimulatedTime) {
  std::vector<int32_t> stamps;
  TVentModelValueLink link([&](TVentModelValueLink&, int32_t v) { stamps.push_back(v); });
  link.SetValue(model->Flags[VF_TIMESTAMP].get());

  // A tick adds 55 to Clock and steps by 8 until SimTime has reached it. The eighth tick goes from
  // 392 to exactly 440 in 6 steps and the other nine take 7, so 9 x 7 + 6 = 69.
  EXPECT_EQ(StepsOf(10), 69);
  EXPECT_EQ(model->Clock, 550);
  EXPECT_EQ(model->SimTime, 552);
  EXPECT_EQ(model->Flags[VF_TIMESTAMP]->Value, 552);
  // Each tick publishes the time of its last step: 7 steps, then 7 or 6 as the remainder allows.
  const std::vector<int32_t> expected = {56, 112, 168, 224, 280, 336, 392, 440, 496, 552};
  EXPECT_EQ(stamps, expected);
}

// A breath check that fires at chosen simulated times.
std::vector<int32_t>* gBreathTimes = nullptr;
// The hook receives only the model, so the times reach it through the global pointer. That pointer
// must be set before the hook is installed, as it is dereferenced unchecked.
bool BreathAtChosenTimes(TVentModel& m) {
  for (int32_t t : *gBreathTimes)
    if (t == m.SimTime) return true;
  return false;
}

TEST_F(VentModelRun, ABreathStartEndsTheBatchAndTheMissingStepsFollow) {
  std::vector<int32_t> times = {24};
  gBreathTimes = &times;
  model->BreathCheck = BreathAtChosenTimes;

  std::vector<std::pair<int32_t, int32_t>> cycles;  // (value, SimTime at the call)
  // Recording SimTime inside the callback shows that both calls, with 2 and with 0, come while the
  // clock still stands at the breath's step.
  TVentModelValueLink cycleLink(
      [&](TVentModelValueLink&, int32_t v) { cycles.emplace_back(v, model->SimTime); });
  cycleLink.SetValue(model->Flags[VF_TRIGGER_CYCLE].get());

  model->Run();  // steps at 8, 16, 24: the breath at 24 ends the batch
  EXPECT_EQ(model->SimTime, 24);
  EXPECT_EQ(model->Flags[VF_TIMESTAMP]->Value, 24);
  EXPECT_EQ(model->BreathTimer, 0);
  // The event bits are consumed by the tick that reports them; if they stayed set, the next tick
  // would report the same breath again.
  EXPECT_EQ(model->Events, 0);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 24}, {0, 24}};
  EXPECT_EQ(cycles, expected);

  // Clock kept its full 55 ms although the batch stopped at 24, so the shortfall is made up: (112
  // - 24) / 8 = 11 steps. The breath time 24 has passed and cannot match again.
  model->Run();  // target 110: catches up from 24 to 112 in eleven steps
  EXPECT_EQ(model->SimTime, 112);
  EXPECT_EQ(cycles.size(), 2u);
  // The vector is local to the test, so the pointer and the hook are cleared before it goes out of
  // scope.
  gBreathTimes = nullptr;
  model->BreathCheck = nullptr;
}

TEST_F(VentModelRun, AManualBreathRequestStartsABreathAtTheNextStep) {
  // Bit 2 is the same event that a breath check raises, so the batch ends after the first step, at
  // 8, and the cycle flag pulses 2 and then 0.
  model->Events = 2;  // as a hold request leaves it between ticks
  std::vector<int32_t> cycles;
  TVentModelValueLink link([&](TVentModelValueLink&, int32_t v) { cycles.push_back(v); });
  link.SetValue(model->Flags[VF_TRIGGER_CYCLE].get());
  model->Run();
  EXPECT_EQ(model->SimTime, 8);
  EXPECT_EQ(cycles, (std::vector<int32_t>{2, 0}));
}

// The exception leaves Run only after the flag is back at 0, the time stamp is published and the
// events are cleared. Without that, a failing listener would leave a stale breath behind.
TEST_F(VentModelRun, AThrowingCycleLinkLeavesTheRunConsistent) {
  std::vector<int32_t> times = {16};
  gBreathTimes = &times;
  model->BreathCheck = BreathAtChosenTimes;
  int calls = 0;
  TVentModelValueLink thrower([&](TVentModelValueLink&, int32_t v) {
    ++calls;
    // Throws for the event only. The call with 0 returns normally, so the count of 2 proves that
    // the reset still reached the link.
    if (v != 0) throw std::runtime_error("listener failed");
  });
  thrower.SetValue(model->Flags[VF_TRIGGER_CYCLE].get());

  EXPECT_THROW(model->Run(), std::runtime_error);
  EXPECT_EQ(model->Flags[VF_TRIGGER_CYCLE]->Value, 0);
  EXPECT_EQ(calls, 2);  // with the event, then with 0
  EXPECT_EQ(model->Flags[VF_TIMESTAMP]->Value, 16);
  EXPECT_EQ(model->Events, 0);

  // The next tick does not report the same breath again.
  model->Run();
  EXPECT_EQ(calls, 2);
  // Clock had already advanced before the throw: the second target is 110, reached at 112. Had the
  // failed tick been lost, the time would stop at 56.
  EXPECT_EQ(model->SimTime, 112);
  gBreathTimes = nullptr;
  model->BreathCheck = nullptr;
}

// The target passes INT_MAX in the middle of a tick. A plain signed comparison would see the
// wrapped Clock as far behind SimTime and take no step, so the distance between the two has to be
// what counts.
TEST_F(VentModelRun, TheClocksWrapWithoutLosingTheCadence) {
  model->Clock = INT_MAX - 20;
  model->SimTime = INT_MAX - 20;
  EXPECT_EQ(StepsOf(1), 7);
  EXPECT_EQ(model->Clock, INT_MIN + 34);
  // Seven steps add 56, and INT_MAX - 20 + 56 wraps to INT_MIN + 35, one ahead of Clock as the 8
  // ms grid allows.
  EXPECT_EQ(model->SimTime, INT_MIN + 35);
  EXPECT_EQ(StepsOf(1), 7);
}

class VentModelStandby : public VentModelRun {};

// -32768 is the marker for a monitor value that is not available, which keeps it apart from a
// measured 0.
TEST_F(VentModelStandby, AfterConstructionTheModelIsInStandbyWithNoValues) {
  EXPECT_TRUE(model->Standby);
  EXPECT_EQ(model->Flags[VF_STANDBY]->Value, 1);
  EXPECT_EQ(model->CurrentMode, model->StandByModel.get());
  EXPECT_EQ(model->Phase, bpIdle);
  for (int i = 0; i < VentMonitorCount; ++i)
    EXPECT_EQ(model->Monitor[i]->Value, -32768) << VentMonitorNames[i];
  EXPECT_EQ(model->Warnings->Value, 0);
  EXPECT_EQ(model->Cautions->Value, 0);
  EXPECT_EQ(model->Advisories->Value, 0);
  for (int i = 0; i < VentFlagCount; ++i)
    EXPECT_EQ(model->Flags[i]->Value, i == VF_STANDBY ? 1 : 0) << VentFlagNames[i];
  EXPECT_EQ(model->Clock, 0);
  EXPECT_EQ(model->SimTime, 0);
}

TEST_F(VentModelStandby, LeavingSetsTheFixedValuesAndClearsWarnings) {
  model->Warnings->SetValue(0x100000 | 0x40000);
  model->Cautions->SetValue(0x4);
  model->Advisories->SetValue(0x3F);
  int homes = 0;
  // Summing the values makes a pulse count once, since its closing call adds 0. A result of 1
  // therefore means one pulse with the value 1.
  TVentModelValueLink home([&](TVentModelValueLink&, int32_t v) { homes += v; });
  home.SetValue(model->Flags[VF_TRIGGER_CURVE_HOME].get());

  model->SetFlag(VF_STANDBY, false);

  EXPECT_FALSE(model->Standby);
  struct Expected {
    TVentMonitorParam index;
    int32_t value;
  };
  const Expected expected[] = {
      {MON_O2, 30},       {MON_Resistance, 4}, {MON_Compliance, 50}, {MON_Temp, 370},
      {MON_etCO2, 39},    {MON_VdsToVT, 14},   {MON_SpO2, 99},       {MON_VolCO2, 100},
      {MON_Vds, 400},     {MON_Pulse, 68},     {MON_MVLeak, 6},      {MON_P01, -32768},
      {MON_PEEPi, -32768},
  };
  for (const Expected& e : expected)
    EXPECT_EQ(model->Monitor[e.index]->Value, e.value) << VentMonitorNames[e.index];
  EXPECT_EQ(model->Warnings->Value, 0);
  EXPECT_EQ(model->Cautions->Value, 0);
  // 0x3F loses only its two lowest bits, 0x3; the other advisories survive leaving standby.
  EXPECT_EQ(model->Advisories->Value, 0x3C);  // nebulizer switched off, hold advisories gone
  EXPECT_EQ(model->MVLowDelay, 120000);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(model->Flags[VF_TRIGGER_CURVE_HOME]->Value, 0);
}

// Entry is selective: of the two warning bits set here only 0x100000 stays, the caution goes, and
// a stopped curve is released.
TEST_F(VentModelStandby, EnteringAgainClearsTheValuesButKeepsTheStandbyWarning) {
  model->SetFlag(VF_STANDBY, false);
  model->SetFlag(VF_O2MONITORINGOFF, true);
  model->SetFlag(VF_CURVESTOP, true);
  model->Warnings->SetValue(0x100000 | 0x2000);
  model->Cautions->SetValue(0x2);

  model->SetFlag(VF_STANDBY, true);

  for (int i = 0; i < VentMonitorCount; ++i)
    EXPECT_EQ(model->Monitor[i]->Value, -32768) << VentMonitorNames[i];
  EXPECT_EQ(model->Warnings->Value, 0x100000);
  EXPECT_EQ(model->Cautions->Value, 0);
  EXPECT_EQ(model->Advisories->Value, 0x10);
  EXPECT_EQ(model->Flags[VF_CURVESTOP]->Value, 0);
  EXPECT_EQ(model->CurrentMode, model->StandByModel.get());
  EXPECT_EQ(model->Phase, bpIdle);
}

TEST_F(VentModelStandby, LeavingWithO2MonitoringOffKeepsO2WithoutValue) {
  model->SetFlag(VF_O2MONITORINGOFF, true);
  model->SetFlag(VF_STANDBY, false);
  EXPECT_EQ(model->Monitor[MON_O2]->Value, -32768);
  EXPECT_EQ(model->Monitor[MON_Temp]->Value, 370);
}

// 5 is a value that entering standby would overwrite with -32768, so finding it unchanged proves
// that SetStandby returned early. It is called directly to test its own check and not that of the
// flag.
TEST_F(VentModelStandby, WritingTheSameStandbyStateDoesNothing) {
  model->Monitor[MON_Temp]->SetValue(5);
  model->SetStandby(true);
  EXPECT_EQ(model->Monitor[MON_Temp]->Value, 5);
}

TEST(VentModelDefaults, TheConstructorAppliesEveryDefaultInModelUnits) {
  TVentModel& m = TVentModel::Acquire();
  EXPECT_EQ(m.GetSetting(VS_VENTMODE), 3);
  EXPECT_EQ(m.VentMode, 3);
  EXPECT_EQ(m.O2, 30);
  // Flow is counted in 0.1 mL per 8 ms step: 24 is 2.4 mL in 8 ms, or 0.3 L/s, which is 18 L/min.
  EXPECT_FLOAT_EQ(m.InspFlow, 24.0f);
  EXPECT_EQ(m.Period, 5000);
  // Rates are in 0.1 per minute, so 120 is 12 breaths a minute and a period of 600000 / 120 = 5000
  // ms. The inspiration time of 1670 ms leaves 3330 ms for TLow.
  EXPECT_EQ(m.GetSetting(VS_FREQBIPAP), 120);
  EXPECT_EQ(m.ApnoeaPeriod, 5000);
  EXPECT_EQ(m.THigh, 1670);
  EXPECT_EQ(m.TLow, 3330);
  EXPECT_EQ(m.TiSet, 1670);
  EXPECT_EQ(m.TASB, 200);
  // Volumes are in 0.1 mL and pressures in 0.1 mbar: 5000 is 500 mL and the PEEP of 50 is 5 mbar.
  EXPECT_EQ(m.VT, 5000);
  EXPECT_EQ(m.VTApnoe, 5000);
  EXPECT_EQ(m.PMax, 400);
  EXPECT_EQ(m.PEEP, 50);
  EXPECT_EQ(m.IntPEEP, 50);
  EXPECT_EQ(m.PASB, 0);
  EXPECT_EQ(m.PHigh, 150);
  EXPECT_EQ(m.PLow, 50);
  EXPECT_EQ(m.PInsp, 150);
  // 5 L/min, held as 50 tenths, becomes 50 x 8 / 60 = 6.67 units of 0.1 mL per step.
  EXPECT_FLOAT_EQ(m.TriggerFlow, static_cast<float>(50 * 8 / 60.0));
  EXPECT_EQ(m.GetSetting(VS_CMVTriggerFlow), 2);
  EXPECT_FALSE(m.FlowTriggerOn);
  EXPECT_EQ(m.TubeID, 80);
  EXPECT_EQ(m.TubeComp, 80);
  EXPECT_EQ(m.GetSetting(VS_BODYWEIGHT_A), 750);
  EXPECT_EQ(m.GetSetting(VS_BODYWEIGHT_P), 75);
  EXPECT_EQ(m.PatientMode, 0);
  EXPECT_EQ(m.PApnoe, 0);

  EXPECT_EQ(m.VTHiLimit, 9950);
  EXPECT_EQ(m.PawLimit, 500);
  EXPECT_EQ(m.MVHiLimit, 900);
  EXPECT_EQ(m.MVLoLimit, 480);
  EXPECT_EQ(m.TApnoeLimit, 15000);
  EXPECT_EQ(m.GetLimit(VA_PulseLo), 30);

  EXPECT_EQ(m.PatPeriod, 4615);
  EXPECT_EQ(m.PatVtTarget, 5000);
  // Only the range can be checked, as this default differs from the others in having no fixed
  // number.
  EXPECT_GE(m.PatStrength, 0);
  EXPECT_LE(m.PatStrength, 3);
  // 4 mbar/(L/s) in model units: one flow unit is 0.0125 L/s, which drops 0.05 mbar, or 0.5
  // tenths.
  EXPECT_FLOAT_EQ(m.Resistance, 0.5f);
  EXPECT_FLOAT_EQ(m.ElastanceTarget, 0.02f);
  EXPECT_EQ(m.PatTubeID, 80);
  EXPECT_EQ(m.PatTubeType, 1);
  EXPECT_FLOAT_EQ(m.PatTubeK, 0.010265625f);
  // Standby: no compensation.
  EXPECT_EQ(m.SetTubeK, 0.0f);
  EXPECT_EQ(m.CompK, 0.0f);
  TVentModel::Release();
}

}  // namespace
