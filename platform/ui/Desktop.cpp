#include "platform/core/Exception.h"
#include "platform/ui/Desktop.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"

namespace platform {
namespace {

TDesktop* gDesktop = nullptr;
uint64_t gGenerations = 0;

constexpr size_t kMaxDirtyRects = 32;
constexpr uint32_t kDoubleClickMs = 500;
constexpr int32_t kDoubleClickHalfBox = 2;  // the 4 x 4 pixel box around the first press

bool Overlaps(const TRect& a, const TRect& b) { return !Intersect(a, b).IsEmpty(); }

HostSystemCursor SystemCursorFor(TCursor c) {
  switch (c) {
    case crHandPoint: return HostSystemCursor::HandPoint;
    case crIBeam: return HostSystemCursor::IBeam;
    case crHourGlass: return HostSystemCursor::Wait;
    case crCross: return HostSystemCursor::Cross;
    case crSizeAll: return HostSystemCursor::SizeAll;
    case crNo: return HostSystemCursor::No;
    case crNone: return HostSystemCursor::None;
    default: return HostSystemCursor::Arrow;
  }
}

TShiftState HostShift(uint32_t bits) {
  TShiftState s = 0;
  if (bits & kHostShift) s |= ssShift;
  if (bits & kHostAlt) s |= ssAlt;
  if (bits & kHostCtrl) s |= ssCtrl;
  if (bits & kHostLeft) s |= ssLeft;
  if (bits & kHostRight) s |= ssRight;
  if (bits & kHostMiddle) s |= ssMiddle;
  return s;
}

}  // namespace

std::string GetShortHint(const std::string& hint) {
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

TDesktop* CurrentDesktop() { return gDesktop; }

TDesktop& CreateDesktop(Host& host) {
  if (gDesktop) throw EInvalidOperation("A desktop is already running");
  gDesktop = new TDesktop(host);
  return *gDesktop;
}

void FreeDesktop() {
  delete gDesktop;
  gDesktop = nullptr;
}

TDesktop::TDesktop(Host& host) : FHost(host), FGeneration(++gGenerations) {
  FScratch = std::make_unique<TCanvas>(FFrame);
}

TDesktop::~TDesktop() = default;

// --- top-level windows ---------------------------------------------------------------------

void TDesktop::AddTopLevel(TWinControl& form) {
  if (std::find(FTopLevels.begin(), FTopLevels.end(), &form) != FTopLevels.end()) return;
  FTopLevels.push_back(&form);
  if (!FMain) SetMainForm(&form);
  else if (form.Visible()) InvalidateRect(form.WindowRect());
}

void TDesktop::RemoveTopLevel(TWinControl& form) {
  auto it = std::find(FTopLevels.begin(), FTopLevels.end(), &form);
  if (it == FTopLevels.end()) return;
  if (form.Visible()) InvalidateRect(form.WindowRect());
  FTopLevels.erase(it);
  if (FMain == &form) FMain = nullptr;
}

void TDesktop::SetMainForm(TWinControl* form) {
  FMain = form;
  if (form && std::find(FTopLevels.begin(), FTopLevels.end(), form) == FTopLevels.end())
    FTopLevels.insert(FTopLevels.begin(), form);
  if (form) {
    // The main form is drawn first, under every other top-level form.
    FTopLevels.erase(std::find(FTopLevels.begin(), FTopLevels.end(), form));
    FTopLevels.insert(FTopLevels.begin(), form);
    ControlMoved(*form);
  }
}

bool TDesktop::IsTopLevelShown(const TControl& c) const {
  if (!c.Visible()) return false;
  return std::find(FTopLevels.begin(), FTopLevels.end(), &c) != FTopLevels.end();
}

TPoint TDesktop::TopLevelOrigin(const TControl& c) const {
  if (&c == FMain || !FMain) return TPoint{};
  return TPoint{Saturate32(int64_t{c.Left()} - FMain->Left()), Saturate32(int64_t{c.Top()} - FMain->Top())};
}

TPoint TDesktop::WindowScreenOrigin() const {
  return FMain ? TPoint{FMain->Left(), FMain->Top()} : TPoint{};
}

void TDesktop::ControlMoved(TControl& c) {
  if (&c != FMain) return;
  if (c.Left() == FWindowX && c.Top() == FWindowY && c.Width() == FWindowW && c.Height() == FWindowH) return;
  FWindowX = c.Left();
  FWindowY = c.Top();
  FWindowW = c.Width();
  FWindowH = c.Height();
  if (FFrame.Width() != FWindowW || FFrame.Height() != FWindowH) FFrame.SetSize(FWindowW, FWindowH);
  FHost.SetWindowBounds(FWindowX, FWindowY, FWindowW, FWindowH);
  InvalidateAll();
}

// --- painting ------------------------------------------------------------------------------

void TDesktop::AddDirty(const TRect& rect) {
  TRect r = Intersect(rect, Rect(0, 0, FFrame.Width(), FFrame.Height()));
  if (r.IsEmpty()) return;
  for (const TRect& d : FDirty)
    if (Intersect(d, r) == r) return;
  // Merge with every rectangle it touches until none is left to merge.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < FDirty.size(); ++i) {
      if (Overlaps(FDirty[i], r)) {
        r = Union(r, FDirty[i]);
        FDirty.erase(FDirty.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
  }
  FDirty.push_back(r);
  if (FDirty.size() > kMaxDirtyRects) {
    TRect all;
    for (const TRect& d : FDirty) all = Union(all, d);
    FDirty.assign(1, all);
  }
}

void TDesktop::InvalidateRect(const TRect& r) { AddDirty(r); }

void TDesktop::InvalidateAll() { AddDirty(Rect(0, 0, FFrame.Width(), FFrame.Height())); }

TRect TDesktop::VisibleRect(const TControl& c) const {
  TRect r = c.WindowRect();
  for (const TControl* p = c.Parent(); p; p = p->Parent()) r = Intersect(r, p->WindowRect());
  return Intersect(r, Rect(0, 0, FFrame.Width(), FFrame.Height()));
}

void TDesktop::Guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    if (OnException) OnException(std::current_exception());
    else if (HasApplication()) Application().HandleException(e);
  } catch (...) {
    if (OnException) OnException(std::current_exception());
  }
}

TCanvas& TDesktop::SetupCanvas(TControl& c, const TRect& clip) {
  TCanvas* canvas = c.PaintCanvas();
  if (!canvas) {
    canvas = FScratch.get();
    canvas->Pen = TPen{};
    canvas->Brush = TBrush{};
    canvas->Font = c.Font();
  }
  const TPoint o = c.WindowOrigin();
  canvas->SetOrigin(o);
  canvas->SetClipRect(Offset(clip, -o.X, -o.Y));
  return *canvas;
}

void TDesktop::PaintControl(TControl& c, const TRect& clip) {
  const TRect r = Intersect(VisibleRect(c), clip);
  if (r.IsEmpty()) return;
  TCanvas& canvas = SetupCanvas(c, r);
  TControl* previous = FPaintingControl;
  FPaintingControl = &c;
  Guard([&] { c.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&canvas)); });
  FPaintingControl = previous;
}

