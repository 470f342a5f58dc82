/*
 * Draws a radio button from the metrics of its font, so circle and caption grow together. Paint
 * goes from back to front: background, caption, rim and then the dot, whose look follows the
 * button state kept by the base class. The setters only store a change and have the control told
 * or repainted.
 */
#include "simdevice/SpeedRadioButton.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace simdevice {

using namespace platform;

namespace {
constexpr TColor kLight = RGB(224, 224, 224);
constexpr TColor kShade = RGB(128, 128, 128);

// The sum is an int, so 200 + 100 is cut to 255; in 8 bits it would wrap to 44.
uint8_t Lighten(uint8_t channel) { return static_cast<uint8_t>(std::min(channel + 100, 255)); }
}  // namespace

TColor LightenedDotColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return RGB(Lighten(GetRValue(rgb)), Lighten(GetGValue(rgb)), Lighten(GetBValue(rgb)));
}

TSpeedRadioButton::TSpeedRadioButton(TComponent* owner) : TCustomImageButton(owner) {
  SetControlStyle(ControlStyle() | csSetCaption);
  SetBounds(0, 0, 50, 10);
}

void TSpeedRadioButton::SetDotColor(TColor c) {
  if (c == dotColor_) return;
  dotColor_ = c;
  Perform(CM_COLORCHANGED);
}

void TSpeedRadioButton::SetTransparent(bool v) {
  if (v == Transparent()) return;
  // The style bit is the only store of this setting, so Transparent cannot disagree with it.
  SetControlStyle(v ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TSpeedRadioButton::Paint() {
  TCustomImageButton::Paint();
  TCanvas& c = Canvas();
  c.Font = Font();
  const TTextMetric tm = c.GetTextMetrics();
  const TRect client = ClientRect();

  // The circle: a square of the font's ascent at the left edge, centred vertically.
  const int32_t top = (client.Top + client.Bottom - tm.tmAscent) / 2;
  // In a client area 20 high with an ascent of 11, the box runs from 4 to 15 and the caption
  // starts 14 from the left edge.
  TRect box = Rect(client.Left, top, client.Left + tm.tmAscent, top + tm.tmAscent);
  const int32_t textX = box.Right + 3;
  // Centres the capitals, not the text cell, whose top holds the internal leading. With height 20,
  // ascent 11 and leading 3 the cell starts at 3 and the capitals fill 6 to 14, around 10.
  const int32_t textY = (client.Top + client.Bottom - tm.tmAscent - tm.tmInternalLeading) / 2;

  if (!Transparent()) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.FillRect(client);
  }

  // Stays clear for the circle below too, which would otherwise be filled.
  c.Brush.Style = TBrushStyle::bsClear;
  if (Enabled()) {
    c.TextOut(textX, textY, Caption());
  } else {
    // The light copy goes first, so the dark one lies over it.
    c.Font.SetColor(kLight);
    c.TextOut(textX + 1, textY + 1, Caption());
    c.Font.SetColor(kShade);
    c.TextOut(textX, textY, Caption());
  }

  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = kShade;
  c.Ellipse(box);
  // The light lower-right half of the rim, then the dark upper-left half inside it.
  c.Pen.Color = kLight;
  c.Arc(box.Left, box.Top, box.Right, box.Bottom, box.Left, box.Bottom, box.Right, box.Top);
  box = Inflate(box, -1, -1);
  c.Pen.Color = clBlack;
  // The same two corners in reverse order give the opposite half, as an arc runs counterclockwise
  // from the first to the second.
  c.Arc(box.Left, box.Top, box.Right, box.Bottom, box.Right, box.Top, box.Left, box.Bottom);

  if (ButtonState() == kImageButtonPressed || ButtonState() == kImageButtonDown) {
    // The second step inwards keeps the dot off the rim: a box of 11 is 7 wide by now.
    box = Inflate(box, -1, -1);
    c.Pen.Style = TPenStyle::psClear;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = ButtonState() == kImageButtonDown ? dotColor_ : LightenedDotColor(dotColor_);
    c.Ellipse(box);
  }
}

}  // namespace simdevice
