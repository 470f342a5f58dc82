#pragma once
// The patient panel's numbers apart from its controls: the presets by patient category and
// disease, the spins' ranges by category, the patient setting each spin writes, the arrows'
// steps and the spins' texts.

#include <cstdint>
#include <string>

#include "model/VentEnums.h"

namespace frontpanel {

// The spins by their Tag.
enum TPatientSpin : int32_t {
  psResistance = 0,
  psCompliance = 1,
  psVolume = 2,
  psRate = 3,
  psTube = 4,
  psStrength = 5,
};
inline constexpr int32_t kPatientSpinCount = 6;

// A preset: resistance mbar/(L/s), compliance mL/mbar, tidal volume mL, rate 1/min,
// strength 0..3.
struct TPatientPreset {
  int32_t resistance;
  int32_t compliance;
  int32_t tidalVolume;
  int32_t rate;
  int32_t strength;
};

// Presets 0 adult, 1 paediatric, 2 neonate (the categories), 3 normal, 4 COPD, 5 asthma,
// 6 ARDS (the diseases, adults only).
inline constexpr int32_t kPresetAdult = 0;
inline constexpr int32_t kPresetNormal = 3;
inline constexpr int32_t kPresetCount = 7;
// An index outside 0..6 gives the adult preset.
const TPatientPreset& PatientPreset(int32_t index);
// 0 adult, 1 paediatric, 2 neonate; any other category the adult preset.
int32_t PresetIndexOfCategory(int32_t category);
// The disease presets are offered to adults (categories 0 and below) only.
inline bool IsAdultCategory(int32_t category) { return category <= 0; }

struct TSpinRange {
  int32_t min;
  int32_t max;
};
// The range of one of the five ranged spins (not the strength, which keeps 0..3) for a
// category: adults (0 and below) one row, every other category the paediatric one.
TSpinRange PatientSpinRange(TPatientSpin spin, int32_t category);

// The patient setting a spin writes; the rate is written in 0.1/min (ToPatientSetting).
model::TVentPatientSettings PatientSettingOfSpin(TPatientSpin spin);
int32_t ToPatientSetting(TPatientSpin spin, int32_t number);
int32_t FromPatientSetting(TPatientSpin spin, int32_t setting);

// The number an arrow click asks for: compliance and tube move by 5, resistance, rate and
// strength by 1; the volume moves on a grid of 10 mL below 100 mL and of 100 mL from there,
// a number between grid lines first falling to the line below (so up reaches the next line,
// down stops on the lower one), and down from exactly 100 gives 90. The spin refuses a number
// outside its range.
int32_t ArrowNumber(TPatientSpin spin, int32_t number, bool up);

// What the spin shows: whole numbers, the volume in litres ("0" for 0, "0.500" below 1 L,
// "1.5" from 1 L on), the tube in millimetres ("8.0").
std::string PatientSpinText(TPatientSpin spin, int32_t number);

}  // namespace frontpanel
