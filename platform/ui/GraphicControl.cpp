/*
 * Gives windowless controls a canvas made on first use and turns WM_PAINT into a call to Paint().
 */
#include "platform/ui/GraphicControl.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"

namespace platform {

TCanvas& ControlCanvas(std::unique_ptr<TCanvas>& canvas, uint64_t& generation) {
  TDesktop* d = CurrentDesktop();
  const uint64_t now = d ? d->Generation() : 0;
  // A changed desktop generation means the canvas may target an old framebuffer, so a new one is
  // made and the pen, brush and font are carried over. Without a desktop the generation counts as
  // 0.
  if (!canvas || generation != now) {
    std::unique_ptr<TCanvas> made = d ? std::make_unique<TCanvas>(d->Framebuffer()) : std::make_unique<TCanvas>();
    if (canvas) {
      made->Pen = canvas->Pen;
      made->Brush = canvas->Brush;
      made->Font = canvas->Font;
    }
    canvas = std::move(made);
    generation = now;
  }
  return *canvas;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}
TGraphicControl::~TGraphicControl() = default;

TCanvas& TGraphicControl::Canvas() {
  TCanvas& c = ControlCanvas(canvas_, canvasGeneration_);
  // Drawing outside the control's own paint needs the canvas prepared on every call; PaintCanvas
  // skips this step.
  if (TDesktop* d = CurrentDesktop(); d && !d->IsPaintingControl(*this)) d->PrepareDirectCanvas(*this, c);
  return c;
}

TCanvas* TGraphicControl::PaintCanvas() { return &ControlCanvas(canvas_, canvasGeneration_); }

void TGraphicControl::WndProc(TMessage& m) {
  if (m.Msg == WM_PAINT) {
    Paint();
    return;
  }
  TControl::WndProc(m);
}

}  // namespace platform
