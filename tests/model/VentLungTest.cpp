// The lung step's response to a source pressure and to a muscle pressure.
#include <gtest/gtest.h>

#include <cmath>

#include "model/VentModel.h"

using namespace model;

namespace {

// A lung of R 4 mbar/(L/s) (0.5) and C 50 mL/mbar (E 0.02), relaxed and without a tube.
class VentLungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = &TVentModel::Acquire();
    Relax();
  }
  void Relax() {
    model->Resistance = 0.5f;
    model->Elastance = 0.02f;
    model->ElastanceTarget = 0.02f;
    model->PatTubeK = 0;
    model->LungVolume = 0;
    model->Flow = 0;
    model->Pmus = 0;
    model->PTarget = 0;
    model->FlowLimit = 240;
  }
  void TearDown() override { TVentModel::Release(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) model->StepLung();
  }

  TVentModel* model = nullptr;
};

TEST_F(VentLungTest, ASourcePressureFillsTheLungUntilItsElasticPressureMatches) {
  model->PTarget = 50;  // 5 mbar
  model->StepLung();
  const float a = 50;
  const float b = static_cast<float>(static_cast<double>(static_cast<float>(0.02f + 0.5f)) + 0.125);
  EXPECT_EQ(model->Flow, static_cast<float>(a / static_cast<double>(b)));
  EXPECT_NEAR(model->Flow, 77.5, 0.05);  // 58 L/min, below both caps
  EXPECT_EQ(model->LungVolume, model->Flow);
  // The connection pressure is the resistive drop; the elastic part starts at an empty lung.
  EXPECT_NEAR(model->Paw, model->Flow * 0.52, 1e-3);

  Steps(2000);
  EXPECT_NEAR(model->LungVolume, 2500, 1);  // 250 mL: 5 mbar x 50 mL/mbar
  EXPECT_NEAR(model->Paw, 50, 0.05);
  EXPECT_NEAR(model->Flow, 0, 0.01);
}

TEST_F(VentLungTest, ZeroSourcePressureEmptiesAFilledLungDownToZero) {
  model->LungVolume = 2500;
  model->StepLung();
  EXPECT_EQ(model->Flow, static_cast<float>(-50.0 / static_cast<double>(static_cast<float>(0.52f + 0.0625))));
  EXPECT_LT(model->Flow, 0);
  Steps(3000);
  EXPECT_GE(model->LungVolume, 0);
  EXPECT_NEAR(model->LungVolume, 0, 0.5);
  // Emptied by a large negative push: the volume stops at 0, never below.
  model->LungVolume = 10;
  model->PTarget = -1000;
  model->StepLung();
  EXPECT_EQ(model->LungVolume, 0);
}

TEST_F(VentLungTest, NoFlowLeavesAnEmptyLung) {
  // A suction at the connection, and the patient's expiratory muscles with and without a tube:
  // the outflow takes what the lung holds and no more, so an expired volume counts only
  // volume that was in the lung.
  struct Case {
    float volume, target, pmus, tubeK;
  };
  const Case cases[] = {
      {10, -1000, 0, 0}, {0, 0, -300, 0}, {25, 0, -300, 0.0165f}, {0, 50, -800, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.target << " " << c.pmus);
    Relax();
    model->LungVolume = c.volume;
    model->PTarget = c.target;
    model->Pmus = c.pmus;
    model->PatTubeK = c.tubeK;
    model->StepLung();
    EXPECT_EQ(model->Flow, -c.volume);
    EXPECT_EQ(model->LungVolume, 0);
    // The connection pressure is that of the lung at the flow that left it.
    const double f = model->Flow;
    EXPECT_NEAR(model->Paw, f * std::fabs(f) * c.tubeK + f * 0.52 + c.volume * 0.02 - c.pmus, 1e-3);
    model->StepLung();
    EXPECT_EQ(model->Flow, 0);
    EXPECT_EQ(model->LungVolume, 0);
  }
}

TEST_F(VentLungTest, AFullLungTakesNoMore) {
  // The most compliant lung (250 mL/mbar) behind 100 mbar, with and without the patient's
  // largest effort: filled to its 6 L capacity it stiffens to 1 mbar/mL, so it stops just
  // beyond, with the connection pressure back at the source pressure.
  for (const float pmus : {0.0f, 1000.0f}) {
    SCOPED_TRACE(pmus);
    Relax();
    model->Elastance = model->ElastanceTarget = 0.004f;
    model->PTarget = 1000;
    model->Pmus = pmus;
    Steps(20000);
    const double full = (1000.0 + pmus + 60000) / (1 + 0.004);
    EXPECT_NEAR(model->LungVolume, full, 1);
    EXPECT_NEAR(model->Paw, 1000, 0.5);
    EXPECT_NEAR(model->Flow, 0, 0.01);
  }
}

