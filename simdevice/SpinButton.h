#pragma once
// A pair of repeating arrow buttons, one above the other: the increase button on top, the
// decrease button below, overlapping by one pixel. Their clicks come to ButtonClick.

#include <cstdint>
#include <functional>

#include "platform/ui/WinControl.h"

namespace simdevice {

class TTimerSpeedButton;

enum class TDragMode : uint8_t { dmManual, dmAutomatic };

// Drag events the form descriptions may bind; this platform has no drag and drop, so they
// are kept and never fired.
using TDragDropEvent = std::function<void(platform::TObject* sender, platform::TObject* source, int32_t x, int32_t y)>;
using TDragOverEvent = std::function<void(platform::TObject* sender, platform::TObject* source, int32_t x,
                                          int32_t y, int32_t state, bool& accept)>;
using TEndDragEvent = std::function<void(platform::TObject* sender, platform::TObject* target, int32_t x, int32_t y)>;

class TSpinButton : public platform::TWinControl {
 public:
  static constexpr int32_t kMinWidth = 15;
  static constexpr platform::TCursor crDrag = -12;

  explicit TSpinButton(platform::TComponent* owner);

  TTimerSpeedButton& IncreaseButton() const { return *increase_; }
  TTimerSpeedButton& DecreaseButton() const { return *decrease_; }

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Lays the buttons out for a size and corrects the size; nothing while loading or before
  // the buttons exist.
  virtual void AdjustSize(int32_t& width, int32_t& height);

  // Kept for the form descriptions, not used.
  platform::TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(platform::TWinControl* c);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v) { ctl3D_ = v; }
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v) { parentCtl3D_ = v; }
  platform::TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(platform::TCursor c) { dragCursor_ = c; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode m) { dragMode_ = m; }
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  platform::TNotifyEvent OnEnter;
  platform::TNotifyEvent OnExit;

 protected:
  void AfterConstruction() override;
  void Loaded() override;
  void Resize() override;
  void Notification(platform::TComponent* component, platform::TOperation operation) override;
  // A click of one of the two buttons.
  virtual void ButtonClick(TTimerSpeedButton& button);
  // The size as after a resize: adjusted, and set again when that changed it.
  void AdjustCurrentSize();
  bool ButtonsMade() const { return increase_ && decrease_; }

 private:
  TTimerSpeedButton* MakeButton();

  TTimerSpeedButton* increase_ = nullptr;
  TTimerSpeedButton* decrease_ = nullptr;
  platform::TWinControl* focusControl_ = nullptr;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  platform::TCursor dragCursor_ = crDrag;
  TDragMode dragMode_ = TDragMode::dmManual;
};

}  // namespace simdevice
