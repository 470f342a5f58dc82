/*
 * Turns host events into control messages, and control invalidations into pixels for the host
 * window. ProcessHostEvents dispatches input through Route, which follows the pointer or the
 * capture, or through SendToActiveForm; EndTurn then refreshes hover, cursor and hint, paints and
 * presents. dirty_ holds areas still to be painted and changed_ areas painted but not yet
 * presented, both in window coordinates and clipped to the frame. Many fields keep plain pointers
 * to controls, so ControlGone has to be called for a control before it is freed.
 */
#include "platform/core/Exception.h"
#include "platform/ui/Desktop.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/loop/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WinControl.h"

namespace platform {
namespace {

TDesktop* gDesktop = nullptr;
// Incremented before use, so the first desktop has generation 1 and differs from the 0 a control's
// canvas generation starts with.
uint64_t gGenerations = 0;

constexpr size_t kMaxDirtyRects = 32;
constexpr uint32_t kDoubleClickMs = 500;
constexpr int32_t kDoubleClickHalfBox = 2;  // the 4 x 4 pixel box around the first press

bool Overlaps(const TRect& a, const TRect& b) { return !Intersect(a, b).IsEmpty(); }

// Adds R to a list of rectangles that do not overlap, merging it with those it touches; too
// many become their bounding rectangle.
void AddMergedRect(std::vector<TRect>& rects, TRect r) {
  if (r.IsEmpty()) return;
  for (const TRect& d : rects)
    if (Intersect(d, r) == r) return;
  // Merge with every rectangle it touches until none is left to merge.
  bool merged = true;
  // A union can reach rectangles that r itself missed, so the scan restarts after a merge. With
  // (0,0,10,10) and (20,0,25,3) stored, adding (5,5,30,8) first gives (0,0,30,10), which now
  // overlaps the second one and absorbs it too.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      if (Overlaps(rects[i], r)) {
        r = Union(r, rects[i]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
  }
  rects.push_back(r);
  // The 33rd separate rectangle collapses the list into one, trading some extra painted area for a
  // short list.
  if (rects.size() > kMaxDirtyRects) {
    TRect all;
    for (const TRect& d : rects) all = Union(all, d);
    rects.assign(1, all);
  }
}

THostSystemCursor SystemCursorFor(TCursor c) {
  switch (c) {
    case crHandPoint: return THostSystemCursor::HandPoint;
    case crIBeam: return THostSystemCursor::IBeam;
    case crHourGlass: return THostSystemCursor::Wait;
    case crCross: return THostSystemCursor::Cross;
    case crSizeAll: return THostSystemCursor::SizeAll;
    case crNo: return THostSystemCursor::No;
    case crNone: return THostSystemCursor::None;
    // Slots without a case of their own, crDefault among them, show the arrow.
    default: return THostSystemCursor::Arrow;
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
  // "Save|Saves the file" gives "Save", and text without a bar is returned whole. A hint that
  // starts with the bar gives an empty string, which UpdateHint treats as having no hint.
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

TDesktop* CurrentDesktop() { return gDesktop; }

TDesktop& CreateDesktop(THost& host) {
  if (gDesktop) throw EInvalidOperation("A desktop is already running");
  gDesktop = new TDesktop(host);
  return *gDesktop;
}

void FreeDesktop() {
  delete gDesktop;
  gDesktop = nullptr;
}

TDesktop::TDesktop(THost& host) : host_(host), generation_(++gGenerations) {
  // frame_ is declared before scratch_, so the bitmap is built first and destroyed after the
  // canvas that draws on it.
  scratch_ = std::make_unique<TCanvas>(frame_);
}

TDesktop::~TDesktop() = default;

// --- top-level windows ---------------------------------------------------------------------

void TDesktop::AddTopLevel(TWinControl& form) {
  if (std::find(topLevels_.begin(), topLevels_.end(), &form) != topLevels_.end()) return;
  topLevels_.push_back(&form);
  // The first form to register while no main form is set takes that role; later ones need only
  // their own area painted.
  if (!main_) SetMainForm(&form);
  else if (form.Visible()) InvalidateRect(form.WindowRect());
}

void TDesktop::RemoveTopLevel(TWinControl& form) {
  auto it = std::find(topLevels_.begin(), topLevels_.end(), &form);
  if (it == topLevels_.end()) return;
  if (form.Visible()) InvalidateRect(form.WindowRect());
  topLevels_.erase(it);
  // No successor is chosen here. Until SetMainForm is called or a new form is added, main_ stays
  // null and EndTurn keeps the host window hidden.
  if (main_ == &form) main_ = nullptr;
}

void TDesktop::SetMainForm(TWinControl* form) {
  main_ = form;
  // Makes sure the form is in the list, because the erase below needs a real element and erasing
  // end() is undefined.
  if (form && std::find(topLevels_.begin(), topLevels_.end(), form) == topLevels_.end())
    topLevels_.insert(topLevels_.begin(), form);
  if (form) {
    // The main form is drawn first, under every other top-level form.
    topLevels_.erase(std::find(topLevels_.begin(), topLevels_.end(), form));
    topLevels_.insert(topLevels_.begin(), form);
    ControlMoved(*form);
  }
}

bool TDesktop::IsTopLevelShown(const TControl& c) const {
  if (!c.Visible()) return false;
  return std::find(topLevels_.begin(), topLevels_.end(), &c) != topLevels_.end();
}

TPoint TDesktop::TopLevelOrigin(const TControl& c) const {
  if (&c == main_ || !main_) return TPoint{};
  // Forms are placed in screen coordinates. With the main form at (100,50), a form at (130,90)
  // lies at (30,40) in the window. Subtracting in 64 bits lets extreme positions saturate instead
  // of overflowing.
  return TPoint{Saturate32(int64_t{c.Left()} - main_->Left()), Saturate32(int64_t{c.Top()} - main_->Top())};
}

TPoint TDesktop::WindowScreenOrigin() const {
  return main_ ? TPoint{main_->Left(), main_->Top()} : TPoint{};
}

void TDesktop::ControlMoved(TControl& c) {
  if (&c != main_) return;
  // Calls that change nothing end here, so they neither touch the host window nor repaint the
  // whole frame.
  if (c.Left() == windowX_ && c.Top() == windowY_ && c.Width() == windowW_ && c.Height() == windowH_) return;
  windowX_ = c.Left();
  windowY_ = c.Top();
  windowW_ = c.Width();
  windowH_ = c.Height();
  // The frame takes its new size before InvalidateAll, which reads that size and would otherwise
  // mark the old area.
  if (frame_.Width() != windowW_ || frame_.Height() != windowH_) frame_.SetSize(windowW_, windowH_);
  host_.SetWindowBounds(windowX_, windowY_, windowW_, windowH_);
  InvalidateAll();
}

// --- painting ------------------------------------------------------------------------------

void TDesktop::AddDirty(const TRect& rect) {
  AddMergedRect(dirty_, Intersect(rect, Rect(0, 0, frame_.Width(), frame_.Height())));
}

void TDesktop::AddChanged(const TRect& rect) {
  AddMergedRect(changed_, Intersect(rect, Rect(0, 0, frame_.Width(), frame_.Height())));
}

void TDesktop::InvalidateRect(const TRect& r) { AddDirty(r); }

void TDesktop::InvalidateAll() { AddDirty(Rect(0, 0, frame_.Width(), frame_.Height())); }

// Cuts the control by its ancestors and the frame only. It does not test Visible, and it does not
// subtract siblings or forms lying on top; callers deal with those.
TRect TDesktop::VisibleRect(const TControl& c) const {
  TRect r = c.WindowRect();
  for (const TControl* p = c.Parent(); p; p = p->Parent()) r = Intersect(r, p->WindowRect());
  return Intersect(r, Rect(0, 0, frame_.Width(), frame_.Height()));
}

// Keeps an exception from a handler from unwinding the loop turn or a paint pass halfway.
// OnException comes first and the application second; something not derived from std::exception
// reaches OnException alone and is dropped when that is unset.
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
    // The scratch canvas is shared, so pen, brush and font are reset here; otherwise a control
    // would inherit whatever the previous user left. A control's own canvas keeps its settings
    // between paints.
    canvas = scratch_.get();
    canvas->Pen = TPen{};
    canvas->Brush = TBrush{};
    canvas->Font = c.Font();
  }
  const TPoint o = c.WindowOrigin();
  canvas->SetOrigin(o);
  // The clip arrives in window coordinates and the canvas wants it relative to its origin: for a
  // control at (40,30), the clip (50,35,90,60) becomes (10,5,50,30).
  canvas->SetClipRect(Offset(clip, -o.X, -o.Y));
  return *canvas;
}

void TDesktop::PaintControl(TControl& c, const TRect& clip) {
  const TRect r = Intersect(VisibleRect(c), clip);
  if (r.IsEmpty()) return;
  TCanvas& canvas = SetupCanvas(c, r);
  // While paintingControl_ names this control, its Canvas() leaves the clip set above alone. Guard
  // catches what the handler throws, so the earlier value is put back afterwards.
  TControl* previous = paintingControl_;
  paintingControl_ = &c;
  Guard([&] { c.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&canvas)); });
  paintingControl_ = previous;
}

