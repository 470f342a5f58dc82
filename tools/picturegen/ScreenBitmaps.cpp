// The 35 bitmaps of the device screen's bitmap table, in its order: flat pictograms, crisp at
// their size. The opaque ones carry the background they are drawn on: the white symbols
// ("-weiss", the hand, the knob) the blue of the status bars, the black status symbols
// ("-schwarz" 31 to 33) the green of the bar in NIV, the key glyphs (curve and value-set
// choices) a touch key's off colour (or black when down), the rest the screen's white. The
// transparent ones have hard edges over the key colour $00C080FF, so nothing of it shows.
// Files: pictures/screen/NN-name.bmp, NN the table index, so the form lists them in order.

#include <cmath>
#include <functional>
#include <string>

#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictograms.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

namespace bg {
constexpr TRgb StatusBlue = Rgb(0, 0, 255);    // colour 5
constexpr TRgb Green = Rgb(0, 255, 181);       // colour 6: a touch key that is off, the bar in NIV
constexpr TRgb White = Rgb(255, 255, 255);
constexpr TRgb Black = Rgb(0, 0, 0);
}  // namespace bg
constexpr TRgb kWhiteInk = Rgb(255, 255, 255);
constexpr TRgb kBlackInk = Rgb(0, 0, 0);
constexpr TRgb kLightInk = Rgb(223, 223, 223);  // colour 2, a key's text when down

using TShape = std::function<TMask(int32_t w, int32_t h)>;

struct TLayer {
  TShape Shape;
  TRgb Ink;
};

// An opaque symbol: background, then the layers, blended.
TBitmap Opaque(int32_t w, int32_t h, TRgb back, const std::vector<TLayer>& layers) {
  TBitmap bmp(w, h);
  Fill(bmp, [&](int32_t, int32_t) { return back; });
  for (const TLayer& l : layers) Paint(bmp, l.Shape(w, h), l.Ink);
  return bmp;
}

// A transparent symbol: the key colour, then the layers with hard edges.
TBitmap Keyed(int32_t w, int32_t h, const std::vector<TLayer>& layers) {
  TBitmap bmp(w, h);
  for (TPixel& p : bmp.PixelData()) p = look::KeyColour;
  for (const TLayer& l : layers) Paint(bmp, l.Shape(w, h).Harden(0.5), l.Ink);
  return bmp;
}

// People: an adult, a child (smaller, rounder head), in a 16 x 24 box.
TMask Person(int32_t w, int32_t h, bool child) {
  const double cx = w / 2.0;
  const double headR = child ? 3.1 : 2.7;
  const double headY = child ? 8.2 : 4.2;
  TMask m = DiscMask(w, h, {cx, headY}, headR);
  const double top = headY + headR + 1, bottom = h - 2.0;
  const double half = child ? 3.6 : 4.2;
  m.Add(RoundRectMask(w, h, cx - half, top, cx + half, top + (bottom - top) * 0.55, 2.2));  // trunk
  m.Add(StrokeMask(w, h, {{cx - 1.8, top + 4}, {cx - 2.2, bottom}}, 2.6));                  // legs
  m.Add(StrokeMask(w, h, {{cx + 1.8, top + 4}, {cx + 2.2, bottom}}, 2.6));
  m.Add(StrokeMask(w, h, {{cx - half + 0.8, top + 1.2}, {cx - half - 1.6, top + 7}}, 2.0));  // arms
  m.Add(StrokeMask(w, h, {{cx + half - 0.8, top + 1.2}, {cx + half + 1.6, top + 7}}, 2.0));
  return m;
}

// The patient triggers a breath: a small person and an arrow up beside him.
TMask Trigger(int32_t w, int32_t h) {
  TMask m = DiscMask(w, h, {5.5, 6}, 2.5);
  m.Add(RoundRectMask(w, h, 2.2, 9.5, 8.8, 16, 2));
  m.Add(StrokeMask(w, h, {{4, 14}, {3.8, 22}}, 2.4));
  m.Add(StrokeMask(w, h, {{7, 14}, {7.2, 22}}, 2.4));
  m.Add(StrokeMask(w, h, {{12.5, 20}, {12.5, 9}}, 2.0));
  m.Add(PolygonMask(w, h, {{12.5, 3.5}, {15.8, 10}, {9.2, 10}}));
  return m;
}

// Upper, lower and both limits in a box.
TMask Limit(int32_t w, int32_t h, double l, double t, double r, double b, int which) {
  if (which == 1) return glyph::LimitArrow(w, h, l, t, r, b, true);
  if (which == 0) return glyph::LimitArrow(w, h, l, t, r, b, false);
  const double mid = (t + b) / 2;
  TMask m = glyph::LimitArrow(w, h, l, t, r, mid - 0.5, true);
  m.Add(glyph::LimitArrow(w, h, l, mid + 0.5, r, b, false));
  return m;
}

