// The rotary knob in its twelve positions: a brushed-metal cap on a dark ridged skirt with a
// finger dimple (the grip), lit from the top left. The light stays where it is; only the
// grip turns, 30 degrees counter-clockwise per position, at 23 pixels from the axis (the
// control's grip rectangle is the grip's centre +- 11). Pixels outside the knob and its
// shadow are the transparent key colour; the edge is blended against the front background
// under the knob, so no key-coloured fringe shows.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/picturegen/FrontLayout.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

constexpr int32_t N = kKnobSize;
constexpr double kOuter = 39.0;   // skirt
constexpr double kCap = 33.0;     // brushed cap
constexpr double kGripAt = 23.0;  // dimple centre from the axis
constexpr double kGrip = 8.0;     // dimple radius
constexpr double kPi = std::numbers::pi;
const TPt kAxis{kKnobAxisX + 0.5, kKnobAxisY + 0.5};

double AngleOf(double x, double y) { return std::atan2(-(y - kAxis.Y), x - kAxis.X); }  // CCW, screen y down

// Light falls from the top left: +1 facing it, -1 facing away.
double Facing(double angle) { return std::cos(angle - 3 * kPi / 4); }

TRgb SkirtColour(int32_t x, int32_t y) {
  const double px = x + 0.5, py = y + 0.5;
  const double a = AngleOf(px, py);
  const double ridges = 0.5 + 0.5 * std::cos(a * 60);  // knurling
  const double f = 0.78 + 0.16 * Facing(a) + 0.08 * ridges;
  return Scale(Rgb(86, 88, 92), f);
}

TRgb CapColour(int32_t x, int32_t y) {
  const double px = x + 0.5, py = y + 0.5;
  const double r = std::hypot(px - kAxis.X, py - kAxis.Y);
  const double a = AngleOf(px, py);
  // Concentric brushing: fine rings of slightly different brightness, and the bright bands
  // across the cap that brushed metal shows towards the light.
  const double ring = r * 1.7;
  const double t = ring - std::floor(ring);
  const double rings = Noise(static_cast<int32_t>(ring), 7) * (1 - t) + Noise(static_cast<int32_t>(ring) + 1, 7) * t;
  const double brush = 0.025 * rings + 0.008 * Noise(x, y);
  const double sheen = 0.16 * std::pow(std::abs(std::cos(a - 3 * kPi / 4)), 4) * std::min(1.0, 1.6 * r / kCap);
  const double fall = -0.07 * (r / kCap) * Facing(a + kPi);
  return Scale(Rgb(176, 178, 182), 1.0 + brush + sheen + fall);
}

TBitmap DrawKnob(int position, const TBitmap& front) {
  const TPlace place = InBackground(kKnob);
  auto under = [&](int32_t x, int32_t y) { return FromPixel(front.ScanLine(place.Top + y)[place.Left + x]); };

  // What lies under the knob: the front, with the knob's soft shadow to the bottom right.
  TBitmap bmp(N, N);
  Fill(bmp, under);
  const TMask body = DiscMask(N, N, kAxis, kOuter);
  const TMask shadow = DiscMask(N, N, {kAxis.X + 1.5, kAxis.Y + 2.5}, kOuter).Blurred(2).Multiply(0.5);
  Paint(bmp, shadow, Rgb(40, 40, 40));

  // Skirt, then the cap with a light upper-left and a dark lower-right bevel.
  Paint(bmp, body, SkirtColour);
  Paint(bmp, RingMask(N, N, kAxis, kOuter, kOuter - 1).Multiply(0.7), Rgb(40, 40, 42));
  const TMask cap = DiscMask(N, N, kAxis, kCap);
  Paint(bmp, DiscMask(N, N, {kAxis.X - 0.8, kAxis.Y - 0.8}, kCap + 0.6), Rgb(214, 216, 220));
  Paint(bmp, DiscMask(N, N, {kAxis.X + 0.8, kAxis.Y + 0.8}, kCap + 0.6), Rgb(70, 72, 76));
  Paint(bmp, cap, CapColour);

  // The grip: a dimple in the cap, shaded as a hollow (dark where it faces the light), and a
  // white mark on the skirt at the grip's angle.
  const double a = position * 30.0 * kPi / 180;
  const TPt g{kAxis.X + kGripAt * std::cos(a), kAxis.Y - kGripAt * std::sin(a)};
  Paint(bmp, DiscMask(N, N, {g.X - 0.7, g.Y - 0.7}, kGrip + 0.6), Rgb(84, 86, 90));
  Paint(bmp, DiscMask(N, N, {g.X + 0.7, g.Y + 0.7}, kGrip + 0.6), Rgb(236, 238, 240));
  Paint(bmp, DiscMask(N, N, g, kGrip), [&](int32_t x, int32_t y) {
    const double dx = x + 0.5 - g.X, dy = y + 0.5 - g.Y;
    const double r = std::hypot(dx, dy) / kGrip;
    const double towardLight = r > 0 ? -(dx + dy) / (std::sqrt(2.0) * std::hypot(dx, dy)) : 0;  // +1 at upper left
    return Scale(Rgb(150, 152, 156), 1.0 - 0.22 * towardLight * r + 0.04 * Noise(x, y + 91));
  });
  const TPt m0{kAxis.X + (kCap + 1.5) * std::cos(a), kAxis.Y - (kCap + 1.5) * std::sin(a)};
  const TPt m1{kAxis.X + (kOuter - 1.8) * std::cos(a), kAxis.Y - (kOuter - 1.8) * std::sin(a)};
  Paint(bmp, StrokeMask(N, N, {m0, m1}, 2.2), Rgb(244, 244, 244));

  // Everything that is neither knob nor shadow becomes the key colour, which the bottom-left
  // pixel carries (the control draws the pictures transparent in auto mode).
  for (int32_t y = 0; y < N; ++y)
    for (int32_t x = 0; x < N; ++x)
      if (body.At(x, y) <= 0 && shadow.At(x, y) < 0.03) bmp.ScanLine(y)[x] = look::KeyColour;
  return bmp;
}

}  // namespace

void MakeKnob(TPictureSet& set, const TBitmap& front) {
  for (int p = 0; p < 12; ++p) {
    TPictureFile& f = set.Add("bmp_Knob" + std::to_string(p + 1) + ".bmp", TFileFormat::Bmp, DrawKnob(p, front));
    f.Depth = TBmpDepth::Bits8;
    f.Keep = {look::KeyColour};
  }
}

}  // namespace picturegen