void TDesktop::PaintTree(TWinControl& w, const TRect& clip) {
  if (!w.Visible()) return;
  const TRect r = Intersect(VisibleRect(w), clip);
  if (r.IsEmpty()) return;
  PaintControl(w, r);
  // A paint handler may add or remove children: walk a copy, skipping the ones that left.
  const int count = w.ControlCount();
  // PaintTree calls itself while this list is still being walked, so each level leases a list of
  // its own from the pool.
  TListPool<TControl*>::Lease children(childLists_);
  children->reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) children->push_back(w.Controls(i));
  const uint64_t version = w.ChildListVersion();
  auto stillChild = [&](TControl* c) { return w.StillChild(c, version); };
  for (TControl* c : *children)
    if (!dynamic_cast<TWinControl*>(c) && stillChild(c) && c->Visible()) PaintControl(*c, r);
  for (TControl* c : *children)
    if (auto* cw = dynamic_cast<TWinControl*>(c); cw && stillChild(c)) PaintTree(*cw, r);
}

// Climbs from c to its outermost ancestor. At each level the windowed siblings that come after x
// in the parent's list lie above it and are painted in order. For the second of three child
// windows that means the third, then the windows after their parent, and so on up. Graphic
// siblings are left to the caller.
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
  // x is now the outermost ancestor. Paint handlers may change topLevels_, so a copy is walked and
  // forms that have left it are skipped.
  TListPool<TWinControl*>::Lease tops(windowLists_);
  tops->assign(topLevels_.begin(), topLevels_.end());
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
  return std::find(topLevels_.begin(), topLevels_.end(), w) != topLevels_.end();
}

