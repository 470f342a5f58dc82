// The five cursors of the device frame's cursor slots 1 to 5: the hand (over keys), the turn
// arrows (over the knob's grip), zoom in, zoom out and the hand with a "not provided" sign.
// 32 x 32 with an alpha channel: white shapes with a black outline, as pointers usually are.

#include <algorithm>
#include <cmath>

#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictograms.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

constexpr int32_t N = 32;

struct TLayer {
  TMask Shape;
  TRgb Colour;
};

// White fill with a one-pixel black outline, then coloured layers on top.
platform::THostCursorImage Compose(const TMask& shape, int hotX, int hotY, const std::vector<TLayer>& layers = {}) {
  const TMask outline = shape.Grown(1);
  TBitmap rgb(N, N);
  Fill(rgb, [](int32_t, int32_t) { return Rgb(0, 0, 0); });
  Paint(rgb, shape, Rgb(255, 255, 255));
  TMask alpha = outline;
  for (const TLayer& l : layers) {
    Paint(rgb, l.Shape, l.Colour);
    alpha.Add(l.Shape);
  }
  platform::THostCursorImage c;
  c.width = N;
  c.height = N;
  c.hotX = hotX;
  c.hotY = hotY;
  c.argb.resize(N * N);
  for (int32_t y = 0; y < N; ++y)
    for (int32_t x = 0; x < N; ++x) {
      const uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(alpha.At(x, y), 0.0, 1.0) * 255));
      c.argb[static_cast<size_t>(y) * N + static_cast<size_t>(x)] = a ? (a << 24 | rgb.ScanLine(y)[x]) : 0u;
    }
  return c;
}

TMask Hand() { return glyph::PointingHand(N, N, 6, 1, 25, 29); }
constexpr int kHandHotX = 13, kHandHotY = 1;  // the index finger's tip

// The magnifier's outline shape: the lens is filled (white glass).
TMask Lens() {
  const TPt lens{12.5, 12.5};
  TMask m = DiscMask(N, N, lens, 9.5);
  m.Add(glyph::Magnifier(N, N, lens, 9.5, 2.6));
  return m;
}

std::vector<TLayer> LensMarks(bool plus) {
  const TPt lens{12.5, 12.5};
  const TRgb ink = Rgb(0, 0, 0);
  std::vector<TLayer> layers = {{glyph::Magnifier(N, N, lens, 9.5, 2.6), ink},
                                {RectMask(N, N, lens.X - 4.5, lens.Y - 1, lens.X + 4.5, lens.Y + 1), ink}};
  if (plus) layers.push_back({RectMask(N, N, lens.X - 1, lens.Y - 4.5, lens.X + 1, lens.Y + 4.5), ink});
  return layers;
}

}  // namespace

void MakeCursors(TPictureSet& set) {
  set.AddCursor("crs_Hand.cur", Compose(Hand(), kHandHotX, kHandHotY));
  set.AddCursor("crs_Dreh.cur", Compose(glyph::TurnArrows(N, N, {15.5, 15.5}, 10, 3.2), 15, 15));
  set.AddCursor("crs_ZoomIn.cur", Compose(Lens(), 12, 12, LensMarks(true)));
  set.AddCursor("crs_ZoomOut.cur", Compose(Lens(), 12, 12, LensMarks(false)));
  // Not provided: the hand with a red "no" sign at its lower right.
  const TPt sign{23.5, 23.5};
  TMask badge = DiscMask(N, N, sign, 7.5);
  TMask no = RingMask(N, N, sign, 6.5, 4.3);
  no.Add(StrokeMask(N, N, {{sign.X - 3.6, sign.Y + 3.6}, {sign.X + 3.6, sign.Y - 3.6}}, 2.2));
  TMask hand = Hand();
  hand.Subtract(badge.Grown(1));
  set.AddCursor("crs_NotImpl.cur",
                Compose(hand, kHandHotX, kHandHotY, {{badge, Rgb(255, 255, 255)}, {no, Rgb(210, 30, 30)}}));
}

}  // namespace picturegen
