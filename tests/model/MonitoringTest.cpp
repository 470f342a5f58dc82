// Monitoring: the measured values after a few breaths (with the physics of volume and pressure
// control), the curve rings and their frozen copy, and the values' moments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Monitoring : public VentScenario {
 protected:
  int16_t Newest(int channel) const { return model->LiveCurves[channel][model->SampleIndex]; }
  // Steps into the expiration after the next mandatory inspiration.
  void NextExpiration() {
    ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
    ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp; }));
  }
};

TEST_F(Monitoring, VolumeControlPlateauIsPEEPPlusVolumeOverCompliance) {
  struct Case {
    int32_t vt, compliance, resistance, peep, freq;
  };
  const Case cases[] = {
      {500, 50, 5, 5, 120},
      {400, 25, 10, 8, 150},
      {600, 60, 5, 0, 100},
      {300, 30, 20, 12, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VT " << c.vt << " C " << c.compliance << " R "
                                    << c.resistance << " PEEP " << c.peep);
    TearDown();
    SetUp();
    SetPatient({{PS_Compliance, c.compliance}, {PS_Resistance, c.resistance},
                {PS_TubeType, 0}, {PS_PatStrength, 0}});
    SettleLung();
    Set({{VS_VENTMODE, 0}, {VS_VT, c.vt}, {VS_PEEP, c.peep}, {VS_FREQCMV, c.freq},
         {VS_Ti, 150}, {VS_InspFlow, 40}});
    model->SetLimit(VA_MVLo, 100);
    Ventilate();
    RunSeconds(180);  // the rate and minute-volume filters settle in about two minutes
    const int32_t plateau = c.peep + c.vt / c.compliance;
    EXPECT_EQ(Mon(MON_PPlat), plateau);
    EXPECT_EQ(Mon(MON_EIP), plateau);
    // Peak above plateau by the resistive drop R x flow (40 L/min = 0.667 L/s).
    EXPECT_NEAR(Mon(MON_PPeak), plateau + c.resistance * 0.667, 1.5);
    EXPECT_NEAR(Mon(MON_PEEP), c.peep, 1);
    EXPECT_NEAR(Mon(MON_PMin), c.peep, 1);
    EXPECT_NEAR(Mon(MON_PMean), (Mon(MON_PPeak) + Mon(MON_PMin)) / 2.0, 1);
    EXPECT_NEAR(Mon(MON_Vti), c.vt, 2);
    EXPECT_NEAR(Mon(MON_Vte), c.vt, 10);
    // Minute volume in 0.01 L/min and rates in 0.1/min settle a few per cent low.
    EXPECT_NEAR(Mon(MON_AMV), c.vt * c.freq / 100.0, c.vt * c.freq / 100.0 * 0.05);
    EXPECT_NEAR(Mon(MON_Freq), c.freq, c.freq * 0.05);
    EXPECT_EQ(Mon(MON_fMand), Mon(MON_Freq));
    EXPECT_EQ(Mon(MON_fspn), 0);  // nobody breathes spontaneously
    EXPECT_EQ(model->Warnings->Value, 0);
  }
}

TEST_F(Monitoring, PressureControlVolumeFollowsComplianceResistanceAndTi) {
  struct Case {
    int32_t compliance, resistance, ti;  // mL/mbar, mbar/(L/s), 0.01 s
  };
  const Case cases[] = {
      {50, 5, 170}, {50, 20, 60}, {30, 10, 100}, {80, 15, 80}, {20, 5, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "C " << c.compliance << " R " << c.resistance << " Ti "
                                    << c.ti);
    TearDown();
    SetUp();
    SetPatient({{PS_Compliance, c.compliance}, {PS_Resistance, c.resistance},
                {PS_TubeType, 0}, {PS_PatStrength, 0}});
    SettleLung();
    // 15 mbar above PEEP with the shortest rise (64 ms) and a long expiration.
    Set({{VS_VENTMODE, 2}, {VS_FREQCMV, 60}, {VS_Ti, c.ti}, {VS_PEEP, 5}, {VS_PInsp, 20},
         {VS_TASB, 0}});
    Ventilate();
    RunSeconds(40);
    // One compartment: V = C dP (1 - exp(-t / RC)), with the ventilator's inspiratory
    // resistance of 1 mbar/(L/s) in series, t the upper phase less half the rise.
    const double tau = (c.resistance + 1.0) * c.compliance / 1000.0;
    const double t = c.ti / 100.0 - 0.032;
    const double expected = c.compliance * 15.0 * (1 - std::exp(-t / tau));
    EXPECT_NEAR(Mon(MON_Vti), expected, expected * 0.04);
    EXPECT_NEAR(Mon(MON_Vte), Mon(MON_Vti), expected * 0.04);
  }
}

