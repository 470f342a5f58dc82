/*
 * Joins a picture-faced control with an LED to the action machine that holds its press logic.
 * Clicks, releases and ticks go to that machine, which reads and writes the LED state through two
 * lambdas and fires the inherited click through a third. Painting runs from the base look through
 * the face to the LED, so the LED ends up on top.
 */
#include "simdevice/HardKey.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/SimUpdateScope.h"

namespace simdevice {

using namespace platform;

THardKey::THardKey(TComponent* owner)
    : TDeviceLED(owner),
      actions_(THardKeyActions::TLed{[this] { return LEDState(); }, [this](uint8_t s) { SetState(s); }},
               [this] { TDeviceLED::Click(); }) {
  EnableStandardEvents();
  face_.SetTransparent(true);
  face_.SetTransparentColor(clTransparentKey);
  SetTransparent(true);
  SetColor(kGreenLed);
  SetCursor(kHandCursor);
}

void THardKey::SetBitmap(const TBitmap& b) {
  face_.Assign(b);
  // Set again after the copy, so the face keeps the fixed key colour whatever the source bitmap
  // carried.
  face_.SetTransparent(true);
  face_.SetTransparentColor(clTransparentKey);
  Redraw(0);
}

void THardKey::SetLED(bool v) {
  if (v == led_) return;
  led_ = v;
  Redraw(0);
}

void THardKey::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TDeviceLED::SetBounds(left, top, width, height);
  ledRect_ = HardKeyLedRect(Height());
}

void THardKey::Click() { actions_.Click(); }

void THardKey::Released() {
  TSimUpdateScope update(*this, true);
  actions_.Released([this] {
    if (OnRelease) OnRelease(this);
  });
}

void THardKey::Tick() {
  actions_.Tick();
  TDeviceLED::Tick();
}

void THardKey::Paint() {
  // The base look is needed only where the face leaves part of the key uncovered, as an empty face
  // does.
  if (face_.Width() < Width() || face_.Height() < Height()) TDeviceLED::Paint();
  if (face_.Width() > 0 && face_.Height() > 0) Canvas().Draw(0, 0, face_);
  DrawLED(Canvas());
}

void THardKey::DrawLED(TCanvas& c) {
  if (!led_) return;
  c.Pen.Style = TPenStyle::psClear;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = GetLEDColor();
  c.Ellipse(ledRect_);
}

void THardKey::PaintLED() {
  // An LED change before the key shows draws nothing: the paint that shows it draws the LED.
  if (!IsShowing()) return;
  DrawLED(Canvas());
}

}  // namespace simdevice
