/*
 * Paints an alarm-limit key as a body without LED, a symbol cut in half by the key's edge, and a
 * caption kept clear of it. The caption follows the bound value through ValueChanged.
 */
#include "frontpanel/TouchAlarmBut.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

int32_t TTouchAlarmBut::SymbolBitmap() const {
  if (Value()) return 21;
  return Layout().Has(simdevice::sclGlyphTop) ? 20 : 19;
}

void TTouchAlarmBut::Paint() {
  platform::TCanvas& canvas = Canvas();
  PaintBody(canvas);
  const platform::TBitmap& symbol = GetBitmap(SymbolBitmap());
  const int32_t half = symbol.Width() / 2;
  const int32_t y = (ClientHeight() - symbol.Height()) / 2;
  platform::TRect r = ClientRect();
  if (Layout().Has(simdevice::sclGlyphTop)) {
    // The negative offset leaves just the right half in view: a symbol 20 wide is drawn from x =
    // -10.
    canvas.Draw(-half, y, symbol);
    r.Right -= 3;
    r.Bottom -= 10;
  } else {
    canvas.Draw(ClientWidth() - half, y, symbol);
    // Here the text is right-aligned towards the symbol, so its visible half is taken off the
    // rectangle.
    r.Right -= half + 3;
    r.Top += 10;
  }
  DrawKeyText(canvas, CaptionLine(0), r, simdevice::rtfRight | simdevice::rtfVCenter);
}

void TTouchAlarmBut::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TTouchButton::ValueChanged(value, events);
  if (events.Has(values::veText)) SetText(value->GetEditText());
}

}  // namespace frontpanel