// Paints from bottom to top: the main form sits at the front of the list, later forms cover it,
// and the hint goes over them.
void TDesktop::PaintRect(const TRect& r) {
  TListPool<TWinControl*>::Lease tops(windowLists_);
  tops->assign(topLevels_.begin(), topLevels_.end());
  for (TWinControl* t : *tops)
    if (IsTopLevel(t)) PaintTree(*t, r);
  PaintHint(r);
}

void TDesktop::PaintPending() {
  // Direct drawing outside a paint may have covered windows above the control: repaint them.
  {
    TListPool<DirectDraw>::Lease direct(directLists_);
    direct->assign(direct_.begin(), direct_.end());
    for (const DirectDraw& d : *direct)
      if (d.control) InvalidateAbove(*d.control, d.rect);
  }
  // Emptied even if nothing above was covered, so a direct drawing is followed up once and not
  // again next turn.
  direct_.clear();
  if (dirty_.empty()) return;
  TListPool<TRect>::Lease rects(rectLists_);
  rects->assign(dirty_.begin(), dirty_.end());
  // The list is taken and emptied before painting starts. What a paint handler invalidates lands
  // in the fresh dirty_ and waits for the next pass, so a control that invalidates itself while
  // painting cannot keep this loop running.
  dirty_.clear();
  // With this set, RepaintControl only invalidates and UpdateRect returns at once, so handlers
  // cannot start a second pass inside this one.
  painting_ = true;
  for (const TRect& r : *rects) {
    PaintRect(r);
    AddChanged(r);
  }
  painting_ = false;
  ++paintPasses_;
}

// Makes the same climb as PaintAbove but marks areas instead of painting them. Only the overlap
// becomes dirty: drawing in (0,0,50,50) beneath a window at (40,40,80,80) marks (40,40,50,50).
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
  for (TWinControl* t : topLevels_) {
    if (t == x) after = true;
    else if (after && t->Visible()) AddDirty(Intersect(rect, t->WindowRect()));
  }
  if (hintShown_) AddDirty(Intersect(rect, hintRect_));
}

