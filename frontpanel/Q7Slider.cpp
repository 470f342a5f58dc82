/*
 * Draws the bound value as a two-coloured bar, split where FillWidth puts the edit value. Paint
 * reads the value afresh and keeps nothing, so ValueChanged only has to ask for a repaint on
 * events that can move the split or change the right-hand colour.
 */
#include "frontpanel/Q7Slider.h"

#include "frontpanel/SliderBar.h"
#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace frontpanel {

int32_t TQ7Slider::FillWidth() const {
  const values::TValue* value = Value();
  // The frame takes one pixel on each side: a client width of 102 leaves 100.
  const int32_t inner = ClientWidth() - 2;
  if (!value) return SliderFillWidth(inner, false, 0, 0);
  return SliderFillWidth(inner, true, value->GetEditValue(), value->GetIntMax());
}

void TQ7Slider::Paint() {
  platform::TCanvas& canvas = Canvas();
  const platform::TRect client = ClientRect();
  canvas.Pen = platform::TPen{GetColor(0), 1, platform::TPenStyle::psSolid};
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  canvas.Rectangle(client);
  const platform::TRect inner = platform::Inflate(client, -1, -1);
  // A client only 2 pixels wide or high has no inside, so just the frame is drawn.
  if (inner.IsEmpty()) return;
  const int32_t split = inner.Left + FillWidth();
  canvas.Brush = platform::TBrush{GetColor(0), platform::TBrushStyle::bsSolid};
  canvas.FillRect(platform::Rect(inner.Left, inner.Top, split, inner.Bottom));
  const values::TValue* value = Value();
  canvas.Brush.Color = GetColor(value && value->IsEditing() ? 8 : 6);
  canvas.FillRect(platform::Rect(split, inner.Top, inner.Right, inner.Bottom));
}

void TQ7Slider::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TCustomSimValue::ValueChanged(value, events);
  using namespace values;
  if (!(events & TValueEvents{veEditState, veValue, veText, veRange}).Empty()) Redraw(0);
}

}  // namespace frontpanel
