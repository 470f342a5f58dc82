#pragma once
// Knob step arithmetic: the range cut of every step and the step rules (grids, threshold
// tables, the I:E rule) that input values choose by their Delta.

#include <cstdint>
#include <span>

namespace values {

enum TIntValueDelta : uint8_t {
  vdCustom = 0,
  vd2 = 1,
  vd5 = 2,
  vd10 = 3,
  vd20 = 4,
  vd50 = 5,
  vd100 = 6,
  vdMinutevolume = 7,
  vdVolAssist = 8,
  vdTime = 9,
  vdAPRVTime = 10,
  vdFreq = 11,
  vdIToE = 12,
  vdTriggerFlow = 13,
  vdWeightA = 14,
};
inline constexpr int kIntValueDeltaCount = 15;

const char* IntValueDeltaName(TIntValueDelta delta);

// Moves Value by Count within Lo..Hi. A step cut at a bound returns True with the shortened
// Count; a step that cannot move leaves both unchanged and returns False. Count 0 is True.
bool ApplyStep(int32_t& value, int32_t lo, int32_t hi, int32_t& count);

// The change one step of Count makes on a grid: an off-grid value goes to the adjacent grid
// point in the step's direction, an on-grid value moves Count grid points.
int32_t StepGrid(int32_t value, int32_t count, int32_t grid);

// The change on a segmented grid: thresholds T ascending, steps S with one entry more than T
// (S[i] applies between T[i-1] and T[i]); a multi-step move stops on the next threshold.
int32_t StepTable(int32_t value, int32_t count, std::span<const int32_t> thresholds,
                  std::span<const int32_t> steps);

// I:E stepping on a grid of 5 that jumps over the 1:1 band (-15 < v < 15) and keeps 0 in it.
int32_t StepIToE(int32_t value, int32_t count);

// The change made by the fixed rule of Delta (vdCustom and unknown rules: grid 1 / change 1).
int32_t StepByRule(TIntValueDelta delta, int32_t value, int32_t count);

}  // namespace values
