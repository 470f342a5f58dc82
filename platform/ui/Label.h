/*
 * Declares a label that repaints when its look changes and, with AutoSize on, refits its bounds
 * when its text, font or wrapping changes.
 */
#pragma once
// A text label without a window.

#include <cstdint>

#include "platform/ui/GraphicControl.h"
#include "platform/ui/Panel.h"

namespace platform {

enum class TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* owner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  // The csOpaque style bit is the only record of transparency, so code that changes the control
  // style directly changes this answer too.
  bool Transparent() const { return (ControlStyle() & csOpaque) == 0; }
  void SetTransparent(bool v);

 protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;
  void Loaded() override;
  // Fits the bounds to the text when AutoSize is on.
  void AdjustBounds();

 private:
  uint32_t TextFlags() const;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextLayout layout_ = TTextLayout::tlTop;
  bool wordWrap_ = false;
  // On by default, so bounds set by hand last only until the next fit; turn it off first to keep a
  // fixed size.
  bool autoSize_ = true;
};

class TLabel : public TCustomLabel {
 public:
  explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

}  // namespace platform
