/*
 * Builds pictograms as coverage masks, without colour; the caller paints them. Most are laid out
 * around a centre c in fractions of a size s, with y growing downwards, and At and Polar turn
 * those fractions or angles into picture points. The rest are fitted to a rectangle or a radius.
 * Each glyph adds and subtracts simple shapes, and the order matters: a Subtract cuts only what
 * has been added before it. Several line widths have a lower limit in pixels so that thin strokes
 * survive at small sizes.
 */
#include "tools/picturegen/Pictograms.h"

#include <cmath>
#include <numbers>

namespace picturegen::glyph {

namespace {

constexpr double kPi = std::numbers::pi;

// With c = (20, 20) and s = 40, the fraction -0.46 gives 20 - 18.4 = 1.6.
TPt At(TPt c, double s, double fx, double fy) { return TPt{c.X + fx * s, c.Y + fy * s}; }

// Uses the same angles as ArcPoints, so its results lie on arcs drawn there: 0 is right, 90 is up.
// Around (10, 10) with r = 5, 90 degrees gives (10, 5).
TPt Polar(TPt c, double r, double deg) {
  const double a = deg * kPi / 180;
  return TPt{c.X + r * std::cos(a), c.Y - r * std::sin(a)};
}

// A filled triangle at the end of a counter-clockwise arc, pointing on along it.
TMask ArcHead(int32_t w, int32_t h, TPt c, double r, double deg, double size) {
  const double a = deg * kPi / 180;
  const TPt end = Polar(c, r, deg);
  // The derivative of Polar's direction by the angle. At 0 degrees it is (0, -1), straight up, as
  // a counter-clockwise turn needs with y downwards.
  const TPt tangent{-std::sin(a), -std::cos(a)};  // counter-clockwise on screen
  const TPt radial{std::cos(a), -std::sin(a)};
  // The tip lies 1.1 * size ahead of the arc's end; the base runs across the arc there, 2 * size
  // wide.
  return PolygonMask(w, h, {{end.X + tangent.X * size * 1.1, end.Y + tangent.Y * size * 1.1},
                            {end.X + radial.X * size, end.Y + radial.Y * size},
                            {end.X - radial.X * size, end.Y - radial.Y * size}});
}

}  // namespace

TMask Bell(int32_t w, int32_t h, TPt c, double s) {
  const TPt dome = At(c, s, 0, -0.12);
  const double r = 0.26 * s;
  // The arc runs from the right over the top to the left, so the points that follow must go on
  // from the left side and return on the right, or the outline would cross itself.
  std::vector<TPt> p = ArcPoints(dome, r, 0, 180);
  p.push_back(At(c, s, -0.30, 0.14));
  p.push_back(At(c, s, -0.44, 0.28));
  p.push_back(At(c, s, 0.44, 0.28));
  p.push_back(At(c, s, 0.30, 0.14));
  TMask m = PolygonMask(w, h, p);
  m.Add(DiscMask(w, h, At(c, s, 0, -0.42), 0.07 * s));
  m.Add(DiscMask(w, h, At(c, s, 0, 0.37), 0.1 * s));
  return m;
}

// The width is in pixels and does not grow with s.
TMask Slash(int32_t w, int32_t h, TPt c, double s, double width) {
  return StrokeMask(w, h, {At(c, s, -0.46, 0.46), At(c, s, 0.46, -0.46)}, width);
}

TMask Moon(int32_t w, int32_t h, TPt c, double s) {
  TMask m = DiscMask(w, h, At(c, s, -0.04, 0.02), 0.4 * s);
  // Cutting an offset disc leaves the crescent. The two dots must come afterwards: the second lies
  // wholly within the cut and would vanish.
  m.Subtract(DiscMask(w, h, At(c, s, 0.2, -0.12), 0.34 * s));
  m.Add(DiscMask(w, h, At(c, s, 0.3, 0.22), 0.06 * s));
  m.Add(DiscMask(w, h, At(c, s, 0.42, -0.02), 0.045 * s));
  return m;
}

TMask Printer(int32_t w, int32_t h, TPt c, double s) {
  const double line = std::max(1.3, 0.08 * s);
  TMask m = RoundRectMask(w, h, c.X - 0.48 * s, c.Y - 0.14 * s, c.X + 0.48 * s, c.Y + 0.22 * s, 0.07 * s);
  // The slot is cut before the lower sheet is drawn through it; the other way round, the cut would
  // erase the sheet's upper sides.
  m.Subtract(RectMask(w, h, c.X - 0.3 * s, c.Y + 0.06 * s, c.X + 0.3 * s, c.Y + 0.3 * s));
  m.Add(StrokeMask(w, h, {At(c, s, -0.26, 0.1), At(c, s, -0.26, 0.42), At(c, s, 0.26, 0.42), At(c, s, 0.26, 0.1)}, line));
  m.Add(StrokeMask(w, h, {At(c, s, -0.26, -0.16), At(c, s, -0.26, -0.44), At(c, s, 0.26, -0.44), At(c, s, 0.26, -0.16)}, line));
  m.Add(StrokeMask(w, h, {At(c, s, -0.14, 0.26), At(c, s, 0.14, 0.26)}, line * 0.8));
  return m;
}

TMask Info(int32_t w, int32_t h, TPt c, double s) {
  TMask m = RingMask(w, h, c, 0.48 * s, 0.38 * s);
  m.Add(DiscMask(w, h, At(c, s, 0, -0.22), 0.075 * s));
  m.Add(RoundRectMask(w, h, c.X - 0.07 * s, c.Y - 0.08 * s, c.X + 0.07 * s, c.Y + 0.28 * s, 0.02 * s));
  return m;
}

TMask Snowflake(int32_t w, int32_t h, TPt c, double s) {
  // The minimum of 1.4 pixels takes over below a size of about 16.5.
  const double line = std::max(1.4, 0.085 * s);
  TMask m(w, h);
  for (int i = 0; i < 6; ++i) {
    const double deg = 90 + i * 60;
    m.Add(StrokeMask(w, h, {c, Polar(c, 0.46 * s, deg)}, line));
    const TPt b = Polar(c, 0.28 * s, deg);
    // A V with its point on the spoke at 0.28 * s, opening outwards. Its ends reach about 0.38 * s
    // from the centre, short of the spoke's tip at 0.46 * s.
    m.Add(StrokeMask(w, h, {Polar(b, 0.15 * s, deg + 50), b, Polar(b, 0.15 * s, deg - 50)}, line * 0.85));
  }
  return m;
}

TMask House(int32_t w, int32_t h, TPt c, double s) {
  TMask m = StrokeMask(w, h, {At(c, s, -0.46, 0.02), At(c, s, 0, -0.42), At(c, s, 0.46, 0.02)}, 0.12 * s);
  TMask body = RectMask(w, h, c.X - 0.3 * s, c.Y - 0.06 * s, c.X + 0.3 * s, c.Y + 0.42 * s);
  // The door ends level with the wall's lower edge, which leaves it open at the bottom.
  body.Subtract(RectMask(w, h, c.X - 0.09 * s, c.Y + 0.14 * s, c.X + 0.09 * s, c.Y + 0.42 * s));
  return m.Add(body);
}

TMask Standby(int32_t w, int32_t h, TPt c, double s) {
  const double line = 0.11 * s;
  // 415 is 55 degrees after a full turn: the arc runs through left, bottom and right and leaves 70
  // degrees open at the top for the bar. Passing 55 instead would draw only the short piece across
  // the top.
  TMask m = ArcMask(w, h, At(c, s, 0, 0.04), 0.38 * s, 125, 415, line);
  m.Add(StrokeMask(w, h, {At(c, s, 0, -0.46), At(c, s, 0, -0.04)}, line));
  return m;
}

TMask CircularArrow(int32_t w, int32_t h, TPt c, double s) {
  const double r = 0.34 * s;
  TMask m = ArcMask(w, h, c, r, 60, 330, 0.1 * s);
  // The head points on into the 90 degree gap and fills about 29 degrees of it, so the circle
  // stays visibly open.
  m.Add(ArcHead(w, h, c, r, 330, 0.17 * s));
  return m;
}

TMask Nebulizer(int32_t w, int32_t h, TPt c, double s) {
  TMask m = PolygonMask(w, h, {At(c, s, -0.2, 0.0), At(c, s, 0.2, 0.0), At(c, s, 0.3, 0.44), At(c, s, -0.3, 0.44)});
  // The neck reaches 0.01 * s into the body so that no light seam shows between them.
  m.Add(RectMask(w, h, c.X - 0.07 * s, c.Y - 0.14 * s, c.X + 0.07 * s, c.Y + 0.01 * s));
  const double d = 0.06 * s;
  for (const TPt p : {At(c, s, 0, -0.27), At(c, s, -0.17, -0.24), At(c, s, 0.17, -0.24), At(c, s, -0.09, -0.42),
                      At(c, s, 0.09, -0.42), At(c, s, -0.28, -0.4), At(c, s, 0.28, -0.4)})
    m.Add(DiscMask(w, h, p, d));
  return m;
}

TMask Sliders(int32_t w, int32_t h, TPt c, double s) {
  TMask m(w, h);
  const double knob[3] = {0.22, -0.2, 0.04};
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 0.34;
    m.Add(StrokeMask(w, h, {At(c, s, -0.46, y), At(c, s, 0.46, y)}, std::max(1.0, 0.07 * s)));
    m.Add(RoundRectMask(w, h, c.X + (knob[i] - 0.08) * s, c.Y + (y - 0.13) * s, c.X + (knob[i] + 0.08) * s,
                        c.Y + (y + 0.13) * s, 0.03 * s));
  }
  return m;
}