TEST_F(VentLungTest, TheFlowCapHoldsHoweverHighTheSourcePressure) {
  model->PTarget = 500;
  model->FlowLimit = 80;
  for (int i = 0; i < 20; ++i) {
    model->StepLung();
    EXPECT_LE(model->Flow, 80);
    EXPECT_LT(model->Paw, model->PTarget);
  }
  EXPECT_EQ(model->Flow, 80);
}

TEST_F(VentLungTest, InspiratoryFlowRisesByAtMost160PerStep) {
  model->PTarget = 2000;
  model->FlowLimit = 1000;
  model->StepLung();
  EXPECT_EQ(model->Flow, 160);
  model->StepLung();
  EXPECT_EQ(model->Flow, 320);
}

TEST_F(VentLungTest, ANarrowTubeLimitsTheFlow) {
  model->PTarget = 100;
  model->StepLung();
  EXPECT_NEAR(model->Flow, 155, 0.1);

  Relax();
  model->PTarget = 100;
  model->PatTubeK = 0.75f;  // 2.5 mm
  model->StepLung();
  EXPECT_NEAR(model->Flow, 11.1, 0.05);
  // The tube's drop is part of the connection pressure.
  const double f = model->Flow;
  EXPECT_NEAR(model->Paw, f * f * 0.75 + f * 0.52, 1e-3);
}

TEST_F(VentLungTest, TheTubeSolveHoldsForOutflowToo) {
  model->PatTubeK = 0.010265625f;
  model->LungVolume = 5000;
  model->StepLung();
  const double f = model->Flow;
  ASSERT_LT(f, 0);
  // F solves K F |F| + b F = a with the expiratory resistance added to b.
  const double b = 0.02 + 0.5 + 0.0625;
  const double a = -5000 * 0.02;
  EXPECT_NEAR(0.010265625 * f * std::fabs(f) + b * f, a, 1e-3);
}

TEST_F(VentLungTest, AMusclePressurePullsAirInWithANegativeConnectionPressure) {
  model->Pmus = 30;  // 3 mbar effort, no source pressure
  model->StepLung();
  EXPECT_GT(model->Flow, 0);
  EXPECT_NEAR(model->Flow, 30 / 0.645, 0.01);
  EXPECT_LT(model->Paw, 0);
  EXPECT_NEAR(model->Paw, model->Flow * 0.52 - 30, 1e-3);
  Steps(2000);
  // The effort holds the lung at Pmus / E above rest, with the connection back at 0.
  EXPECT_NEAR(model->LungVolume, 1500, 1);
  EXPECT_NEAR(model->Paw, 0, 0.05);
}

TEST_F(VentLungTest, AnExpiratoryMusclePressurePushesAirOut) {
  model->LungVolume = 1000;
  model->PTarget = 100;  // held at 5 mbar above the volume's elastic pressure (20)
  model->Pmus = -100;
  model->StepLung();
  EXPECT_LT(model->Flow, 0);
  EXPECT_GT(model->Paw, 0);
}

TEST_F(VentLungTest, TheElastanceFollowsAComplianceChangeSlowly) {
  model->SetPatient(PS_Compliance, 50);
  model->Elastance = 0.02f;
  model->SetPatient(PS_Compliance, 25);
  EXPECT_EQ(model->ElastanceTarget, 0.04f);
  float e = static_cast<float>(0.02f + (0.04f - 0.02f) * 0.003);
  EXPECT_EQ(model->Elastance, e);
  for (int i = 0; i < 125; ++i) {
    model->StepLung();
    e = static_cast<float>(e + (0.04 - static_cast<double>(e)) * 0.003);
    ASSERT_EQ(model->Elastance, e) << i;
  }
  // About 31 % of the gap per second.
  EXPECT_NEAR((model->Elastance - 0.02) / 0.02, 0.315, 0.01);
}

TEST_F(VentLungTest, TheModelStartsWithoutElastanceAndApproachesTheTarget) {
  TVentModel::Release();
  model = &TVentModel::Acquire();
  EXPECT_EQ(model->ElastanceTarget, 0.02f);
  EXPECT_LT(model->Elastance, 0.0001f);
  EXPECT_GT(model->Elastance, 0.0f);
}

}  // namespace