void TDesktop::RepaintControl(TControl& c) {
  if (painting_) {
    InvalidateRect(VisibleRect(c));
    return;
  }
  const TRect clip = VisibleRect(c);
  if (clip.IsEmpty()) return;
  painting_ = true;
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
    // Windowed children lie above graphic ones whatever their index, so this loop starts at 0,
    // while the loop before it takes only the graphic siblings that follow c.
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sw = dynamic_cast<TWinControl*>(parent->Controls(i))) PaintTree(*sw, clip);
    PaintAbove(*parent, clip);
  } else {
    // Transparent: what lies beneath shows through, so the parent paints the area.
    PaintTree(*parent, clip);
    PaintAbove(*parent, clip);
  }
  painting_ = false;
  // The pixels are already on the frame, so the area skips dirty_ and just waits for the next
  // Present.
  AddChanged(clip);
}

// Brings r up to date now if something in it is pending. One overlap is enough to run the entire
// pending pass, not just the part inside r; without an overlap nothing is painted.
void TDesktop::UpdateRect(const TRect& r) {
  if (painting_) return;
  for (const TRect& d : dirty_) {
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
    // Drawing by a hidden or fully cut-off control is clipped away, and nothing is recorded for
    // it.
    canvas.SetClipRect(Rect(0, 0, 0, 0));
    return;
  }
  // Recorded before the caller draws, because nothing reports when the drawing is finished; the
  // area is presented later.
  AddChanged(visible);
  // A control has one entry that grows, so a handler asking for its canvas for every line it draws
  // does not lengthen the list.
  for (DirectDraw& d : direct_) {
    if (d.control == &c) {
      d.rect = Union(d.rect, visible);
      return;
    }
  }
  direct_.push_back(DirectDraw{&c, visible});
}

void TDesktop::PaintHint(const TRect& clip) {
  if (!hintShown_) return;
  const TRect r = Intersect(hintRect_, clip);
  if (r.IsEmpty()) return;
  TCanvas& c = *scratch_;
  c.SetOrigin(hintRect_.TopLeft());
  c.SetClipRect(Offset(r, -hintRect_.Left, -hintRect_.Top));
  const TRect local = Rect(0, 0, static_cast<int32_t>(hintRect_.Width()), static_cast<int32_t>(hintRect_.Height()));
  c.Pen = TPen{};
  c.Pen.Color = clBlack;
  c.Brush = TBrush{};
  c.Brush.Color = clInfoBk;
  c.Rectangle(local);
  c.Font = ScreenExists() ? Screen().HintFont() : TFont{};
  // The clear brush lets the text stand on the rectangle just filled.
  c.Brush.Style = TBrushStyle::bsClear;
  c.SetTextAlign(TA_LEFT | TA_TOP);
  // The offset (3,2) is half of the 6 and 4 pixels UpdateHint adds to the text size, which leaves
  // equal margins on opposite sides.
  c.TextOut(3, 2, hintText_);
}

void TDesktop::Present() {
  if (!presentAll_ && changed_.empty()) return;
  ++presents_;
  const bool all = presentAll_;
  presentAll_ = false;
  presentRects_.clear();
  // The host takes a position and a size instead of two corners: (10,20,30,50) becomes x 10, y 20,
  // width 20, height 30.
  for (const TRect& r : changed_)
    presentRects_.push_back(THostRect{r.Left, r.Top, static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height())});
  changed_.clear();
  // A frame without area has no pixels to send. The collected rectangles are dropped by then, and
  // the call has been counted in presents_.
  if (frame_.Width() <= 0 || frame_.Height() <= 0) return;
  const uint32_t* pixels = frame_.PixelData().data();
  if (all)
    host_.Present(pixels, frame_.Width(), frame_.Height(), frame_.Width(), THostPixelFormat::XRGB);
  else
    host_.PresentRects(pixels, frame_.Width(), frame_.Height(), frame_.Width(), THostPixelFormat::XRGB, presentRects_);
}

// --- the loop turn -------------------------------------------------------------------------

bool TDesktop::ProcessHostEvents(int32_t maxWaitMs) {
  THostEvent e;
  bool quit = false;
  // Only the first event is waited for; the rest are drained without waiting. Quit does not end
  // the loop, so events queued behind it are still dispatched before false is returned.
  if (host_.WaitEvent(e, maxWaitMs)) {
    do {
      if (e.type == THostEvent::Type::Quit) quit = true;
      Dispatch(e);
    } while (host_.PollEvent(e));
  }
  return !quit;
}

