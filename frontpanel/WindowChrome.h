#pragma once
// What the small borderless windows over the device share (the hint window, the patient
// panel): a one-pixel grey frame, a title strip that drags the window while the close button
// keeps its column, and whether the pointer is over the window.

#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/ui/Messages.h"

namespace platform {
class TCanvas;
class TControl;
}  // namespace platform

namespace frontpanel {

inline constexpr int32_t kTitleStripHeight = 20;  // client y below this
inline constexpr int32_t kCloseColumnWidth = 22;  // at the right, the close button's
inline constexpr platform::TColor kWindowFrameColor = platform::RGB(102, 102, 102);

// The frame over a client area of Width x Height: a 2-pixel pen centred on its edge enlarged
// by one pixel to the right and the bottom, whose inner pixel shows on all four sides.
void PaintWindowFrame(platform::TCanvas& canvas, int32_t width, int32_t height);
// The answer to WM_NCHITTEST at ScreenPoint: the caption in the title strip (so the press
// drags the window), else the client area.
intptr_t TitleStripHitTest(const platform::TControl& window, platform::TPoint screenPoint);
// Whether the pointer is within the window's rectangle (over any of its children too) while
// it shows.
bool PointerOverWindow(const platform::TControl& window);

}  // namespace frontpanel
