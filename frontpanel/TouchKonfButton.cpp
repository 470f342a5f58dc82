/*
 * Shows a key's caption above the text of its value, using the second caption line as the store
 * between ValueChanged and Paint.
 */
#include "frontpanel/TouchKonfButton.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "values/Value.h"

namespace frontpanel {

void TTouchKonfButton::Paint() {
  platform::TCanvas& canvas = Canvas();
  PaintBody(canvas);
  const int32_t half = ClientHeight() / 2;
  DrawKeyText(canvas, CaptionLine(0), platform::Rect(5, 0, ClientWidth(), half), simdevice::rtfVCenter);
  // Before the first text announcement the second line may not exist yet.
  if (Strings().Count() >= 2)
    DrawKeyText(canvas, CaptionLine(1), platform::Rect(5, half, ClientWidth(), ClientHeight()), simdevice::rtfVCenter);
}

void TTouchKonfButton::ValueChanged(values::TValue* value, values::TValueEvents events) {
  TTouchButton::ValueChanged(value, events);
  if (!events.Has(values::veText)) return;
  auto& lines = Strings();
  // Padding and replacement form one update of the lines.
  lines.BeginUpdate();
  while (lines.Count() < 2) lines.Add("");
  lines.Put(1, value->GetText());
  lines.EndUpdate();
}

}  // namespace frontpanel