void TDesktop::EndTurn() {
  // The host window shows while the main form does.
  const bool shown = main_ && main_->Visible();
  if (shown != windowShown_) {
    windowShown_ = shown;
    if (shown) {
      host_.SetTitle(main_->Caption());
      // The whole frame is painted and presented before ShowWindow, so the window appears with its
      // contents already there.
      presentAll_ = true;
      PaintPending();
      Present();
    }
    host_.ShowWindow(shown);
  }
  // Runs each turn because controls can move or vanish under a pointer that stays still.
  // UpdateHint reads the hover chain and may add dirty rectangles, so it has to come after this
  // and before PaintPending.
  UpdateHover();
  UpdateCursor();
  UpdateHint();
  PaintPending();
  Present();
}

std::optional<uint32_t> TDesktop::NextDeadline() {
  // One deadline serves both phases: while waiting it is the tick at which the hint appears, once
  // shown the tick at which it goes away.
  if ((hintWaiting_ && !hintCancelled_) || hintShown_) return hintDeadline_;
  return std::nullopt;
}

// --- input ---------------------------------------------------------------------------------

TWinControl* TDesktop::HitWindow(TPoint p) const {
  TWinControl* w = nullptr;
  // Searched from the back because the last form is drawn on top. A disabled form is passed over,
  // so the search goes on to the forms beneath it.
  for (size_t i = topLevels_.size(); i-- > 0;) {
    TWinControl* t = topLevels_[i];
    if (t->Visible() && t->Enabled() && t->WindowRect().Contains(p)) {
      w = t;
      break;
    }
  }
  // Goes down through windowed children until none is found at the point. Graphic children are not
  // looked for, since messages are sent to windows.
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
  for (size_t i = topLevels_.size(); i-- > 0;) {
    TWinControl* t = topLevels_[i];
    if (t->Visible() && (allowDisabled || t->Enabled()) && t->WindowRect().Contains(p)) {
      w = t;
      break;
    }
  }
  if (!w) return nullptr;
  for (;;) {
    const TPoint o = w->WindowOrigin();
    const TPoint local{p.X - o.X, p.Y - o.Y};
    // Windowed children are asked before graphic ones, matching the paint order in which they
    // cover them.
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
  // A capturing window gets the message wherever the pointer is, so its coordinates may lie
  // outside it: for a window at (40,30), the point (50,25) arrives as (10,-5).
  TWinControl* w = captureWindow_ ? captureWindow_ : HitWindow(p);
  if (!w) return;
  const TPoint o = w->WindowOrigin();
  const intptr_t keys = ShiftStateToKeys(shift_);
  Guard([&] { w->Perform(msg, keys, PointToLParam(TPoint{p.X - o.X, p.Y - o.Y})); });
}

void TDesktop::MouseButton(const THostEvent& e, bool down) {
  const TPoint p{e.x, e.y};
  int index = e.button == THostButton::Left ? 0 : e.button == THostButton::Right ? 1 : 2;
  static const uint32_t kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const uint32_t kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static const uint32_t kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
  if (!down) {
    // The press that began a caption drag was not passed on as a button message, so its release is
    // not either.
    if (dragWindow_ && e.button == THostButton::Left) {
      dragWindow_ = nullptr;
      return;
    }
    Route(kUp[index], p);
    return;
  }
  HideHint();
  // Keeps the hint away after a press until the pointer reaches a control with another hint
  // source; UpdateHint clears the flag then.
  hintCancelled_ = true;
  TWinControl* target = captureWindow_ ? captureWindow_ : HitWindow(p);
  if (!target) return;
  if (e.button == THostButton::Left && !captureWindow_) {
    // A window may answer that the point is its caption: the press then drags it.
    const TPoint screen{p.X + windowX_, p.Y + windowY_};
    if (target->Perform(WM_NCHITTEST, 0, PointToLParam(screen)) == HTCAPTION) {
      dragWindow_ = target;
      dragStart_ = p;
      dragOrigin_ = TPoint{target->Left(), target->Top()};
      // A press that started a drag must not count as the first half of a double click.
      lastPress_.valid = false;
      return;
    }
  }
  const uint32_t now = GetTickCount();
  // Button, window, time and distance must all agree. Presses at ticks 1000 and 1400 at (20,20)
  // and (22,19) make a double click; with the second at (23,20) it is a new single press.
  const bool isDouble = lastPress_.valid && lastPress_.button == e.button && lastPress_.window == target &&
                        static_cast<uint32_t>(TickDiff(now, lastPress_.tick)) <= kDoubleClickMs &&
                        std::abs(p.X - lastPress_.pos.X) <= kDoubleClickHalfBox &&
                        std::abs(p.Y - lastPress_.pos.Y) <= kDoubleClickHalfBox;
  if (isDouble) {
    lastPress_.valid = false;  // a third press starts over
  } else {
    lastPress_ = LastPress{true, e.button, now, p, target};
  }
  // The double-click message replaces the second button-down message instead of following it.
  Route(isDouble ? kDouble[index] : kDown[index], p);
}

void TDesktop::SendToActiveForm(uint32_t msg, intptr_t wParam, intptr_t lParam) {
  TWinControl* form = nullptr;
  if (ScreenExists()) form = Screen().ActiveForm();
  // Without an active form the main form gets the message. A disabled form drops it, and no other
  // form is tried.
  if (!form) form = main_;
  if (!form || !form->Enabled()) return;
  Guard([&] { form->Perform(msg, wParam, lParam); });
}

void TDesktop::Dispatch(const THostEvent& e) {
  switch (e.type) {
    case THostEvent::Type::MouseMove: {
      shift_ = HostShift(e.shift);
      mousePos_ = TPoint{e.x, e.y};
      mouseIn_ = true;
      if (dragWindow_) {
        // Measured from where the press began, not from the last move, so skipped moves do no
        // harm. A form at (30,40), pressed at (100,50) with the pointer now at (110,45), goes to
        // (40,35).
        dragWindow_->SetBounds(dragOrigin_.X + e.x - dragStart_.X, dragOrigin_.Y + e.y - dragStart_.Y,
                               dragWindow_->Width(), dragWindow_->Height());
        return;
      }
      Route(WM_MOUSEMOVE, mousePos_);
      UpdateHover();
      UpdateCursor();
      return;
    }
    case THostEvent::Type::MouseDown:
    case THostEvent::Type::MouseUp: {
      const TPoint p{e.x, e.y};
      if (!mouseIn_ || p != mousePos_) {
        // The pointer got there without a move event: tell the controls first.
        THostEvent move = e;
        // The nested call takes the move branch, so it goes one level deep. It updates mousePos_,
        // and during a drag it brings the window to the release point before the drag ends.
        move.type = THostEvent::Type::MouseMove;
        Dispatch(move);
      }
      shift_ = HostShift(e.shift);
      MouseButton(e, e.type == THostEvent::Type::MouseDown);
      UpdateHover();
      UpdateCursor();
      return;
    }
    case THostEvent::Type::MouseWheel: {
      shift_ = HostShift(e.shift);
      const intptr_t keys = ShiftStateToKeys(shift_) & 0xFFFF;
      // The wheel delta goes in the high word and the key flags in the low one. Narrowing to 16
      // bits first keeps the sign within its word: -120 becomes 0xFF88, giving 0xFF880000 before
      // the keys are added.
      const intptr_t wParam =
          static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(e.wheelDelta))) << 16) | keys;
      // Unlike the messages Route sends, this one carries screen coordinates.
      SendToActiveForm(WM_MOUSEWHEEL, wParam, PointToLParam(TPoint{e.x + windowX_, e.y + windowY_}));
      return;
    }
    case THostEvent::Type::MouseLeave:
      // With the pointer outside, UpdateHover works out an empty chain, so the controls in the old
      // one are told it left.
      mouseIn_ = false;
      UpdateHover();
      return;
    case THostEvent::Type::KeyDown:
    case THostEvent::Type::KeyUp: {
      shift_ = HostShift(e.shift);
      // Repeat count 1; bit 30 = the key was down before (auto-repeat); bit 31 = released.
      intptr_t lParam = 1;
      if (e.repeat || e.type == THostEvent::Type::KeyUp) lParam |= intptr_t{1} << 30;
      if (e.type == THostEvent::Type::KeyUp) lParam |= intptr_t{1} << 31;
      SendToActiveForm(e.type == THostEvent::Type::KeyDown ? WM_KEYDOWN : WM_KEYUP, e.key, lParam);
      return;
    }
    case THostEvent::Type::Activate:
      // active_ starts out true, so an activation that arrives before any deactivation calls no
      // handler.
      if (active_) return;
      active_ = true;
      if (HasApplication()) Guard([] { Application().Activate(true); });
      if (OnActivate) Guard(OnActivate);
      return;
    case THostEvent::Type::Deactivate:
      if (!active_) return;
      active_ = false;
      HideHint();
      if (HasApplication()) Guard([] { Application().Activate(false); });
      if (OnDeactivate) Guard(OnDeactivate);
      return;
    case THostEvent::Type::Expose:
      // The frame still holds the right pixels, so they are presented again without repainting any
      // control.
      presentAll_ = true;
      return;
    case THostEvent::Type::Quit:
      // Setting OnQuit takes the place of terminating the application; ProcessHostEvents returns
      // false either way.
      if (OnQuit) Guard(OnQuit);
      else if (HasApplication()) Application().Terminate();
      return;
    case THostEvent::Type::None:
      return;
  }
}