TMask Gauge(int32_t w, int32_t h, TPt c, double s) {
  // The hub sits below the centre because only the upper half of the dial is drawn.
  const TPt hub = At(c, s, 0, 0.2);
  TMask m = ArcMask(w, h, hub, 0.44 * s, 0, 180, std::max(1.2, 0.09 * s));
  for (int i = 0; i <= 4; ++i) m.Add(StrokeMask(w, h, {Polar(hub, 0.3 * s, i * 45.0), Polar(hub, 0.4 * s, i * 45.0)}, 1.0));
  m.Add(StrokeMask(w, h, {hub, Polar(hub, 0.36 * s, 55)}, std::max(1.2, 0.09 * s)));
  m.Add(DiscMask(w, h, hub, 0.1 * s));
  return m;
}

TMask Gear(int32_t w, int32_t h, TPt c, double s) {
  TMask m = DiscMask(w, h, c, 0.33 * s);
  for (int i = 0; i < 8; ++i) {
    // The half step of 22.5 degrees puts a gap, not a tooth, at the top. The teeth start inside
    // the disc, at 0.24 of 0.33, so they join it without a seam. They widen outwards despite the
    // smaller angle: about 0.12 * s at the root, 0.17 * s at the tip.
    const double deg = i * 45.0 + 22.5;
    const TPt a = Polar(c, 0.24 * s, deg - 14), b = Polar(c, 0.49 * s, deg - 10);
    const TPt d = Polar(c, 0.49 * s, deg + 10), e = Polar(c, 0.24 * s, deg + 14);
    m.Add(PolygonMask(w, h, {a, b, d, e}));
  }
  m.Subtract(DiscMask(w, h, c, 0.13 * s));
  return m;
}

