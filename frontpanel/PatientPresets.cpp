/*
 * Looks up and converts the panel's numbers without holding any state. Constant tables give the
 * presets and ranges, and plain functions turn a spin's number into its model setting, its next
 * arrow step or its text. Volume and rate need the special cases.
 */
#include "frontpanel/PatientPresets.h"

#include <array>
#include <cstdlib>

namespace frontpanel {

namespace {

constexpr std::array<TPatientPreset, kPresetCount> kPresets = {{
    {6, 100, 500, 12, 0},   // adult
    {13, 15, 70, 26, 0},    // paediatric
    {20, 5, 10, 30, 0},     // neonate
    {6, 100, 500, 12, 3},   // normal
    {10, 120, 500, 20, 2},  // COPD
    {38, 60, 500, 20, 2},   // asthma
    {16, 30, 500, 25, 2},   // ARDS
}};

struct TRangeRow {
  TSpinRange adult;
  TSpinRange child;  // paediatric and neonate
};
// By Tag, resistance to tube.
constexpr std::array<TRangeRow, 5> kRanges = {{
    {{2, 120}, {4, 350}},
    {{10, 250}, {2, 40}},
    {{0, 2000}, {0, 300}},
    {{0, 60}, {0, 100}},
    {{50, 120}, {25, 80}},
}};

// The volume's grid: 10 mL below 100 mL, 100 mL from there.
int32_t VolumeArrowNumber(int32_t v, bool up) {
  const int32_t grid = v >= 100 ? 100 : 10;
  if (v % grid != 0) {
    // For v = -3 on the grid of 10 the remainder is -3, made 7, and the line is -10; a plain %
    // would give 0, above v.
    const int32_t line = v - (v % grid + grid) % grid;  // the grid line below, also for v < 0
    return up ? line + grid : line;
  }
  if (up) return v + grid;
  // A full step of 100 down from 100 would jump straight to 0, past the fine grid.
  return v == 100 ? 90 : v - grid;
}

// Digits of |n| / 10^decimals with that many decimals (n is exact, nothing is rounded).
std::string FixedText(int32_t n, int decimals) {
  // Widened first, because the magnitude of the smallest 32-bit integer does not fit in 32 bits.
  int64_t magnitude = std::llabs(static_cast<int64_t>(n));
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string fraction = std::to_string(magnitude % scale);
  // Restores leading zeros: 50 with three decimals has the fraction "50", padded to "050" for
  // "0.050".
  fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
  return (n < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

}  // namespace

const TPatientPreset& PatientPreset(int32_t index) {
  if (index < 0 || index >= kPresetCount) index = kPresetAdult;
  return kPresets[static_cast<size_t>(index)];
}

int32_t PresetIndexOfCategory(int32_t category) {
  return category == 1 || category == 2 ? category : kPresetAdult;
}

TSpinRange PatientSpinRange(TPatientSpin spin, int32_t category) {
  // Must come before the lookup, since kRanges has no row for the strength and at() would throw.
  if (spin == psStrength) return {0, 3};
  const TRangeRow& row = kRanges.at(static_cast<size_t>(spin));
  return IsAdultCategory(category) ? row.adult : row.child;
}

model::TVentPatientSettings PatientSettingOfSpin(TPatientSpin spin) {
  switch (spin) {
    case psResistance: return model::PS_Resistance;
    case psCompliance: return model::PS_Compliance;
    case psVolume: return model::PS_VtSpn_Target;
    case psRate: return model::PS_FREQ;
    case psTube: return model::PS_PatTube;
    case psStrength: return model::PS_PatStrength;
  }
  return model::PS_Resistance;
}

int32_t ToPatientSetting(TPatientSpin spin, int32_t number) {
  return spin == psRate ? number * 10 : number;  // the rate's range keeps this within 32 bits
}

int32_t FromPatientSetting(TPatientSpin spin, int32_t setting) {
  // The division drops any tenths: a setting of 125 shows as 12.
  return spin == psRate ? setting / 10 : setting;
}

int32_t ArrowNumber(TPatientSpin spin, int32_t number, bool up) {
  if (spin == psVolume) return VolumeArrowNumber(number, up);
  const int32_t step = spin == psCompliance || spin == psTube ? 5 : 1;
  return up ? number + step : number - step;
}

std::string PatientSpinText(TPatientSpin spin, int32_t number) {
  switch (spin) {
    case psVolume: {
      if (number == 0) return "0";
      if (std::abs(number) < 1000) return FixedText(number, 3);
      // One decimal of litres, halves away from zero.
      const int64_t n = number;
      // 1450 gives 1500 / 100 = 15 and "1.5", 1449 gives 14 and "1.4"; in 64 bits the added 50
      // cannot overflow.
      const int64_t tenths = (n >= 0 ? n + 50 : n - 50) / 100;
      return FixedText(static_cast<int32_t>(tenths), 1);
    }
    case psTube:
      return FixedText(number, 1);
    default:
      return std::to_string(number);
  }
}

}  // namespace frontpanel
