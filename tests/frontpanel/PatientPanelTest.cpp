// The patient panel on the harness with the real model: what creation shows and writes, the
// presets by category and by disease, the arrows, a manual change clearing the disease, the
// tube following the device, and the model's numbers shown within the spins' ranges.

#include "tests/frontpanel/PatientPanelFixture.h"

namespace frontpaneltest {
namespace {

using namespace frontpanel;

struct TPatientRow {
  int32_t resistance, compliance, volume, rate, strength;
};

void ExpectModel(const PatientPanelTest& t, const TPatientRow& r, const std::string& what) {
  EXPECT_EQ(t.Patient(PS_Resistance), r.resistance) << what;
  EXPECT_EQ(t.Patient(PS_Compliance), r.compliance) << what;
  EXPECT_EQ(t.Patient(PS_VtSpn_Target), r.volume) << what;
  EXPECT_EQ(t.Patient(PS_FREQ), r.rate * 10) << what;
  EXPECT_EQ(t.Patient(PS_PatStrength), r.strength) << what;
  EXPECT_EQ(t.Spin(psResistance).Number(), r.resistance) << what;
  EXPECT_EQ(t.Spin(psCompliance).Number(), r.compliance) << what;
  EXPECT_EQ(t.Spin(psVolume).Number(), r.volume) << what;
  EXPECT_EQ(t.Spin(psRate).Number(), r.rate) << what;
  EXPECT_EQ(t.Spin(psStrength).Number(), r.strength) << what;
}

TEST_F(PatientPanelTest, CreationAppliesTheAdultPresetWithAnEndotrachealTube) {
  ExpectModel(*this, {6, 100, 500, 12, 0}, "adult");
  EXPECT_EQ(Patient(PS_TubeType), 1);
  EXPECT_EQ(Tube(), panel->chbETTube);
  EXPECT_EQ(Disease(), panel->SickNone);
  EXPECT_TRUE(panel->Sickness->Visible());
  // The device's tube diameter carries over.
  EXPECT_EQ(Patient(PS_PatTube), Model().GetSetting(VS_TubusID));
  EXPECT_EQ(Spin(psTube).Number(), Model().GetSetting(VS_TubusID));
  EXPECT_EQ(Shown(psVolume), "0.500");
  EXPECT_EQ(Shown(psTube), "8.0");
  EXPECT_EQ(Shown(psRate), "12");
}

TEST_F(PatientPanelTest, TheCategoryBringsItsPresetRangesAndTube) {
  struct Row {
    int32_t category;
    TPatientRow preset;
    bool diseases;
  };
  const Row rows[] = {
      {1, {13, 15, 70, 26, 0}, false},
      {2, {20, 5, 10, 30, 0}, false},
      {0, {6, 100, 500, 12, 0}, true},
      {2, {20, 5, 10, 30, 0}, false},
      {1, {13, 15, 70, 26, 0}, false},
  };
  for (const Row& r : rows) {
    const std::string what = "category " + std::to_string(r.category);
    panel->chbNoTube->SetDown(true);  // whatever was chosen, the new category has a tube
    Model().SetPatient(PS_TubeType, 0);
    Model().SetSetting(VS_PatientMode, r.category);
    ExpectModel(*this, r.preset, what);
    EXPECT_EQ(Patient(PS_TubeType), 1) << what;
    EXPECT_EQ(Tube(), panel->chbETTube) << what;
    EXPECT_EQ(panel->Sickness->Visible(), r.diseases) << what;
    EXPECT_EQ(Disease(), panel->SickNone) << what;
    for (TPatientSpin s : {psResistance, psCompliance, psVolume, psRate, psTube}) {
      EXPECT_EQ(Spin(s).Min(), PatientSpinRange(s, r.category).min) << what << " spin " << s;
      EXPECT_EQ(Spin(s).Max(), PatientSpinRange(s, r.category).max) << what << " spin " << s;
    }
  }
}

TEST_F(PatientPanelTest, DiseasePresetsByClick) {
  struct Row {
    TNamedField<TSpeedRadioButton> Tfrmpatient::*button;
    int32_t preset;
    TPatientRow values;
  };
  const Row rows[] = {
      {&Tfrmpatient::SickCOPD, 4, {10, 120, 500, 20, 2}},
      {&Tfrmpatient::SickAsthma, 5, {38, 60, 500, 20, 2}},
      {&Tfrmpatient::SickARDS, 6, {16, 30, 500, 25, 2}},
      {&Tfrmpatient::SickNorm, 3, {6, 100, 500, 12, 3}},
  };
  for (const Row& r : rows) {
    TSpeedRadioButton* b = panel->*r.button;
    h.ClickControl(*b);
    EXPECT_EQ(panel->PresetIndex, r.preset);
    EXPECT_EQ(Disease(), b);
    ExpectModel(*this, r.values, b->Caption());
    EXPECT_FALSE(panel->InPreset);
  }
}

TEST_F(PatientPanelTest, AnArrowClickChangesOneSettingAndClearsTheDisease) {
  h.ClickControl(*panel->SickCOPD);
  ExpectModel(*this, {10, 120, 500, 20, 2}, "COPD");
  Up(psResistance);
  EXPECT_EQ(Spin(psResistance).Number(), 11);
  EXPECT_EQ(Patient(PS_Resistance), 11);
  EXPECT_EQ(Disease(), panel->SickNone);
  EXPECT_EQ(Patient(PS_Compliance), 120);  // nothing else moved

  // Each spin by its own step; the rate in tenths.
  h.ClickControl(*panel->SickCOPD);
  Down(psCompliance);
  EXPECT_EQ(Patient(PS_Compliance), 115);
  Up(psRate);
  EXPECT_EQ(Patient(PS_FREQ), 210);
  Down(psStrength);
  EXPECT_EQ(Patient(PS_PatStrength), 1);
  Up(psTube);
  EXPECT_EQ(Patient(PS_PatTube), 85);
  EXPECT_EQ(Shown(psTube), "8.5");
  for (int i = 0; i < 2; ++i) Down(psVolume);
  EXPECT_EQ(Patient(PS_VtSpn_Target), 300);
  EXPECT_EQ(Shown(psVolume), "0.300");
}

TEST_F(PatientPanelTest, VolumeArrowsOnTheGrid) {
  // 500 down to 100 in 100s, then 10s; back up through the grid line.
  const int32_t expectedDown[] = {400, 300, 200, 100, 90, 80};
  for (int32_t v : expectedDown) {
    Down(psVolume);
    EXPECT_EQ(Patient(PS_VtSpn_Target), v);
  }
  const int32_t expectedUp[] = {90, 100, 200};
  for (int32_t v : expectedUp) {
    Up(psVolume);
    EXPECT_EQ(Patient(PS_VtSpn_Target), v);
  }
}

TEST_F(PatientPanelTest, ArrowsStopAtTheRangeEnds) {
  Model().SetSetting(VS_PatientMode, 2);  // neonate: compliance 5 in 2..40
  Down(psCompliance);
  EXPECT_EQ(Spin(psCompliance).Number(), 5);  // 0 lies outside: refused
  EXPECT_EQ(Patient(PS_Compliance), 5);
  for (int i = 0; i < 4; ++i) Up(psStrength);
  EXPECT_EQ(Patient(PS_PatStrength), 3);
  Model().SetSetting(VS_PatientMode, 0);
  Spin(psResistance).SetNumber(120);
  Up(psResistance);
  EXPECT_EQ(Patient(PS_Resistance), 120);
}

TEST_F(PatientPanelTest, AStrengthChangeFromElsewhereShowsAndClearsTheDisease) {
  h.ClickControl(*panel->SickARDS);
  Model().SetPatient(PS_PatStrength, 1);
  EXPECT_EQ(Spin(psStrength).Number(), 1);
  EXPECT_EQ(Disease(), panel->SickNone);
  // A preset's own strength keeps its disease.
  h.ClickControl(*panel->SickAsthma);
  EXPECT_EQ(Spin(psStrength).Number(), 2);
  EXPECT_EQ(Disease(), panel->SickAsthma);
}

TEST_F(PatientPanelTest, TheTubeChoiceWritesTheTubeType) {
  h.ClickControl(*panel->chbNoTube);
  EXPECT_EQ(Patient(PS_TubeType), 0);
  h.ClickControl(*panel->chbTrachTube);
  EXPECT_EQ(Patient(PS_TubeType), 2);
  h.ClickControl(*panel->chbETTube);
  EXPECT_EQ(Patient(PS_TubeType), 1);
}

TEST_F(PatientPanelTest, TheDevicesTubeTypeMovesTheChoiceAndThePatientsTube) {
  Model().SetFlag(VF_TUBETT, true);
  EXPECT_EQ(Tube(), panel->chbTrachTube);
  EXPECT_EQ(Patient(PS_TubeType), 2);  // the choice shown is the tube simulated
  Model().SetFlag(VF_TUBETT, false);
  EXPECT_EQ(Tube(), panel->chbETTube);
  EXPECT_EQ(Patient(PS_TubeType), 1);
}

TEST_F(PatientPanelTest, TheDevicesTubeDiameterReachesThePatientAndTheSpin) {
  Model().SetSetting(VS_TubusID, 95);
  EXPECT_EQ(Patient(PS_PatTube), 95);
  EXPECT_EQ(Spin(psTube).Number(), 95);
  EXPECT_EQ(Shown(psTube), "9.5");
}

TEST_F(PatientPanelTest, WithAMaskTheDeviceChangesOnlyTheDiameter) {
  h.ClickControl(*panel->chbNoTube);
  Model().SetFlag(VF_TUBETT, true);
  EXPECT_EQ(Tube(), panel->chbNoTube);
  EXPECT_EQ(Patient(PS_TubeType), 0);
  Model().SetSetting(VS_TubusID, 70);
  EXPECT_EQ(Tube(), panel->chbNoTube);
  EXPECT_EQ(Patient(PS_TubeType), 0);
  EXPECT_EQ(Patient(PS_PatTube), 70);
  EXPECT_EQ(Spin(psTube).Number(), 70);
}

TEST_F(PatientPanelTest, ANewCategoryShowsTheTubeItWrites) {
  // Mask chosen on the panel, then the device changes the category: the patient gets an
  // endotracheal tube, and the panel shows that tube, not the mask it had before.
  h.ClickControl(*panel->chbNoTube);
  ASSERT_EQ(Patient(PS_TubeType), 0);
  Model().SetSetting(VS_PatientMode, 1);
  EXPECT_EQ(Patient(PS_TubeType), 1);
  EXPECT_EQ(Tube(), panel->chbETTube);
}

TEST_F(PatientPanelTest, AModelNumberOutsideTheRangeIsShownAtTheRangeEndAndKept) {
  // The adult tube range is 50..120; the device's tube for a small patient is below it.
  Model().SetSetting(VS_TubusID, 45);
  EXPECT_EQ(Patient(PS_PatTube), 45);  // the patient has the device's tube
  EXPECT_EQ(Spin(psTube).Number(), 50);
  EXPECT_EQ(Shown(psTube), "5.0");
  // Paediatric: 25..80, and a large tube above it.
  Model().SetSetting(VS_PatientMode, 1);
  Model().SetSetting(VS_TubusID, 100);
  EXPECT_EQ(Patient(PS_PatTube), 100);
  EXPECT_EQ(Spin(psTube).Number(), 80);
  // The next arrow click starts from what is shown.
  Down(psTube);
  EXPECT_EQ(Patient(PS_PatTube), 75);
}

TEST_F(PatientPanelTest, NarrowingARangeWritesTheNewEnd) {
  Spin(psVolume).SetNumber(1500);
  ASSERT_EQ(Patient(PS_VtSpn_Target), 1500);
  std::vector<int32_t> volumes;
  TVentModelValueLink watch([&](TVentModelValueLink&, int32_t v) { volumes.push_back(v); });
  watch.SetValue(Model().Patient[PS_VtSpn_Target].get());
  Model().SetSetting(VS_PatientMode, 1);
  // The range end first, then the preset.
  EXPECT_EQ(volumes, (std::vector<int32_t>{300, 70}));
}

TEST_F(PatientPanelTest, ThePresetWritesInItsOrder) {
  std::vector<std::string> order;
  std::vector<std::unique_ptr<TVentModelValueLink>> links;
  for (TVentPatientSettings s : {PS_Resistance, PS_Compliance, PS_FREQ, PS_PatStrength, PS_VtSpn_Target, PS_TubeType}) {
    auto l = std::make_unique<TVentModelValueLink>(
        [&order, s](TVentModelValueLink&, int32_t) { order.emplace_back(VentPatientNames[s]); });
    l->SetValue(Model().Patient[s].get());
    links.push_back(std::move(l));
  }
  Model().SetPatient(PS_TubeType, 2);
  Model().SetPatient(PS_PatStrength, 1);
  order.clear();
  Model().SetSetting(VS_PatientMode, 2);
  // The range ends that move a number (compliance 100 -> 40, volume 500 -> 300), then the tube,
  // then the preset.
  const std::vector<std::string> expected = {"PS_Compliance", "PS_VtSpn_Target", "PS_TubeType",
                                             "PS_Resistance", "PS_Compliance",   "PS_FREQ",
                                             "PS_PatStrength", "PS_VtSpn_Target"};
  EXPECT_EQ(order, expected);
}

TEST_F(PatientPanelTest, APresetThatFailsLeavesThePresetFlagCleared) {
  TVentModelValueLink failing([](TVentModelValueLink&, int32_t) { throw std::runtime_error("link failed"); });
  failing.SetValue(Model().Patient[PS_Compliance].get());
  panel->PresetIndex = 4;
  EXPECT_THROW(panel->ApplyPreset(), std::runtime_error);
  EXPECT_FALSE(panel->InPreset);
  failing.SetValue(nullptr);
  // A strength change from elsewhere again clears the disease.
  panel->SickCOPD->SetDown(true);
  Model().SetPatient(PS_PatStrength, 3);
  EXPECT_EQ(Disease(), panel->SickNone);
}

}  // namespace
}  // namespace frontpaneltest