void TDesktop::SetCaptureControl(TControl* c) {
  capture_ = c;
  // A graphic control has no window to receive messages, so its parent gets them while capture_
  // still names the control itself. One without a parent cannot capture, and null releases the
  // capture.
  captureWindow_ = c ? (dynamic_cast<TWinControl*>(c) ? static_cast<TWinControl*>(c) : c->Parent()) : nullptr;
  if (c && !captureWindow_) capture_ = nullptr;
}

void TDesktop::UpdateHover() {
  TControl* deepest = mouseIn_ ? ControlAt(mousePos_, true) : nullptr;
  std::vector<TControl*> now = Chain(deepest);
  if (now == hover_) return;
  // Only the difference between the chains is told. Moving from a button in one panel to a second
  // panel of the same form, the button and then its panel leave and the second panel enters; the
  // form hears nothing.
  std::vector<TControl*> leaving, entering;
  for (TControl* c : hover_)
    if (std::find(now.begin(), now.end(), c) == now.end()) leaving.push_back(c);  // deepest first
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (std::find(hover_.begin(), hover_.end(), *it) == hover_.end()) entering.push_back(*it);  // outermost first
  // Stored before any handler runs, so HoverControl already answers with the new chain inside
  // enter and leave handlers.
  hover_ = now;
  if (capture_) {
    // While a control holds the mouse only it hears the pointer come and go; the others'
    // chain is followed silently, so releasing the button over them tells them nothing.
    auto onlyCapture = [this](std::vector<TControl*>& v) {
      v.erase(std::remove_if(v.begin(), v.end(), [this](TControl* c) { return c != capture_; }), v.end());
    };
    onlyCapture(leaving);
    onlyCapture(entering);
  }
  // A handler may free controls: ControlGone clears their entries here.
  notifying_ = leaving;
  for (size_t i = 0; i < notifying_.size(); ++i)
    if (TControl* c = notifying_[i]) Guard([&] { c->Perform(CM_MOUSELEAVE); });
  notifying_ = entering;
  for (size_t i = 0; i < notifying_.size(); ++i)
    if (TControl* c = notifying_[i]) Guard([&] { c->Perform(CM_MOUSEENTER); });
  notifying_.clear();
}

