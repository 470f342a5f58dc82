#pragma once
// The one routine through which every primitive and blit writes pixels.

#include <cstdint>

#include "platform/gfx/Color.h"

namespace platform {

enum class TSpanOp : uint8_t {
  Copy,          // dst = src
  Xor,           // dst ^= src
  CopySkipKey,   // dst = src, except where src == key
};

// n pixels from src to dst. Copy allows overlap (a blit within one surface); Xor and
// CopySkipKey need dst and src apart or identical.
void SpanBlit(TPixel* dst, const TPixel* src, int32_t n, TSpanOp op, TPixel key = 0);
// n pixels of one colour: the fill of lines, shapes, regions and text cells.
void SpanFill(TPixel* dst, int32_t n, TPixel color);

}  // namespace platform
