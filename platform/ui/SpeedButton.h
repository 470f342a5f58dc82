#pragma once
// A flat-faced button without a window: a glyph and a caption, drawn pressed while the left
// button is held on it; it captures the mouse and clicks on release over it. Buttons of one
// group index behave as radio buttons.

#include <cstdint>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/GraphicControl.h"

namespace platform {

enum class TButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);

  void WndProc(TMessage& message) override;

  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap& b);
  // How many pictures side by side the glyph holds: up, disabled, down, exclusive.
  int32_t NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int32_t n);
  bool Down() const { return down_; }
  void SetDown(bool v);
  int32_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int32_t g);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  TButtonState State() const { return state_; }
  // The button is drawn pressed while the left button is held on it.
  bool Dragging() const { return dragging_; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  void EnabledChanged() override;
  void TextChanged() override { Invalidate(); }

 private:
  void UpdateExclusive();
  void ButtonPressed(int32_t group, TSpeedButton* sender);

  TBitmap glyph_;
  int32_t numGlyphs_ = 1;
  bool down_ = false;
  int32_t groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
  bool dragging_ = false;
  TButtonState state_ = TButtonState::bsUp;
};

}  // namespace platform