void TDesktop::PaintTree(TWinControl& w, const TRect& clip) {
  if (!w.Visible()) return;
  const TRect r = Intersect(VisibleRect(w), clip);
  if (r.IsEmpty()) return;
  PaintControl(w, r);
  // A paint handler may add or remove children: walk a copy, skipping the ones that left.
  const int count = w.ControlCount();
  TListPool<TControl*>::Lease children(FChildLists);
  children->reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) children->push_back(w.Controls(i));
  const uint64_t version = w.ChildListVersion();
  auto stillChild = [&](TControl* c) { return w.StillChild(c, version); };
  for (TControl* c : *children)
    if (!dynamic_cast<TWinControl*>(c) && stillChild(c) && c->Visible()) PaintControl(*c, r);
  for (TControl* c : *children)
    if (auto* cw = dynamic_cast<TWinControl*>(c); cw && stillChild(c)) PaintTree(*cw, r);
}

void TDesktop::PaintAbove(TControl& c, const TRect& clip) {
  TControl* x = &c;
  while (TWinControl* p = x->Parent()) {
    bool after = false;
    for (int i = 0; i < p->ControlCount(); ++i) {
      TControl* s = p->Controls(i);
      if (s == x) {
        after = true;
        continue;
      }
      if (after)
        if (auto* sw = dynamic_cast<TWinControl*>(s)) PaintTree(*sw, clip);
    }
    x = p;
  }
  bool after = false;
  TListPool<TWinControl*>::Lease tops(FWindowLists);
  tops->assign(FTopLevels.begin(), FTopLevels.end());
  for (TWinControl* t : *tops) {
    if (t == x) {
      after = true;
      continue;
    }
    if (after && IsTopLevel(t)) PaintTree(*t, clip);
  }
  PaintHint(clip);
}

