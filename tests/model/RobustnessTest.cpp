// Out-of-range settings are converted as they come, never rejected: whatever is written, every
// mode keeps running without undefined arithmetic (the sanitizers stop on any) and its state
// stays finite.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "model/VentModel.h"
#include "tests/model/VentScenario.h"

using namespace model;

namespace {

class Robustness : public VentScenario {
 protected:
  // An ASSERT in a void helper returns from the helper alone, so the calling test goes on after a
  // failure; the caller's SCOPED_TRACE tells which case it was.
  void ExpectFinite() {
    for (float v : {model->Paw, model->Flow, model->LungVolume, model->Pmus, model->PTarget,
                    model->PawFilt, model->FlowFilt, model->PUpper, model->PBase,
                    model->MMVBalance, model->DriveGain, model->TargetFlow})
      ASSERT_TRUE(std::isfinite(v));
  }
};

TEST_F(Robustness, EveryModeSurvivesExtremeSettings) {
  for (const int32_t v : {INT_MIN, -100000, -1, 0, 1, 7, 100000, INT_MAX}) {
    for (int mode = 0; mode <= 7; ++mode) {
      SCOPED_TRACE(testing::Message() << "value " << v << " mode " << mode);
      // Each of the 64 pairs of value and mode starts on a fresh fixture, so nothing an earlier
      // extreme left behind carries over.
      TearDown();
      SetUp();
      for (int i = 1; i < VentSettingCount; ++i) model->SetSetting(static_cast<TVentSettings>(i), v);
      for (int i = 0; i < AlarmLimitCount; ++i) model->SetLimit(static_cast<TAlarmLimits>(i), v);
      for (int i = 0; i < VentPatientCount; ++i)
        model->SetPatient(static_cast<TVentPatientSettings>(i), v);
      // Comes after the loops, so the mode under test stands whatever they wrote.
      model->SetSetting(VS_VENTMODE, mode);
      for (TVentFlags f : {VF_APNOEAVENT, VF_PRESSURELIMITED, VF_SIGH, VF_QUELLIX, VF_TUBECOMPENSATION,
                           VF_TUBECOMPENSATIONEXP})
        model->SetFlag(f, v > 0);
      Ventilate();
      RunSeconds(4);
      model->SetHold(1);
      RunSeconds(1);
      model->SetHold(-1);
      RunSeconds(1);
      model->SetHold(0);
      RunSeconds(2);
      ExpectFinite();
    }
  }
}

TEST_F(Robustness, APhaseThatLastsForDaysKeepsItsTimersInRange) {
  QuietPatient();
  // No apnoea rate: apnoea ventilation's expiration never ends.
  Set({{VS_VENTMODE, 3}, {VS_FREQAPNOE, 0}});
  model->SetLimit(VA_TApnoe, 15);
  model->SetFlag(VF_APNOEAVENT, true);
  Ventilate();
  RunSeconds(20);
  // The timer set below must belong to the apnoea expiration that never ends; a phase that could
  // end would start it afresh.
  ASSERT_TRUE(model->IsApnoeaVentActive());
  // 647 below INT_MAX: at 8 ms a step, plain adding would overflow on the 81st of the 200 steps. A
  // wrapped timer would be negative and fail the check below.
  model->PhaseTimer = 2147483000;  // as after weeks in the phase
  model->MMVBalance = 0;
  Steps(200);
  EXPECT_GT(model->PhaseTimer, 2000000000);
  ExpectFinite();
}

TEST_F(Robustness, RandomSettingsNeverBreakTheModel) {
  // The fixed seed repeats the same draws on each run, so a failing round can be run again.
  std::mt19937 random(20261219);
  std::uniform_int_distribution<int32_t> anyValue(-2000, 5000);
  std::uniform_int_distribution<int> pick(0, 3);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    TearDown();
    SetUp();
    Ventilate();
    for (int change = 0; change < 12; ++change) {
      switch (pick(random)) {
        case 0:
          model->SetSetting(static_cast<TVentSettings>(random() % VentSettingCount), anyValue(random));
          break;
        case 1:
          model->SetPatient(static_cast<TVentPatientSettings>(random() % VentPatientCount),
                            anyValue(random) / 10);
          break;
        case 2:
          model->SetLimit(static_cast<TAlarmLimits>(random() % AlarmLimitCount), anyValue(random));
          break;
        default:
          model->Flags[random() % VentFlagCount]->SetValue(static_cast<int32_t>(random() % 3));
          break;
      }
      // Settings pile up within a round: twelve changes, half a second apart, hit the running
      // model at whatever point of the breath it has reached.
      RunSeconds(0.5);
    }
    ExpectFinite();
  }
}

}  // namespace
