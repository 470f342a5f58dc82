#pragma once
// The body every touch key draws: a rounded rectangle in the colour of its key state, with an
// optional LED circle at its top left, and the rules for the glyph and the text rectangle of
// the ordinary key. Colours are indexes into the screen's colour table: 0 black, 1 white,
// 2 light grey, 6 the key green, 8 yellow.

#include <cstdint>

#include "frontpanel/Q7ButtonStyles.h"
#include "platform/gfx/Rect.h"

namespace platform {
class TCanvas;
}
namespace simdevice {
class TSimGraphicControl;
}

namespace frontpanel {

inline constexpr int32_t kKeyCorner = 12;

struct TKeyColors {
  int32_t brush = 6;
  int32_t font = -1;  // -1: the font keeps its colour
};
// Enabled: editing yellow with black text, on black with light grey text, off green with black
// text. Disabled: white, the font as it is.
TKeyColors KeyColors(bool enabled, uint8_t keyState);

// Pen black of width 1, the brush (and the canvas font's colour) by KeyColors, a rounded
// rectangle over Rect with a 12 x 12 corner, then the LED: an outline circle (2, 2)-(11, 11)
// from Rect's corner when off, the same circle filled yellow when on. Colours come from the
// control's table.
void DrawKeyFrame(platform::TCanvas& canvas, const simdevice::TSimGraphicControl& colours,
                  const platform::TRect& rect, bool enabled, TQ7LEDState led, uint8_t keyState);

// The glyph of a key: GlyphDown in state 1, else GlyphUp while enabled; GlyphDisabled while
// disabled and not in state 1. A negative choice falls back to the first of up, down and
// disabled that is >= 0; -1 when there is none.
int32_t KeyGlyph(bool enabled, uint8_t keyState, int32_t glyphUp, int32_t glyphDown, int32_t glyphDisabled);

// The ordinary key's text rectangle: the client rectangle less 1 on every side, its left edge
// one further right when the key is wider than high, and four more with an LED.
platform::TRect KeyTextRect(const platform::TRect& client, TQ7LEDState led);

}  // namespace frontpanel
