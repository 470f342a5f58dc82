#pragma once
// Integer routines of the model's units, used by the data module for its start settings and
// previews. Times are in 0.01 s, rates in 0.1/min, volumes in mL, flows in L/min unless said.
// Every routine is defined for its whole input range: nothing divides by zero or overflows.

#include <cstdint>

#include "platform/core/Numbers.h"

namespace model {

// The marker of a missing value, everywhere: shown as "---".
inline constexpr int32_t kNoValue = -32768;

// A / B rounded to the nearest integer, ties to even; B = 0 gives +-2147483647 by the sign of A
// (0 for A = 0).
inline int32_t DivRound(int64_t a, int64_t b) { return platform::DivRound(a, b); }

// Converts between the I:E code (ten times the larger side, negative for 1:x; 0 and 10 are 1:1)
// and the ratio Ti/Te times 1000.
int32_t IERatioCode(int32_t v, bool toRatio);
// Expiration time from a rate and an inspiration time; -32768 for rate 0.
int32_t ExpTimeFromRate(int32_t rate, int32_t ti);
// I:E code of a breath of that rate and inspiration time; -32768 for rate 0.
int32_t IERatioFromRate(int32_t rate, int32_t ti);
int32_t IERatioFromTimes(int32_t ti, int32_t te);
// 0.01 L/min from mL and 0.1/min, halves away from zero.
int32_t MinuteVolume(int32_t volume, int32_t rate);
// Whole L/min for a volume over a time, rounded up.
int32_t FlowFromVolumeAndTime(int32_t time, int32_t volume);
int32_t VolumeFromTimeAndFlow(int32_t time, int32_t flow);
int32_t TimeFromVolumeAndFlow(int32_t volume, int32_t flow);
// Timing of a start setting from a rate, an I:E code, a plateau share in % and a volume. A rate
// of 0 or less has no timing: every output is -32768 and the result is false.
bool StartupTiming(int32_t rate, int32_t ieCode, int32_t plateauPercent, int32_t volume,
                   int32_t& ti, int32_t& tPlateau, int32_t& te, int32_t& flow);

// Number of samples in a curve ring.
inline constexpr int CurveRingSize = 4096;
// The largest sample of a curve ring, starting from 0; 2147483647 when the ring is missing or
// holds nothing above 0.
int32_t CurveMaximum(const int16_t* buffer);

}  // namespace model
