#pragma once
// The common face of the pictures a TPicture can hold (TBitmap, TJPEGImage).

#include <cstdint>
#include <memory>

#include "platform/core/Persistent.h"
#include "platform/gfx/Rect.h"

namespace platform {

class TBitmap;
class TCanvas;

class TGraphic : public TPersistent {
 public:
  ~TGraphic() override = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  // The pixels as a bitmap; never null for a non-empty graphic (the decoded picture).
  virtual const TBitmap* AsBitmap() const = 0;
  virtual std::unique_ptr<TGraphic> Clone() const = 0;
  // The class name the form descriptions store ("TBitmap", "TJPEGImage").
  virtual const char* GraphicClassName() const = 0;
};

}  // namespace platform
