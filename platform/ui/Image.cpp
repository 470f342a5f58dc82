/*
 * Draws a picture stretched, centred or at the top-left, with stretching taking precedence over
 * centring. Picture changes arrive through OnChange, which may resize the control before it
 * repaints.
 */
#include "platform/ui/Image.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace platform {

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::PictureChanged() {
  // An empty picture keeps the current bounds, so the control does not collapse to nothing.
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

void TImage::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  Invalidate();
}
void TImage::SetCenter(bool v) {
  if (v == center_) return;
  center_ = v;
  Invalidate();
}
void TImage::SetTransparent(bool v) {
  if (v == transparent_) return;
  transparent_ = v;
  Invalidate();
}
void TImage::SetAutoSize(bool v) {
  autoSize_ = v;
  if (v) PictureChanged();
}

void TImage::Paint() {
  const TGraphic* g = picture_.Graphic();
  if (!g || g->Empty()) return;
  TCanvas& c = Canvas();
  // A transparent image leaves out its bitmap's transparent colour.
  std::unique_ptr<TGraphic> copy;
  if (transparent_) {
    if (const TBitmap* b = g->AsBitmap(); b && !b->Transparent()) {
      // The flag is set on a copy to leave the stored picture unchanged. The copy must live until
      // drawing ends, since g points into it.
      auto t = std::make_unique<TBitmap>(*b);
      t->SetTransparent(true);
      copy = std::move(t);
      g = copy.get();
    }
  }
  if (stretch_) {
    c.StretchDraw(ClientRect(), *g);
    return;
  }
  int32_t x = 0, y = 0;
  if (center_) {
    // A 205 wide picture in a 105 wide control starts at -50.
    x = (Width() - g->Width()) / 2;
    y = (Height() - g->Height()) / 2;
  }
  c.Draw(x, y, *g);
}

}  // namespace platform
