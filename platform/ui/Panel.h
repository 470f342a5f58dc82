#pragma once
// A plain windowed panel with bevels and a centred caption.

#include <cstdint>

#include "platform/ui/CustomControl.h"

namespace platform {

enum class TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* owner);

  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel b);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel b);
  int32_t BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int32_t w);
  int32_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int32_t w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 protected:
  void Paint() override;
  void TextChanged() override { Invalidate(); }

 private:
  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  int32_t bevelWidth_ = 1;
  int32_t borderWidth_ = 0;
  TAlignment alignment_ = TAlignment::taCenter;
};

class TPanel : public TCustomPanel {
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// Draws a 3-D frame of Width pixels inside r (top-left in TopColor, bottom-right in
// BottomColor) and shrinks r by it.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int32_t width);

}  // namespace platform
