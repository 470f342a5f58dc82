#include "platform/gfx/Span.h"

#include <cstring>

namespace platform {

namespace {
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-loop-distribute-patterns")))  // keep the loop a loop
#endif
void CopyApart(TPixel* __restrict dst, const TPixel* __restrict src, int32_t n) {
  for (int32_t i = 0; i < n; ++i) dst[i] = src[i];
}
}  // namespace

void SpanBlit(TPixel* dst, const TPixel* src, int32_t n, TSpanOp op, TPixel key) {
  if (n <= 0) return;
  switch (op) {
    case TSpanOp::Copy:
      if (dst + n <= src || src + n <= dst) {
        // A plain loop: memmove's string copy slows down badly when source and destination
        // sit a multiple of 4 KiB apart, which two screen-sized bitmaps usually do.
        CopyApart(dst, src, n);
      } else {
        std::memmove(dst, src, static_cast<size_t>(n) * sizeof(TPixel));
      }
      return;
    case TSpanOp::Xor:
      for (int32_t i = 0; i < n; ++i) dst[i] = (dst[i] ^ src[i]) & 0x00FFFFFFu;
      return;
    case TSpanOp::CopySkipKey:
      for (int32_t i = 0; i < n; ++i)
        if ((src[i] & 0x00FFFFFFu) != key) dst[i] = src[i];
      return;
  }
}

void SpanFill(TPixel* dst, int32_t n, TPixel color) {
  for (int32_t i = 0; i < n; ++i) dst[i] = color;
}

}  // namespace platform
