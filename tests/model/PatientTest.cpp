// The simulated patient: the timing of his efforts, the plan of each breath, the drive gain's
// correction, active expiration, and his triggering of the ventilator.
#include <gtest/gtest.h>

#include <cmath>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Patient : public VentScenario {
 protected:
  // CPAP without support at PEEP 5 mbar, and a patient breathing at the given rate.
  void BreathingPatient(int32_t freq, int32_t target, int32_t strength) {
    QuietPatient();
    Set({{VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_PASB, 0}});
    SetPatient({{PS_FREQ, freq}, {PS_VtSpn_Target, target}, {PS_PatStrength, strength}});
    Ventilate();
  }
};

TEST_F(Patient, ThePlanOfABreathFollowsHisRate) {
  struct Case {
    int32_t freq;
    int32_t period, len, insp;
    float t, approach;
  };
  const Case cases[] = {
      {130, 4615, 4615, 1538, 150.0f, static_cast<float>(8.0 / 150)},
      {60, 10000, 6000, 2000, 150.0f, static_cast<float>(8.0 / 150)},
      {300, 2000, 2000, 667, static_cast<float>(0.15 * 667), static_cast<float>(8 / (0.15 * 667))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freq);
    TearDown();
    SetUp();
    BreathingPatient(c.freq, 500, 2);
    ASSERT_TRUE(StepUntil([&] { return model->PatInspiring; }));
    EXPECT_EQ(model->PatPeriod, c.period);
    EXPECT_EQ(model->PatBreathLen, c.len);
    EXPECT_EQ(model->PatInspTime, c.insp);
    EXPECT_FLOAT_EQ(model->PatT, c.t);
    EXPECT_FLOAT_EQ(model->PmusApproach, c.approach);
  }
}

TEST_F(Patient, HisEffortsComeAtHisPeriodAlsoWhenItIsLongerThanSixSeconds) {
  BreathingPatient(60, 500, 2);
  RunSeconds(45);
  ASSERT_GE(efforts.size(), 4u);
  for (size_t i = 1; i < efforts.size(); ++i) EXPECT_EQ(efforts[i] - efforts[i - 1], 10000);
}

TEST_F(Patient, AWeakPatientAimsAtHisCapWhileHisGainIsCorrectedAgainstTheFullTarget) {
  BreathingPatient(130, 500, 1);
  ASSERT_TRUE(StepUntil([&] { return model->PatInspiring; }));
  EXPECT_EQ(model->CappedTarget, 500);
  EXPECT_EQ(model->PlannedTarget, 5000);
  EXPECT_FLOAT_EQ(model->VtRatio, 0.1f);
  // He never gets his 500 mL, so the gain climbs to its ceiling and his breaths stay small.
  RunSeconds(60);
  EXPECT_FLOAT_EQ(model->DriveGain, 1.05f);
  EXPECT_LT(Mon(MON_Vti), 100);
  EXPECT_GT(Mon(MON_Vti), 20);
}

TEST_F(Patient, TheGainCorrectionFollowsTheLastBreathsShortfall) {
  BreathingPatient(130, 500, 3);
  RunSeconds(20);
  struct Case {
    float captured;  // share of the target inhaled by the last breath
    float gain;      // gain factor
  };
  // x = 1 - share; g = x * 5^x + 1 within 0.3 .. 3 (a breath far above the target lowers the
  // gain only a little: x * 5^x has its minimum near -0.23).
  for (const Case c : {Case{1.0f, 1.0f}, Case{0.0f, 3.0f},
                       Case{0.5f, static_cast<float>(0.5 * std::sqrt(5.0) + 1)}, Case{3.0f, 0.92f}}) {
    SCOPED_TRACE(c.captured);
    model->DriveGain = 0.25f;
    model->CapturedVolume = c.captured * 5000;
    model->PlanPatientBreath();
    EXPECT_NEAR(model->DriveGain, std::max(0.1f, 0.25f * c.gain), 1e-6);
  }
}

TEST_F(Patient, HalvingTheTargetQuartersTheGainBeforeTheCorrection) {
  BreathingPatient(130, 400, 3);
  RunSeconds(30);
  model->SetPatient(PS_VtSpn_Target, 200);
  model->DriveGain = 0.8f;
  model->CapturedVolume = 2000;  // the new target exactly: no correction
  model->PlanPatientBreath();
  EXPECT_FLOAT_EQ(model->DriveGain, 0.2f);
}

TEST_F(Patient, StrengthOrTargetZeroEndsTheBreathingAndForgetsTheGain) {
  BreathingPatient(130, 500, 2);
  RunSeconds(20);
  model->SetPatient(PS_PatStrength, 0);
  RunSeconds(10);
  ClearEvents();
  RunSeconds(20);
  EXPECT_TRUE(efforts.empty());
  EXPECT_FLOAT_EQ(model->DriveGain, 1.0f);
  EXPECT_EQ(model->PlannedTarget, 2147483647);
}

TEST_F(Patient, AnEffortStopsOnce115PercentOfTheTargetIsIn) {
  BreathingPatient(130, 300, 3);
  // A large support pushes far more than his 300 mL.
  Set({{VS_PASB, 20}, {VS_TriggerFlow, 20}});
  RunSeconds(30);
  ASSERT_TRUE(StepUntil([&] { return model->PatInspiring; }));
  ASSERT_TRUE(StepUntil([&] { return !model->PatInspiring; }));
  EXPECT_LT(model->PatBreathTime, model->PatInspTime);
  EXPECT_GT(model->BreathVolume, 1.15f * 3000);
}

