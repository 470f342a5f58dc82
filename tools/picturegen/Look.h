#pragma once
// The shared look of every picture: the housing colours, the ink, the display font, and the
// drawing helpers the pictures are made with. Shapes are rasterised by the platform canvas at
// kSuper times the size and reduced to coverage masks, so edges are smooth; colours are then
// laid over a picture through a mask (blended against what lies below, never against a
// transparent key colour).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace picturegen {

using platform::TBitmap;
using platform::TCanvas;
using platform::TPixel;

// A colour with real-valued channels 0..255, for shading.
struct TRgb {
  double R = 0, G = 0, B = 0;
};

inline constexpr TRgb Rgb(double r, double g, double b) { return TRgb{r, g, b}; }
TPixel ToPixel(TRgb c);  // clamped and rounded
TRgb FromPixel(TPixel p);
TRgb Mix(TRgb a, TRgb b, double t);      // t = 0 gives a, 1 gives b
TRgb Scale(TRgb c, double f);            // darker below 1, lighter above
TRgb Lighten(TRgb c, double t);          // towards white by t
inline TPixel PixelOf(int r, int g, int b) {
  return static_cast<TPixel>(r) << 16 | static_cast<TPixel>(g) << 8 | static_cast<TPixel>(b);
}

// The palette of the device.
namespace look {
inline constexpr TRgb Housing = Rgb(206, 206, 200);     // light warm grey
inline constexpr TRgb HousingTop = Rgb(214, 214, 208);  // the vertical shade's ends
inline constexpr TRgb HousingBottom = Rgb(194, 194, 188);
inline constexpr TRgb KeyFace = Rgb(190, 190, 185);     // a little darker than the housing
inline constexpr TRgb Ink = Rgb(28, 28, 30);            // pictograms and labels
inline constexpr TRgb Seam = Rgb(120, 120, 116);        // thin dark joints
inline constexpr TRgb Highlight = Rgb(246, 246, 242);   // one-pixel light edges
inline constexpr TRgb Shadow = Rgb(128, 128, 124);      // one-pixel dark edges
inline constexpr TRgb Window = Rgb(255, 255, 255);      // the main window behind the pictures
inline constexpr TRgb Panel = Rgb(242, 242, 242);       // the hint window and patient panel
inline constexpr TRgb PanelTitle = Rgb(120, 175, 230);  // their title strip
inline constexpr TPixel KeyColour = 0xFF80C0;           // transparent key $00C080FF as a pixel
inline constexpr TPixel Olive = 0x808000;               // the spin arrows' transparent border
}  // namespace look

// The display font's family (a rounded sans; see README.md), and the smallest text size.
extern const char* const kDisplayFont;
inline constexpr int kMinTextPx = 9;
// The family the font manager realises for the display font (another one when it is missing).
std::string DisplayFontFamily();

inline constexpr int kSuper = 4;  // supersampling factor of the masks

// A point in picture pixels (pixel (x, y) covers [x, x + 1) x [y, y + 1)).
struct TPt {
  double X = 0, Y = 0;
};

// Coverage of every pixel of a picture, 0 (none) to 1 (full).
class TMask {
 public:
  TMask(int32_t w, int32_t h) : w_(w), h_(h), a_(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0) {}
  int32_t Width() const { return w_; }
  int32_t Height() const { return h_; }
  double At(int32_t x, int32_t y) const {
    return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0.0 : a_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
  }
  double& Ref(int32_t x, int32_t y) { return a_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }
  TMask& Add(const TMask& o);       // union (saturating sum)
  TMask& Subtract(const TMask& o);  // this less o
  TMask& Intersect(const TMask& o);
  TMask& Multiply(double f);
  TMask Shifted(int32_t dx, int32_t dy) const;
  TMask Blurred(int radius) const;  // box blur, for soft shadows
  TMask Grown(int radius) const;    // the largest coverage within radius (a square), for outlines
  // Hard edges: 1 where coverage >= threshold, else 0 (for pictures drawn over a key colour).
  TMask& Harden(double threshold = 0.5);

 private:
  int32_t w_, h_;
  std::vector<double> a_;
};

// Draws with the platform canvas on a white-on-black surface kSuper times the mask's size and
// reduces it to coverage. The callback gets the canvas and the scale (kSuper).
TMask CanvasMask(int32_t w, int32_t h, const std::function<void(TCanvas&, int)>& draw);

// Shapes in picture coordinates (real-valued; the canvas works at kSuper resolution).
TMask EllipseMask(int32_t w, int32_t h, double left, double top, double right, double bottom);
TMask DiscMask(int32_t w, int32_t h, TPt centre, double radius);
TMask RingMask(int32_t w, int32_t h, TPt centre, double outer, double inner);
TMask RoundRectMask(int32_t w, int32_t h, double left, double top, double right, double bottom, double radius);
TMask RectMask(int32_t w, int32_t h, double left, double top, double right, double bottom);
TMask PolygonMask(int32_t w, int32_t h, const std::vector<TPt>& points);
// A polyline of the given width with round joins and ends.
TMask StrokeMask(int32_t w, int32_t h, const std::vector<TPt>& points, double width);
// A circular arc (degrees, counter-clockwise on screen from +x, start to end) as a stroke.
TMask ArcMask(int32_t w, int32_t h, TPt centre, double radius, double fromDeg, double toDeg, double width);
std::vector<TPt> ArcPoints(TPt centre, double radius, double fromDeg, double toDeg);

enum class TAlign { Left, Centre, Right };
// Text in the display font (bold unless told), em height px (at least kMinTextPx), its cell's
// top at y and x by align. Drawn at picture size, as the screen draws text.
TMask TextMask(int32_t w, int32_t h, const std::string& text, int px, double x, double y,
               TAlign align = TAlign::Centre, bool bold = true);
// The width of a text in pixels.
int32_t TextWidth(const std::string& text, int px, bool bold = true);

// Lays a colour (or a colour per pixel) over the picture through a mask.
void Paint(TBitmap& dst, const TMask& m, TRgb colour);
void Paint(TBitmap& dst, const TMask& m, const std::function<TRgb(int32_t x, int32_t y)>& colour);
// Fills every pixel with colour(x, y).
void Fill(TBitmap& dst, const std::function<TRgb(int32_t x, int32_t y)>& colour);

// A vertical shade from top to bottom colour over [y0, y1).
TRgb VerticalShade(TRgb top, TRgb bottom, double y, double y0, double y1);

// A small deterministic noise in -1..1 for (a, b), for brushed and grained surfaces.
double Noise(int32_t a, int32_t b);

// A raised rounded button face: a vertical shade, a one-pixel light top edge and a dark
// bottom edge, a thin outline. The rectangle is in picture pixels.
void RaisedFace(TBitmap& dst, double left, double top, double right, double bottom, double radius, TRgb face);
// A recess (well) of a rounded rectangle: darker edge above and left, lighter below and right.
void Recess(TBitmap& dst, double left, double top, double right, double bottom, double radius, double depth);

}  // namespace picturegen
