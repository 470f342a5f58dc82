/*
 * Shows a bound value as text after the inherited painting, and asks for a redraw when something
 * shown has changed. The inherited handling comes first in both cases.
 */
#include "simdevice/SimValueDisplay.h"

#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace simdevice {

using values::TValueEvents;

void TSimValueDisplay::ValueChanged(values::TValue* value, TValueEvents events) {
  TCustomSimValue::ValueChanged(value, events);
  static constexpr TValueEvents kShown{values::veValue, values::veText, values::veNames,
                                       values::veData, values::veUnit};
  // One shown event among several is enough; a change made only of others costs no repaint.
  if (!(events & kShown).Empty()) Redraw(0);
}

void TSimValueDisplay::Paint() {
  TCustomSimValue::Paint();
  PaintValueText(Canvas());
}

void TSimValueDisplay::PaintValueText(platform::TCanvas& canvas) {
  const values::TValue* value = Value();
  // The cell is opaque and fills the client area, so drawing it would cover the shapes.
  if (!value || Shapes().Count() != 0) return;
  canvas.Font.Assign(Font());
  canvas.Brush = platform::TBrush{Color(), platform::TBrushStyle::bsSolid};
  DrawMarkup(canvas, value->GetText(), ClientRect(), static_cast<uint32_t>(TextFlags()));
}

}  // namespace simdevice
