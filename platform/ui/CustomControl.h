#pragma once
// A windowed control that paints itself on its own canvas.

#include <memory>

#include "platform/ui/WinControl.h"

namespace platform {

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  TCanvas& Canvas();
  TCanvas* PaintCanvas() override;
  void WndProc(TMessage& message) override;

 protected:
  // The window's own picture, after the background has been filled with Color.
  virtual void Paint() {}
  void PaintWindow(TCanvas& canvas) override;

 private:
  std::unique_ptr<TCanvas> canvas_;
  uint64_t canvasGeneration_ = 0;
};

}  // namespace platform
