#pragma once
// The one top-level window and everything between it and the controls: the screen surface
// and its paint pass, the routing of mouse, wheel and keys, capture, enter and leave,
// double clicks, cursors, the tooltip for hints, and activation. The same code runs on the
// SDL window and on the headless host of the tests.
//
// Painting: invalidation collects rectangles (window coordinates); EndTurn paints them in one
// pass, parents before children, graphic children in z-order, then windowed children, and
// presents the surface once. An immediate repaint outside the pass paints at once (an opaque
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
#include "platform/ui/ListPool.h"
#include "platform/ui/LoopHooks.h"

namespace platform {

class TWinControl;

class TDesktop final : public ILoopHooks {
 public:
  explicit TDesktop(Host& host);
  ~TDesktop() override;
  TDesktop(const TDesktop&) = delete;
  TDesktop& operator=(const TDesktop&) = delete;

  Host& HostWindow() { return FHost; }
  TBitmap& Framebuffer() { return FFrame; }
  // Changes with every desktop made, so canvases made on an older surface are re-made.
  uint64_t Generation() const { return FGeneration; }

  // --- top-level windows -------------------------------------------------------------------
  // Forms without a parent register here. The main form fills the host window; other
  // top-level forms are drawn on top of it inside the same window.
  void AddTopLevel(TWinControl& form);
  void RemoveTopLevel(TWinControl& form);
  void SetMainForm(TWinControl* form);
  TWinControl* MainForm() const { return FMain; }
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
  bool InPaint() const { return FPainting; }
  bool IsPaintingControl(const TControl& c) const { return FPaintingControl == &c; }
  // A canvas used outside a paint: it draws straight onto the surface, limited to the
  // control's visible part; what lies above it is repainted at the end of the turn.
  void PrepareDirectCanvas(TControl& c, TCanvas& canvas);
  // The part of a control not cut off by its parents, in window coordinates.
  TRect VisibleRect(const TControl& c) const;
  const std::vector<TRect>& PendingRects() const { return FDirty; }
  void PaintPending();
  void Present();
  int PaintPasses() const { return FPaintPasses; }
  int Presents() const { return FPresents; }

  // --- the loop turn -----------------------------------------------------------------------
  // Takes host events (waiting at most maxWaitMs for the first) and dispatches them; false
  // when the window was closed.
  bool ProcessHostEvents(int32_t maxWaitMs);
  bool WaitAndDispatch(int32_t maxWaitMs) override { return ProcessHostEvents(maxWaitMs); }
  void Dispatch(const HostEvent& e);
  // Idle work, then one paint pass and one present.
  void EndTurn() override;
  // The tick of the desktop's next deadline (the hint's), when it has one.
  std::optional<uint32_t> NextDeadline() override;

  // --- input state -------------------------------------------------------------------------
  TControl* CaptureControl() const { return FCapture; }
  void SetCaptureControl(TControl* c);
  TShiftState CurrentShift() const { return FShift; }
  TPoint MousePos() const { return FMousePos; }  // window coordinates
  bool MouseInWindow() const { return FMouseIn; }
  // The deepest control under the pointer (disabled ones included), as enter and leave see it.
  // Enter and leave go to every control along the pointer's chain, outermost first for enter,
  // deepest first for leave; while a control holds the capture only it is told.
  TControl* HoverControl() const { return FHover.empty() ? nullptr : FHover.front(); }
  bool Active() const { return FActive; }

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
  bool HintShown() const { return FHintShown; }
  const std::string& HintText() const { return FHintText; }
  TRect HintRect() const { return FHintRect; }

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
  void MouseButton(const HostEvent& e, bool down);
  void SendToActiveForm(uint32_t msg, intptr_t wParam, intptr_t lParam);
  void UpdateHover();
  void UpdateCursor();
  void UpdateHint();
  void HideHint();
  std::vector<TControl*> Chain(TControl* c) const;

  Host& FHost;
  TBitmap FFrame;
  std::unique_ptr<TCanvas> FScratch;  // windows without a canvas of their own paint on it
  uint64_t FGeneration;
  std::vector<TWinControl*> FTopLevels;
  TWinControl* FMain = nullptr;
  int32_t FWindowX = 0, FWindowY = 0, FWindowW = 0, FWindowH = 0;
  bool FWindowShown = false;

  std::vector<TRect> FDirty;
  std::vector<DirectDraw> FDirect;
  // The copies the paint pass walks, reused so that a repaint allocates nothing.
  TListPool<TControl*> FChildLists;
  TListPool<TWinControl*> FWindowLists;
  TListPool<TRect> FRectLists;
  TListPool<DirectDraw> FDirectLists;
  bool FPainting = false;
  TControl* FPaintingControl = nullptr;
  bool FChanged = false;
  int FPaintPasses = 0;
  int FPresents = 0;

  TControl* FCapture = nullptr;
  TWinControl* FCaptureWindow = nullptr;
  TShiftState FShift = 0;
  TPoint FMousePos{-1, -1};
  bool FMouseIn = false;
  std::vector<TControl*> FHover;     // deepest first
  std::vector<TControl*> FNotifying;  // controls being told about enter/leave; null = gone
  bool FActive = true;

  // Double clicks: a second press of the same button on the same window, soon and close.
  struct LastPress {
    bool valid = false;
    HostButton button = HostButton::Left;
    uint32_t tick = 0;
    TPoint pos;
    TWinControl* window = nullptr;
  } FLastPress;

  // Dragging a window by its caption strip.
  TWinControl* FDragWindow = nullptr;
  TPoint FDragStart;
  TPoint FDragOrigin;

  // The applied cursor.
  TCursor FShownCursor = crDefault - 1000;
  uint64_t FShownCursorVersion = 0;
  std::vector<std::pair<TCursor, int32_t>> FHostCursors;  // slot -> host id
  uint64_t FHostCursorVersion = ~uint64_t{0};

  // The tooltip.
  TControl* FHintControl = nullptr;
  bool FHintWaiting = false;
  bool FHintShown = false;
  bool FHintCancelled = false;
  uint32_t FHintDeadline = 0;
  std::string FHintText;
  TRect FHintRect;
};

// The running desktop, or null (controls then neither paint nor take input).
TDesktop* CurrentDesktop();
TDesktop& CreateDesktop(Host& host);
void FreeDesktop();

// The part of a hint before '|'.
std::string GetShortHint(const std::string& hint);

}  // namespace platform