bool TDesktop::IsTopLevel(const TWinControl* w) const {
  return std::find(FTopLevels.begin(), FTopLevels.end(), w) != FTopLevels.end();
}

void TDesktop::PaintRect(const TRect& r) {
  TListPool<TWinControl*>::Lease tops(FWindowLists);
  tops->assign(FTopLevels.begin(), FTopLevels.end());
  for (TWinControl* t : *tops)
    if (IsTopLevel(t)) PaintTree(*t, r);
  PaintHint(r);
}

void TDesktop::PaintPending() {
  // Direct drawing outside a paint may have covered windows above the control: repaint them.
  {
    TListPool<DirectDraw>::Lease direct(FDirectLists);
    direct->assign(FDirect.begin(), FDirect.end());
    for (const DirectDraw& d : *direct)
      if (d.control) InvalidateAbove(*d.control, d.rect);
  }
  FDirect.clear();
  if (FDirty.empty()) return;
  TListPool<TRect>::Lease rects(FRectLists);
  rects->assign(FDirty.begin(), FDirty.end());
  FDirty.clear();
  FPainting = true;
  for (const TRect& r : *rects) PaintRect(r);
  FPainting = false;
  FChanged = true;
  ++FPaintPasses;
}

void TDesktop::InvalidateAbove(TControl& c, const TRect& rect) {
  TControl* x = &c;
  while (TWinControl* p = x->Parent()) {
    bool after = false;
    for (int i = 0; i < p->ControlCount(); ++i) {
      TControl* s = p->Controls(i);
      if (s == x) after = true;
      else if (after && dynamic_cast<TWinControl*>(s) && s->Showing())
        AddDirty(Intersect(rect, VisibleRect(*s)));
    }
    x = p;
  }
  bool after = false;
  for (TWinControl* t : FTopLevels) {
    if (t == x) after = true;
    else if (after && t->Visible()) AddDirty(Intersect(rect, t->WindowRect()));
  }
  if (FHintShown) AddDirty(Intersect(rect, FHintRect));
}

void TDesktop::RepaintControl(TControl& c) {
  if (FPainting) {
    InvalidateRect(VisibleRect(c));
    return;
  }
  const TRect clip = VisibleRect(c);
  if (clip.IsEmpty()) return;
  FPainting = true;
  auto* w = dynamic_cast<TWinControl*>(&c);
  TWinControl* parent = c.Parent();
  if (w || !parent) {
    if (w) PaintTree(*w, clip);
    PaintAbove(c, clip);
  } else if (c.ControlStyle() & csOpaque) {
    // The control itself, then whatever lies above it in its parent and beyond.
    PaintControl(c, clip);
    bool after = false;
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* s = parent->Controls(i);
      if (s == &c) {
        after = true;
      } else if (after && !dynamic_cast<TWinControl*>(s) && s->Visible()) {
        PaintControl(*s, clip);
      }
    }
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sw = dynamic_cast<TWinControl*>(parent->Controls(i))) PaintTree(*sw, clip);
    PaintAbove(*parent, clip);
  } else {
    // Transparent: what lies beneath shows through, so the parent paints the area.
    PaintTree(*parent, clip);
    PaintAbove(*parent, clip);
  }
  FPainting = false;
  FChanged = true;
}

void TDesktop::UpdateRect(const TRect& r) {
  if (FPainting) return;
  for (const TRect& d : FDirty) {
    if (Overlaps(d, r)) {
      PaintPending();
      return;
    }
  }
}