// A waveform in a frame: the curve choice.
TMask Curve(int32_t w, int32_t h, double inset, double line) {
  TMask m = StrokeMask(w, h, {{inset, inset}, {inset, h - inset}, {w - inset, h - inset}}, line);  // axes
  std::vector<TPt> p;
  const double x0 = inset + line * 1.5, x1 = w - inset, y0 = h - inset - line * 1.5, amp = (h - 2 * inset) * 0.55;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    const double y = t < 0.45 ? std::sin(t / 0.45 * 3.14159) : 0.25 * std::sin((t - 0.45) / 0.55 * 3.14159);
    p.push_back({x0 + (x1 - x0) * t, y0 - amp * std::max(0.0, y)});
  }
  return m.Add(StrokeMask(w, h, p, line));
}

// A value set: its number in a rounded frame.
TMask ValueSet(int32_t w, int32_t h, int n, double line, int px) {
  TMask m = RoundRectMask(w, h, 0.5, 0.5, w - 0.5, h - 0.5, w / 5.0);
  m.Subtract(RoundRectMask(w, h, 0.5 + line, 0.5 + line, w - 0.5 - line, h - 0.5 - line, w / 5.0 - line));
  return m.Add(TextMask(w, h, std::to_string(n), px, w / 2.0, (h - px * 1.25) / 2.0));
}

TMask Knob(int32_t w, int32_t h) {
  TMask m = RingMask(w, h, {w / 2.0, h / 2.0}, 5.5, 3.9);
  m.Add(DiscMask(w, h, {w / 2.0 + 1.8, h / 2.0 - 1.8}, 1.3));
  return m;
}

TBitmap Hand(TRgb back, TRgb ink) {
  // A hand pointing right: the fist at the left, the index finger stretched out, the curled
  // fingers under it parted by thin lines of the background.
  const int32_t w = 22, h = 11;
  TBitmap bmp(w, h);
  Fill(bmp, [&](int32_t, int32_t) { return back; });
  TMask m = RoundRectMask(w, h, 1, 1.5, 12, 10.5, 3.5);
  m.Add(RoundRectMask(w, h, 8, 1.5, 21.5, 4.8, 1.6));
  m.Add(RoundRectMask(w, h, 9, 4.2, 15, 7.2, 1.4));
  m.Add(RoundRectMask(w, h, 8.5, 6.8, 13.5, 9.8, 1.4));
  Paint(bmp, m, ink);
  Paint(bmp, StrokeMask(w, h, {{9, 4.9}, {14, 4.9}}, 0.8), back);
  Paint(bmp, StrokeMask(w, h, {{9, 7.3}, {13, 7.3}}, 0.8), back);
  Paint(bmp, StrokeMask(w, h, {{4, 3.6}, {8.5, 3.6}}, 0.8), back);  // the thumb over the fist
  return bmp;
}

TMask Tube(int32_t w, int32_t h) {
  // An endotracheal tube: a connector at the top, a curved shaft, the cuff near the tip.
  TMask m = RectMask(w, h, 3, 0, 10, 3);
  m.Add(StrokeMask(w, h, {{6.5, 3}, {6.5, 12}, {7.5, 16}, {9.5, 21}}, 2.6));
  m.Add(EllipseMask(w, h, 5.2, 14.5, 12.2, 20.5));
  return m;
}

TMask Mask(int32_t w, int32_t h) {
  // A face mask: a rounded triangle, nose up, with its connector and the straps.
  TMask m = StrokeMask(w, h, {{9, 2}, {15, 12.5}, {12.5, 15.5}, {5.5, 15.5}, {3, 12.5}, {9, 2}}, 2.0);
  m.Add(DiscMask(w, h, {9, 11}, 2.2));
  m.Add(StrokeMask(w, h, {{4.5, 9.5}, {0.8, 8}}, 1.5));
  m.Add(StrokeMask(w, h, {{13.5, 9.5}, {17.2, 8}}, 1.5));
  return m;
}

TMask Ramp(int32_t w, int32_t h) {
  return PolygonMask(w, h, {{0.5, 9.5}, {6, 1.5}, {13.5, 1.5}, {13.5, 9.5}});
}

