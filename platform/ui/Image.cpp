#include "platform/ui/Image.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace platform {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
  FPicture.OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged() {
  if (FAutoSize && !FPicture.Empty()) SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  Invalidate();
}

void TImage::SetStretch(bool v) {
  if (v == FStretch) return;
  FStretch = v;
  Invalidate();
}
void TImage::SetCenter(bool v) {
  if (v == FCenter) return;
  FCenter = v;
  Invalidate();
}
void TImage::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  Invalidate();
}
void TImage::SetAutoSize(bool v) {
  FAutoSize = v;
  if (v) PictureChanged();
}

void TImage::Paint() {
  const TGraphic* g = FPicture.Graphic();
  if (!g || g->Empty()) return;
  TCanvas& c = Canvas();
  // A transparent image leaves out its bitmap's transparent colour.
  std::unique_ptr<TGraphic> copy;
  if (FTransparent) {
    if (const TBitmap* b = g->AsBitmap(); b && !b->Transparent()) {
      auto t = std::make_unique<TBitmap>(*b);
      t->SetTransparent(true);
      copy = std::move(t);
      g = copy.get();
    }
  }
  if (FStretch) {
    c.StretchDraw(ClientRect(), *g);
    return;
  }
  int32_t x = 0, y = 0;
  if (FCenter) {
    x = (Width() - g->Width()) / 2;
    y = (Height() - g->Height()) / 2;
  }
  c.Draw(x, y, *g);
}

}  // namespace platform
