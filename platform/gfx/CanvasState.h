#pragma once
// Everything a painter may change on a canvas, as one value: save it, draw, put it back.

#include <cstdint>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

namespace platform {

enum class TCopyMode : uint32_t {
  cmSrcCopy = 0x00CC0020,    // SRCCOPY
  cmSrcInvert = 0x00660046,  // SRCINVERT: destination xor source
};
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t SRCINVERT = 0x00660046;

// Text alignment flags of TextOut: horizontal (left/right/centre) x vertical (top/baseline/bottom).
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_RIGHT = 2;
inline constexpr uint32_t TA_CENTER = 6;
inline constexpr uint32_t TA_TOP = 0;
inline constexpr uint32_t TA_BOTTOM = 8;
inline constexpr uint32_t TA_BASELINE = 24;

struct TCanvasState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
  uint32_t TextAlign = TA_LEFT | TA_TOP;
  TCopyMode CopyMode = TCopyMode::cmSrcCopy;
  TPoint Origin;         // device position of logical (0, 0)
  TRect Clip;            // device coordinates
  bool ClipSet = false;  // false: the clip follows the whole surface
};

}  // namespace platform