TBitmap Led(bool on) {
  TBitmap bmp(10, 10);
  for (TPixel& p : bmp.PixelData()) p = look::KeyColour;
  const TMask disc = DiscMask(10, 10, {5, 5}, 4.9).Harden(0.5);
  const TMask inner = DiscMask(10, 10, {5, 5}, 3.9).Harden(0.5);
  Paint(bmp, disc, on ? Rgb(0, 110, 0) : Rgb(90, 90, 90));
  Paint(bmp, inner, on ? Rgb(0, 220, 0) : Rgb(160, 160, 160));
  Paint(bmp, DiscMask(10, 10, {3.9, 3.9}, 1.3).Harden(0.5), on ? Rgb(170, 255, 170) : Rgb(200, 200, 200));
  return bmp;
}

TBitmap Logo() {
  // The maker's mark: a ring with a breath wave through it, and the name.
  const int32_t w = 122, h = 44;
  const TRgb blue = Rgb(34, 84, 150);
  TBitmap bmp(w, h);
  Fill(bmp, [](int32_t, int32_t) { return bg::White; });
  const TPt c{21, 22};
  Paint(bmp, RingMask(w, h, c, 17, 13), blue);
  std::vector<TPt> wave;
  for (int i = 0; i <= 30; ++i) {
    const double t = i / 30.0;
    wave.push_back({c.X - 11 + 22 * t, c.Y + 1 - 7 * std::sin(t * 2 * 3.14159) * (t < 0.5 ? 1.0 : 0.5)});
  }
  Paint(bmp, StrokeMask(w, h, wave, 2.6), Rgb(40, 150, 200));
  int px = 21;
  while (px > 12 && TextWidth("Holmark", px) > w - 46) --px;
  Paint(bmp, TextMask(w, h, "Holmark", px, 44, 6, TAlign::Left), blue);
  Paint(bmp, TextMask(w, h, "medical", 12, 45, 27, TAlign::Left, false), Rgb(90, 110, 140));
  return bmp;
}

TBitmap Loudness() {
  // A speaker and a rising row of bars.
  const int32_t w = 128, h = 40;
  TBitmap bmp(w, h);
  Fill(bmp, [](int32_t, int32_t) { return bg::White; });
  const TRgb ink = kBlackInk;
  Paint(bmp, RectMask(w, h, 4, 15, 10, 25), ink);
  Paint(bmp, PolygonMask(w, h, {{9, 15}, {18, 7}, {18, 33}, {9, 25}}), ink);
  Paint(bmp, ArcMask(w, h, {17, 20}, 6, -45, 45, 1.8), ink);
  Paint(bmp, ArcMask(w, h, {17, 20}, 10, -45, 45, 1.8), ink);
  for (int i = 0; i < 10; ++i) {
    const double x = 34 + i * 9.2, top = 33 - (i + 1) * 2.8;
    Paint(bmp, RectMask(w, h, x, top, x + 6, 35), ink);
  }
  return bmp;
}

TBitmap Stop() {
  const int32_t w = 35, h = 36;
  TBitmap bmp(w, h);
  Fill(bmp, [](int32_t, int32_t) { return bg::White; });
  std::vector<TPt> oct;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + i * 45) * 3.14159265 / 180;
    oct.push_back({17.5 + 17 * std::cos(a), 18 - 17 * std::sin(a)});
  }
  Paint(bmp, PolygonMask(w, h, oct), Rgb(200, 20, 20));
  std::vector<TPt> inner;
  for (const TPt& p : oct) inner.push_back({17.5 + (p.X - 17.5) * 0.88, 18 + (p.Y - 18) * 0.88});
  TMask ring = PolygonMask(w, h, oct);
  ring.Subtract(PolygonMask(w, h, inner));
  Paint(bmp, ring, Rgb(255, 255, 255));
  Paint(bmp, TextMask(w, h, "STOP", 10, 17.5, 11), Rgb(255, 255, 255));
  return bmp;
}

}  // namespace

