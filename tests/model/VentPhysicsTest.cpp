// The lung seen through the ventilator: plateau pressure in volume control and delivered volume
// in pressure control follow compliance, resistance and inspiration time.
#include <gtest/gtest.h>

#include <cmath>

#include "model/VentModel.h"

using namespace model;

namespace {

struct Lung {
  int32_t compliance;  // mL/mbar
  int32_t resistance;  // mbar/(L/s)
  int32_t tubeType;    // 0 none
};

class VentPhysics : public ::testing::Test {
 protected:
  void SetUp() override { model = &TVentModel::Acquire(); }
  void TearDown() override { TVentModel::Release(); }

  void Patient(const Lung& lung) {
    model->SetPatient(PS_PatStrength, 0);
    model->SetPatient(PS_Compliance, lung.compliance);
    model->SetPatient(PS_Resistance, lung.resistance);
    model->SetPatient(PS_TubeType, lung.tubeType);
    model->SetPatient(PS_PatTube, 80);
  }
  void RunSeconds(double seconds) {
    const int ticks = static_cast<int>(std::ceil(seconds * 1000 / 55));
    for (int i = 0; i < ticks; ++i) model->Run();
  }
  int32_t Mon(TVentMonitorParam p) const { return model->Monitor[p]->Value; }

  TVentModel* model = nullptr;
};

// CMV at 10/min, Ti 2 s, 30 L/min: the set volume is in after 1 s, then the lung holds it.
TEST_F(VentPhysics, VolumeControlPlateauIsPEEPPlusVolumeOverCompliance) {
  struct Case {
    Lung lung;
    int32_t vt, peep;
  };
  const Case cases[] = {
      {{50, 5, 0}, 500, 5},  {{25, 5, 0}, 500, 5},  {{50, 20, 0}, 500, 5},
      {{50, 5, 0}, 300, 10}, {{100, 5, 1}, 600, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "C " << c.lung.compliance << " R " << c.lung.resistance
                                    << " VT " << c.vt << " PEEP " << c.peep);
    TearDown();
    SetUp();
    Patient(c.lung);
    model->SetSetting(VS_FREQCMV, 100);
    model->SetSetting(VS_Ti, 200);
    model->SetSetting(VS_InspFlow, 30);
    model->SetSetting(VS_VT, c.vt);
    model->SetSetting(VS_PEEP, c.peep);
    model->SetLimit(VA_Paw, 80);
    model->SetLimit(VA_VTHi, 5000);  // no tidal-volume limit
    model->SetVentMode(0);
    model->SetFlag(VF_STANDBY, false);
    RunSeconds(60);

    const double plateau = c.peep + static_cast<double>(c.vt) / c.lung.compliance;
    EXPECT_NEAR(Mon(MON_PPlat), plateau, 1.0);
    // Taken from the smoothed pressure at the first inspiratory step, which already carries
    // part of that step's resistive drop.
    EXPECT_NEAR(Mon(MON_PEEP), c.peep, c.lung.resistance > 5 ? 2.5 : 1.0);
    EXPECT_NEAR(Mon(MON_Vti), c.vt, c.vt * 0.02);
    EXPECT_NEAR(Mon(MON_Vte), c.vt, c.vt * 0.03);
    // The peak adds the resistive drop of 0.5 L/s.
    EXPECT_GE(Mon(MON_PPeak), plateau + 0.5 * c.lung.resistance - 1.0);
  }
}

// BIPAP 20/5 mbar at 10/min: the volume of an upper phase approaches 15 mbar x C, the faster
// the smaller the resistance.
TEST_F(VentPhysics, PressureControlVolumeFollowsComplianceResistanceAndTi) {
  struct Case {
    Lung lung;
    int32_t ti;  // 0.01 s
  };
  auto vti = [this](const Case& c) {
    TearDown();
    SetUp();
    Patient(c.lung);
    model->SetSetting(VS_FREQCMV, 100);
    model->SetSetting(VS_Ti, c.ti);
    model->SetSetting(VS_TASB, 0);
    model->SetSetting(VS_PEEP, 5);
    model->SetSetting(VS_PInsp, 20);
    model->SetLimit(VA_Paw, 80);
    model->SetLimit(VA_VTHi, 5000);  // no tidal-volume limit
    model->SetVentMode(2);
    model->SetFlag(VF_STANDBY, false);
    RunSeconds(60);
    return Mon(MON_Vti);
  };
  const double full50 = vti({{50, 5, 0}, 200});
  EXPECT_NEAR(full50, 750, 750 * 0.03);
  EXPECT_NEAR(vti({{25, 5, 0}, 200}), 375, 375 * 0.03);
  EXPECT_NEAR(vti({{100, 5, 0}, 300}), 1500, 1500 * 0.03);
  // A short upper phase ends before the lung is full; more resistance fills it less.
  const double short5 = vti({{50, 5, 0}, 40});
  const double short20 = vti({{50, 20, 0}, 40});
  EXPECT_LT(short5, full50 * 0.95);
  EXPECT_LT(short20, short5 * 0.9);
  // A narrow tube slows the filling as well.
  Case narrow = {{50, 5, 2}, 40};
  EXPECT_LT(vti(narrow), short5);
}

}  // namespace
