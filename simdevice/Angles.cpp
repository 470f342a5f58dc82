/*
 * Does circle arithmetic in integers by way of one quarter-wave sine table shared by the process.
 * CreateSinTab has to run first: ISin folds an angle into the table's range, ICos shifts into
 * ISin, and PolarToPoint and RotatePoint build on both. PointToPolar and IHypot work in floating
 * point instead and need no table. The translate functions convert between the y-up system and
 * screen coordinates.
 */
#include "simdevice/Angles.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/core/Numbers.h"

namespace simdevice {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int64_t kTurn = 2040;

using SinTable = std::array<int32_t, kSinTabSize>;
// Constant-initialised (null) until CreateSinTab.
std::unique_ptr<SinTable> gSinTab;

const SinTable& Table() {
  if (!gSinTab) throw std::logic_error("sine table used before it was created");
  return *gSinTab;
}

// Nearest integer, halves to even, in extended precision (the angle values stay small).
int32_t RoundExtended(long double x) {
  const long double r = std::nearbyint(x);
  // Clamped before the cast, because converting a value outside the 32-bit range is undefined.
  if (r >= 2147483647.0L) return 2147483647;
  if (r <= -2147483648.0L) return -2147483647 - 1;
  return static_cast<int32_t>(r);
}

// Any angle into 0..2039; the sine has that period, so the reductions below agree with it.
int32_t ReduceTurn(int64_t a) {
  // The remainder takes the sign of a: -10 stays -10 here and becomes 2030 after the correction.
  int64_t m = a % kTurn;
  if (m < 0) m += kTurn;
  return static_cast<int32_t>(m);
}

}  // namespace

void CreateSinTab() {
  auto table = std::make_unique<SinTable>();
  for (int32_t i = 0; i < kSinTabSize; ++i)
    (*table)[i] = RoundExtended(std::sin(static_cast<long double>(i) * kPi / 1020.0L) * 1024.0L);
  gSinTab = std::move(table);
}

void FreeSinTab() { gSinTab.reset(); }

bool SinTabCreated() { return gSinTab != nullptr; }

// A negative i turns into a huge index, so at() throws std::out_of_range for it as for one above
// 510.
int32_t SinTab(int32_t i) { return Table().at(static_cast<size_t>(i)); }

int32_t IDivRound(int32_t a, int32_t b) {
  if (b == 0) return a > 0 ? 2147483647 : a < 0 ? -2147483647 : 0;
  return platform::Round(static_cast<double>(a) / static_cast<double>(b));
}

int32_t ISin(int32_t a) {
  const SinTable& t = Table();
  // From 1530, x goes to -510 and then 510 with the sign flipped, giving -1024; 2039 goes to
  // -1019, 1019 and 1, giving -SinTab(1).
  int32_t x = ReduceTurn(a);  // 0..2039
  int32_t sign = 1;
  // sin(1020 - x) = sin(x), sin(-x) = -sin(x), until the table index is reached.
  while (x < 0 || x > 510) {
    if (x > 510) {
      x = 1020 - x;
    } else {
      x = -x;
      sign = -sign;
    }
  }
  return sign * t[static_cast<size_t>(x)];
}

// The cosine is the sine a quarter turn on; 64 bits keep the sum from overflowing near the top of
// the range.
int32_t ICos(int32_t a) { return ISin(ReduceTurn(static_cast<int64_t>(a) + 510)); }

void PolarToPoint(int32_t a, int32_t r, TPoint& p) {
  p.X = platform::MulDiv(r, ICos(a), 1024);
  p.Y = platform::MulDiv(r, ISin(a), 1024);
}

void PointToPolar(int32_t x, int32_t y, int32_t& a, int32_t& r) {
  // 64-bit squares: 32-bit ones overflow beyond 46340 pixels.
  const uint64_t sum = static_cast<uint64_t>(static_cast<int64_t>(x) * x) +
                       static_cast<uint64_t>(static_cast<int64_t>(y) * y);
  r = RoundExtended(std::sqrt(static_cast<long double>(sum)));
  if (x != 0) {
    a = RoundExtended(std::atan(static_cast<long double>(y) / static_cast<long double>(x)) *
                      1020.0L / kPi);
    // atan covers just the right half, -510..510, so the other quadrants are shifted: (-1, -1)
    // gives 255 + 1020 = 1275, and (1, -1) gives -255 + 2040 = 1785.
    if (x < 0)
      a += 1020;
    else if (y < 0)
      a += 2040;
  } else {
    a = y > 0 ? 510 : 1530;
  }
}

void PointToPolar(TPoint p, int32_t& a, int32_t& r) { PointToPolar(p.X, p.Y, a, r); }

int32_t AngleOf(int32_t x, int32_t y) {
  int32_t a = 0;
  int32_t r = 0;
  PointToPolar(x, y, a, r);
  return a;
}

int32_t AngleOfPoint(TPoint p) { return AngleOf(p.X, p.Y); }

void RotatePoint(int32_t a, TPoint& p) {
  int32_t a0 = 0;
  int32_t r = 0;
  PointToPolar(p, a0, r);
  PolarToPoint(ReduceTurn(static_cast<int64_t>(a) + a0), r, p);
}

void RotatePoints(int32_t a, std::span<TPoint> points) {
  for (TPoint& p : points) RotatePoint(a, p);
}

void TranslateFlip(int32_t dx, int32_t h, TPoint& p) {
  p.X = platform::Saturate32(static_cast<int64_t>(p.X) + dx);
  p.Y = platform::Saturate32(static_cast<int64_t>(h) - p.Y);
}

void TranslateFlipPoints(int32_t dx, int32_t h, std::span<TPoint> points) {
  for (TPoint& p : points) TranslateFlip(dx, h, p);
}

void UnTranslateFlip(int32_t dx, int32_t h, TPoint& p) {
  // The flip undoes itself, as h - (h - y) is y, so just X needs the opposite sign; a coordinate
  // that was saturated does not come back.
  p.X = platform::Saturate32(static_cast<int64_t>(p.X) - dx);
  p.Y = platform::Saturate32(static_cast<int64_t>(h) - p.Y);
}

int32_t IHypot(int16_t a, int16_t b) {
  const int64_t sum = int64_t{a} * a + int64_t{b} * b;  // up to 2^31: 64 bits
  return RoundExtended(std::sqrt(static_cast<long double>(sum)));
}

}  // namespace simdevice
