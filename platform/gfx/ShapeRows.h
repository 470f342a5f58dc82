#pragma once
// Internal to platform/gfx: the rows of the filled shapes, shared by the canvas and regions.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::detail {

inline uint64_t ISqrt128(unsigned __int128 v) {
  auto r = static_cast<uint64_t>(std::sqrt(static_cast<long double>(v)));
  while (static_cast<unsigned __int128>(r) * r > v) --r;
  while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= v) ++r;
  return r;
}

// Row y of the ellipse inscribed in [l, r) x [t, b) (non-empty, normalised): the pixels whose
// centres lie inside, as [x0, x1). False when the row holds no pixel.
inline bool EllipseRow(int64_t l, int64_t t, int64_t r, int64_t b, int64_t y, int64_t& x0, int64_t& x1) {
  const int64_t W = r - l, H = b - t;
  if (W <= 0 || H <= 0 || y < t || y >= b) return false;
  const int64_t dy = 2 * y + 1 - (t + b);
  // dx^2 <= W^2 (H^2 - dy^2) / H^2, dx of the parity of W - 1.
  int64_t dxMax;
  if (W < (int64_t{1} << 31) && H < (int64_t{1} << 31)) {
    using U = unsigned __int128;
    const U ady = static_cast<U>(dy < 0 ? -dy : dy);
    const U w2 = U(W) * U(W), h2 = U(H) * U(H);
    dxMax = static_cast<int64_t>(ISqrt128(w2 * (h2 - ady * ady) / h2));
  } else {
    // Only a shape wider than 2^31 pixels comes here; its edge is far outside any surface.
    const long double f = 1.0L - (static_cast<long double>(dy) / H) * (static_cast<long double>(dy) / H);
    dxMax = static_cast<int64_t>(std::floor(static_cast<long double>(W) * std::sqrt(std::max(f, 0.0L))));
  }
  if (((dxMax - (W - 1)) & 1) != 0) --dxMax;
  if (dxMax < 0) return false;
  x0 = (l + r - 1 - dxMax) / 2;  // exact: the numerator is even
  x1 = x0 + dxMax + 1;
  return true;
}

// Row y of the rectangle [l, r) x [t, b) with corners rounded by a cw x ch ellipse.
inline bool RoundRectRow(int64_t l, int64_t t, int64_t r, int64_t b, int64_t cw, int64_t ch, int64_t y,
                         int64_t& x0, int64_t& x1) {
  if (r <= l || b <= t || y < t || y >= b) return false;
  cw = std::min(cw, r - l);
  ch = std::min(ch, b - t);
  if (cw < 2 || ch < 2) {
    x0 = l;
    x1 = r;
    return true;
  }
  int64_t ey;
  if (y - t < ch / 2)
    ey = y - t;
  else if (b - 1 - y < ch / 2)
    ey = ch - (b - y);
  else {
    x0 = l;
    x1 = r;
    return true;
  }
  int64_t e0, e1;
  if (!EllipseRow(0, 0, cw, ch, ey, e0, e1)) return false;
  x0 = l + e0;
  x1 = r - (cw - e1);
  return x1 > x0;
}

}  // namespace platform::detail
