// The patient panel beside the ventilator data module: the device's patient category, tube
// type and tube diameter reach the panel through the model, and what the panel sets shows in
// the device's measured compliance at once while ventilating ("---" in standby).

#include "tests/frontpanel/PatientPanelFixture.h"

namespace frontpaneltest {
namespace {

using namespace frontpanel;

struct PatientPanelModule : PatientPanelTest {
  void SetUp() override {
    PatientPanelTest::SetUp();
    Module();
  }
  std::string MeasuredC() { return Module().MON_Compliance->GetText(); }
  void Ventilate(bool on) { Model().SetFlag(VF_STANDBY, !on); }
};

TEST_F(PatientPanelModule, TheDevicesCategoryBringsItsPreset) {
  struct Row {
    int32_t category;
    int32_t resistance, compliance, volume, rate;
    bool diseases;
  };
  const Row rows[] = {{1, 13, 15, 70, 26, false}, {2, 20, 5, 10, 30, false}, {0, 6, 100, 500, 12, true}};
  for (const Row& r : rows) {
    Module().VS_PatientMode->SetAsInteger(r.category);
    ASSERT_EQ(Model().GetSetting(VS_PatientMode), r.category);
    EXPECT_EQ(Patient(PS_Resistance), r.resistance) << r.category;
    EXPECT_EQ(Patient(PS_Compliance), r.compliance) << r.category;
    EXPECT_EQ(Patient(PS_VtSpn_Target), r.volume) << r.category;
    EXPECT_EQ(Patient(PS_FREQ), r.rate * 10) << r.category;
    EXPECT_EQ(Patient(PS_PatStrength), 0) << r.category;
    EXPECT_EQ(Patient(PS_TubeType), 1) << r.category;
    EXPECT_EQ(panel->Sickness->Visible(), r.diseases) << r.category;
    EXPECT_EQ(Spin(psCompliance).Max(), r.diseases ? 250 : 40) << r.category;
    // The patient has the device's tube, whatever the category's start settings made of it.
    EXPECT_EQ(Patient(PS_PatTube), Module().VS_TubusID->AsInteger()) << r.category;
  }
}

TEST_F(PatientPanelModule, TheMeasuredComplianceShowsTheSetOneAtOnceWhileVentilating) {
  EXPECT_EQ(MeasuredC(), "---");  // standby
  Ventilate(true);
  EXPECT_EQ(MeasuredC(), "100");
  h.ClickControl(*panel->SickCOPD);
  EXPECT_EQ(MeasuredC(), "120");
  h.ClickControl(*panel->SickARDS);
  EXPECT_EQ(MeasuredC(), "30");
  h.ClickControl(panel->spinCompliance->IncreaseButton());
  EXPECT_EQ(MeasuredC(), "35");
  h.Run(2000);
  EXPECT_EQ(MeasuredC(), "35");
  Ventilate(false);
  EXPECT_EQ(MeasuredC(), "---");
  // A category chosen in standby shows once ventilation starts.
  Module().VS_PatientMode->SetAsInteger(1);
  EXPECT_EQ(MeasuredC(), "---");
  Ventilate(true);
  EXPECT_EQ(MeasuredC(), "15");
}

TEST_F(PatientPanelModule, TheDevicesTubeSettingsCarryOver) {
  Module().VF_TUBETT->SetAsInteger(1);
  EXPECT_EQ(Tube(), panel->chbTrachTube);
  EXPECT_EQ(Patient(PS_TubeType), 2);
  Module().VS_TubusID->SetAsInteger(95);
  EXPECT_EQ(Patient(PS_PatTube), 95);
  EXPECT_EQ(Shown(psTube), "9.5");
  Module().VF_TUBETT->SetAsInteger(0);
  EXPECT_EQ(Tube(), panel->chbETTube);
  EXPECT_EQ(Patient(PS_TubeType), 1);
}

}  // namespace
}  // namespace frontpaneltest
