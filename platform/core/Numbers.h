#pragma once
// The integer conventions every layer shares. Each routine is defined for its whole input
// range: no routine here divides by zero or overflows.

#include <cstdint>

namespace platform {

// a * b / c with a 64-bit intermediate, rounded to nearest with halves away from zero.
// Gives -1 when c is 0 or the result does not fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Nearest integer, halves to the even neighbour. NaN gives 0; values outside the 32-bit
// range saturate.
int32_t Round(double x);

// Toward zero; NaN gives 0, values outside the 32-bit range saturate.
int32_t Trunc(double x);

// a / b rounded to nearest, halves to even. b == 0 gives 2147483647 for a > 0,
// -2147483647 for a < 0 and 0 for a == 0; a result outside 32 bits saturates.
int32_t DivRound(int64_t a, int64_t b);

// Saturating conversion of a 64-bit intermediate to 32 bits.
int32_t Saturate32(int64_t v);
// Saturating conversion to a 16-bit sample.
int16_t Saturate16(int64_t v);

// a + b and a - b in 64 bits, saturated to 32: how values that a form may set to the ends of
// the range are combined.
inline int32_t SaturatedAdd(int32_t a, int32_t b) { return Saturate32(int64_t{a} + b); }
inline int32_t SaturatedSub(int32_t a, int32_t b) { return Saturate32(int64_t{a} - b); }

// Difference of two 32-bit wrapping tick counts (now - then), computed without signed
// overflow: unsigned subtraction, then reinterpretation as signed.
inline int32_t TickDiff(uint32_t now, uint32_t then) {
  return static_cast<int32_t>(now - then);
}

}  // namespace platform
