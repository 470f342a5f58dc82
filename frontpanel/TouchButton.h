#pragma once
// The ordinary touch key: the key body, an optional glyph from the screen's bitmap table (one
// for up, down and disabled) and its marked-up caption, or the value's text with
// q7sValueDisplay. The glyph sits left, on top or at the top left by Layout, or else runs in the
// text as its bitmap 1.

#include <cstdint>

#include "frontpanel/Q7CustomButton.h"

namespace frontpanel {

class TTouchButton : public TQ7CustomButton {
 public:
  explicit TTouchButton(platform::TComponent* owner) : TQ7CustomButton(owner) {}

  // Indexes into the screen's bitmap table; -1 none.
  int32_t GlyphUp() const { return glyphUp_; }
  void SetGlyphUp(int32_t index);
  int32_t GlyphDown() const { return glyphDown_; }
  void SetGlyphDown(int32_t index);
  int32_t GlyphDisabled() const { return glyphDisabled_; }
  void SetGlyphDisabled(int32_t index);

 protected:
  void Paint() override;
  // The background, the key body with the LED, then the glyph and the text.
  void PaintKey(platform::TCanvas& canvas);
  // What the key shows as text: the caption, or the value's text with q7sValueDisplay.
  std::string KeyText() const;
  // The body without LED that the caption-over-value keys draw.
  void PaintBody(platform::TCanvas& canvas);
  // Marked-up text with the key's font in the colour the body left, the screen's look-ups.
  void DrawKeyText(platform::TCanvas& canvas, std::string_view text, const platform::TRect& rect, uint32_t flags);

 private:
  int32_t glyphUp_ = -1;
  int32_t glyphDown_ = -1;
  int32_t glyphDisabled_ = -1;
};

}  // namespace frontpanel
