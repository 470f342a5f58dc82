// The patient panel's numbers: the presets, the ranges by category, the arrows' steps with the
// volume's grid, and the spins' texts.

#include <gtest/gtest.h>

#include "frontpanel/PatientPresets.h"

namespace frontpaneltest {
namespace {

using namespace frontpanel;
using namespace model;

TEST(PatientPresets, CategoriesAndDiseasesGiveTheirRows) {
  struct Row {
    int32_t index;
    TPatientPreset p;
  };
  // Indexes 0 to 2 are the categories and 3 to 6 the diseases. The last two rows, -1 and 7, lie
  // just outside that span and must give the adult row 0. The values stand in the order
  // resistance, compliance, volume, rate, strength.
  const Row rows[] = {
      {0, {6, 100, 500, 12, 0}},  {1, {13, 15, 70, 26, 0}},   {2, {20, 5, 10, 30, 0}},
      {3, {6, 100, 500, 12, 3}},  {4, {10, 120, 500, 20, 2}}, {5, {38, 60, 500, 20, 2}},
      {6, {16, 30, 500, 25, 2}},  {-1, {6, 100, 500, 12, 0}}, {7, {6, 100, 500, 12, 0}},
  };
  for (const Row& r : rows) {
    const TPatientPreset& p = PatientPreset(r.index);
    EXPECT_EQ(p.resistance, r.p.resistance) << r.index;
    EXPECT_EQ(p.compliance, r.p.compliance) << r.index;
    EXPECT_EQ(p.tidalVolume, r.p.tidalVolume) << r.index;
    EXPECT_EQ(p.rate, r.p.rate) << r.index;
    EXPECT_EQ(p.strength, r.p.strength) << r.index;
  }
  EXPECT_EQ(PresetIndexOfCategory(0), 0);
  EXPECT_EQ(PresetIndexOfCategory(1), 1);
  EXPECT_EQ(PresetIndexOfCategory(2), 2);
  // An unknown category must not pass through as an index: 3 would pick the first disease row,
  // with strength 3, where the adult row has strength 0.
  EXPECT_EQ(PresetIndexOfCategory(3), 0);
  EXPECT_EQ(PresetIndexOfCategory(-1), 0);
}

TEST(PatientPresets, RangesByCategory) {
  struct Row {
    TPatientSpin spin;
    TSpinRange adult, child;
  };
  const Row rows[] = {
      {psResistance, {2, 120}, {4, 350}}, {psCompliance, {10, 250}, {2, 40}}, {psVolume, {0, 2000}, {0, 300}},
      {psRate, {0, 60}, {0, 100}},        {psTube, {50, 120}, {25, 80}},      {psStrength, {0, 3}, {0, 3}},
  };
  for (const Row& r : rows) {
    // An unknown category such as -1 gets the adult ranges, in line with the adult preset it gets.
    for (int32_t category : {0, -1}) {
      EXPECT_EQ(PatientSpinRange(r.spin, category).min, r.adult.min) << r.spin;
      EXPECT_EQ(PatientSpinRange(r.spin, category).max, r.adult.max) << r.spin;
    }
    // Categories 1 and 2 have different presets but share one set of ranges, so a single child
    // column serves both.
    for (int32_t category : {1, 2}) {
      EXPECT_EQ(PatientSpinRange(r.spin, category).min, r.child.min) << r.spin;
      EXPECT_EQ(PatientSpinRange(r.spin, category).max, r.child.max) << r.spin;
    }
  }
}

TEST(PatientPresets, ArrowStepsFiveForComplianceAndTubeOneOtherwise) {
  struct Row {
    TPatientSpin spin;
    int32_t from, up, down;
  };
  // The step is added to the number as it stands, without rounding to a multiple of five:
  // compliance 12 goes to 17 or 7, not 15 or 10. That 7 is below the adult minimum of 10, so the
  // range is not applied here.
  const Row rows[] = {
      {psResistance, 6, 7, 5}, {psCompliance, 100, 105, 95}, {psCompliance, 12, 17, 7},
      {psRate, 12, 13, 11},    {psTube, 80, 85, 75},         {psStrength, 1, 2, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ArrowNumber(r.spin, r.from, true), r.up) << r.spin << " " << r.from;
    EXPECT_EQ(ArrowNumber(r.spin, r.from, false), r.down) << r.spin << " " << r.from;
  }
}

TEST(PatientPresets, VolumeStepsTenBelowOneHundredAndOneHundredAbove) {
  struct Row {
    int32_t from, up, down;
  };
  // The volume moves to the next grid line rather than by a fixed amount: 47 gives 50 or 40, and
  // 250 gives 300 or 200. At 100 the direction decides the step, up to 200 but down to 90. No
  // range is applied, so 0 down gives -10 and 2000 up gives 2100.
  const Row rows[] = {
      {90, 100, 80}, {100, 200, 90}, {250, 300, 200}, {47, 50, 40}, {0, 10, -10},
      {10, 20, 0},   {5, 10, 0},     {99, 100, 90},   {101, 200, 100}, {500, 600, 400},
      {1900, 2000, 1800}, {2000, 2100, 1900}, {70, 80, 60},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ArrowNumber(psVolume, r.from, true), r.up) << r.from;
    EXPECT_EQ(ArrowNumber(psVolume, r.from, false), r.down) << r.from;
  }
}

TEST(PatientPresets, SpinTexts) {
  struct Row {
    TPatientSpin spin;
    int32_t number;
    const char* text;
  };
  // Below 1000 the volume is shown in thousandths with three decimals, from 1000 on with one
  // decimal, rounded: 1049 gives 1.0 and 1050 gives 1.1. Zero is a plain 0. The tube number is in
  // tenths, so 25 reads 2.5.
  const Row rows[] = {
      {psVolume, 0, "0"},        {psVolume, 500, "0.500"},  {psVolume, 70, "0.070"},
      {psVolume, 10, "0.010"},   {psVolume, 999, "0.999"},  {psVolume, 1000, "1.0"},
      {psVolume, 1500, "1.5"},   {psVolume, 2000, "2.0"},   {psVolume, 1050, "1.1"},
      {psVolume, 1049, "1.0"},   {psTube, 80, "8.0"},       {psTube, 25, "2.5"},
      {psTube, 120, "12.0"},     {psResistance, 6, "6"},    {psCompliance, 250, "250"},
      {psRate, 12, "12"},        {psStrength, 3, "3"},
  };
  for (const Row& r : rows) EXPECT_EQ(PatientSpinText(r.spin, r.number), r.text) << r.spin << " " << r.number;
}

TEST(PatientPresets, SpinsWriteTheirPatientSettingsTheRateInTenths) {
  EXPECT_EQ(PatientSettingOfSpin(psResistance), PS_Resistance);
  EXPECT_EQ(PatientSettingOfSpin(psCompliance), PS_Compliance);
  EXPECT_EQ(PatientSettingOfSpin(psVolume), PS_VtSpn_Target);
  EXPECT_EQ(PatientSettingOfSpin(psRate), PS_FREQ);
  EXPECT_EQ(PatientSettingOfSpin(psTube), PS_PatTube);
  EXPECT_EQ(PatientSettingOfSpin(psStrength), PS_PatStrength);
  EXPECT_EQ(ToPatientSetting(psRate, 12), 120);
  // The spin holds whole numbers, so a setting of 125 tenths shows as 12 and the remaining 5
  // tenths are lost; writing that 12 back would give 120.
  EXPECT_EQ(FromPatientSetting(psRate, 125), 12);
  EXPECT_EQ(ToPatientSetting(psTube, 80), 80);
}

}  // namespace
}  // namespace frontpaneltest
