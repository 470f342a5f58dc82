#pragma once
// The one top-level window and everything between it and the controls: the screen surface
// and its paint pass, the routing of mouse, wheel and keys, capture, enter and leave,
// double clicks, cursors, the tooltip for hints, and activation. The same code runs on the
// SDL window and on the headless host of the tests.
//
// Painting: invalidation collects rectangles (window coordinates); EndTurn paints them in one
// pass, parents before children, graphic children in z-order, then windowed children, and
// presents what changed on the surface once. An immediate repaint outside the pass paints at once (an opaque
// control itself and what lies above it; a transparent one through its parent's area); asked
// for inside the pass it becomes an invalidation.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/host/Host.h"
#include "platform/ui/Control.h"
#include "platform/loop/LoopHooks.h"
#include "platform/ui/ListPool.h"

namespace platform {

class TWinControl;

class TDesktop final : public ILoopHooks {
 public:
  explicit TDesktop(THost& host);
  ~TDesktop() override;
  TDesktop(const TDesktop&) = delete;
  TDesktop& operator=(const TDesktop&) = delete;

  THost& HostWindow() { return host_; }
  TBitmap& Framebuffer() { return frame_; }
  // Changes with every desktop made, so canvases made on an older surface are re-made.
  uint64_t Generation() const { return generation_; }

  // --- top-level windows -------------------------------------------------------------------
  // Forms without a parent register here. The main form fills the host window; other
  // top-level forms are drawn on top of it inside the same window.
  void AddTopLevel(TWinControl& form);
  void RemoveTopLevel(TWinControl& form);
  void SetMainForm(TWinControl* form);
  TWinControl* MainForm() const { return main_; }
  bool IsTopLevelShown(const TControl& c) const;
  TPoint TopLevelOrigin(const TControl& c) const;
  // The window's top-left on the screen.
  TPoint WindowScreenOrigin() const;
  void ControlMoved(TControl& c);

  // --- painting ----------------------------------------------------------------------------
  void InvalidateRect(const TRect& windowRect);
  void InvalidateAll();
  void RepaintControl(TControl& c);
  void UpdateRect(const TRect& windowRect);
  bool InPaint() const { return painting_; }
  bool IsPaintingControl(const TControl& c) const { return paintingControl_ == &c; }
  // The control whose paint is running, or null (what a layout check's text recorder asks).
  TControl* PaintingControl() const { return paintingControl_; }
  // A canvas used outside a paint: it draws straight onto the surface, limited to the
  // control's visible part; what lies above it is repainted at the end of the turn.
  void PrepareDirectCanvas(TControl& c, TCanvas& canvas);
  // The part of a control not cut off by its parents, in window coordinates.
  TRect VisibleRect(const TControl& c) const;
  const std::vector<TRect>& PendingRects() const { return dirty_; }
  void PaintPending();
  void Present();
  int PaintPasses() const { return paintPasses_; }
  int Presents() const { return presents_; }

  // --- the loop turn -----------------------------------------------------------------------
  // Takes host events (waiting at most maxWaitMs for the first) and dispatches them; false
  // when the window was closed.
  bool ProcessHostEvents(int32_t maxWaitMs);
  bool WaitAndDispatch(int32_t maxWaitMs) override { return ProcessHostEvents(maxWaitMs); }
  void Dispatch(const THostEvent& e);
  // Idle work, then one paint pass and one present.
  void EndTurn() override;
  // The tick of the desktop's next deadline (the hint's), when it has one.
  std::optional<uint32_t> NextDeadline() override;

  // --- input state -------------------------------------------------------------------------
  TControl* CaptureControl() const { return capture_; }
  void SetCaptureControl(TControl* c);
  TShiftState CurrentShift() const { return shift_; }
  TPoint MousePos() const { return mousePos_; }  // window coordinates
  bool MouseInWindow() const { return mouseIn_; }
  // The deepest control under the pointer (disabled ones included), as enter and leave see it.
  // Enter and leave go to every control along the pointer's chain, outermost first for enter,
  // deepest first for leave; while a control holds the capture only it is told.
  TControl* HoverControl() const { return hover_.empty() ? nullptr : hover_.front(); }
  bool Active() const { return active_; }

  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void()> OnQuit;
  // An exception escaping a paint or an input handler; without a handler it goes to the
  // application's error box.
  std::function<void(std::exception_ptr)> OnException;

