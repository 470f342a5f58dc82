// The 18 hard-key faces: rounded keys a little darker than the housing with a light top and a
// dark bottom edge, a near-black pictogram or short label, and on keys with an LED a dark
// socket behind the LED's corner (2, 2)-(8, 8), which no pictogram touches. Outside the
// rounded face the pixels are the fixed transparent colour $00C080FF; the face's edge is
// blended against the housing it sits on.

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "tools/picturegen/FrontLayout.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictograms.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

struct TFace {
  int32_t W, H;
  bool Led;
  TBitmap Bmp;
  // The pictogram's box: right of and below the LED corner when there is one.
  TPt Centre() const { return Led ? TPt{W / 2.0 + 1.5, H / 2.0 + 1.0} : TPt{W / 2.0, H / 2.0}; }
  void Ink(const TMask& m) { Paint(Bmp, m, look::Ink); }
  // Text lines of the label, centred, the largest size (11 down to 9 px) that fits.
  void Label(const std::string& text, double y, int px, double maxWidth) {
    while (px > kMinTextPx && TextWidth(text, px) > maxWidth) --px;
    Ink(TextMask(W, H, text, px, Centre().X, y));
  }
};

constexpr double kRadius = 5;

TFace BlankFace(const THardKeyPlace& k) {
  TFace f{k.Place.Width, k.Place.Height, k.Led, TBitmap(k.Place.Width, k.Place.Height)};
  Fill(f.Bmp, [](int32_t, int32_t) { return look::Housing; });
  RaisedFace(f.Bmp, 0, 0, f.W, f.H, kRadius, look::KeyFace);
  if (f.Led) {
    // The LED's socket: a dark ring just outside the LED's circle.
    Paint(f.Bmp, DiscMask(f.W, f.H, {5, 5}, 4.1), Rgb(98, 98, 100));
    Paint(f.Bmp, DiscMask(f.W, f.H, {5, 5}, 3.0), Rgb(200, 200, 200));
  }
  return f;
}

void Finish(TFace& f) {
  // Pixels mostly outside the rounded face take the transparent colour.
  const TMask outline = RoundRectMask(f.W, f.H, 0, 0, f.W, f.H, kRadius);
  for (int32_t y = 0; y < f.H; ++y)
    for (int32_t x = 0; x < f.W; ++x)
      if (outline.At(x, y) < 0.15) f.Bmp.ScanLine(y)[x] = look::KeyColour;
}

// A pictogram of the key, in its face's coordinates.
void DrawSymbol(TFace& f, const std::string& name) {
  const int32_t w = f.W, h = f.H;
  const TPt c = f.Centre();
  const double s = 20;
  if (name == "NEBULIZER") {
    f.Ink(glyph::Nebulizer(w, h, c, s));
  } else if (name == "O2") {
    f.Ink(TextMask(w, h, "O", 16, c.X - 3, c.Y - 9));
    f.Ink(TextMask(w, h, "2", 10, c.X + 6, c.Y - 0.5));
  } else if (name == "INSPHOLD" || name == "EXPHOLD") {
    const bool insp = name == "INSPHOLD";
    f.Ink(glyph::HoldCurve(w, h, {c.X, 11.5}, 17, insp));
    f.Label(insp ? "Insp." : "Exp.", h - 16, 10, w - 6);
  } else if (name == "NIGHT") {
    f.Ink(glyph::Moon(w, h, c, s));
  } else if (name == "PRINT") {
    f.Ink(glyph::Printer(w, h, c, s));
  } else if (name == "INFO") {
    f.Ink(glyph::Info(w, h, c, s));
  } else if (name == "FREEZE") {
    f.Ink(glyph::Snowflake(w, h, c, s));
  } else if (name == "STDPAGE") {
    f.Ink(glyph::House(w, h, c, s));
  } else if (name == "SILENCE") {
    f.Ink(glyph::Bell(w, h, c, s));
    Paint(f.Bmp, glyph::Slash(w, h, c, s, 4.2), look::KeyFace);
    f.Ink(glyph::Slash(w, h, c, s, 1.8));
  } else if (name == "RESETCHECK") {
    f.Ink(glyph::CircularArrow(w, h, {c.X, 10.5}, 15));
    f.Label("Reset", h - 16, 10, w - 6);
  } else if (name == "STANDBY") {
    f.Ink(glyph::Standby(w, h, c, s));
  }
}

// The menu keys: a small pictogram above a one-word label.
void DrawMenuKey(TFace& f, const std::string& name) {
  struct TMenu {
    const char* Name;
    const char* Label;
    const char* Short;
    std::function<TMask(int32_t, int32_t, TPt, double)> Icon;
  };
  static const TMenu menus[] = {
      {"SETTINGS", "Settings", "Settings", glyph::Sliders},
      {"LIMITS", "Limits", "Limits", glyph::Bell},
      {"VALUES", "Values", "Values", glyph::Table},
      {"MANOEUVRES", "Manoeuvres", "Manoeuv.", glyph::Lungs},
      {"CALIBRATION", "Calibration", "Calibrat.", glyph::Gauge},
      {"CONFIGURATION", "Configuration", "Config.", glyph::Gear},
  };
  for (const TMenu& m : menus) {
    if (name != m.Name) continue;
    const double maxWidth = f.W - 6;
    const std::string label = TextWidth(m.Label, kMinTextPx) <= maxWidth ? m.Label : m.Short;
    f.Ink(m.Icon(f.W, f.H, {f.W / 2.0 + 1, 8.5}, 13));
    f.Label(label, f.H - 16, 10, maxWidth);
  }
}

bool IsMenuKey(const THardKeyPlace& k) { return k.Place.Width == 53; }

}  // namespace

void MakeHardKeys(TPictureSet& set) {
  for (const THardKeyPlace& k : kHardKeys) {
    TFace f = BlankFace(k);
    if (IsMenuKey(k))
      DrawMenuKey(f, k.Name);
    else
      DrawSymbol(f, k.Name);
    Finish(f);
    std::string file = k.Name;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    set.Add("pictures/keys/" + file + ".bmp", TFileFormat::Bmp, std::move(f.Bmp));
  }
}

}  // namespace picturegen
