// The front background: the housing around the screen, with wells for the keys, the lamp
// window, the knob's seat and the printed marks.

#include <cmath>
#include <numbers>

#include "tools/picturegen/FrontLayout.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

constexpr int32_t W = kBackground.Width, H = kBackground.Height;

TRgb HousingAt(int32_t x, int32_t y) {
  const TRgb base = VerticalShade(look::HousingTop, look::HousingBottom, y, 0, H);
  return Scale(base, 1.0 + 0.006 * Noise(x, y));  // a faint grain against banding
}

// A rounded panel set into the housing: a slightly darker field inside a recess edge.
void InsetPanel(TBitmap& bmp, double l, double t, double r, double b, double radius) {
  const TMask field = RoundRectMask(W, H, l, t, r, b, radius);
  Paint(bmp, field, [&](int32_t x, int32_t y) { return Scale(HousingAt(x, y), 0.965); });
  Recess(bmp, l, t, r, b, radius, 0.9);
}

// A dark rounded window set into the housing, shaded from top to bottom colour.
void DarkWindow(TBitmap& bmp, double l, double t, double r, double b, double radius, TRgb top, TRgb bottom) {
  Recess(bmp, l - 1, t - 1, r + 1, b + 1, radius + 1, 1.0);
  Paint(bmp, RoundRectMask(W, H, l, t, r, b, radius),
        [&](int32_t, int32_t y) { return VerticalShade(top, bottom, y, t, b); });
}

void ScreenBezel(TBitmap& bmp) {
  const TPlace s = InBackground(kScreen);
  const double l = s.Left - 9, t = s.Top - 9, r = s.Left + s.Width + 9, b = s.Top + s.Height + 9;
  DarkWindow(bmp, l, t, r, b, 8, Rgb(92, 94, 98), Rgb(70, 72, 76));
  // The glass's edge: a thin black seam right around the screen.
  Paint(bmp, RectMask(W, H, s.Left - 2, s.Top - 2, s.Left + s.Width + 2, s.Top + s.Height + 2), Rgb(16, 16, 18));
  Paint(bmp, RectMask(W, H, s.Left, s.Top, s.Left + s.Width, s.Top + s.Height), Rgb(0, 0, 0));
  // One-pixel light line on the bezel's top edge.
  TMask top = RoundRectMask(W, H, l, t, r, b, 8);
  top.Subtract(top.Shifted(0, 1));
  Paint(bmp, top.Multiply(0.45), Rgb(150, 152, 156));
}

void KeyWells(TBitmap& bmp) {
  for (const THardKeyPlace& k : kHardKeys) {
    const TPlace p = InBackground(k.Place);
    Recess(bmp, p.Left - 2, p.Top - 2, p.Left + p.Width + 2, p.Top + p.Height + 2, 7, 0.8);
  }
}

void AlarmWindow(TBitmap& bmp) {
  const TPlace a = InBackground(kAlarm);
  const double l = a.Left - 4, t = a.Top - 4, r = a.Left + a.Width + 4, b = a.Top + a.Height + 4;
  DarkWindow(bmp, l, t, r, b, 6, Rgb(64, 66, 70), Rgb(46, 48, 52));
  Paint(bmp, TextMask(W, H, "Alarm", 10, l - 8, a.Top + a.Height / 2.0 - 7, TAlign::Right), Rgb(70, 70, 72));
}

void KnobSeat(TBitmap& bmp) {
  const TPlace k = InBackground(kKnob);
  const TPt axis{k.Left + kKnobAxisX + 0.5, k.Top + kKnobAxisY + 0.5};
  // A shallow dish around the knob, darker towards its rim, and a ring of turn marks.
  Paint(bmp, DiscMask(W, H, axis, 45), [&](int32_t x, int32_t y) {
    const double d = std::hypot(x + 0.5 - axis.X, y + 0.5 - axis.Y) / 45;
    return Scale(HousingAt(x, y), 0.93 + 0.04 * d);
  });
  TMask rim = DiscMask(W, H, axis, 45);
  TMask inner = DiscMask(W, H, {axis.X + 1, axis.Y + 1}, 45);
  TMask upper = rim;
  upper.Subtract(inner);
  Paint(bmp, upper, look::Shadow);
  TMask lower = DiscMask(W, H, {axis.X + 1, axis.Y + 1}, 45);
  lower.Subtract(rim);
  Paint(bmp, lower, look::Highlight);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30 * std::numbers::pi / 180;
    const TPt p{axis.X + 50 * std::cos(a), axis.Y - 50 * std::sin(a)};
    Paint(bmp, DiscMask(W, H, p, i % 3 == 0 ? 1.6 : 1.1), Rgb(96, 96, 94));
  }
}

void SpeakerGrille(TBitmap& bmp, double left, double top) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 9; ++col) {
      const double x = left + col * 7 + (row % 2) * 3.5, y = top + row * 7;
      Paint(bmp, DiscMask(W, H, {x, y}, 2.1), Rgb(96, 96, 94));
      Paint(bmp, DiscMask(W, H, {x + 0.6, y + 0.6}, 1.3), Rgb(60, 60, 60));
    }
}

void PrintedMarks(TBitmap& bmp) {
  // The model's name at the bottom left, the maker's mark at the top left, group captions.
  Paint(bmp, TextMask(W, H, "Kaveo 7", 22, 30, 507, TAlign::Left), Rgb(58, 58, 60));
  Paint(bmp, TextMask(W, H, "ventilator", 11, 128, 516, TAlign::Left, false), Rgb(84, 84, 86));
  const TPt mark{40, 36};
  Paint(bmp, RingMask(W, H, mark, 9, 6.4), Rgb(60, 96, 140));
  Paint(bmp, ArcMask(W, H, mark, 3.2, 200, 340, 2.2), Rgb(60, 96, 140));
  Paint(bmp, TextMask(W, H, "Holmark", 13, 54, 28, TAlign::Left), Rgb(60, 96, 140));
  SpeakerGrille(bmp, 470, 500);
}

}  // namespace

TBitmap DrawFront() {
  TBitmap bmp(W, H);
  Fill(bmp, [](int32_t, int32_t) { return look::Window; });
  // The housing: one rounded body with a dark joint round it and a light top edge.
  const TMask body = RoundRectMask(W, H, 0, 0, W, H, 22);
  Paint(bmp, body, Rgb(150, 150, 146));
  const TMask face = RoundRectMask(W, H, 1, 1, W - 1, H - 1, 21);
  Paint(bmp, face, HousingAt);
  TMask top = face;
  top.Subtract(face.Shifted(0, 1));
  Paint(bmp, top, look::Highlight);
  TMask bottom = face;
  bottom.Subtract(face.Shifted(0, -2));
  Paint(bmp, bottom.Multiply(0.6), look::Shadow);

  InsetPanel(bmp, 56, 88, 114, 302, 10);
  InsetPanel(bmp, 56, 352, 114, 458, 10);
  InsetPanel(bmp, 760, 50, 966, 530, 14);
  ScreenBezel(bmp);
  KeyWells(bmp);
  AlarmWindow(bmp);
  KnobSeat(bmp);
  PrintedMarks(bmp);
  return bmp;
}

void MakeFront(TPictureSet& set, const TBitmap& front) {
  set.Add("pictures/front.jpg", TFileFormat::Jpeg, front).Quality = 90;
}

}  // namespace picturegen