void TDesktop::PrepareDirectCanvas(TControl& c, TCanvas& canvas) {
  const TRect visible = VisibleRect(c);
  const TPoint o = c.WindowOrigin();
  canvas.SetOrigin(o);
  canvas.SetClipRect(Offset(visible, -o.X, -o.Y));
  if (visible.IsEmpty() || !c.Showing()) {
    canvas.SetClipRect(Rect(0, 0, 0, 0));
    return;
  }
  FChanged = true;
  for (DirectDraw& d : FDirect) {
    if (d.control == &c) {
      d.rect = Union(d.rect, visible);
      return;
    }
  }
  FDirect.push_back(DirectDraw{&c, visible});
}

void TDesktop::PaintHint(const TRect& clip) {
  if (!FHintShown) return;
  const TRect r = Intersect(FHintRect, clip);
  if (r.IsEmpty()) return;
  TCanvas& c = *FScratch;
  c.SetOrigin(FHintRect.TopLeft());
  c.SetClipRect(Offset(r, -FHintRect.Left, -FHintRect.Top));
  const TRect local = Rect(0, 0, static_cast<int32_t>(FHintRect.Width()), static_cast<int32_t>(FHintRect.Height()));
  c.Pen = TPen{};
  c.Pen.Color = clBlack;
  c.Brush = TBrush{};
  c.Brush.Color = clInfoBk;
  c.Rectangle(local);
  c.Font = ScreenExists() ? Screen().HintFont() : TFont{};
  c.Brush.Style = TBrushStyle::bsClear;
  c.SetTextAlign(TA_LEFT | TA_TOP);
  c.TextOut(3, 2, FHintText);
}

void TDesktop::Present() {
  if (!FChanged) return;
  FChanged = false;
  ++FPresents;
  if (FFrame.Width() <= 0 || FFrame.Height() <= 0) return;
  FHost.Present(FFrame.PixelData().data(), FFrame.Width(), FFrame.Height(), FFrame.Width(), HostPixelFormat::XRGB);
}

// --- the loop turn -------------------------------------------------------------------------

bool TDesktop::ProcessHostEvents(int32_t maxWaitMs) {
  HostEvent e;
  bool quit = false;
  if (FHost.WaitEvent(e, maxWaitMs)) {
    do {
      if (e.type == HostEvent::Type::Quit) quit = true;
      Dispatch(e);
    } while (FHost.PollEvent(e));
  }
  return !quit;
}

void TDesktop::EndTurn() {
  // The host window shows while the main form does.
  const bool shown = FMain && FMain->Visible();
  if (shown != FWindowShown) {
    FWindowShown = shown;
    if (shown) {
      FHost.SetTitle(FMain->Caption());
      PaintPending();
      Present();
    }
    FHost.ShowWindow(shown);
  }
  UpdateHover();
  UpdateCursor();
  UpdateHint();
  PaintPending();
  Present();
}

std::optional<uint32_t> TDesktop::NextDeadline() {
  if ((FHintWaiting && !FHintCancelled) || FHintShown) return FHintDeadline;
  return std::nullopt;
}

// --- input ---------------------------------------------------------------------------------

TWinControl* TDesktop::HitWindow(TPoint p) const {
  TWinControl* w = nullptr;
  for (size_t i = FTopLevels.size(); i-- > 0;) {
    TWinControl* t = FTopLevels[i];
    if (t->Visible() && t->Enabled() && t->WindowRect().Contains(p)) {
      w = t;
      break;
    }
  }
  while (w) {
    const TPoint o = w->WindowOrigin();
    TWinControl* child = w->WinControlAtPos(TPoint{p.X - o.X, p.Y - o.Y}, false);
    if (!child) break;
    w = child;
  }
  return w;
}

TControl* TDesktop::ControlAt(TPoint p, bool allowDisabled) const {
  TWinControl* w = nullptr;
  for (size_t i = FTopLevels.size(); i-- > 0;) {
    TWinControl* t = FTopLevels[i];
    if (t->Visible() && (allowDisabled || t->Enabled()) && t->WindowRect().Contains(p)) {
      w = t;
      break;
    }
  }
  if (!w) return nullptr;
  for (;;) {
    const TPoint o = w->WindowOrigin();
    const TPoint local{p.X - o.X, p.Y - o.Y};
    if (TWinControl* child = w->WinControlAtPos(local, allowDisabled)) {
      w = child;
      continue;
    }
    if (TControl* g = w->ControlAtPos(local, allowDisabled)) return g;
    return w;
  }
}

