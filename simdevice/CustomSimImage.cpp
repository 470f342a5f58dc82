#include "simdevice/CustomSimImage.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace simdevice {

void TCustomSimImage::SetBmpIndex(int32_t index) {
  if (index == bmpIndex_) return;
  bmpIndex_ = index;
  Redraw(0);
}

void TCustomSimImage::PaintBackground(platform::TCanvas& canvas) {
  const platform::TBitmap* picture = bmpIndex_ >= 0 ? &GetBitmap(bmpIndex_) : nullptr;
  // An index outside the table gives the empty fallback bitmap: no picture, so the
  // background is filled instead of being left unpainted.
  if (picture && picture->Empty()) picture = nullptr;
  platform::TRect r;
  PaintBorder(canvas, r);
  if (!Transparent() && (!picture || picture->Transparent())) FillBackground(canvas, r);
  if (!picture) return;
  if (picture->Width() == r.Width() && picture->Height() == r.Height()) {
    canvas.Draw(r.Left, r.Top, *picture);
  } else {
    canvas.StretchDraw(r, *picture);
  }
}

void TCustomSimImage::Paint() {
  platform::TCanvas& canvas = Canvas();
  if (PaintFlags() & spfFull) PaintBackground(canvas);
  PaintShapes(canvas);
}

void TCustomSimImage::AssignTo(platform::TPersistent& dest) const {
  TCustomSimShapes::AssignTo(dest);
  if (auto* d = dynamic_cast<TCustomSimImage*>(&dest)) d->SetBmpIndex(bmpIndex_);
}

}  // namespace simdevice
