/*
 * Turns a key's enabled flag, state and LED into its look. DrawKeyFrame takes its colours from
 * KeyColors and paints the body, then the LED over it; KeyGlyph and KeyTextRect only compute and
 * leave the drawing to their caller.
 */
#include "frontpanel/KeyBody.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/SimGraphicControl.h"

namespace frontpanel {

using platform::TCanvas;
using platform::TRect;

TKeyColors KeyColors(bool enabled, uint8_t keyState) {
  if (!enabled) return {1, -1};
  switch (keyState) {
    case ksEditing:
      return {8, 0};
    case ksOn:
      return {0, 2};
    default:
      return {6, 0};
  }
}

void DrawKeyFrame(TCanvas& canvas, const simdevice::TSimGraphicControl& colours, const TRect& rect, bool enabled,
                  TQ7LEDState led, uint8_t keyState) {
  const TKeyColors c = KeyColors(enabled, keyState);
  canvas.Pen.Style = platform::TPenStyle::psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colours.GetColor(0);
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  canvas.Brush.Color = colours.GetColor(c.brush);
  if (c.font >= 0) canvas.Font.SetColor(colours.GetColor(c.font));
  canvas.RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, kKeyCorner, kKeyCorner);
  if (led == q7lNone) return;
  if (led == q7lOn) {
    // An editing key's body has colour 8 too, so there only the black outline sets the lit LED
    // apart.
    canvas.Brush.Color = colours.GetColor(8);
  } else {
    // The brush is still clear on return, so a caller that fills something next must set its style
    // again.
    canvas.Brush.Style = platform::TBrushStyle::bsClear;
  }
  canvas.Ellipse(rect.Left + 2, rect.Top + 2, rect.Left + 11, rect.Top + 11);
}

int32_t KeyGlyph(bool enabled, uint8_t keyState, int32_t glyphUp, int32_t glyphDown, int32_t glyphDisabled) {
  int32_t glyph = 0;
  if (enabled || keyState == ksOn) {
    glyph = keyState == ksOn ? glyphDown : glyphUp;
  } else {
    glyph = glyphDisabled;
  }
  if (glyph >= 0) return glyph;
  // With up 5 and the others -1, a key in state on still shows 5.
  for (int32_t g : {glyphUp, glyphDown, glyphDisabled})
    if (g >= 0) return g;
  return -1;
}

TRect KeyTextRect(const TRect& client, TQ7LEDState led) {
  TRect r = platform::Inflate(client, -1, -1);
  // A 60 x 30 client rectangle at 0 with an LED gets its left edge at 1 + 1 + 4 = 6.
  if (client.Width() > client.Height()) r.Left += 1;
  if (led != q7lNone) r.Left += 4;
  return r;
}

}  // namespace frontpanel
