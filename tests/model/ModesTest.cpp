// The mode models through the model's settings: mandatory breath cadence, mode selection,
// triggers, sigh, the volume-targeted pressure adaptation, MMV and holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Modes : public VentScenario {};

struct CadenceCase {
  const char* name;
  int32_t mode;
  std::function<void(TVentModel&)> extra;
  int32_t interval;  // ms between mandatory breaths; 0 = none
  int breathPhase;   // phase a mandatory breath starts
};

TEST_F(Modes, EveryModeKeepsItsMandatoryCadence) {
  const CadenceCase cases[] = {
      {"CMV", 0, nullptr, 5000, 1},
      {"SIMV", 1, nullptr, 5000, 1},
      {"BIPAP", 2, nullptr, 5000, 5},
      {"CPAP", 3, nullptr, 0, 0},
      {"APRV", 5, nullptr, 5000, 5},
      {"PPS", 6, nullptr, 0, 0},
      {"BIPAP-Assist", 7, nullptr, 5000, 5},
      {"CMV 20/min", 0, [](TVentModel& m) { m.SetSetting(VS_FREQCMV, 200); }, 3000, 1},
      {"APRV 2+1 s", 5,
       [](TVentModel& m) {
         m.SetSetting(VS_THigh, 200);
         m.SetSetting(VS_TLow, 100);
       },
       3000, 5},
      {"CMV with Quellix", 0, [](TVentModel& m) { m.SetFlag(VF_QUELLIX, true); }, 5000, -1},
  };
  for (const CadenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QuietPatient();
    Set({{VS_VENTMODE, c.mode}, {VS_FREQCMV, 120}, {VS_Ti, 167}, {VS_PInsp, 15}, {VS_PEEP, 5}});
    if (c.extra) c.extra(*model);
    Ventilate();
    RunSeconds(2);
    ClearEvents();
    RunSeconds(31);
    if (c.interval == 0) {
      EXPECT_TRUE(breathStarts.empty());
      continue;
    }
    const std::vector<int32_t> d = BreathIntervals();
    ASSERT_GE(d.size(), 5u);
    for (int32_t x : d) EXPECT_EQ(x, c.interval);
    if (c.breathPhase >= 0) {
      for (int p : breathPhases) EXPECT_EQ(p, c.breathPhase);
    }
  }
}

TEST_F(Modes, CMVInspirationLastsTheSetTiAndExpiresAtPEEP) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_Ti, 167}, {VS_VT, 500}, {VS_InspFlow, 30}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return !breathStarts.empty(); }));
  const int32_t start = breathStarts.back();
  EXPECT_EQ(model->Phase, bpVolumeInsp);
  ASSERT_TRUE(StepUntil([&] { return model->Phase != bpVolumeInsp; }));
  // The end test sees BreathTimer >= Ti at the first step at or after 1670 ms.
  EXPECT_EQ(model->SimTime - start, 1672);
  EXPECT_EQ(model->Phase, bpMandatoryExp);
  EXPECT_EQ(model->PBase, 50.0f);
}

TEST_F(Modes, SIMVAndBIPAPWithoutARateRunAsCPAPUntilTheRateReturns) {
  QuietPatient();
  Ventilate();
  Set({{VS_FREQBIPAP, 0}, {VS_VENTMODE, 1}});
  EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());
  EXPECT_EQ(model->GetSetting(VS_FREQCMV), 120);  // a rate of 0 leaves the CMV rate alone
  model->SetSetting(VS_VENTMODE, 2);
  EXPECT_EQ(model->CurrentMode, model->CPAPModel.get());
  model->SetSetting(VS_VENTMODE, 1);
  model->SetSetting(VS_FREQBIPAP, 120);
  EXPECT_EQ(model->CurrentMode, model->SIMVModel.get());
}

TEST_F(Modes, CMVWithoutABIPAPRateRestoresItFromTheCMVRate) {
  QuietPatient();
  Ventilate();
  model->SetSetting(VS_FREQBIPAP, 0);
  model->SetSetting(VS_VENTMODE, 0);
  EXPECT_EQ(model->CurrentMode, model->CMVModel.get());
  EXPECT_EQ(model->GetSetting(VS_FREQBIPAP), 120);
}

TEST_F(Modes, AModeOutsideTheListRunsCMV) {
  QuietPatient();
  Ventilate();
  model->SetSetting(VS_VENTMODE, 9);
  EXPECT_EQ(model->CurrentMode, model->CMVModel.get());
}

