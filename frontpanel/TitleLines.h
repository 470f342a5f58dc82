#pragma once
// Drawing one line of a control's Strings in a font of the screen's table, as the title panels
// of the self-test, start and standby pages do: a missing line draws nothing.

#include <cstdint>

#include "platform/gfx/Rect.h"

namespace platform {
class TCanvas;
}
namespace simdevice {
class TSimGraphicControl;
}

namespace frontpanel {

// Line Index (from 0) of Control's Strings, marked up, with a clear brush, in table font Font.
void DrawStringsLine(simdevice::TSimGraphicControl& control, platform::TCanvas& canvas, int index, int32_t font,
                     const platform::TRect& rect, uint32_t flags);

}  // namespace frontpanel
