#pragma once
// A control with a window of its own: it holds child controls, is a boundary of mouse
// routing (the window system delivers to the deepest window under the pointer, and the window
// hands the message to its graphic child there), and takes keys and the wheel.

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace platform {

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  // Children in z-order, bottom first. Graphic children are always painted below the
  // windowed ones.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  // The topmost visible graphic child at a client point; disabled ones only when allowed.
  TControl* ControlAtPos(TPoint p, bool allowDisabled) override;
  // The topmost visible windowed child at a client point; disabled ones only when allowed.
  TWinControl* WinControlAtPos(TPoint p, bool allowDisabled) const;
  bool ContainsControl(const TControl& c) const;
  // Changes whenever a child joins or leaves, so a walk over a copy can tell it is still true.
  uint64_t ChildListVersion() const { return childVersion_; }
  // Whether c is still a direct child (cheap when the list did not change since Version).
  bool StillChild(const TControl* c, uint64_t version) const;
  using TControl::BringToFront;
  using TControl::SendToBack;
  void BringToFront(TControl& child);
  void SendToBack(TControl& child);
  // Sends the message to every child (in z-order) until one sets a result.
  void Broadcast(TMessage& message);
  // Calls F for every child in z-order; children removed meanwhile are skipped.
  void ForEachChild(const std::function<void(TControl&)>& f);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  // Lays out the aligned children.
  void Realign();

  // The keyboard order of descriptions; kept, keys always go to the active form.
  int32_t TabOrder() const { return tabOrder_; }
  void SetTabOrder(int32_t v) { tabOrder_ = v; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }

  // Keys and the wheel.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TMouseWheelEvent OnMouseWheel;
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  // The wheel at MousePos (screen coordinates); true when handled.
  virtual bool DoMouseWheel(TShiftState shift, int32_t wheelDelta, TPoint mousePos);

  // Paints the window: its background, its own picture (PaintWindow), then the graphic
  // children. Called by the paint pass with the canvas set up for this window.
  virtual void PaintHandler(TCanvas& canvas);

  void ChangeScale(int32_t m, int32_t d) override;

 protected:
  // Fills the background (the window system's erase) and paints the window's own picture.
  virtual void PaintWindow(TCanvas& canvas);
  void ColorChanged() override;
  void FontChanged() override;
  void EnabledChanged() override;
  void ShowingChanged() override;
  virtual void AlignControls(TRect& rect);

 private:
  friend class TControl;
  void InsertControl(TControl& c);
  void RemoveControl(TControl& c);
  // Tells this window and its children that their showing state changed.
  void BroadcastShowingChanged();
  bool IsControlMouseMsg(TMessage& m);

  std::vector<TControl*> controls_;  // borrowed: the owner frees, a child unlinks itself
  bool aligning_ = false;
  uint64_t childVersion_ = 0;
  int32_t tabOrder_ = -1;
  bool tabStop_ = false;
};

}  // namespace platform
