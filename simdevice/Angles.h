#pragma once
// Integer circle arithmetic for the knob, the dial keys and the clock: angles in 2040ths of a
// turn, counter-clockwise from +x in a y-up system (510 up, 1020 left, 1530 down); sine and
// cosine scaled by 1024 from a quarter-wave table.

#include <cstdint>
#include <span>

#include "platform/gfx/Point.h"

namespace simdevice {

using platform::TPoint;

inline constexpr int32_t kSinTabSize = 511;  // one quarter turn, both ends included

// The process-wide sine table: made in the first start-up stage, freed at exit. ISin and
// everything built on it throw std::logic_error while it does not exist.
void CreateSinTab();
void FreeSinTab();
bool SinTabCreated();
// SinTab[i] = Round(Sin(i * pi / 1020) * 1024).
int32_t SinTab(int32_t i);

// Round(a / b) in floating point, halves to even; b == 0 gives 2147483647 for a > 0,
// -2147483647 for a < 0 and 0 for a == 0.
int32_t IDivRound(int32_t a, int32_t b);

// Sine and cosine of any angle, times 1024.
int32_t ISin(int32_t a);
int32_t ICos(int32_t a);

void PolarToPoint(int32_t a, int32_t r, TPoint& p);
// Angle in 0..2040 (2040 for a vector just below +x) and rounded length. The zero vector
// has angle 1530.
void PointToPolar(int32_t x, int32_t y, int32_t& a, int32_t& r);
void PointToPolar(TPoint p, int32_t& a, int32_t& r);
int32_t AngleOf(int32_t x, int32_t y);
int32_t AngleOfPoint(TPoint p);

// Turns about the origin by a; the length is rounded on the way.
void RotatePoint(int32_t a, TPoint& p);
void RotatePoints(int32_t a, std::span<TPoint> points);

// Angle system -> screen with the origin at screen (dx, h), and back.
void TranslateFlip(int32_t dx, int32_t h, TPoint& p);
void TranslateFlipPoints(int32_t dx, int32_t h, std::span<TPoint> points);
void UnTranslateFlip(int32_t dx, int32_t h, TPoint& p);

// Round(Sqrt(a*a + b*b)). The squares are taken in 32 bits, so every 16-bit pair gives its
// true length.
int32_t IHypot(int16_t a, int16_t b);

}  // namespace simdevice