TMask Lungs(int32_t w, int32_t h, TPt c, double s) {
  TMask m = EllipseMask(w, h, c.X - 0.5 * s, c.Y - 0.26 * s, c.X - 0.07 * s, c.Y + 0.48 * s);
  m.Add(EllipseMask(w, h, c.X + 0.07 * s, c.Y - 0.26 * s, c.X + 0.5 * s, c.Y + 0.48 * s));
  // The airway is first cut out wide and then drawn narrower in the gap, leaving (0.22 - 0.09) / 2
  // = 0.065 * s clear on either side. Drawing it before the cut would erase it.
  m.Subtract(StrokeMask(w, h, {At(c, s, 0, -0.5), At(c, s, 0, 0.1), At(c, s, -0.2, 0.26)}, 0.22 * s));
  m.Subtract(StrokeMask(w, h, {At(c, s, 0, 0.1), At(c, s, 0.2, 0.26)}, 0.22 * s));
  m.Add(StrokeMask(w, h, {At(c, s, 0, -0.5), At(c, s, 0, 0.06), At(c, s, -0.17, 0.2)}, 0.09 * s));
  m.Add(StrokeMask(w, h, {At(c, s, 0, 0.06), At(c, s, 0.17, 0.2)}, 0.09 * s));
  return m;
}

TMask Table(int32_t w, int32_t h, TPt c, double s) {
  const double line = std::max(1.0, 0.08 * s);
  // The first corner is repeated at the end because StrokeMask does not close a polyline.
  TMask m = StrokeMask(w, h, {At(c, s, -0.46, -0.36), At(c, s, 0.46, -0.36), At(c, s, 0.46, 0.36), At(c, s, -0.46, 0.36),
                              At(c, s, -0.46, -0.36)}, line);
  m.Add(StrokeMask(w, h, {At(c, s, -0.46, -0.12), At(c, s, 0.46, -0.12)}, line));
  m.Add(StrokeMask(w, h, {At(c, s, -0.46, 0.12), At(c, s, 0.46, 0.12)}, line));
  m.Add(StrokeMask(w, h, {At(c, s, -0.1, -0.36), At(c, s, -0.1, 0.36)}, line));
  return m;
}

