#pragma once
// Names of platform/gfx for headers that only pass them around.

#include <cstdint>

namespace platform {
using TColor = int32_t;
using TPixel = uint32_t;
struct TPoint;
struct TSize;
struct TRect;
struct TPen;
struct TBrush;
struct TTextMetric;
struct TCanvasState;
class TFont;
class TFontStyles;
class TGraphic;
class TBitmap;
class TJPEGImage;
class TPicture;
class TCanvas;
class TCanvasStateGuard;
class TRegion;
class TFontFace;
class TFontManager;
}  // namespace platform
