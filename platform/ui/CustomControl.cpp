/*
 * Gives a windowed control its own canvas: PaintWindow runs the base painting before Paint, and
 * Canvas() also serves drawing outside a paint.
 */
#include "platform/ui/CustomControl.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/GraphicControl.h"

namespace platform {

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}
TCustomControl::~TCustomControl() = default;

TCanvas& TCustomControl::Canvas() {
  TCanvas& c = ControlCanvas(canvas_, canvasGeneration_);
  // While this control paints, the desktop has already set the canvas's origin and clip.
  if (TDesktop* d = CurrentDesktop(); d && !d->IsPaintingControl(*this)) d->PrepareDirectCanvas(*this, c);
  return c;
}

TCanvas* TCustomControl::PaintCanvas() { return &ControlCanvas(canvas_, canvasGeneration_); }

void TCustomControl::PaintWindow(TCanvas& canvas) {
  TWinControl::PaintWindow(canvas);
  Paint();
}

void TCustomControl::WndProc(TMessage& m) { TWinControl::WndProc(m); }

}  // namespace platform
