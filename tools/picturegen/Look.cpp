/*
 * Turns shapes and text into coverage masks and lays colours over a bitmap through them. A shape
 * function converts picture coordinates with S and draws in white through CanvasMask, which
 * averages each block of canvas pixels into one coverage value; text is drawn at picture size
 * instead. The TMask methods then combine masks, some in place and some as copies, and Paint
 * blends a colour with what the bitmap already holds, so the order of Paint calls decides what
 * ends up on top. Reads outside a mask give 0, which lets masks of different sizes be combined.
 */
#include "tools/picturegen/Look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gfx/Font.h"
#include "platform/gfx/FontFace.h"

namespace picturegen {

const char* const kDisplayFont = "Quicksand";

namespace {

uint8_t Channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Snaps a picture coordinate to the canvas grid, a quarter pixel at kSuper = 4: 10.3 becomes 41,
// which is 10.25 in the picture.
int32_t S(double v) { return static_cast<int32_t>(std::lround(v * kSuper)); }

}  // namespace

TPixel ToPixel(TRgb c) { return PixelOf(Channel(c.R), Channel(c.G), Channel(c.B)); }

TRgb FromPixel(TPixel p) {
  return TRgb{static_cast<double>((p >> 16) & 0xFF), static_cast<double>((p >> 8) & 0xFF), static_cast<double>(p & 0xFF)};
}

TRgb Mix(TRgb a, TRgb b, double t) {
  return TRgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// The two halves work differently: below 1 the channels are multiplied, above 1 the excess is the
// share of the way to white. For a channel of 200, 0.5 gives 100 and 1.07 gives 200 + 55 * 0.07 =
// 203.85; from 2 upwards the result is white.
TRgb Scale(TRgb c, double f) {
  if (f <= 1) return TRgb{c.R * f, c.G * f, c.B * f};
  return Lighten(c, f - 1);
}

TRgb Lighten(TRgb c, double t) { return Mix(c, Rgb(255, 255, 255), std::clamp(t, 0.0, 1.0)); }

TMask& TMask::Add(const TMask& o) {
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) Ref(x, y) = std::min(1.0, At(x, y) + o.At(x, y));
  return *this;
}

TMask& TMask::Subtract(const TMask& o) {
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) Ref(x, y) = std::max(0.0, At(x, y) - o.At(x, y));
  return *this;
}

TMask& TMask::Intersect(const TMask& o) {
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) Ref(x, y) = At(x, y) * o.At(x, y);
  return *this;
}

TMask& TMask::Multiply(double f) {
  for (double& a : a_) a = std::clamp(a * f, 0.0, 1.0);
  return *this;
}

// Reads backwards from the target pixel, so positive offsets move the shape right and down.
// Uncovered pixels become 0 and what leaves the mask is lost.
TMask TMask::Shifted(int32_t dx, int32_t dy) const {
  TMask m(w_, h_);
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) m.Ref(x, y) = At(x - dx, y - dy);
  return m;
}

// Sums along rows first and then down the columns of that result, which equals averaging the whole
// square. The divisor stays the same at the borders, so coverage fades there. With radius 2 a lone
// full pixel spreads over 5 x 5 pixels at 1/25 each.
TMask TMask::Blurred(int radius) const {
  TMask pass(w_, h_), out(w_, h_);
  const double n = 2.0 * radius + 1;
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) {
      double sum = 0;
      for (int d = -radius; d <= radius; ++d) sum += At(x + d, y);
      pass.Ref(x, y) = sum / n;
    }
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) {
      double sum = 0;
      for (int d = -radius; d <= radius; ++d) sum += pass.At(x, y + d);
      out.Ref(x, y) = sum / n;
    }
  return out;
}

TMask TMask::Grown(int radius) const {
  TMask out(w_, h_);
  for (int32_t y = 0; y < h_; ++y)
    for (int32_t x = 0; x < w_; ++x) {
      double best = 0;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) best = std::max(best, At(x + dx, y + dy));
      out.Ref(x, y) = best;
    }
  return out;
}

TMask& TMask::Harden(double threshold) {
  for (double& a : a_) a = a >= threshold ? 1.0 : 0.0;
  return *this;
}

// The clear pen keeps outlines out of the shape, so only the white fill counts. The surface must
// start black because the sum takes in untouched pixels too.
TMask CanvasMask(int32_t w, int32_t h, const std::function<void(TCanvas&, int)>& draw) {
  TBitmap big(w * kSuper, h * kSuper);
  std::fill(big.PixelData().begin(), big.PixelData().end(), 0u);
  TCanvas& c = big.Canvas();
  c.Pen.Style = platform::TPenStyle::psClear;
  c.Brush.Color = platform::clWhite;
  c.Brush.Style = platform::TBrushStyle::bsSolid;
  draw(c, kSuper);
  TMask m(w, h);
  // The sum for a fully white block: 16 * 255 = 4080. With 4 of the 16 canvas pixels white,
  // coverage is 1020 / 4080 = 0.25.
  const double n = kSuper * kSuper * 255.0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint32_t sum = 0;
      for (int sy = 0; sy < kSuper; ++sy) {
        // Only the green channel is read, which is enough while callbacks draw in white or grey.
        const TPixel* row = big.ScanLine(y * kSuper + sy) + x * kSuper;
        for (int sx = 0; sx < kSuper; ++sx) sum += (row[sx] >> 8) & 0xFF;
      }
      m.Ref(x, y) = sum / n;
    }
  return m;
}

