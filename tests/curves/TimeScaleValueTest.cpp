// The sweep width of the curves' time axes from the model's breath cycle, and the breath
// counting that restarts the sweeps.

#include "curves/VentCurveList.h"
#include "curves/VentTimeScaleValue.h"
#include "tests/curves/CurvesFixture.h"

namespace curves {
namespace {

class TimeScale : public testing::CurvesTest {
 protected:
  void Ventilate(int32_t mode) {
    Model().SetFlag(VF_STANDBY, false);
    Model().SetVentMode(mode);
  }
  struct Scale { int32_t max, step; };
  Scale ScaleOf(int period) {
    TVentTimeScaleValue& v = VentCurves->TimeScaleValue(period);
    v.UpdateScale();
    EXPECT_EQ(v.GetIntMin(), 0);
    EXPECT_EQ(v.MinorTicks(), 1);
    return {v.GetIntMax(), v.LabelStep()};
  }
};

TEST_F(TimeScale, AMandatoryCycleGivesItsBreathsAndATenthInSamples) {
  struct Case { int32_t rate01, period, max, step; };
  const Case cases[] = {
      {200, 1, 788, 125},   // 3000 ms: 6300 ms = 787.5 samples, to the even 788; step 1000 ms
      {200, 0, 500, 62},    // 3300 ms is clamped to 4000; step 500 ms = 62.5 -> 62
      {120, 1, 1312, 250},  // 5000 ms: 10500 ms = 1312.5 -> 1312; step 2000 ms
      {120, 0, 688, 125},   // 5500 ms = 687.5 -> 688
      {50, 1, 3150, 250},   // 12000 ms: 25200 ms
      {30, 1, 4000, 250},   // 20000 ms: 42000 ms is clamped to 32000
      {400, 3, 769, 125},   // 1500 ms x 4 + 150 = 6150 ms = 768.75 -> 769
  };
  Ventilate(0);  // CMV
  for (const Case& c : cases) {
    Model().SetSetting(VS_FREQCMV, c.rate01);
    const Scale s = ScaleOf(c.period);
    EXPECT_EQ(s.max, c.max) << c.rate01 << " at period " << c.period;
    EXPECT_EQ(s.step, c.step) << c.rate01 << " at period " << c.period;
  }
}

TEST_F(TimeScale, CpapPpsAndStandbyFollowTheBreathingPatient) {
  Model().SetPatient(PS_PatStrength, 1);
  Model().SetPatient(PS_VtSpn_Target, 300);
  Model().SetPatient(PS_FREQ, 150);  // 4000 ms
  ASSERT_EQ(Model().PatPeriod, 4000);
  EXPECT_EQ(ScaleOf(0).max, 550) << "standby: 4400 ms";
  for (int32_t mode : {3, 6}) {
    Ventilate(mode);
    EXPECT_EQ(ScaleOf(0).max, 550) << mode;
  }
  Model().SetPatient(PS_PatStrength, 0);
  EXPECT_EQ(ScaleOf(0).max, 688) << "no breathing patient: 5000 ms";
  Model().SetPatient(PS_PatStrength, 1);
  Model().SetPatient(PS_VtSpn_Target, 0);
  EXPECT_EQ(ScaleOf(0).max, 688);
}

TEST_F(TimeScale, AprvAddsItsTwoPhaseTimes) {
  Ventilate(5);  // the model's APRV, not the screen's list index 4
  Model().SetSetting(VS_THigh, 400);
  Model().SetSetting(VS_TLow, 100);
  EXPECT_EQ(ScaleOf(0).max, 688) << "5000 ms + 500";
  EXPECT_EQ(ScaleOf(1).max, 1312);
}

TEST_F(TimeScale, ApnoeaVentilationTakesItsPeriodWithoutTheTenth) {
  Ventilate(3);
  Model().SetSetting(VS_FREQAPNOE, 100);  // 6000 ms
  Model().SetFlag(VF_APNOEAVENT, true);
  Model().SetApnoeaVent(true);
  ASSERT_TRUE(Model().IsApnoeaVentActive());
  const Scale s = ScaleOf(1);
  EXPECT_EQ(s.max, 1512) << "12100 ms = 1512.5 -> 1512";
  EXPECT_EQ(s.step, 250);
}

TEST_F(TimeScale, LabelsAreMillisecondsInTheUnitOfTheRegistry) {
  TVentTimeScaleValue& v = VentCurves->TimeScaleValue(0);
  EXPECT_EQ(v.DisplayMultiplier(), 8);
  EXPECT_EQ(v.Format(), values::vfmtScaleTime);
  VentCurves->SetTimeUnit("sec");
  EXPECT_EQ(v.GetUnitText(), "sec");
}

TEST_F(TimeScale, BreathsAreCountedOnlyWhileSynchronised) {
  TVentTimeScaleValue& v = VentCurves->TimeScaleValue(2);
  EXPECT_TRUE(v.CountBreath()) << "unsynchronised: at once";
  v.SetSynchronized(true);
  std::string seq;
  for (int i = 0; i < 7; ++i) seq += v.CountBreath() ? 'R' : '.';
  EXPECT_EQ(seq, "..R..R.") << "every third breath at period 2";
}

TEST_F(TimeScale, ARangeChangeRestartsItsCurvesOnAClearedPlot) {
  // A value's own range change marks it unsynchronised through the registry.
  TVentTimeScaleValue& v = VentCurves->TimeScaleValue(0);
  v.SetSynchronized(true);
  Model().SetFlag(VF_STANDBY, false);
  Model().SetVentMode(0);
  Model().SetSetting(VS_FREQCMV, 60);
  v.UpdateScale();
  EXPECT_FALSE(v.Synced());
}

}  // namespace
}  // namespace curves
