#pragma once
// The published face of a control's TFont, so that descriptions can read "Font.Height" and
// the like in place. Registered under the class name "TFont".

#include "platform/core/Persistent.h"
#include "platform/gfx/Font.h"

namespace platform {

class TFontProperty final : public TPersistent {
 public:
  explicit TFontProperty(TFont& font) : FFont(font) {}
  TFont& Font() { return FFont; }
  void Assign(const TPersistent& source) override;

 private:
  TFont& FFont;
};

}  // namespace platform