TEST_F(Patient, InCMVHeNeitherSignalsEffortsNorExhalesActively) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_VT, 800}, {VS_FREQCMV, 120}});
  SetPatient({{PS_FREQ, 130}, {PS_VtSpn_Target, 400}, {PS_PatStrength, 3}});
  Ventilate();
  bool active = false;
  for (int i = 0; i < 60000 / 8; ++i) {
    StepOnce();
    active = active || model->ActiveExp;
  }
  EXPECT_TRUE(efforts.empty());
  EXPECT_FALSE(active);
  EXPECT_EQ(model->ActiveExpThreshold, 200000.0f);
}

TEST_F(Patient, UnderALargeSupportHeExhalesActivelyBackToHisTarget) {
  BreathingPatient(130, 300, 3);
  Set({{VS_PASB, 25}, {VS_TriggerFlow, 20}});
  bool active = false;
  float lowestPmus = 0;
  for (int i = 0; i < 60000 / 8; ++i) {
    StepOnce();
    active = active || model->ActiveExp;
    lowestPmus = std::min(lowestPmus, model->Pmus);
  }
  EXPECT_TRUE(active);
  EXPECT_LT(lowestPmus, 0.0f);  // an expiratory muscle pressure
  EXPECT_FALSE(efforts.empty());
}

TEST_F(Patient, HisEffortsTriggerPressureSupportInCPAP) {
  BreathingPatient(150, 400, 2);
  Set({{VS_PASB, 8}, {VS_TriggerFlow, 20}});
  int supports = 0;
  TBreathPhase prevPhase = model->Phase;
  for (int i = 0; i < 60000 / 8; ++i) {
    StepOnce();
    if (model->Phase == bpPressureSupport && prevPhase != bpPressureSupport) ++supports;
    prevPhase = model->Phase;
  }
  // 15/min for 60 s; the first efforts may be too weak until the gain has adapted.
  EXPECT_GE(supports, 12);
  EXPECT_LE(supports, 16);
  EXPECT_GE(static_cast<int>(efforts.size()), 14);
}

TEST_F(Patient, ATubeChangeDuringHisEffortTakesEffectWhenTheEffortEnds) {
  BreathingPatient(130, 500, 2);
  RunSeconds(10);
  ASSERT_TRUE(StepUntil([&] { return model->PatInspiring; }));
  const float before = model->PatTubeK;
  model->SetPatient(PS_TubeType, 1);
  model->SetPatient(PS_PatTube, 60);
  EXPECT_EQ(model->PatTubeK, before);
  ASSERT_TRUE(StepUntil([&] { return !model->PatInspiring; }));
  EXPECT_FLOAT_EQ(model->PatTubeK, 0.026890624f);
}

TEST_F(Patient, ATubeChangeTakesEffectAlsoWhenTheEffortStopsEarly) {
  BreathingPatient(130, 300, 3);
  Set({{VS_PASB, 20}, {VS_TriggerFlow, 20}});
  RunSeconds(30);
  ASSERT_TRUE(StepUntil([&] { return model->PatInspiring; }));
  model->SetPatient(PS_TubeType, 1);
  model->SetPatient(PS_PatTube, 60);
  ASSERT_TRUE(StepUntil([&] { return !model->PatInspiring; }));
  ASSERT_LT(model->PatBreathTime, model->PatInspTime);  // stopped early by the volume
  EXPECT_FLOAT_EQ(model->PatTubeK, 0.026890624f);
}

// A strong, fast-breathing patient against a high resistance aims his drive at far more than
// muscles can give: his muscle pressure stops at 100 mbar either way.
class StrongPatient : public VentScenario {
 protected:
  void Breathe(int32_t mode, int32_t resistance, int32_t compliance) {
    QuietPatient();
    Set({{VS_VENTMODE, mode}, {VS_PEEP, 0}, {VS_PASB, 80}, {VS_TriggerFlow, 5}});
    model->SetLimit(VA_Paw, 100);
    SetPatient({{PS_FREQ, 1000}, {PS_VtSpn_Target, 200}, {PS_PatStrength, 3},
                {PS_Resistance, resistance}, {PS_Compliance, compliance}});
    Ventilate();
  }
};

TEST_F(StrongPatient, HisInspiratoryEffortStopsAt100mbar) {
  Breathe(0, 337, 15);
  float highest = 0;
  int32_t lowestPMin = 0;
  for (int i = 0; i < 60000 / 8; ++i) {
    StepOnce();
    highest = std::max(highest, model->Pmus);
    if (Mon(MON_PMin) != -32768) lowestPMin = std::min(lowestPMin, Mon(MON_PMin));
    ASSERT_LE(model->DriveGain, 1.05f);
  }
  EXPECT_EQ(highest, 1000.0f);
  EXPECT_GE(lowestPMin, -100);
}

TEST_F(StrongPatient, HisExpiratoryEffortStopsAt100mbar) {
  Breathe(3, 100, 40);
  ASSERT_TRUE(StepUntil([&] { return model->ActiveExp; }));
  model->ActiveExpPressure = 3000;  // what a patient with more drive than muscle would plan
  float lowest = 0;
  while (model->ActiveExp) {
    StepOnce();
    lowest = std::min(lowest, model->Pmus);
  }
  EXPECT_GE(lowest, -1000.0f);
  EXPECT_NEAR(lowest, -1000.0f, 1.0f);  // approached, not passed
}

}  // namespace
