#pragma once
// Internal to platform/gfx: the one line algorithm.
//
// The major axis is x when |dx| >= |dy|, else y. Step i (0 .. D - 1, and D itself only when
// drawEnd) sits at major coordinate M0 + i * sign and minor coordinate
//   m0 + ceil((2 * i * dm - D) / (2 * D))
// that is the minor coordinate nearest the true line, an exact half going to the smaller
// coordinate. Only the steps whose major coordinate lies in [lo, hi) are visited; where the
// walk starts does not change a pixel, so clipping never moves the line.

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace detail {
inline int64_t CeilDiv128(__int128 a, __int128 b) {  // b > 0
  __int128 q = a / b;
  if (a % b != 0 && a > 0) ++q;
  return static_cast<int64_t>(q);
}
}  // namespace detail

// plot(x, y) for every visited pixel. [xlo, xhi) x [ylo, yhi) is the window of interest.
template <class Plot>
void RasterLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool drawEnd, int64_t xlo, int64_t xhi,
                int64_t ylo, int64_t yhi, Plot&& plot) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) {
    if (drawEnd) plot(x0, y0);
    return;
  }
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t D = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t dm = xMajor ? dy : dx;
  const int64_t sM = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t M0 = xMajor ? x0 : y0, m0 = xMajor ? y0 : x0;
  const int64_t lo = xMajor ? xlo : ylo, hi = xMajor ? xhi : yhi;

  int64_t iBegin = 0, iEnd = D + (drawEnd ? 1 : 0);
  if (sM > 0) {
    iBegin = std::max(iBegin, lo - M0);
    iEnd = std::min(iEnd, hi - M0);
  } else {
    iBegin = std::max(iBegin, M0 - hi + 1);
    iEnd = std::min(iEnd, M0 - lo + 1);
  }
  if (iBegin >= iEnd) return;

  const __int128 n = __int128{2} * iBegin * dm - D;
  int64_t mOff = detail::CeilDiv128(n, __int128{2} * D);
  int64_t e = static_cast<int64_t>(n - __int128{2} * D * mOff);  // in (-2D, 0]
  const int64_t twoD = 2 * D, twoDm = 2 * dm;
  for (int64_t i = iBegin; i < iEnd; ++i) {
    const int64_t M = M0 + sM * i, m = m0 + mOff;
    if (xMajor)
      plot(M, m);
    else
      plot(m, M);
    e += twoDm;
    if (dm >= 0) {
      if (e > 0) {
        ++mOff;
        e -= twoD;
      }
    } else if (e <= -twoD) {
      --mOff;
      e += twoD;
    }
  }
}

}  // namespace platform
