#include "platform/gfx/FontFace.h"

namespace platform {

const TGlyph& TFontFace::Glyph(char32_t cp) {
  if (cp < low_.size()) {
    auto& slot = low_[cp];
    if (!slot) {
      slot = std::make_unique<TGlyph>();
      Render(cp, *slot);
    }
    return *slot;
  }
  auto& slot = high_[cp];
  if (!slot) {
    slot = std::make_unique<TGlyph>();
    Render(cp, *slot);
  }
  return *slot;
}

}  // namespace platform