TEST_F(Monitoring, EveryRingAdvancesOneSampleAStepAndWrapsAfter4096) {
  QuietPatient();
  Ventilate();
  Steps(10);
  const uint16_t start = model->SampleIndex;
  for (auto& ring : model->LiveCurves) ring.fill(-1);
  Steps(4096);
  EXPECT_EQ(model->SampleIndex, start);
  // CO2 and the pleth and muscle-pressure rings hold values >= 0 here; every sample was rewritten.
  for (int ch : {0, 1, 2, 3, 4, 5, 6})
    for (int16_t s : model->LiveCurves[ch]) ASSERT_NE(s, -1) << "channel " << ch;
}

TEST_F(Monitoring, InStandbyTheRingsFillAndFlagEffortsButNoValueChanges) {
  SetPatient({{PS_FREQ, 200}, {PS_VtSpn_Target, 400}, {PS_PatStrength, 3}, {PS_TubeType, 0}});
  SettleLung();
  ASSERT_TRUE(model->Standby);
  RunSeconds(30);
  for (int i = 0; i < VentMonitorCount; ++i) EXPECT_EQ(model->Monitor[i]->Value, -32768) << i;
  int effortFlags = 0, volume = 0, pleth = 0;
  for (int k = 0; k < CurveRingSize; ++k) {
    effortFlags += (model->LiveFlags[k] & 4) != 0;
    volume = std::max<int>(volume, model->LiveCurves[2][k]);
    pleth = std::max<int>(pleth, model->LiveCurves[4][k]);
  }
  EXPECT_GE(effortFlags, 8);  // about 20/min over the ring's 32.8 s
  EXPECT_GT(volume, 1000);
  EXPECT_GE(pleth, 430);  // the table's peak is 436
  EXPECT_FALSE(efforts.empty());
}

TEST_F(Monitoring, WithFlowMonitoringOffFlowVolumeAndMinuteVolumesHaveNoValue) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}});
  Ventilate();
  RunSeconds(20);
  model->SetFlag(VF_FLOWMONITORINGOFF, true);
  RunSeconds(20);
  EXPECT_EQ(Mon(MON_AMV), -32768);
  EXPECT_EQ(Mon(MON_MVspn), -32768);
  EXPECT_EQ(Mon(MON_Vte), -32768);
  EXPECT_NEAR(Mon(MON_Vti), 500, 2);
  for (int k = 0; k < CurveRingSize / 2; ++k) {
    const size_t at = (model->SampleIndex - k) & 0xFFF;
    ASSERT_EQ(model->LiveCurves[1][at], 0);
    ASSERT_EQ(model->LiveCurves[2][at], 0);
  }
  EXPECT_EQ(model->Advisories->Value & 0x20, 0x20);
}

TEST_F(Monitoring, FlowSamplesAreTenthsOfLitresPerMinute) {
  SetPatient({{PS_Compliance, 500}, {PS_Resistance, 0}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
  SettleLung();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_InspFlow, 60}, {VS_Ti, 200}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  Steps(60);
  // 80 per step is 60 L/min.
  EXPECT_EQ(Newest(1), 600);
}

TEST_F(Monitoring, ThePlethysmogramInterpolatesItsTableEvery79Milliseconds) {
  QuietPatient();
  Ventilate();  // the standby change restarts the cycle
  Steps(6);
  // PlethTime 40 in segment 0: 93 + 40000 * 25 div 79365.
  EXPECT_EQ(Newest(4), 105);
  Steps(625);
  EXPECT_EQ(Newest(4), 105);  // a 5-s cycle
  model->SetFlag(VF_SPO2MONITORINGOFF, true);
  StepOnce();
  EXPECT_EQ(Newest(4), 0);
}

TEST_F(Monitoring, CO2RisesInExpirationAndFallsInInspiration) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}});
  Ventilate();
  NextExpiration();
  Steps(100);
  EXPECT_GT(Newest(3), 380);
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  Steps(30);
  EXPECT_LT(Newest(3), 5);
  model->SetFlag(VF_CO2MONITORINGOFF, true);
  StepOnce();
  EXPECT_EQ(Newest(3), 0);
}

