#pragma once
// A control without a window: it paints on its parent's surface, origin at its own top-left,
// clipped to its bounds, and gets its mouse messages from the parent window.

#include <memory>

#include "platform/ui/Control.h"

namespace platform {

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  // The drawing surface. Inside a paint it is set up by the paint pass; outside one it draws
  // straight onto the screen within the control's visible part.
  TCanvas& Canvas();
  TCanvas* PaintCanvas() override;
  void WndProc(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TCanvas> canvas_;
  uint64_t canvasGeneration_ = 0;
  friend class TCustomControl;
};

// Makes or re-targets a control's canvas when the screen surface changed.
TCanvas& ControlCanvas(std::unique_ptr<TCanvas>& canvas, uint64_t& generation);

}  // namespace platform