void TDesktop::UpdateCursor() {
  TCursor cursor = crDefault;
  // A cursor set on the screen overrides those of the controls; otherwise the nearest control up
  // the parent chain with one of its own decides.
  if (ScreenExists()) cursor = Screen().Cursor();
  if (cursor == crDefault && mouseIn_) {
    for (TControl* c = capture_ ? capture_ : ControlAt(mousePos_, false); c; c = c->Parent()) {
      if (c->Cursor() != crDefault) {
        cursor = c->Cursor();
        break;
      }
    }
  }
  // The version is compared as well as the slot, so a new image under the same slot number is
  // applied even though the number did not change.
  const uint64_t version = ScreenExists() ? Screen().CursorVersion() : 0;
  if (cursor == shownCursor_ && version == shownCursorVersion_) return;
  shownCursor_ = cursor;
  shownCursorVersion_ = version;
  if (cursor > 0 && ScreenExists()) {
    // Host cursors are made once per slot and kept until the screen's cursor version changes.
    if (hostCursorVersion_ != version) {
      hostCursors_.clear();
      hostCursorVersion_ = version;
    }
    int32_t id = 0;
    for (auto& [slot, hostId] : hostCursors_)
      if (slot == cursor) id = hostId;
    if (id == 0) {
      if (const THostCursorImage* image = Screen().CursorImage(cursor)) {
        id = host_.CreateCursor(*image);
        if (id) hostCursors_.emplace_back(cursor, id);
      }
    }
    if (id) {
      host_.SetCursor(id);
      return;
    }
    // Reached when the slot has no image or the host returned 0 for it.
    host_.SetSystemCursor(THostSystemCursor::Arrow);
    return;
  }
  host_.SetSystemCursor(SystemCursorFor(cursor));
}