TEST_F(Monitoring, TheVolumeCurveStartsEachBreathFromZero) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_InspFlow, 30}});
  Ventilate();
  RunSeconds(11);
  ASSERT_TRUE(StepUntil([&] { return model->Flow > 0 && model->Phase == bpVolumeInsp; }));
  // The first sample of the breath holds only this step's volume, not the last breath's.
  EXPECT_NEAR(Newest(2), model->Flow, 1);
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp; }));
  // The last sample of the inspiration holds the whole volume.
  EXPECT_NEAR(model->LiveCurves[2][(model->SampleIndex - 1) & 0xFFF], 5000, 2);
}

TEST_F(Monitoring, ASampleBeyond16BitsClipsInsteadOfWrapping) {
  SetPatient({{PS_Compliance, 200}, {PS_Resistance, 2}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
  SettleLung();
  Set({{VS_VENTMODE, 0}, {VS_VT, 4000}, {VS_InspFlow, 120}, {VS_Ti, 300}, {VS_FREQCMV, 80}});
  model->SetLimit(VA_Paw, 80);
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpMandatoryExp; }));
  int16_t lowest = 0, highest = 0;
  for (int16_t s : model->LiveCurves[2]) {
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
  }
  EXPECT_EQ(highest, 32767);
  EXPECT_GE(lowest, -2);
}

TEST_F(Monitoring, PeakMeanAndMinimumAreRefreshedEvery10SWithSupportBreaths) {
  struct Case {
    const char* name;
    int32_t mode;
  };
  for (const Case c : {Case{"CPAP", 3}, Case{"PPS", 6}, Case{"MMV", 4}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, c.mode}, {VS_PEEP, 5}, {VS_PASB, 10}, {VS_TriggerFlow, 20},
         {VS_FlowAssist, 60}, {VS_VolAssist, 150}, {VS_VT, 300}, {VS_FREQCMV, 60}});
    SetPatient({{PS_FREQ, 200}, {PS_VtSpn_Target, 400}, {PS_PatStrength, 3}});
    Ventilate();
    RunSeconds(40);
    ClearEvents();
    // Wiped, the values come back within 10 s although phases change with every breath.
    for (int round = 0; round < 3; ++round) {
      model->Monitor[MON_PPeak]->SetValue(-32768);
      model->Monitor[MON_PMin]->SetValue(-32768);
      RunSeconds(10.1);
      EXPECT_GE(Mon(MON_PPeak), 7);
      EXPECT_NEAR(Mon(MON_PMin), 5, 2);
      EXPECT_NE(Mon(MON_PMean), -32768);
    }
    EXPECT_TRUE(breathStarts.empty());  // the patient covers MMV's minute volume himself
  }
}

TEST_F(Monitoring, PeakAndMeanKeepTheMandatoryBreathWhenA10SRefreshComesJustBeforeIt) {
  // Cycles longer than 10 s plus Ti: the 10 s refresh of the baseline falls shortly before the
  // next mandatory breath, whose publication must still show that breath's cycle.
  struct Case {
    const char* name;
    int32_t mode, freq, lowestPeak;
  };
  const Case cases[] = {
      {"SIMV 5/min", 1, 50, 15},
      {"SIMV 4/min", 1, 40, 15},
      {"BIPAP 4/min", 2, 40, 19},
      {"BIPAP 5.5/min", 2, 55, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, c.mode}, {VS_FREQBIPAP, c.freq}, {VS_VT, 500}, {VS_Ti, 170},
         {VS_InspFlow, 30}, {VS_PEEP, 5}, {VS_PInsp, 20}, {VS_PASB, 0}});
    Ventilate();
    RunSeconds(40);
    for (int s = 0; s < 60; ++s) {
      RunSeconds(1);
      ASSERT_GE(Mon(MON_PPeak), c.lowestPeak) << s;
      ASSERT_GE(Mon(MON_PMean), 10) << s;
      ASSERT_EQ(Mon(MON_PMin), 5) << s;
    }
  }
}

