// The breath phase machine: phase set-up, the pressure ramps of support and pressure
// inspiration, the cycle-off flow, volume delivery, the pressure limiter with tube
// compensation and the end tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Phases : public VentScenario {
 protected:
  // CPAP at PEEP 5 mbar with pressure support, ventilating.
  void SupportScenario(int32_t patientMode, int32_t tasb) {
    QuietPatient();
    Set({{VS_PatientMode, patientMode}, {VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_PASB, 10},
         {VS_TASB, tasb}});
    Ventilate();
    RunSeconds(3);
  }
};

TEST_F(Phases, SettingTheCurrentPhaseAgainDoesNothing) {
  SupportScenario(0, 20);
  ASSERT_EQ(model->Phase, bpBaseline);
  const int32_t timer = model->PhaseTimer;
  const float rampStart = model->PRampStart;
  model->SetPhase(bpBaseline);
  EXPECT_EQ(model->PhaseTimer, timer);
  EXPECT_EQ(model->PRampStart, rampStart);
}

TEST_F(Phases, PressureSupportRampsLinearlyOverTheRiseTime) {
  struct Case {
    int32_t tasb;     // 0.01 s
    int32_t riseMs;   // expected rise time
  };
  for (const Case c : {Case{20, 200}, Case{0, 64}, Case{50, 500}}) {
    SCOPED_TRACE(c.tasb);
    TearDown();
    SetUp();
    SupportScenario(0, c.tasb);
    model->SetPhase(bpPressureSupport);
    EXPECT_EQ(model->RiseTime, c.riseMs);
    const double start = model->PRampStart;
    for (int k = 1; k * 8 <= c.riseMs + 40; ++k) {
      StepOnce();
      const double expected = std::min(150.0, start + (150.0 - start) * (8.0 * k) / c.riseMs);
      EXPECT_NEAR(model->PTarget, expected, 1e-3) << "step " << k;
    }
    EXPECT_EQ(model->PTarget, 150.0f);
  }
}

TEST_F(Phases, ARampThatStartsAboveItsTargetFallsToItAndStaysThere) {
  // Pressure support from a pressure above PEEP + PASB, and an APRV upper phase below the
  // lower one (PLow 34 mbar, PHigh 10 mbar, 6 s).
  struct Case {
    int32_t mode;
    TBreathPhase phase;
    float target;
  };
  for (const Case c : {Case{3, bpPressureSupport, 150}, Case{5, bpPressureInsp, 100}}) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, c.mode}, {VS_PEEP, 5}, {VS_PASB, 10}, {VS_TASB, 20}, {VS_PLow, 34},
         {VS_PHigh, 10}, {VS_THigh, 600}, {VS_TLow, 200}});
    Ventilate();
    if (c.phase == bpPressureSupport) {
      RunSeconds(3);
      model->Paw = 400;
      model->SetPhase(bpPressureSupport);
    } else {
      ASSERT_TRUE(StepUntil([&] { return model->Phase == bpPressureInsp; }));
    }
    ASSERT_GT(model->PRampStart, c.target + 100);
    float lowest = model->PRampStart;
    int steps = 0;
    while (model->Phase == c.phase && steps < 1000) {
      StepOnce();
      if (model->Phase != c.phase) break;
      ++steps;
      lowest = std::min(lowest, model->PTarget);
      if (model->PhaseTimer >= model->RiseTime) {
        EXPECT_EQ(model->PTarget, c.target) << "step " << steps;
      }
    }
    EXPECT_GE(steps, model->RiseTime / 8);
    EXPECT_EQ(lowest, c.target);
  }
}

TEST_F(Phases, CycleOffFlowIsAQuarterOfTheRisePeakForAdultsAndSixPercentForChildren) {
  for (const int32_t patientMode : {0, 1, 2}) {
    SCOPED_TRACE(patientMode);
    TearDown();
    SetUp();
    SupportScenario(patientMode, 20);
    model->SetPhase(bpPressureSupport);
    float peak = 0;
    while (model->PhaseTimer <= model->RiseTime) {
      // The rise sees the flow of the previous step.
      peak = std::max(peak, model->Flow);
      StepOnce();
    }
    const float expected = patientMode != 0 ? static_cast<float>(peak * 0.06) : peak / 4;
    EXPECT_FLOAT_EQ(model->ASBPeakFlow, expected);
    EXPECT_EQ(model->MaxASBTime, patientMode != 0 ? 1500 : 4000);
  }
}

