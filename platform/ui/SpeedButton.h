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

  TBitmap& Glyph() { return FGlyph; }
  void SetGlyph(const TBitmap& b);
  // How many pictures side by side the glyph holds: up, disabled, down, exclusive.
  int32_t NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int32_t n);
  bool Down() const { return FDown; }
  void SetDown(bool v);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t g);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool v);
  bool Flat() const { return FFlat; }
  void SetFlat(bool v);
  TButtonState State() const { return FState; }
  // The button is drawn pressed while the left button is held on it.
  bool Dragging() const { return FDragging; }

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

  TBitmap FGlyph;
  int32_t FNumGlyphs = 1;
  bool FDown = false;
  int32_t FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FFlat = false;
  bool FDragging = false;
  TButtonState FState = TButtonState::bsUp;
};

}  // namespace platform
