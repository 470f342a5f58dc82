// Previews: every picture as PNG (small ones enlarged), sheets of the keys, knob positions,
// switch frames, cursors and screen bitmaps, and the main window composed as the program
// shows it (banner, patient button, power switch, the front with keys, LEDs, knob and lamps;
// the screen itself is the page manager's and stays dark here).

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/gfx/PngCodec.h"
#include "tools/picturegen/FrontLayout.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

using platform::TRect;

// Every pixel k times, the key colour included (the copy is drawn opaque).
TBitmap Enlarged(const TBitmap& b, int k) {
  TBitmap opaque(b);
  opaque.SetTransparent(false);
  TBitmap out(b.Width() * k, b.Height() * k);
  out.Canvas().StretchDraw(TRect{0, 0, out.Width(), out.Height()}, opaque);
  return out;
}

int Factor(const TBitmap& b) {
  const int side = std::max(b.Width(), b.Height());
  return side <= 16 ? 8 : side <= 40 ? 6 : side <= 90 ? 4 : side <= 200 ? 2 : 1;
}

const TPictureFile& Need(const TPictureSet& set, const std::string& path) {
  if (const TPictureFile* f = set.Find(path)) return *f;
  throw std::runtime_error("preview: no picture " + path);
}

// A picture that draws leaving out its key colour: fixed (keys, screen) or auto (knob).
TBitmap Keyed(const TPictureFile& f, bool autoMode) {
  TBitmap b = Decoded(f);
  b.SetTransparent(true);
  if (autoMode)
    b.SetTransparentMode(platform::TTransparentMode::tmAuto);
  else
    b.SetTransparentColor(platform::clTransparentKey);
  return b;
}

std::string KeyFile(const THardKeyPlace& k) {
  std::string file = k.Name;
  for (char& ch : file) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return "pictures/keys/" + file + ".bmp";
}

// The alarm lamps as the lamp control paints them (two rounded bars), red lit, yellow dark.
void Lamps(TCanvas& c, int32_t x, int32_t y) {
  const int32_t w = kAlarm.Width, h = kAlarm.Height, b = (h * 25 + 50) / 100, e = b / 2;
  c.Pen.Style = platform::TPenStyle::psClear;
  auto bar = [&](int32_t top, platform::TColor colour) {
    c.Brush.Color = colour;
    c.FillRect(TRect{x + e, y + top, x + w - e, y + top + b});
    c.Ellipse(x, y + top, x + b, y + top + b);
    c.Ellipse(x + w - b, y + top, x + w, y + top + b);
  };
  bar(0, 0x0000FF);
  bar(h - b, 0xDFDFDF);
}

TBitmap ComposeMainWindow(const TPictureSet& set) {
  TBitmap win(1024, 768);
  Fill(win, [](int32_t, int32_t) { return look::Window; });
  TCanvas& c = win.Canvas();
  c.Draw(0, 0, Decoded(Need(set, "pictures/window/banner.jpg")));
  c.Draw(11, 13, Decoded(Need(set, "pictures/window/patient-up.bmp")));
  c.Draw(886, 0, Decoded(Need(set, "pictures/power/frame7.jpg")));
  const int32_t fx = 0, fy = 145;  // the device frame's place in the window
  c.Draw(fx + kBackground.Left, fy + kBackground.Top, Decoded(Need(set, "pictures/front.jpg")));
  c.Pen.Style = platform::TPenStyle::psClear;
  c.Brush.Color = 0x201010;
  c.FillRect(TRect{fx + kScreen.Left, fy + kScreen.Top, fx + kScreen.Left + kScreen.Width, fy + kScreen.Top + kScreen.Height});
  int lit = 0;
  for (const THardKeyPlace& k : kHardKeys) {
    c.Draw(fx + k.Place.Left, fy + k.Place.Top, Keyed(Need(set, KeyFile(k)), false));
    if (k.Led) {
      c.Brush.Color = (lit++ % 3 == 0) ? 0x00FF00 : 0xDFDFDF;
      c.Ellipse(fx + k.Place.Left + kLedLeft, fy + k.Place.Top + kLedLeft, fx + k.Place.Left + kLedRight,
                fy + k.Place.Top + kLedRight);
    }
  }
  c.Draw(fx + kKnob.Left, fy + kKnob.Top, Keyed(Need(set, "bmp_Knob2.bmp"), true));
  Lamps(c, fx + kAlarm.Left, fy + kAlarm.Top);
  return win;
}

// Pictures side by side on a background, each enlarged by k, with a gap.
TBitmap Sheet(const std::vector<TBitmap>& pictures, int k, TRgb back, int perRow) {
  int32_t cellW = 0, cellH = 0;
  for (const TBitmap& b : pictures) {
    cellW = std::max(cellW, b.Width() * k);
    cellH = std::max(cellH, b.Height() * k);
  }
  const int gap = 8;
  const int rows = (static_cast<int>(pictures.size()) + perRow - 1) / perRow;
  TBitmap sheet(gap + perRow * (cellW + gap), gap + rows * (cellH + gap));
  Fill(sheet, [&](int32_t, int32_t) { return back; });
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int32_t x = gap + static_cast<int32_t>(i % perRow) * (cellW + gap);
    const int32_t y = gap + static_cast<int32_t>(i / perRow) * (cellH + gap);
    TBitmap big = Enlarged(pictures[i], k);
    big.SetTransparent(pictures[i].Transparent());
    big.SetTransparentMode(pictures[i].TransparentMode());
    if (pictures[i].TransparentMode() == platform::TTransparentMode::tmFixed) big.SetTransparentColor(pictures[i].TransparentColor());
    sheet.Canvas().Draw(x, y, big);
  }
  return sheet;
}

}  // namespace

void WritePreviews(const TPictureSet& set, const std::string& dir) {
  std::filesystem::create_directories(dir);
  auto out = [&](const std::string& name) { return (std::filesystem::path(dir) / name).string(); };
  for (const TPictureFile& f : set.Files()) {
    std::string name = f.Path;
    std::replace(name.begin(), name.end(), '/', '_');
    const TBitmap b = Decoded(f);
    platform::SavePng(Enlarged(b, Factor(b)), out(name + ".png"));
  }
  platform::SavePng(ComposeMainWindow(set), out("main-window.png"));

  std::vector<TBitmap> keys, knob, frames, cursors, screen;
  for (const THardKeyPlace& k : kHardKeys) keys.push_back(Keyed(Need(set, KeyFile(k)), false));
  platform::SavePng(Sheet(keys, 4, look::Housing, 6), out("sheet-keys.png"));
  for (int p = 1; p <= 12; ++p) knob.push_back(Keyed(Need(set, "bmp_Knob" + std::to_string(p) + ".bmp"), true));
  platform::SavePng(Sheet(knob, 2, look::Housing, 6), out("sheet-knob.png"));
  for (int p = 1; p <= 7; ++p) frames.push_back(Decoded(Need(set, "pictures/power/frame" + std::to_string(p) + ".jpg")));
  platform::SavePng(Sheet(frames, 2, look::Window, 4), out("sheet-switch.png"));
  for (const TPictureFile& f : set.Files())
    if (f.Format == TFileFormat::Cursor) cursors.push_back(Decoded(f));
  platform::SavePng(Sheet(cursors, 4, look::Window, 5), out("sheet-cursors.png"));
  for (const TPictureFile& f : set.Files())
    if (f.Path.rfind("pictures/screen/", 0) == 0) screen.push_back(Keyed(f, false));
  platform::SavePng(Sheet(screen, 3, Rgb(128, 128, 128), 7), out("sheet-screen.png"));
}

}  // namespace picturegen