TEST_F(Phases, AVolumeBreathDeliversTheSetFlowUntilTheVolumeIsIn) {
  // A lung that does not limit the flow: 500 mL/mbar, no resistance, no tube.
  SetPatient({{PS_Compliance, 500}, {PS_Resistance, 0}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
  SettleLung();
  Set({{VS_VENTMODE, 0}, {VS_VT, 500}, {VS_InspFlow, 60}, {VS_Ti, 200}, {VS_FREQCMV, 100}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return !breathStarts.empty(); }));
  std::vector<float> flows{model->Flow};
  while (model->Phase == bpVolumeInsp) {
    StepOnce();
    if (model->Phase == bpVolumeInsp) flows.push_back(model->Flow);
  }
  ASSERT_GE(flows.size(), 64u);
  for (int i = 0; i < 62; ++i) EXPECT_FLOAT_EQ(flows[i], 80.0f) << i;
  EXPECT_FLOAT_EQ(flows[62], 40.0f);
  for (size_t i = 63; i < flows.size(); ++i) EXPECT_EQ(flows[i], 0.0f) << i;
  // 2.0 s at 8 ms a step.
  EXPECT_EQ(flows.size(), 250u);
}

TEST_F(Phases, PressureLimitationHoldsTheSourceAtPMaxPlus03MbarWithoutTubeCompensation) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_PMAX, 30}, {VS_TubusID, 70}, {VS_TubusComp, 100}});
  model->SetFlag(VF_PRESSURELIMITED, true);
  model->SetFlag(VF_TUBECOMPENSATION, true);
  Ventilate();
  ASSERT_GT(model->CompK, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  for (int i = 0; i < 100 && model->Phase == bpVolumeInsp; ++i) {
    EXPECT_EQ(model->PTarget, 303.0f);
    EXPECT_EQ(model->PTargetLimit, 300.0f);
    StepOnce();
  }
}

TEST_F(Phases, TubeCompensationAddsTheTubeDropUpToTheAirwayPressureLimit) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_TubusID, 70}, {VS_TubusComp, 100}});
  model->SetLimit(VA_Paw, 40);
  model->SetFlag(VF_TUBECOMPENSATION, true);
  Ventilate();
  ASSERT_FLOAT_EQ(model->CompK, 0.0165f);
  model->Flow = 40;
  EXPECT_FLOAT_EQ(model->LimitPressure(50), static_cast<float>(50 + 1600 * 0.0165));
  EXPECT_FLOAT_EQ(model->LimitPressure(390), 400.0f);  // never beyond the airway limit
  // Expiratory flow: unchanged unless compensation also runs in expiration.
  model->Flow = -40;
  EXPECT_FLOAT_EQ(model->LimitPressure(50), 50.0f);
  model->SetFlag(VF_TUBECOMPENSATIONEXP, true);
  EXPECT_FLOAT_EQ(model->LimitPressure(50), static_cast<float>(50 - 1600 * 0.0165));
  EXPECT_FLOAT_EQ(model->LimitPressure(10), 0.0f);
}

TEST_F(Phases, ABasePressureAboveTheAirwayLimitIsHeldThereAndGivesNoBreaths) {
  // PEEP above the airway-pressure limit (only reachable past the screen's limit rules) in
  // CPAP, in BIPAP without upper phases and in PPS (whose support stops 5 mbar below the
  // limit): the source sits at the limit whichever way the flow goes, so it does not jump
  // with the flow's direction from step to step, and no breath is counted where none happened.
  struct Case {
    int32_t mode, peep, limit;
  };
  for (const Case c : {Case{3, 35, 10}, Case{2, 35, 10}, Case{6, 22, 13}}) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, c.mode}, {VS_PEEP, c.peep}, {VS_PInsp, 15}});
    model->SetLimit(VA_Paw, c.limit);
    Ventilate();
    RunSeconds(30);
    int inspirations = 0;
    for (int i = 0; i < 60000 / 8; ++i) {
      const float before = model->Flow;
      StepOnce();
      if (model->Flow > 0 && before <= 0) ++inspirations;
      ASSERT_LE(model->PTarget, c.limit * 10.0f) << i;
    }
    EXPECT_EQ(inspirations, 0);
    EXPECT_LT(Mon(MON_Freq), 10);  // below 1/min, fading since the lung first filled
  }
}