void MakeScreenBitmaps(TPictureSet& set) {
  const TRgb checkGreen = Rgb(0, 150, 0);
  auto check = [&](int32_t w, int32_t h) { return glyph::Check(w, h, {w / 2.0, h / 2.0}, 11, 2.2); };
  auto person = [](bool child) { return [child](int32_t w, int32_t h) { return Person(w, h, child); }; };
  auto limitIn = [](int which, double l, double t, double r, double b) {
    return [=](int32_t w, int32_t h) { return Limit(w, h, l, t, r, b, which); };
  };
  auto curve = [](double inset, double line) { return [=](int32_t w, int32_t h) { return Curve(w, h, inset, line); }; };
  auto valueSet = [](int n, double line, int px) {
    return [=](int32_t w, int32_t h) { return ValueSet(w, h, n, line, px); };
  };
  struct TEntry {
    const char* Name;
    TBitmap Image;
  };
  std::vector<TEntry> table;
  table.push_back({"sym-check-OK", Opaque(12, 11, bg::White, {{check, checkGreen}})});
  table.push_back({"holmark", Logo()});
  table.push_back({"sym-curveselect", Opaque(24, 24, bg::Green, {{curve(4, 1.6), kBlackInk}})});
  table.push_back({"sym-curveselect-down", Opaque(24, 24, bg::Black, {{curve(4, 1.6), kLightInk}})});
  for (int n = 1; n <= 3; ++n)
    table.push_back({n == 1 ? "sym-valueset-1" : n == 2 ? "sym-valueset-2" : "sym-valueset-3",
                     Opaque(24, 24, bg::Green, {{valueSet(n, 1.8, 14), kBlackInk}})});
  table.push_back({"icon-loudness", Loudness()});
  table.push_back({"sym-adult-weiss", Opaque(16, 24, bg::StatusBlue, {{person(false), kWhiteInk}})});
  table.push_back({"sym-hand", Hand(bg::StatusBlue, kWhiteInk)});
  table.push_back({"sym-knob", Opaque(11, 11, bg::StatusBlue, {{Knob, kWhiteInk}})});
  table.push_back({"sym-og-weiss", Opaque(11, 14, bg::StatusBlue, {{limitIn(1, 1, 1, 10, 13), kWhiteInk}})});
  table.push_back({"sym-paed-weiss", Opaque(16, 24, bg::StatusBlue, {{person(true), kWhiteInk}})});
  table.push_back({"sym-trigger-weiss", Opaque(16, 24, bg::StatusBlue, {{Trigger, kWhiteInk}})});
  table.push_back({"sym-tubus-weiss", Keyed(13, 24, {{Tube, kWhiteInk}})});
  table.push_back({"sym-ug-schwarz", Opaque(16, 22, bg::White, {{limitIn(0, 2, 2, 14, 20), kBlackInk}})});
  table.push_back({"sym-ug-weiss", Opaque(11, 14, bg::StatusBlue, {{limitIn(0, 1, 1, 10, 13), kWhiteInk}})});
  table.push_back({"sym-uog-schwarz", Opaque(16, 22, bg::White, {{limitIn(2, 2, 1, 14, 21), kBlackInk}})});
  table.push_back({"sym-og-schwarz", Opaque(16, 22, bg::White, {{limitIn(1, 2, 2, 14, 20), kBlackInk}})});
  table.push_back({"sym-og-schwarz-klein", Keyed(12, 18, {{limitIn(1, 1, 2, 11, 16), kBlackInk}})});
  table.push_back({"sym-ug-schwarz-klein", Keyed(12, 18, {{limitIn(0, 1, 2, 11, 16), kBlackInk}})});
  table.push_back({"sym-uog-schwarz-klein", Keyed(12, 18, {{limitIn(2, 1, 1, 11, 17), kBlackInk}})});
  for (int n = 1; n <= 3; ++n)
    table.push_back({n == 1 ? "sym-valueset-1-small" : n == 2 ? "sym-valueset-2-small" : "sym-valueset-3-small",
                     Keyed(14, 14, {{valueSet(n, 1.2, 10), kBlackInk}})});
  table.push_back({"sym-curveselect-small", Keyed(14, 14, {{curve(1.5, 1.3), kBlackInk}})});
  table.push_back({"sym-check-OK", Keyed(12, 11, {{check, checkGreen}})});
  table.push_back({"sym-NIV-schwarz", Keyed(18, 18, {{Mask, kBlackInk}})});
  table.push_back({"led-off", Led(false)});
  table.push_back({"led-on", Led(true)});
  table.push_back({"sym-rampe", Keyed(14, 10, {{Ramp, kBlackInk}})});
  table.push_back({"sym-adult-schwarz", Opaque(16, 24, bg::Green, {{person(false), kBlackInk}})});
  table.push_back({"sym-paed-schwarz", Opaque(16, 24, bg::Green, {{person(true), kBlackInk}})});
  table.push_back({"sym-trigger-schwarz", Opaque(16, 24, bg::Green, {{Trigger, kBlackInk}})});
  table.push_back({"Stop", Stop()});
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string prefix = (i < 10 ? "0" : "") + std::to_string(i) + "-";
    TPictureFile& f = set.Add("pictures/screen/" + prefix + table[i].Name + ".bmp", TFileFormat::Bmp,
                              std::move(table[i].Image));
    f.Depth = TBmpDepth::Indexed;
    f.Keep = {look::KeyColour};
  }
}

}  // namespace picturegen
