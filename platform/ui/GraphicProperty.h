#pragma once
// The published faces of a picture ("Picture.Data") and a bitmap ("Glyph.Data"): their stored
// forms are read as binary defined properties by the graphics layer's own readers.

#include "platform/core/Persistent.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Picture.h"

namespace platform {

class TPictureProperty final : public TPersistent {
 public:
  explicit TPictureProperty(TPicture& picture) : FPicture(picture) {}
  TPicture& Picture() { return FPicture; }
  void DefineProperties(TFiler& filer) override;

 private:
  TPicture& FPicture;
};

class TBitmapProperty final : public TPersistent {
 public:
  explicit TBitmapProperty(TBitmap& bitmap, std::function<void()> changed = {})
      : FBitmap(bitmap), FChanged(std::move(changed)) {}
  TBitmap& Bitmap() { return FBitmap; }
  void DefineProperties(TFiler& filer) override;

 private:
  TBitmap& FBitmap;
  std::function<void()> FChanged;
};

}  // namespace platform
