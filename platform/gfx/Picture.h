#pragma once
// Holds one graphic (a bitmap or a JPEG picture) or none, as an image control's picture.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Persistent.h"
#include "platform/gfx/Graphic.h"

namespace platform {

class TBitmap;

class TPicture : public TPersistent {
 public:
  TPicture() = default;
  TPicture(const TPicture& other);
  TPicture& operator=(const TPicture& other);  // as Assign

  const TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> g);
  // Copies the other picture's graphic (none when it has none).
  void Assign(const TPicture& other);
  void Assign(const TPersistent& source) override;
  // The graphic as a bitmap: when it holds something else (or nothing) it is replaced by an
  // empty bitmap first, as the framework's picture does.
  TBitmap& Bitmap();
  bool Empty() const { return !graphic_ || graphic_->Empty(); }
  int32_t Width() const { return graphic_ ? graphic_->Width() : 0; }
  int32_t Height() const { return graphic_ ? graphic_->Height() : 0; }

  // The stored form inside a form description ("Picture.Data"): the class name as a length
  // byte and characters ("TBitmap", "TJPEGImage"), then that class's own stored form.
  // An empty name leaves the picture empty. Throws EInvalidGraphic for an unknown class or
  // bad data; the picture stays as it was then.
  void ReadData(std::span<const uint8_t> data);
  std::vector<uint8_t> WriteData() const;
  // "Data" in form descriptions.
  void DefineProperties(TFiler& filer) override;

  std::function<void()> OnChange;

 private:
  void Changed();
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace platform