TEST_F(Monitoring, MandatoryRatesSettleWhereTheStepCounterArithmeticPutsThem) {
  // Breaths every N steps: the counter's sum over a second is 125 (N - 1) / 2 at rest, the
  // filters pass it with a gain of 0.98423, and 36000000 / (8 x output) reads 2 to 3 % below the
  // set rate (117 at 12/min); the display rounds that to the set rate again.
  const int32_t rates[] = {60, 120, 200, 300};
  for (const int32_t freq : rates) {
    SCOPED_TRACE(testing::Message() << "rate " << freq);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, 0}, {VS_FREQCMV, freq}, {VS_Ti, 100}, {VS_VT, 500}, {VS_InspFlow, 30}});
    Ventilate();
    RunSeconds(180);
    const double steps = 600000.0 / freq / 8;
    const double expected = 36000000.0 / (8 * 0.98423 * 125 * (steps - 1) / 2);
    for (int s = 0; s < 10; ++s) {
      RunSeconds(1);
      ASSERT_NEAR(Mon(MON_Freq), expected, 1) << s;
      ASSERT_EQ(Mon(MON_fMand), Mon(MON_Freq)) << s;
    }
  }
}

TEST_F(Monitoring, RatesReadZeroAfterAResetAndTheSpontaneousRateUntilABreathIsSeen) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}});
  Ventilate();
  RunSeconds(1.2);
  EXPECT_EQ(Mon(MON_Freq), 0);
  EXPECT_EQ(Mon(MON_fMand), 0);
  EXPECT_EQ(Mon(MON_fspn), 0);
  // Minutes of mandatory breathing: the spontaneous rate stays 0 throughout.
  for (int s = 0; s < 300; ++s) {
    RunSeconds(1);
    ASSERT_EQ(Mon(MON_fspn), 0) << s;
  }
  EXPECT_NEAR(Mon(MON_fMand), 120, 6);
}

TEST_F(Monitoring, TheRapidShallowBreathingIndexIsShownInCPAPOnly) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_PASB, 0}});
  SetPatient({{PS_FREQ, 200}, {PS_VtSpn_Target, 400}, {PS_PatStrength, 3}});
  Ventilate();
  RunSeconds(180);
  ASSERT_GT(Mon(MON_Vti), 1);
  EXPECT_EQ(Mon(MON_RSB), DivRound(int64_t{Mon(MON_fspn)} * 100, Mon(MON_Vti)));
  EXPECT_NEAR(Mon(MON_fspn), 200, 12);
  EXPECT_NEAR(Mon(MON_MVspn), Mon(MON_AMV), Mon(MON_AMV) * 0.1);
  model->SetSetting(VS_VENTMODE, 0);
  RunSeconds(2);
  EXPECT_EQ(Mon(MON_RSB), -32768);
}

TEST_F(Monitoring, TheTimeSinceTheLastBreathIsShownInSeconds) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PASB, 0}});
  model->SetLimit(VA_TApnoe, 61);
  Ventilate();
  RunSeconds(20);  // the lung settles at PEEP
  const int32_t t = Mon(MON_TApnoe);
  RunSeconds(10);
  EXPECT_EQ(Mon(MON_TApnoe), t + 10);
  RunSeconds(60);
  EXPECT_EQ(Mon(MON_TApnoe), 60);
}

TEST_F(Monitoring, TheFrozenCopyKeepsTheRingsUntilCleared) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}});
  Ventilate();
  RunSeconds(10);
  model->CopyCurvesToDisplay();
  const TCurveRing frozen = model->GetDisplayCurve(0);
  EXPECT_EQ(frozen, model->LiveCurves[0]);
  EXPECT_EQ(model->DisplayFlags, model->LiveFlags);
  RunSeconds(3);
  EXPECT_EQ(model->GetDisplayCurve(0), frozen);
  EXPECT_NE(model->LiveCurves[0], frozen);
  model->ClearDisplayCurves();
  for (int ch = 0; ch < CurveChannelCount; ++ch)
    for (int16_t s : model->GetDisplayCurve(ch)) ASSERT_EQ(s, 0);
}

TEST_F(Monitoring, BreathStartsAndSpontaneousBreathingAreFlaggedInTheRing) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return !breathStarts.empty(); }));
  EXPECT_EQ(model->LiveFlags[model->SampleIndex] & 2, 2);
  StepOnce();
  EXPECT_EQ(model->LiveFlags[model->SampleIndex], 0);
}

}  // namespace