TMask Check(int32_t w, int32_t h, TPt c, double s, double width) {
  return StrokeMask(w, h, {At(c, s, -0.4, 0.0), At(c, s, -0.12, 0.3), At(c, s, 0.42, -0.36)}, width);
}

TMask HoldCurve(int32_t w, int32_t h, TPt c, double s, bool up) {
  // The raised level is negative because y grows downwards.
  const double hi = up ? -0.24 : 0.24, lo = -hi;
  TMask m = StrokeMask(w, h, {At(c, s, -0.48, lo), At(c, s, -0.24, lo), At(c, s, -0.08, hi), At(c, s, 0.48, hi)},
                       std::max(1.4, 0.09 * s));
  // Two bars under (over) the held part: hold.
  const double y0 = up ? hi + 0.14 : hi - 0.34, y1 = y0 + 0.2;
  // Both directions put the bars at the same height, -0.1 to 0.1: -0.24 + 0.14 when up, 0.24 -
  // 0.34 when down.
  m.Add(RectMask(w, h, c.X + 0.1 * s, c.Y + y0 * s, c.X + 0.18 * s, c.Y + y1 * s));
  m.Add(RectMask(w, h, c.X + 0.28 * s, c.Y + y0 * s, c.X + 0.36 * s, c.Y + y1 * s));
  return m;
}

TMask LimitArrow(int32_t w, int32_t h, double left, double top, double right, double bottom, bool upper) {
  // For a height of 20 the bar is 3.2 thick and the triangle's tip stops one pixel short of it, at
  // 4.2 from the bar's side. Below a height of 12.5 the bar keeps 2 pixels.
  const double bar = std::max(2.0, (bottom - top) * 0.16);
  const double mid = (left + right) / 2;
  if (upper) {
    TMask m = RectMask(w, h, left, top, right, top + bar);
    m.Add(PolygonMask(w, h, {{mid, top + bar + 1}, {right, bottom}, {left, bottom}}));
    return m;
  }
  TMask m = RectMask(w, h, left, bottom - bar, right, bottom);
  m.Add(PolygonMask(w, h, {{left, top}, {right, top}, {mid, bottom - bar - 1}}));
  return m;
}

TMask PointingHand(int32_t w, int32_t h, double left, double top, double right, double bottom) {
  const double W = right - left, H = bottom - top;
  // Positions are fractions of the rectangle, but the corner radius follows the width alone, so
  // corners stay circular when the rectangle is stretched.
  auto R = [&](double x0, double y0, double x1, double y1, double r) {
    return RoundRectMask(w, h, left + x0 * W, top + y0 * H, left + x1 * W, top + y1 * H, r * W);
  };
  TMask m = R(0.28, 0.0, 0.5, 0.66, 0.11);          // index finger
  // Neighbouring fingers overlap by 0.02 of the width and run down into the palm, so the
  // saturating Add merges them into one silhouette.
  m.Add(R(0.48, 0.36, 0.67, 0.72, 0.09));           // middle
  m.Add(R(0.65, 0.41, 0.83, 0.76, 0.09));           // ring
  m.Add(R(0.81, 0.47, 0.98, 0.8, 0.085));           // little
  m.Add(R(0.28, 0.56, 0.98, 1.0, 0.2));             // palm
  m.Add(StrokeMask(w, h, {{left + 0.1 * W, top + 0.5 * H}, {left + 0.34 * W, top + 0.78 * H}}, 0.2 * W));  // thumb
  return m;
}

TMask TurnArrows(int32_t w, int32_t h, TPt c, double radius, double width) {
  TMask m = ArcMask(w, h, c, radius, 25, 150, width);
  m.Add(ArcHead(w, h, c, radius, 150, width * 1.6));
  // The first arc turned by 180 degrees. Both heads point counter-clockwise, and 55 degrees stay
  // free after each arc for its head.
  m.Add(ArcMask(w, h, c, radius, 205, 330, width));
  m.Add(ArcHead(w, h, c, radius, 330, width * 1.6));
  return m;
}

TMask Magnifier(int32_t w, int32_t h, TPt lens, double radius, double width) {
  TMask m = RingMask(w, h, lens, radius, radius - width);
  // The handle starts in the middle of the rim, so the two join without a gap. With radius 10 and
  // width 2 it runs from 9 to 21 pixels from the lens centre, towards the lower right.
  const TPt a = Polar(lens, radius - width / 2, -45), b = Polar(lens, radius * 2.1, -45);
  m.Add(StrokeMask(w, h, {a, b}, width * 1.7));
  return m;
}

}  // namespace picturegen::glyph
