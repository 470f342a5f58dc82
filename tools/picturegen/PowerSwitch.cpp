// The power switch's seven frames: a dark rocker with "I" and "O" marks in a grey bezel on a
// small housing plate, and a green mains lamp. Frame 0 is off (the "O" half pressed in);
// frame 1 is on (the "I" half pressed in) with the lamp still dark; frames 2 to 6 let the lamp
// glow up, so switching on runs 1 to 6 and pointing at the switch while it is on runs back.
// The rocker fills the switch's hot spot (22, 25)-(50, 54).

#include <cmath>
#include <string>

#include "tools/picturegen/FrontLayout.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

constexpr int32_t W = kSwitchWidth, H = kSwitchHeight;

void Plate(TBitmap& bmp) {
  Fill(bmp, [](int32_t, int32_t) { return look::Window; });
  Paint(bmp, RoundRectMask(W, H, 2, 2, W - 2, H - 2, 12).Shifted(1, 2).Blurred(1), Rgb(170, 170, 166));
  RaisedFace(bmp, 2, 2, W - 3, H - 4, 12, look::Housing);
}

void Rocker(TBitmap& bmp, bool on) {
  const TPlace hs = kSwitchHotSpot;
  const double l = hs.Left, t = hs.Top, r = hs.Left + hs.Width, b = hs.Top + hs.Height;
  // Bezel round the rocker.
  Recess(bmp, l - 6, t - 6, r + 6, b + 6, 7, 1.0);
  Paint(bmp, RoundRectMask(W, H, l - 5, t - 5, r + 5, b + 5, 6),
        [&](int32_t, int32_t y) { return VerticalShade(Rgb(150, 150, 148), Rgb(122, 122, 120), y, t - 5, b + 5); });
  Paint(bmp, RoundRectMask(W, H, l - 2, t - 2, r + 2, b + 2, 4), Rgb(30, 30, 32));
  // The rocker: the raised half is lit and long, the pressed half shaded and short.
  const double mid = (t + b) / 2 + (on ? 4 : -4);
  const TRgb dark = Rgb(30, 31, 34), lit = Rgb(104, 106, 112);
  const double raisedTop = on ? mid : t, raisedBottom = on ? b : mid;
  const double pressedTop = on ? t : mid, pressedBottom = on ? mid : b;
  Paint(bmp, RoundRectMask(W, H, l, pressedTop, r, pressedBottom, 3),
        [&](int32_t, int32_t y) { return VerticalShade(Scale(dark, 0.8), dark, y, pressedTop, pressedBottom); });
  Paint(bmp, RoundRectMask(W, H, l, raisedTop, r, raisedBottom, 3), [&](int32_t, int32_t y) {
    return on ? VerticalShade(lit, Scale(lit, 0.75), y, raisedTop, raisedBottom)
              : VerticalShade(Scale(lit, 1.15), lit, y, raisedTop, raisedBottom);
  });
  // The raised half's edge towards the pivot catches the light (off) or throws a shadow (on).
  const double edge = on ? raisedTop : raisedBottom - 1;
  Paint(bmp, RectMask(W, H, l + 1, edge, r - 1, edge + 1), on ? Rgb(120, 122, 128) : Rgb(24, 24, 26));
  Paint(bmp, RectMask(W, H, l + 1, t, r - 1, t + 1).Multiply(0.6), Rgb(150, 152, 158));
  // Marks: "I" on the upper half, "O" on the lower half.
  const TRgb mark = Rgb(228, 228, 224);
  const double cx = (l + r) / 2;
  const double iy = (t + mid) / 2, oy = (mid + b) / 2;
  Paint(bmp, RectMask(W, H, cx - 1, iy - 4.5, cx + 1, iy + 4.5), mark);
  Paint(bmp, RingMask(W, H, {cx, oy}, 4.6, 2.8), mark);
}

void Lamp(TBitmap& bmp, double glow) {
  const TPt c{76, 40};
  Recess(bmp, c.X - 8, c.Y - 8, c.X + 8, c.Y + 8, 8, 1.0);
  Paint(bmp, DiscMask(W, H, c, 7.5), Rgb(70, 72, 70));
  const TRgb off = Rgb(34, 64, 40), on = Rgb(80, 240, 90);
  Paint(bmp, DiscMask(W, H, c, 6), [&](int32_t x, int32_t y) {
    const double d = std::hypot(x + 0.5 - c.X + 1.5, y + 0.5 - c.Y + 1.5) / 6;
    return Lighten(Mix(off, on, glow), 0.35 * (1 - std::min(1.0, d)) * (0.3 + glow));
  });
}

void Labels(TBitmap& bmp) {
  Paint(bmp, TextMask(W, H, "Power", 12, 90, 26, TAlign::Left), Rgb(52, 52, 54));
  Paint(bmp, TextMask(W, H, "on / off", 10, 90, 42, TAlign::Left, false), Rgb(84, 84, 86));
}

}  // namespace

void MakePowerSwitch(TPictureSet& set) {
  for (int frame = 0; frame < 7; ++frame) {
    TBitmap bmp(W, H);
    Plate(bmp);
    Rocker(bmp, frame > 0);
    Lamp(bmp, frame <= 1 ? 0.0 : (frame - 1) / 5.0);
    Labels(bmp);
    set.Add("pictures/power/frame" + std::to_string(frame + 1) + ".jpg", TFileFormat::Jpeg, std::move(bmp)).Quality = 94;
  }
}

}  // namespace picturegen