TMask EllipseMask(int32_t w, int32_t h, double left, double top, double right, double bottom) {
  return CanvasMask(w, h, [&](TCanvas& c, int) { c.Ellipse(S(left), S(top), S(right), S(bottom)); });
}

TMask DiscMask(int32_t w, int32_t h, TPt centre, double radius) {
  return EllipseMask(w, h, centre.X - radius, centre.Y - radius, centre.X + radius, centre.Y + radius);
}

TMask RingMask(int32_t w, int32_t h, TPt centre, double outer, double inner) {
  return DiscMask(w, h, centre, outer).Subtract(DiscMask(w, h, centre, inner));
}

TMask RoundRectMask(int32_t w, int32_t h, double left, double top, double right, double bottom, double radius) {
  return CanvasMask(w, h, [&](TCanvas& c, int) {
    // RoundRect takes the corner's full width and height, hence twice the radius; a negative
    // radius becomes a square corner.
    const int32_t d = std::max(0, S(2 * radius));
    c.RoundRect(S(left), S(top), S(right), S(bottom), d, d);
  });
}

TMask RectMask(int32_t w, int32_t h, double left, double top, double right, double bottom) {
  return CanvasMask(w, h, [&](TCanvas& c, int) { c.FillRect(platform::TRect{S(left), S(top), S(right), S(bottom)}); });
}

TMask PolygonMask(int32_t w, int32_t h, const std::vector<TPt>& points) {
  return CanvasMask(w, h, [&](TCanvas& c, int) {
    std::vector<platform::TPoint> p;
    for (const TPt& q : points) p.push_back(platform::TPoint{S(q.X), S(q.Y)});
    c.Polygon(p);
  });
}

// A disc at each point makes the round joins and ends, and a rectangle joins each pair. All go
// onto one canvas, so overlaps do not add up coverage. A single point gives a dot, an empty list
// an empty mask.
TMask StrokeMask(int32_t w, int32_t h, const std::vector<TPt>& points, double width) {
  return CanvasMask(w, h, [&](TCanvas& c, int) {
    const double r = width / 2;
    for (size_t i = 0; i < points.size(); ++i) {
      const TPt a = points[i];
      c.Ellipse(S(a.X - r), S(a.Y - r), S(a.X + r), S(a.Y + r));
      if (i + 1 == points.size()) break;
      const TPt b = points[i + 1];
      const double len = std::hypot(b.X - a.X, b.Y - a.Y);
      // Repeated points have no direction; skipping them avoids dividing by zero, and their disc
      // is already drawn.
      if (len <= 0) continue;
      // The normal of the segment, half the stroke width long. From (0, 0) to (10, 0) at width 2
      // it is (0, 1), so the quad spans y = -1 to 1.
      const double nx = -(b.Y - a.Y) / len * r, ny = (b.X - a.X) / len * r;
      const platform::TPoint quad[4] = {{S(a.X + nx), S(a.Y + ny)}, {S(b.X + nx), S(b.Y + ny)},
                                        {S(b.X - nx), S(b.Y - ny)}, {S(a.X - nx), S(a.Y - ny)}};
      c.Polygon(quad);
    }
  });
}

std::vector<TPt> ArcPoints(TPt centre, double radius, double fromDeg, double toDeg) {
  std::vector<TPt> p;
  // About one step per 6 degrees, at least 4: 290 degrees give 48 steps and 49 points, both ends
  // included. When toDeg is below fromDeg the points run clockwise.
  const int steps = std::max(4, static_cast<int>(std::abs(toDeg - fromDeg) / 6));
  for (int i = 0; i <= steps; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * std::numbers::pi / 180;
    p.push_back(TPt{centre.X + radius * std::cos(a), centre.Y - radius * std::sin(a)});
  }
  return p;
}

TMask ArcMask(int32_t w, int32_t h, TPt centre, double radius, double fromDeg, double toDeg, double width) {
  return StrokeMask(w, h, ArcPoints(centre, radius, fromDeg, toDeg), width);
}

namespace {
void SetTextFont(TCanvas& c, int px, bool bold) {
  c.Font.SetName(kDisplayFont);
  // A negative height asks for the em height instead of the cell height. Drawing and measuring
  // both come through here, so a px below the minimum is raised alike for both.
  c.Font.SetHeight(-std::max(px, kMinTextPx));
  c.Font.SetStyle(bold ? platform::TFontStyles{platform::TFontStyle::fsBold} : platform::TFontStyles{});
}
}  // namespace

