#pragma once
// The start (new-patient) breath settings: by patient category, or interpolated over the body
// weight between support points, with the timing that follows from rate, I:E and volume, and
// the alarm limits derived from them. Plain functions; the data module reads the start values
// into these structures and writes the results back.

#include <cstdint>

namespace ventdata {

struct TRange {
  int32_t min = 0;
  int32_t max = 0;
  int32_t Clamp(int32_t v) const { return v < min ? min : (v > max ? max : v); }
  bool operator==(const TRange&) const = default;
};

enum TPatientCategory : int32_t { pcAdult = 0, pcPaediatric = 1, pcNeonate = 2 };

// The ranges a patient category gives the live values (the category change of the module).
struct TCategoryRanges {
  TRange vtHi;      // VA_VTHi
  TRange vt;        // VS_VT
  TRange vtApnoe;   // VS_VTApnoe
  TRange inspFlow;  // VS_InspFlow
};
// Null for a number that is no category.
const TCategoryRanges* CategoryRanges(int32_t category);

// One quantity over the body weight (0.1 kg): the lowest support point's value and those of
// 15, 65 and 100 kg.
struct TWeightSupport {
  int32_t lowest = 0;
  int32_t at15 = 0;
  int32_t at65 = 0;
  int32_t at100 = 0;
};
// Straight lines between the points, continued beyond the outer ones; the division truncates.
// LowBase is the weight of the lowest point: 5 (0.5 kg) or 30 (3 kg).
int32_t InterpolateByWeight(int32_t weight, int32_t lowBase, const TWeightSupport& s);

struct TStartTiming {
  int32_t ti = 0;    // 0.01 s
  int32_t te = 0;    // 0.01 s
  int32_t flow = 0;  // L/min
  bool operator==(const TStartTiming&) const = default;
};
// The model's start-up timing with a plateau of 10 %. Rate must be above 0.
TStartTiming StartTiming(int32_t rate, int32_t ieCode, int32_t vt);

// A category's row of start values, with the ranges of those values.
struct TStartRow {
  int32_t vt = 0;
  int32_t rate = 0;
  int32_t trigger = 0;
  TRange vtRange;
  TRange rateRange;
  TRange triggerRange;
};

struct TStartInputs {
  TStartRow rows[3];  // adult, paediatric, neonate
  TWeightSupport vt, rate, trigger;
  int32_t lowBase = 5;
  int32_t ieCode = -20;
  bool byCategory = false;
  int32_t category = pcAdult;  // any other number counts as adult
  int32_t weight = 0;          // 0.1 kg
};

struct TStartResult {
  int32_t vt = 0;
  int32_t rate = 0;
  int32_t trigger = 0;
  TStartTiming timing;
  TStartTiming rowTiming[3];  // the by-category timing of each row
  bool operator==(const TStartResult&) const = default;
};

// The computed start values. The volume, rate and trigger (by weight as by category) are kept
// inside the ranges of the category's row values, so the timing is defined (rate >= its lowest
// allowed value, never 0) and an extrapolated weight gives no volume of 0 or below.
TStartResult ComputeStartSettings(const TStartInputs& in);

// Start alarm limits from the start VT and rate and the percentages of the start page.
struct TStartAlarmLimits {
  int32_t vtHi = 0;  // mL
  int32_t mvHi = 0;  // 0.01 L/min
  int32_t mvLo = 0;  // 0.01 L/min
  bool operator==(const TStartAlarmLimits&) const = default;
};
// VT high = VT x (1 + p/100), MV = VT x rate / 100 x (1 + p/100) or (1 - |p|/100), rounded
// half to even. The results are kept in the limits' ranges, MV high above MV low, and MV low
// at least 1 unless the ventilation is non-invasive (0 switches the MV low alarm off).
struct TStartAlarmRanges {
  TRange vtHi;
  TRange mvHi;
  TRange mvLo;
};
TStartAlarmLimits StartAlarmLimits(int32_t vt, int32_t rate, int32_t vtHiPercent,
                                   int32_t mvHiPercent, int32_t mvLoPercent, bool niv,
                                   const TStartAlarmRanges& ranges);

}  // namespace ventdata
