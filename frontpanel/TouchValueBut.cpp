/*
 * Draws a value's symbol, unit and text onto a key and decides which value events need a repaint.
 */
#include "frontpanel/TouchValueBut.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

void TTouchValueBut::Paint() {
  platform::TCanvas& canvas = Canvas();
  PaintBody(canvas);
  const values::TValue* value = Value();
  if (!value) return;
  using namespace simdevice;
  // A 100 x 40 key leaves 94 x 30 for its texts.
  const platform::TRect r = platform::Inflate(ClientRect(), -3, -5);
  DrawKeyText(canvas, value->GetSymbolShort(), r, rtfSingleLine);
  DrawKeyText(canvas, value->GetUnitText(), r, rtfRight | rtfBottom | rtfSingleLine);
  DrawKeyText(canvas, Styles().Has(q7sPotiList) ? value->GetText() : value->GetEditText(), r,
              rtfBottom | rtfSingleLine);
}

void TTouchValueBut::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TTouchButton::ValueChanged(value, events);
  using namespace values;
  TValueEvents shown{veValue, veNames, veUnit};
  // Follows the choice in Paint: a key that draws the edit text must also repaint on veText.
  if (!Styles().Has(q7sPotiList)) shown |= TValueEvents{veText};
  if (!(events & shown).Empty()) Redraw(0);
}

}  // namespace frontpanel