TMask TextMask(int32_t w, int32_t h, const std::string& text, int px, double x, double y, TAlign align, bool bold) {
  TBitmap surface(w, h);
  std::fill(surface.PixelData().begin(), surface.PixelData().end(), 0u);
  TCanvas& c = surface.Canvas();
  SetTextFont(c, px, bold);
  c.Font.SetColor(platform::clWhite);
  // A clear brush leaves the black surface behind the letters, so their cells do not count as
  // coverage.
  c.Brush.Style = platform::TBrushStyle::bsClear;
  const uint32_t h_align = align == TAlign::Left ? platform::TA_LEFT : align == TAlign::Right ? platform::TA_RIGHT : platform::TA_CENTER;
  c.SetTextAlign(h_align | platform::TA_TOP);
  c.TextOut(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), text);
  TMask m(w, h);
  for (int32_t yy = 0; yy < h; ++yy)
    for (int32_t xx = 0; xx < w; ++xx) m.Ref(xx, yy) = ((surface.ScanLine(yy)[xx] >> 8) & 0xFF) / 255.0;
  return m;
}

std::string DisplayFontFamily() {
  TCanvas c;
  SetTextFont(c, 12, true);
  return c.Face().FamilyName();
}

int32_t TextWidth(const std::string& text, int px, bool bold) {
  TCanvas c;
  SetTextFont(c, px, bold);
  return c.TextWidth(text);
}

void Paint(TBitmap& dst, const TMask& m, TRgb colour) {
  Paint(dst, m, [&](int32_t, int32_t) { return colour; });
}

// The loop follows the picture, not the mask, so pixels beyond a smaller mask stay as they are.
// The colour function is called only where coverage is above 0. Black at 0.25 over white gives
// 191.25, stored as 191.
void Paint(TBitmap& dst, const TMask& m, const std::function<TRgb(int32_t, int32_t)>& colour) {
  for (int32_t y = 0; y < dst.Height(); ++y) {
    TPixel* row = dst.ScanLine(y);
    for (int32_t x = 0; x < dst.Width(); ++x) {
      const double a = m.At(x, y);
      if (a <= 0) continue;
      row[x] = a >= 1 ? ToPixel(colour(x, y)) : ToPixel(Mix(FromPixel(row[x]), colour(x, y), a));
    }
  }
}

void Fill(TBitmap& dst, const std::function<TRgb(int32_t, int32_t)>& colour) {
  for (int32_t y = 0; y < dst.Height(); ++y) {
    TPixel* row = dst.ScanLine(y);
    for (int32_t x = 0; x < dst.Width(); ++x) row[x] = ToPixel(colour(x, y));
  }
}

TRgb VerticalShade(TRgb top, TRgb bottom, double y, double y0, double y1) {
  // Measured at the pixel's centre: over 0 to 10, row 0 gets 0.05 and row 9 gets 0.95. An empty
  // range gives the top colour instead of dividing by zero.
  const double t = y1 > y0 ? std::clamp((y + 0.5 - y0) / (y1 - y0), 0.0, 1.0) : 0.0;
  return Mix(top, bottom, t);
}

// Hashes both numbers in unsigned arithmetic, where negative input and overflow wrap predictably.
// The low 16 bits, 0 to 65535, map to -1 to 1. Neighbouring inputs give unrelated values, so a
// smooth texture has to interpolate between them.
double Noise(int32_t a, int32_t b) {
  uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ static_cast<uint32_t>(b) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xFFFF) / 32767.5 - 1.0;
}

void RaisedFace(TBitmap& dst, double left, double top, double right, double bottom, double radius, TRgb face) {
  const int32_t w = dst.Width(), h = dst.Height();
  const TMask outer = RoundRectMask(w, h, left, top, right, bottom, radius);
  const TMask inner = RoundRectMask(w, h, left + 1, top + 1, right - 1, bottom - 1, std::max(0.0, radius - 1));
  // The dark outer shape goes first; the inner face then covers all but a rim one pixel wide,
  // which remains as the outline.
  Paint(dst, outer, Scale(face, 0.58));
  Paint(dst, inner, [&](int32_t, int32_t y) { return VerticalShade(Scale(face, 1.07), Scale(face, 0.93), y, top, bottom); });
  TMask topEdge = inner;
  // Taking away the face moved down one pixel leaves just its top row and the upper curve of its
  // corners. Moving it up does the same for the bottom edge.
  topEdge.Subtract(inner.Shifted(0, 1));
  Paint(dst, topEdge.Multiply(0.85), look::Highlight);
  TMask bottomEdge = inner;
  bottomEdge.Subtract(inner.Shifted(0, -1));
  Paint(dst, bottomEdge.Multiply(0.8), Scale(face, 0.7));
}

void Recess(TBitmap& dst, double left, double top, double right, double bottom, double radius, double depth) {
  const int32_t w = dst.Width(), h = dst.Height();
  const TMask shape = RoundRectMask(w, h, left, top, right, bottom, radius);
  TMask upper = shape;
  // The dark edge lies inside the shape and the light one, further down, just outside it. The
  // interior is not painted, so the picture below stays visible; depth is the opacity of both
  // edges.
  upper.Subtract(shape.Shifted(1, 1));
  Paint(dst, upper.Multiply(depth), look::Shadow);
  TMask lower = shape.Shifted(1, 1);
  lower.Subtract(shape);
  Paint(dst, lower.Multiply(depth), look::Highlight);
}

}  // namespace picturegen