TEST_F(Modes, SIMVTriggeredEarlyLengthensTheNextCycleByTheTimeItCameEarly) {
  QuietPatient();
  SetPatient({{PS_FREQ, 600}, {PS_VtSpn_Target, 500}});
  Set({{VS_VENTMODE, 1}, {VS_FREQBIPAP, 120}, {VS_TriggerFlow, 20}});
  Ventilate();
  RunSeconds(12);
  ClearEvents();
  ASSERT_TRUE(StepUntil([&] { return !breathStarts.empty(); }));
  // 800 ms before the next breath is due, the patient makes one effort.
  ASSERT_TRUE(StepUntil([&] { return model->BreathTimer >= model->CycleTime - 800; }));
  model->SetPatient(PS_PatStrength, 3);
  ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == 2; }, 200));
  model->SetPatient(PS_PatStrength, 0);
  ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == 3; }));
  const std::vector<int32_t> d = BreathIntervals();
  const int32_t early = 5000 - d[0];
  EXPECT_GT(early, 600);
  EXPECT_LE(early, 800);
  // The next cycle is longer by the time the triggered breath came early (within one step).
  EXPECT_NEAR(d[1], 5000 + early, 8);
}

TEST_F(Modes, CMVFlowTriggerStartsABreathOnAPatientEffortInExpiration) {
  QuietPatient();
  SetPatient({{PS_FREQ, 150}, {PS_VtSpn_Target, 500}, {PS_PatStrength, 3}});
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 60}, {VS_CMVTriggerFlow, 20}});
  ASSERT_TRUE(model->GetFlag(VF_FLOWTRIGGER));
  Ventilate();
  RunSeconds(60);
  // The patient's 4-s rhythm, not the 10-s mandatory rate, sets the cadence.
  const std::vector<int32_t> d = BreathIntervals();
  ASSERT_GE(d.size(), 10u);
  int shorter = 0;
  for (int32_t x : d) shorter += x < 9000;
  EXPECT_GE(shorter, static_cast<int>(d.size()) - 2);
}

TEST_F(Modes, SighRaisesTheBaseForTwoExpirationsEvery20Seconds) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_PEEP, 5}, {VS_IntPEEP, 5}});
  model->SetFlag(VF_SIGH, true);
  Ventilate();
  // Sample the base pressure of each expiration over 70 s.
  std::vector<float> bases;
  bool inExp = false;
  for (int i = 0; i < 70000 / 8; ++i) {
    StepOnce();
    if (model->Phase == bpMandatoryExp && !inExp) bases.push_back(model->PBase);
    inExp = model->Phase == bpMandatoryExp;
  }
  int raised = 0;
  for (size_t i = 0; i < bases.size(); ++i) {
    if (bases[i] == 100.0f) {
      ++raised;
    } else {
      EXPECT_EQ(bases[i], 50.0f);
    }
  }
  // Sighs at 20, 40 and 60 s, each raising the next two expirations.
  EXPECT_EQ(raised, 6);
  for (size_t i = 1; i + 1 < bases.size(); ++i)
    if (bases[i] == 100.0f && bases[i - 1] != 100.0f) {
      EXPECT_EQ(bases[i + 1], 100.0f);
    }
}

TEST_F(Modes, QuellixAdaptsThePressureToTheSetVolumeBy3MbarPerBreath) {
  QuietPatient();
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_Ti, 167}, {VS_VT, 500}, {VS_PEEP, 5}});
  Ventilate();
  RunSeconds(6);
  model->SetFlag(VF_QUELLIX, true);
  ClearEvents();
  ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == 1; }));
  // The first breath is a volume breath delivered in Ti less 100 ms.
  EXPECT_EQ(model->Phase, bpVolumeInsp);
  EXPECT_FLOAT_EQ(model->TargetFlow, 5000.0f * 8 / 1570);
  ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == 2; }));
  EXPECT_EQ(model->QuellixState, 1);
  EXPECT_EQ(model->Phase, bpPressureInsp);
  // Plateau of the volume breath: PEEP + VT / C = 15 mbar, so about 10 mbar above the base.
  EXPECT_NEAR(model->PUpper - model->PBase, 100, 5);
  // Stiffer lung: the pressure climbs by at most 3 mbar per breath towards E * VT.
  SetPatient({{PS_Compliance, 25}});
  std::vector<float> ups;
  for (int b = 0; b < 12; ++b) {
    const size_t n = breathStarts.size();
    ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == n + 1; }));
    ups.push_back(model->PUpper);
  }
  for (size_t i = 1; i < ups.size(); ++i) EXPECT_LE(ups[i] - ups[i - 1], 30.0f + 0.01f);
  // Adapted: the delivered volume is back near 500 mL.
  RunSeconds(40);
  EXPECT_NEAR(Mon(MON_Vti), 500, 25);
}