// Leaves hintControl_ as it is, so hiding a hint does not by itself start a new wait over the same
// control.
void TDesktop::HideHint() {
  if (hintShown_) AddDirty(hintRect_);
  hintShown_ = false;
  hintWaiting_ = false;
}

void TDesktop::UpdateHint() {
  TControl* c = mouseIn_ ? HoverControl() : nullptr;
  while (c && !c->ShowHint()) c = c->Parent();
  // The nearest control with ShowHint set decides. If its short hint is empty there is none, and
  // its parents are not asked.
  if (c && GetShortHint(c->Hint()).empty()) c = nullptr;
  if (!ShowHints || !active_) c = nullptr;
  const uint32_t now = GetTickCount();
  if (c != hintControl_) {
    const bool wasShown = hintShown_;
    HideHint();
    hintControl_ = c;
    hintCancelled_ = false;
    if (c) {
      hintWaiting_ = true;
      // If a hint was visible a moment ago the next one follows quickly: by default after 50 ms
      // instead of 500.
      hintDeadline_ = now + static_cast<uint32_t>(wasShown ? HintShortPause : HintPause);
    }
    return;
  }
  if (!c || hintCancelled_) {
    if (hintCancelled_) hintWaiting_ = false;
    return;
  }
  if (hintWaiting_ && TickDiff(now, hintDeadline_) >= 0) {
    hintWaiting_ = false;
    hintText_ = GetShortHint(c->Hint());
    TCanvas measure;
    // Measured with the same font PaintHint draws with, so the box fits the text.
    if (ScreenExists()) measure.Font = Screen().HintFont();
    const TSize size = measure.TextExtent(hintText_);
    int32_t x = mousePos_.X;
    int32_t y = mousePos_.Y + 20;  // below the pointer
    const int32_t w = size.cx + 6, h = size.cy + 4;
    // Moved left to stay in the frame: with a frame 800 wide, a box 120 wide and the pointer at
    // 750, x becomes 680. A box wider than the frame starts at 0.
    x = std::max(0, std::min(x, frame_.Width() - w));
    // Without room below, the box goes above the pointer: with a frame 600 high, a box 17 high and
    // the pointer at 590, y becomes 571.
    if (y + h > frame_.Height()) y = std::max(0, mousePos_.Y - h - 2);
    hintRect_ = Bounds(x, y, w, h);
    hintShown_ = true;
    hintDeadline_ = now + static_cast<uint32_t>(HintHidePause);
    AddDirty(hintRect_);
    return;
  }
  if (hintShown_ && TickDiff(now, hintDeadline_) >= 0) {
    HideHint();
    hintCancelled_ = true;  // shown once per visit
  }
}

// --- lifetime ------------------------------------------------------------------------------

void TDesktop::ControlGone(TControl& c) {
  // Releases capture, drag, last press and hint for the control and everything inside it, while
  // the parent links needed for that can still be followed.
  ControlHidden(c);
  // A freed control is told nothing more.
  hover_.erase(std::remove(hover_.begin(), hover_.end(), &c), hover_.end());
  if (hintControl_ == &c) hintControl_ = nullptr;
  // The cast finds a window only while its TWinControl part exists, so this has to run before that
  // part is destroyed.
  if (auto* w = dynamic_cast<TWinControl*>(&c)) RemoveTopLevel(*w);
  if (paintingControl_ == &c) paintingControl_ = nullptr;
  for (DirectDraw& d : direct_)
    if (d.control == &c) d.control = nullptr;
}

void TDesktop::ControlHidden(TControl& c) {
  // Climbs the parents from x, so hiding a panel also affects a button inside it that holds the
  // capture or shows the hint.
  auto inside = [&](const TControl* x) {
    for (; x; x = x->Parent())
      if (x == &c) return true;
    return false;
  };
  if (capture_ && inside(capture_)) {
    capture_ = nullptr;
    captureWindow_ = nullptr;
  }
  if (captureWindow_ && inside(captureWindow_)) {
    capture_ = nullptr;
    captureWindow_ = nullptr;
  }
  if (dragWindow_ && inside(dragWindow_)) dragWindow_ = nullptr;
  if (lastPress_.window && inside(lastPress_.window)) lastPress_.valid = false, lastPress_.window = nullptr;
  if (hintControl_ && inside(hintControl_)) {
    HideHint();
    hintControl_ = nullptr;
  }
  // Hidden controls leave the hover chain silently only when gone; hidden ones are told
  // by the next hover update.
  for (TControl*& n : notifying_)
    if (n == &c) n = nullptr;
}

}  // namespace platform