TEST_F(Phases, ABIPAPUpperPhaseEndingEarlyLengthensTheNextByTheTimeSaved) {
  // A fast lung whose inspiratory flow stops well before Ti.
  SetPatient({{PS_Compliance, 10}, {PS_Resistance, 2}, {PS_TubeType, 0}, {PS_PatStrength, 0}});
  SettleLung();
  Set({{VS_VENTMODE, 2}, {VS_FREQCMV, 120}, {VS_Ti, 200}, {VS_PInsp, 15}, {VS_PEEP, 5}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpPressureInsp; }));
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpBaseline; }));
  // It ended at three quarters of Ti, when the flow had stopped.
  EXPECT_EQ(model->Ti, 2000 + 2000 - 1504);
  EXPECT_EQ(model->EarlySwitchTime, model->Ti - model->Ti / 4);
}

TEST_F(Phases, AnExpiratoryHoldEndsARunningMandatoryInspirationAtOnce) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_Ti, 200}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  Steps(20);
  EXPECT_TRUE(model->SetHold(-1));
  StepOnce();
  EXPECT_EQ(model->Phase, bpMandatoryExp);
  EXPECT_FALSE(model->InspActive);
}

TEST_F(Phases, ProportionalSupportAddsFlowAndVolumeAssistDuringTheEffort) {
  QuietPatient();
  Set({{VS_VENTMODE, 6}, {VS_PEEP, 5}, {VS_FlowAssist, 80}, {VS_VolAssist, 200}});
  SetPatient({{PS_FREQ, 150}, {PS_VtSpn_Target, 400}, {PS_PatStrength, 2}});
  Ventilate();
  RunSeconds(20);
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpProportional && model->Flow > 5; }));
  int steps = 0;
  while (model->Phase == bpProportional && steps < 1000) {
    const double expected = model->FlowAssist * model->Flow + model->PEEP +
                            (static_cast<double>(model->LungVolume) + model->Flow - model->VStart) *
                                model->VolAssist;
    StepOnce();
    if (model->Phase == bpProportional) {
      EXPECT_NEAR(model->PTarget, std::min(expected, model->PawLimit - 50.0), 0.01);
      EXPECT_GT(model->PTarget, 50.0f);
    }
    ++steps;
  }
  // The support ends with the inspiratory flow.
  EXPECT_EQ(model->Phase, bpBaseline);
  EXPECT_LE(model->Flow, 0.0f);
}

TEST_F(Phases, BIPAPAssistUpperPhasesSettleAtTheSetTi) {
  QuietPatient();
  Set({{VS_VENTMODE, 7}, {VS_FREQCMV, 100}, {VS_Ti, 160}, {VS_PInsp, 15}, {VS_PEEP, 5}});
  Ventilate();
  std::vector<int32_t> lengths;
  for (int b = 0; b < 8; ++b) {
    ASSERT_TRUE(StepUntil([&] { return model->Phase == bpPressureInsp; }));
    const int32_t start = model->SimTime;
    ASSERT_TRUE(StepUntil([&] { return model->Phase == bpBaseline; }));
    lengths.push_back(model->SimTime - start);
  }
  // The first ends at three quarters of Ti; each saved quarter lengthens the next.
  EXPECT_NEAR(lengths[0], 1200, 8);
  EXPECT_LT(lengths[0], lengths[1]);
  EXPECT_NEAR(lengths.back(), 1600, 16);
}

TEST_F(Phases, AVolumeTargetedBreathWithAVeryShortTiStaysFinite) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_Ti, 5}, {VS_VT, 500}, {VS_FREQCMV, 120}});
  model->SetFlag(VF_QUELLIX, true);
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpVolumeInsp; }));
  EXPECT_TRUE(std::isfinite(model->TargetFlow));
  EXPECT_GT(model->TargetFlow, 0.0f);
  RunSeconds(30);
  EXPECT_TRUE(std::isfinite(model->Paw));
  EXPECT_TRUE(std::isfinite(model->LungVolume));
}

}  // namespace
