// The main window's banner, its patient button (up and hover; the hover picture also shows
// while the latched button is down) and the close button of the hint window and the patient
// panel (up and hover). The patient button is drawn over the banner's pixels at its place,
// so its corners match the banner; the close button over the windows' panel colour.

#include <string>

#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

constexpr int32_t kBannerW = 886, kBannerH = 41;
constexpr int32_t kButtonX = 11, kButtonY = 13, kButtonW = 164, kButtonH = 20;

TBitmap DrawBanner() {
  TBitmap bmp(kBannerW, kBannerH);
  Fill(bmp, [](int32_t x, int32_t y) {
    const TRgb base = VerticalShade(Rgb(236, 236, 232), Rgb(214, 214, 208), y, 0, kBannerH);
    return Mix(base, look::Window, std::max(0.0, (x - 640.0) / 246.0));  // fades into the window
  });
  TMask seam = RectMask(kBannerW, kBannerH, 0, kBannerH - 1, kBannerW, kBannerH);
  Paint(bmp, seam, [](int32_t x, int32_t) { return Mix(look::Seam, look::Window, std::max(0.0, (x - 640.0) / 246.0)); });
  Paint(bmp, TextMask(kBannerW, kBannerH, "Kaveo 7", 17, 192, 10, TAlign::Left), Rgb(40, 40, 44));
  const int32_t x = 192 + TextWidth("Kaveo 7", 17) + 10;
  Paint(bmp, TextMask(kBannerW, kBannerH, "ventilator training simulator", 13, x, 14, TAlign::Left, false),
        Rgb(86, 86, 90));
  return bmp;
}

TBitmap DrawPatientButton(const TBitmap& banner, bool hover) {
  TBitmap bmp(kButtonW, kButtonH);
  Fill(bmp, [&](int32_t x, int32_t y) { return FromPixel(banner.ScanLine(kButtonY + y)[kButtonX + x]); });
  const TRgb face = hover ? Rgb(196, 222, 246) : Rgb(232, 232, 228);
  const TRgb edge = hover ? Rgb(70, 120, 180) : Rgb(140, 140, 136);
  Paint(bmp, RoundRectMask(kButtonW, kButtonH, 0, 0, kButtonW, kButtonH, 5), edge);
  Paint(bmp, RoundRectMask(kButtonW, kButtonH, 1, 1, kButtonW - 1, kButtonH - 1, 4),
        [&](int32_t, int32_t y) { return VerticalShade(Lighten(face, 0.4), face, y, 1, kButtonH - 1); });
  const TRgb ink = hover ? Rgb(20, 50, 100) : look::Ink;
  // A person: head and shoulders.
  Paint(bmp, DiscMask(kButtonW, kButtonH, {15, 7}, 3.2), ink);
  Paint(bmp, EllipseMask(kButtonW, kButtonH, 8.5, 11, 21.5, 22).Intersect(RectMask(kButtonW, kButtonH, 0, 0, kButtonW, 17)), ink);
  Paint(bmp, TextMask(kButtonW, kButtonH, "Patient", 12, 28, 3, TAlign::Left), ink);
  // A small chevron: the panel drops down from here.
  Paint(bmp, StrokeMask(kButtonW, kButtonH, {{146, 8}, {150.5, 12.5}, {155, 8}}, 1.8), ink);
  return bmp;
}

TBitmap DrawCloseButton(bool hover) {
  constexpr int32_t N = 20;
  TBitmap bmp(N, N);
  Fill(bmp, [](int32_t, int32_t) { return look::Panel; });
  const TRgb face = hover ? Rgb(214, 64, 52) : Rgb(222, 222, 220);
  const TRgb edge = hover ? Rgb(150, 36, 30) : Rgb(150, 150, 148);
  Paint(bmp, RoundRectMask(N, N, 1, 1, N - 1, N - 1, 4), edge);
  Paint(bmp, RoundRectMask(N, N, 2, 2, N - 2, N - 2, 3),
        [&](int32_t, int32_t y) { return VerticalShade(Lighten(face, 0.25), face, y, 2, N - 2); });
  const TRgb ink = hover ? Rgb(255, 255, 255) : Rgb(40, 40, 42);
  Paint(bmp, StrokeMask(N, N, {{6.5, 6.5}, {13.5, 13.5}}, 2.0), ink);
  Paint(bmp, StrokeMask(N, N, {{13.5, 6.5}, {6.5, 13.5}}, 2.0), ink);
  return bmp;
}

}  // namespace

void MakeWindowPictures(TPictureSet& set) {
  TBitmap banner = DrawBanner();
  set.Add("pictures/window/patient-up.bmp", TFileFormat::Bmp, DrawPatientButton(banner, false));
  set.Add("pictures/window/patient-hover.bmp", TFileFormat::Bmp, DrawPatientButton(banner, true));
  set.Add("pictures/window/banner.jpg", TFileFormat::Jpeg, std::move(banner)).Quality = 95;
  set.Add("pictures/window/close-up.jpg", TFileFormat::Jpeg, DrawCloseButton(false)).Quality = 95;
  set.Add("pictures/window/close-hover.jpg", TFileFormat::Jpeg, DrawCloseButton(true)).Quality = 95;
}

}  // namespace picturegen
