/*
 * Gives a bitmap entry access to its picture, which lives in the display tables at the entry's
 * index, while the entry itself stores just a name. Changing a picture or its transparency
 * therefore acts directly on the shared table image.
 */
#include "simdevice/SimBitmaps.h"

#include "simdevice/SimDisplayTables.h"

namespace simdevice {

TSimDisplayTables& TSimBitmap::Tables() const {
  return static_cast<TSimBitmaps&>(Collection()).Tables();
}

platform::TBitmap& TSimBitmap::Bitmap() const { return Tables().GetImage(Index()); }

void TSimBitmap::SetBitmap(const platform::TBitmap& picture) {
  platform::TBitmap& image = Bitmap();
  if (&image == &picture) return;
  // Assign may replace these settings with the source's, so they are saved first and put back
  // afterwards.
  const bool transparent = image.Transparent();
  const platform::TTransparentMode mode = image.TransparentMode();
  const platform::TColor colour = image.TransparentColor();
  image.Assign(picture);
  image.SetTransparent(transparent);
  image.SetTransparentMode(mode);
  // Setting a colour switches the image to fixed mode, so the saved one is restored only if that
  // was the mode already.
  if (mode == platform::TTransparentMode::tmFixed) image.SetTransparentColor(colour);
  if (transparent) image.SetTransparentColor(kSimTransparentColor);
}

bool TSimBitmap::Transparent() const { return Bitmap().Transparent(); }

void TSimBitmap::SetTransparent(bool value) {
  platform::TBitmap& image = Bitmap();
  image.SetTransparent(value);
  if (value) image.SetTransparentColor(kSimTransparentColor);  // also switches to fixed mode
}

void TSimBitmap::Assign(const platform::TPersistent& source) {
  if (auto* other = dynamic_cast<const TSimBitmap*>(&source)) {
    if (other == this) return;
    name_ = other->name_;
    // The flag goes first because SetBitmap preserves the transparency it finds on the target
    // image.
    SetTransparent(other->Transparent());
    SetBitmap(other->Bitmap());
    return;
  }
  TCollectionItem::Assign(source);
}

}  // namespace simdevice