std::vector<TControl*> TDesktop::Chain(TControl* c) const {
  std::vector<TControl*> chain;
  for (; c; c = c->Parent()) chain.push_back(c);
  return chain;
}

void TDesktop::Route(uint32_t msg, TPoint p) {
  TWinControl* w = FCaptureWindow ? FCaptureWindow : HitWindow(p);
  if (!w) return;
  const TPoint o = w->WindowOrigin();
  const intptr_t keys = ShiftStateToKeys(FShift);
  Guard([&] { w->Perform(msg, keys, PointToLParam(TPoint{p.X - o.X, p.Y - o.Y})); });
}

void TDesktop::MouseButton(const HostEvent& e, bool down) {
  const TPoint p{e.x, e.y};
  int index = e.button == HostButton::Left ? 0 : e.button == HostButton::Right ? 1 : 2;
  static const uint32_t kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const uint32_t kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static const uint32_t kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
  if (!down) {
    if (FDragWindow && e.button == HostButton::Left) {
      FDragWindow = nullptr;
      return;
    }
    Route(kUp[index], p);
    return;
  }
  HideHint();
  FHintCancelled = true;
  TWinControl* target = FCaptureWindow ? FCaptureWindow : HitWindow(p);
  if (!target) return;
  if (e.button == HostButton::Left && !FCaptureWindow) {
    // A window may answer that the point is its caption: the press then drags it.
    const TPoint screen{p.X + FWindowX, p.Y + FWindowY};
    if (target->Perform(WM_NCHITTEST, 0, PointToLParam(screen)) == HTCAPTION) {
      FDragWindow = target;
      FDragStart = p;
      FDragOrigin = TPoint{target->Left(), target->Top()};
      FLastPress.valid = false;
      return;
    }
  }
  const uint32_t now = GetTickCount();
  const bool isDouble = FLastPress.valid && FLastPress.button == e.button && FLastPress.window == target &&
                        static_cast<uint32_t>(TickDiff(now, FLastPress.tick)) <= kDoubleClickMs &&
                        std::abs(p.X - FLastPress.pos.X) <= kDoubleClickHalfBox &&
                        std::abs(p.Y - FLastPress.pos.Y) <= kDoubleClickHalfBox;
  if (isDouble) {
    FLastPress.valid = false;  // a third press starts over
  } else {
    FLastPress = LastPress{true, e.button, now, p, target};
  }
  Route(isDouble ? kDouble[index] : kDown[index], p);
}

void TDesktop::SendToActiveForm(uint32_t msg, intptr_t wParam, intptr_t lParam) {
  TWinControl* form = nullptr;
  if (ScreenExists()) form = Screen().ActiveForm();
  if (!form) form = FMain;
  if (!form || !form->Enabled()) return;
  Guard([&] { form->Perform(msg, wParam, lParam); });
}