TEST_F(Modes, QuellixLowersThePressureBy3MbarPerBreathForASofterLung) {
  QuietPatient();
  SetPatient({{PS_Compliance, 25}});
  SettleLung();
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_VT, 500}, {VS_PEEP, 5}});
  model->SetFlag(VF_QUELLIX, true);
  Ventilate();
  RunSeconds(60);
  ASSERT_EQ(model->QuellixState, 1);
  EXPECT_NEAR(model->PUpper - model->PBase, 200, 10);  // E x VT at 25 mL/mbar
  SetPatient({{PS_Compliance, 100}});
  std::vector<float> ups;
  for (int b = 0; b < 6; ++b) {
    const size_t n = breathStarts.size();
    ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == n + 1; }));
    ups.push_back(model->PUpper);
  }
  for (size_t i = 1; i < ups.size(); ++i) EXPECT_GE(ups[i] - ups[i - 1], -30.0f - 0.01f);
  EXPECT_LT(ups.back(), ups.front());
}

TEST_F(Modes, QuellixKeepsVolumeBreathsWhileTheyNeedLittlePressure) {
  QuietPatient();
  // 100 mL into 50 mL/mbar: 2 mbar, not more than 5 above the base.
  Set({{VS_VENTMODE, 0}, {VS_FREQCMV, 120}, {VS_VT, 100}, {VS_PEEP, 5}});
  model->SetFlag(VF_QUELLIX, true);
  Ventilate();
  RunSeconds(30);
  EXPECT_EQ(model->QuellixState, 2);
  for (int p : breathPhases) EXPECT_EQ(p, 1);
  // Switching it off returns to plain volume breaths at the set flow.
  model->SetFlag(VF_QUELLIX, false);
  const size_t n = breathStarts.size();
  ASSERT_TRUE(StepUntil([&] { return breathStarts.size() == n + 1; }));
  EXPECT_EQ(model->QuellixState, 0);
  EXPECT_EQ(model->TargetFlow, model->InspFlow);
}

TEST_F(Modes, MMVGivesMandatoryBreathsOnlyWhileThePatientBreathesTooLittle) {
  QuietPatient();
  Set({{VS_VENTMODE, 4}, {VS_FREQCMV, 120}, {VS_VT, 500}});
  Ventilate();
  RunSeconds(30);
  EXPECT_GE(breathStarts.size(), 5u);  // an apnoeic patient gets about the set rate
  // A patient breathing 600 mL at 15/min covers far more than 500 mL at 12/min.
  SetPatient({{PS_FREQ, 150}, {PS_VtSpn_Target, 600}, {PS_PatStrength, 3}});
  RunSeconds(60);
  ClearEvents();
  RunSeconds(60);
  EXPECT_LE(breathStarts.size(), 1u);
  EXPECT_GE(model->MMVBalance, 0.0f);
}

TEST_F(Modes, ACPAPInspiratoryHoldGivesAHeldSupportBreathOnlyWithSupportSet) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}, {VS_PEEP, 5}, {VS_PASB, 0}});
  Ventilate();
  RunSeconds(5);
  EXPECT_FALSE(model->SetHold(1));  // no support set: refused
  EXPECT_EQ(model->HoldState, 0);
  model->SetSetting(VS_PASB, 10);
  EXPECT_TRUE(model->SetHold(1));
  StepOnce();
  EXPECT_EQ(model->Phase, bpPressureSupport);  // a manual support breath, held
  RunSeconds(8);
  EXPECT_EQ(model->Phase, bpPressureSupport);
  model->SetHold(0);
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpBaseline; }, 100));
}

TEST_F(Modes, APRVHoldsItsUpperPressure) {
  QuietPatient();
  Set({{VS_VENTMODE, 5}, {VS_THigh, 200}, {VS_TLow, 200}, {VS_PHigh, 20}, {VS_PLow, 5}});
  Ventilate();
  ASSERT_TRUE(StepUntil([&] { return model->Phase == bpPressureInsp; }));
  EXPECT_EQ(model->PUpper, 200.0f);
  EXPECT_EQ(model->PBase, 50.0f);
  EXPECT_TRUE(model->SetHold(1));
  RunSeconds(5);
  EXPECT_EQ(model->Phase, bpPressureInsp);
  model->SetHold(0);
  StepOnce();
  EXPECT_EQ(model->Phase, bpBaseline);  // past its time: the upper phase ends at once
}

TEST_F(Modes, AVeryHighPatientRateNeitherDividesByZeroNorStopsTheModel) {
  QuietPatient();
  Set({{VS_VENTMODE, 3}});
  SetPatient({{PS_FREQ, 2000000}, {PS_VtSpn_Target, 500}, {PS_PatStrength, 3}});
  Ventilate();
  RunSeconds(10);
  EXPECT_TRUE(std::isfinite(model->Pmus));
  EXPECT_TRUE(std::isfinite(model->PatFlowAmp));
  EXPECT_TRUE(std::isfinite(model->LungVolume));
  EXPECT_GE(model->PatInspTime, 8);
}

}  // namespace
