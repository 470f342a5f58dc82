#include "platform/gfx/Span.h"

#include <cstring>

namespace platform {

void SpanBlit(TPixel* dst, const TPixel* src, int32_t n, TSpanOp op, TPixel key) {
  if (n <= 0) return;
  switch (op) {
    case TSpanOp::Copy:
      std::memmove(dst, src, static_cast<size_t>(n) * sizeof(TPixel));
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