void TDesktop::Dispatch(const HostEvent& e) {
  switch (e.type) {
    case HostEvent::Type::MouseMove: {
      FShift = HostShift(e.shift);
      FMousePos = TPoint{e.x, e.y};
      FMouseIn = true;
      if (FDragWindow) {
        FDragWindow->SetBounds(FDragOrigin.X + e.x - FDragStart.X, FDragOrigin.Y + e.y - FDragStart.Y,
                               FDragWindow->Width(), FDragWindow->Height());
        return;
      }
      Route(WM_MOUSEMOVE, FMousePos);
      UpdateHover();
      UpdateCursor();
      return;
    }
    case HostEvent::Type::MouseDown:
    case HostEvent::Type::MouseUp: {
      const TPoint p{e.x, e.y};
      if (!FMouseIn || p != FMousePos) {
        // The pointer got there without a move event: tell the controls first.
        HostEvent move = e;
        move.type = HostEvent::Type::MouseMove;
        Dispatch(move);
      }
      FShift = HostShift(e.shift);
      MouseButton(e, e.type == HostEvent::Type::MouseDown);
      UpdateHover();
      UpdateCursor();
      return;
    }
    case HostEvent::Type::MouseWheel: {
      FShift = HostShift(e.shift);
      const intptr_t keys = ShiftStateToKeys(FShift) & 0xFFFF;
      const intptr_t wParam =
          static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(e.wheelDelta))) << 16) | keys;
      SendToActiveForm(WM_MOUSEWHEEL, wParam, PointToLParam(TPoint{e.x + FWindowX, e.y + FWindowY}));
      return;
    }
    case HostEvent::Type::MouseLeave:
      FMouseIn = false;
      UpdateHover();
      return;
    case HostEvent::Type::KeyDown:
    case HostEvent::Type::KeyUp: {
      FShift = HostShift(e.shift);
      // Repeat count 1; bit 30 = the key was down before (auto-repeat); bit 31 = released.
      intptr_t lParam = 1;
      if (e.repeat || e.type == HostEvent::Type::KeyUp) lParam |= intptr_t{1} << 30;
      if (e.type == HostEvent::Type::KeyUp) lParam |= intptr_t{1} << 31;
      SendToActiveForm(e.type == HostEvent::Type::KeyDown ? WM_KEYDOWN : WM_KEYUP, e.key, lParam);
      return;
    }
    case HostEvent::Type::Activate:
      if (FActive) return;
      FActive = true;
      if (HasApplication()) Guard([] { Application().Activate(true); });
      if (OnActivate) Guard(OnActivate);
      return;
    case HostEvent::Type::Deactivate:
      if (!FActive) return;
      FActive = false;
      HideHint();
      if (HasApplication()) Guard([] { Application().Activate(false); });
      if (OnDeactivate) Guard(OnDeactivate);
      return;
    case HostEvent::Type::Expose:
      FChanged = true;
      return;
    case HostEvent::Type::Quit:
      if (OnQuit) Guard(OnQuit);
      else if (HasApplication()) Application().Terminate();
      return;
    case HostEvent::Type::None:
      return;
  }
}

void TDesktop::SetCaptureControl(TControl* c) {
  FCapture = c;
  FCaptureWindow = c ? (dynamic_cast<TWinControl*>(c) ? static_cast<TWinControl*>(c) : c->Parent()) : nullptr;
  if (c && !FCaptureWindow) FCapture = nullptr;
}

void TDesktop::UpdateHover() {
  TControl* deepest = FMouseIn ? ControlAt(FMousePos, true) : nullptr;
  std::vector<TControl*> now = Chain(deepest);
  if (now == FHover) return;
  std::vector<TControl*> leaving, entering;
  for (TControl* c : FHover)
    if (std::find(now.begin(), now.end(), c) == now.end()) leaving.push_back(c);  // deepest first
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (std::find(FHover.begin(), FHover.end(), *it) == FHover.end()) entering.push_back(*it);  // outermost first
  FHover = now;
  if (FCapture) {
    // While a control holds the mouse only it hears the pointer come and go; the others'
    // chain is followed silently, so releasing the button over them tells them nothing.
    auto onlyCapture = [this](std::vector<TControl*>& v) {
      v.erase(std::remove_if(v.begin(), v.end(), [this](TControl* c) { return c != FCapture; }), v.end());
    };
    onlyCapture(leaving);
    onlyCapture(entering);
  }
  // A handler may free controls: ControlGone clears their entries here.
  FNotifying = leaving;
  for (size_t i = 0; i < FNotifying.size(); ++i)
    if (TControl* c = FNotifying[i]) Guard([&] { c->Perform(CM_MOUSELEAVE); });
  FNotifying = entering;
  for (size_t i = 0; i < FNotifying.size(); ++i)
    if (TControl* c = FNotifying[i]) Guard([&] { c->Perform(CM_MOUSEENTER); });
  FNotifying.clear();
}

void TDesktop::UpdateCursor() {
  TCursor cursor = crDefault;
  if (ScreenExists()) cursor = Screen().Cursor();
  if (cursor == crDefault && FMouseIn) {
    for (TControl* c = FCapture ? FCapture : ControlAt(FMousePos, false); c; c = c->Parent()) {
      if (c->Cursor() != crDefault) {
        cursor = c->Cursor();
        break;
      }
    }
  }
  const uint64_t version = ScreenExists() ? Screen().CursorVersion() : 0;
  if (cursor == FShownCursor && version == FShownCursorVersion) return;
  FShownCursor = cursor;
  FShownCursorVersion = version;
  if (cursor > 0 && ScreenExists()) {
    if (FHostCursorVersion != version) {
      FHostCursors.clear();
      FHostCursorVersion = version;
    }
    int32_t id = 0;
    for (auto& [slot, hostId] : FHostCursors)
      if (slot == cursor) id = hostId;
    if (id == 0) {
      if (const HostCursorImage* image = Screen().CursorImage(cursor)) {
        id = FHost.CreateCursor(*image);
        if (id) FHostCursors.emplace_back(cursor, id);
      }
    }
    if (id) {
      FHost.SetCursor(id);
      return;
    }
    FHost.SetSystemCursor(HostSystemCursor::Arrow);
    return;
  }
  FHost.SetSystemCursor(SystemCursorFor(cursor));
}