  // --- hints -------------------------------------------------------------------------------
  bool ShowHints = true;
  int32_t HintPause = 500;
  int32_t HintShortPause = 50;
  int32_t HintHidePause = 2500;
  bool HintShown() const { return hintShown_; }
  const std::string& HintText() const { return hintText_; }
  TRect HintRect() const { return hintRect_; }

  // --- control lifetime --------------------------------------------------------------------
  void ControlGone(TControl& c);
  void ControlHidden(TControl& c);

 private:
  struct DirectDraw {
    TControl* control;
    TRect rect;
  };

  bool IsTopLevel(const TWinControl* w) const;
  void AddDirty(const TRect& r);
  void AddChanged(const TRect& r);
  void PaintRect(const TRect& r);
  void PaintTree(TWinControl& w, const TRect& clip);
  void PaintControl(TControl& c, const TRect& clip);
  void PaintAbove(TControl& c, const TRect& clip);
  void PaintHint(const TRect& clip);
  void InvalidateAbove(TControl& c, const TRect& rect);
  TCanvas& SetupCanvas(TControl& c, const TRect& clip);
  void Guard(const std::function<void()>& f);

  TWinControl* HitWindow(TPoint p) const;
  TControl* ControlAt(TPoint p, bool allowDisabled) const;
  void Route(uint32_t msg, TPoint p);
  void MouseButton(const THostEvent& e, bool down);
  void SendToActiveForm(uint32_t msg, intptr_t wParam, intptr_t lParam);
  void UpdateHover();
  void UpdateCursor();
  void UpdateHint();
  void HideHint();
  std::vector<TControl*> Chain(TControl* c) const;

  THost& host_;
  TBitmap frame_;
  std::unique_ptr<TCanvas> scratch_;  // windows without a canvas of their own paint on it
  uint64_t generation_;
  std::vector<TWinControl*> topLevels_;
  TWinControl* main_ = nullptr;
  int32_t windowX_ = 0, windowY_ = 0, windowW_ = 0, windowH_ = 0;
  bool windowShown_ = false;

  std::vector<TRect> dirty_;
  std::vector<DirectDraw> direct_;
  // The copies the paint pass walks, reused so that a repaint allocates nothing.
  TListPool<TControl*> childLists_;
  TListPool<TWinControl*> windowLists_;
  TListPool<TRect> rectLists_;
  TListPool<DirectDraw> directLists_;
  bool painting_ = false;
  TControl* paintingControl_ = nullptr;
  // What was painted since the last present: only that is presented, unless everything is due
  // (the window was shown or its content lost).
  std::vector<TRect> changed_;
  std::vector<THostRect> presentRects_;
  bool presentAll_ = false;
  int paintPasses_ = 0;
  int presents_ = 0;

  TControl* capture_ = nullptr;
  TWinControl* captureWindow_ = nullptr;
  TShiftState shift_ = 0;
  TPoint mousePos_{-1, -1};
  bool mouseIn_ = false;
  std::vector<TControl*> hover_;     // deepest first
  std::vector<TControl*> notifying_;  // controls being told about enter/leave; null = gone
  bool active_ = true;

  // Double clicks: a second press of the same button on the same window, soon and close.
  struct LastPress {
    bool valid = false;
    THostButton button = THostButton::Left;
    uint32_t tick = 0;
    TPoint pos;
    TWinControl* window = nullptr;
  } lastPress_;

  // Dragging a window by its caption strip.
  TWinControl* dragWindow_ = nullptr;
  TPoint dragStart_;
  TPoint dragOrigin_;

  // The applied cursor.
  TCursor shownCursor_ = crDefault - 1000;
  uint64_t shownCursorVersion_ = 0;
  std::vector<std::pair<TCursor, int32_t>> hostCursors_;  // slot -> host id
  uint64_t hostCursorVersion_ = ~uint64_t{0};

  // The tooltip.
  TControl* hintControl_ = nullptr;
  bool hintWaiting_ = false;
  bool hintShown_ = false;
  bool hintCancelled_ = false;
  uint32_t hintDeadline_ = 0;
  std::string hintText_;
  TRect hintRect_;
};

// The running desktop, or null (controls then neither paint nor take input).
TDesktop* CurrentDesktop();
TDesktop& CreateDesktop(THost& host);
void FreeDesktop();

// The part of a hint before '|'.
std::string GetShortHint(const std::string& hint);

}  // namespace platform