void TDesktop::HideHint() {
  if (FHintShown) AddDirty(FHintRect);
  FHintShown = false;
  FHintWaiting = false;
}

void TDesktop::UpdateHint() {
  TControl* c = FMouseIn ? HoverControl() : nullptr;
  while (c && !c->ShowHint()) c = c->Parent();
  if (c && GetShortHint(c->Hint()).empty()) c = nullptr;
  if (!ShowHints || !FActive) c = nullptr;
  const uint32_t now = GetTickCount();
  if (c != FHintControl) {
    const bool wasShown = FHintShown;
    HideHint();
    FHintControl = c;
    FHintCancelled = false;
    if (c) {
      FHintWaiting = true;
      FHintDeadline = now + static_cast<uint32_t>(wasShown ? HintShortPause : HintPause);
    }
    return;
  }
  if (!c || FHintCancelled) {
    if (FHintCancelled) FHintWaiting = false;
    return;
  }
  if (FHintWaiting && TickDiff(now, FHintDeadline) >= 0) {
    FHintWaiting = false;
    FHintText = GetShortHint(c->Hint());
    TCanvas measure;
    if (ScreenExists()) measure.Font = Screen().HintFont();
    const TSize size = measure.TextExtent(FHintText);
    int32_t x = FMousePos.X;
    int32_t y = FMousePos.Y + 20;  // below the pointer
    const int32_t w = size.cx + 6, h = size.cy + 4;
    x = std::max(0, std::min(x, FFrame.Width() - w));
    if (y + h > FFrame.Height()) y = std::max(0, FMousePos.Y - h - 2);
    FHintRect = Bounds(x, y, w, h);
    FHintShown = true;
    FHintDeadline = now + static_cast<uint32_t>(HintHidePause);
    AddDirty(FHintRect);
    return;
  }
  if (FHintShown && TickDiff(now, FHintDeadline) >= 0) {
    HideHint();
    FHintCancelled = true;  // shown once per visit
  }
}

// --- lifetime ------------------------------------------------------------------------------

void TDesktop::ControlGone(TControl& c) {
  ControlHidden(c);
  // A freed control is told nothing more.
  FHover.erase(std::remove(FHover.begin(), FHover.end(), &c), FHover.end());
  if (FHintControl == &c) FHintControl = nullptr;
  if (auto* w = dynamic_cast<TWinControl*>(&c)) RemoveTopLevel(*w);
  if (FPaintingControl == &c) FPaintingControl = nullptr;
  for (DirectDraw& d : FDirect)
    if (d.control == &c) d.control = nullptr;
}

void TDesktop::ControlHidden(TControl& c) {
  auto inside = [&](const TControl* x) {
    for (; x; x = x->Parent())
      if (x == &c) return true;
    return false;
  };
  if (FCapture && inside(FCapture)) {
    FCapture = nullptr;
    FCaptureWindow = nullptr;
  }
  if (FCaptureWindow && inside(FCaptureWindow)) {
    FCapture = nullptr;
    FCaptureWindow = nullptr;
  }
  if (FDragWindow && inside(FDragWindow)) FDragWindow = nullptr;
  if (FLastPress.window && inside(FLastPress.window)) FLastPress.valid = false, FLastPress.window = nullptr;
  if (FHintControl && inside(FHintControl)) {
    HideHint();
    FHintControl = nullptr;
  }
  // Hidden controls leave the hover chain silently only when gone; hidden ones are told
  // by the next hover update.
  for (TControl*& n : FNotifying)
    if (n == &c) n = nullptr;
}

}  // namespace platform
