/*
 * Keeps a control's state and turns changes and input into notices and events. Setters such as
 * SetColor and SetCaption ignore an equal value, store a new one and send a CM_ message through
 * Perform, so a descendant can step in at WndProc or at the virtual notice method. Mouse messages
 * enter by the same WndProc and leave as clicks and On events. Repainting, capture and window
 * position go through CurrentDesktop(), which may be null; the state is then kept and nothing is
 * drawn. Colour and font are copied down from the parent while their parent flags are set, whereas
 * the hint setting is looked up on demand.
 */
#include "platform/ui/Control.h"

#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reader.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WinControl.h"

namespace platform {

TShiftState KeysToShiftState(intptr_t keys) {
  TShiftState s = 0;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  return s;
}

// Reverses KeysToShiftState for these five flags. Others are dropped, ssDouble among them, so a
// double click does not survive the round trip.
intptr_t ShiftStateToKeys(TShiftState shift) {
  intptr_t k = 0;
  if (shift & ssShift) k |= MK_SHIFT;
  if (shift & ssCtrl) k |= MK_CONTROL;
  if (shift & ssLeft) k |= MK_LBUTTON;
  if (shift & ssRight) k |= MK_RBUTTON;
  if (shift & ssMiddle) k |= MK_MBUTTON;
  return k;
}

// An unknown name leaves cursor untouched, so the caller's earlier value stands.
bool IdentToCursor(std::string_view ident, int32_t& cursor) {
  struct Entry { const char* name; TCursor value; };
  static const Entry kCursors[] = {
      {"crDefault", crDefault}, {"crNone", crNone},         {"crArrow", crArrow},
      {"crCross", crCross},     {"crIBeam", crIBeam},       {"crSizeAll", crSizeAll},
      {"crHourGlass", crHourGlass}, {"crNo", crNo},         {"crHandPoint", crHandPoint},
  };
  for (const Entry& e : kCursors) {
    if (SameText(ident, e.name)) {
      cursor = e.value;
      return true;
    }
  }
  return false;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Font() hands out a mutable reference, so this hook is how a change made through it reaches the
  // control.
  font_.OnChange = [this] { FontOnChange(); };
}

TControl::~TControl() {
  // The desktop is told while parent_ is still set. Derived parts are already destroyed here, so
  // virtual calls on this object reach TControl's own versions.
  if (TDesktop* d = CurrentDesktop()) d->ControlGone(*this);
  if (parent_) parent_->RemoveControl(*this);
}

intptr_t TControl::Perform(uint32_t msg, intptr_t wParam, intptr_t lParam) {
  TMessage m;
  m.Msg = msg;
  m.WParam = wParam;
  m.LParam = lParam;
  WndProc(m);
  return m.Result;
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::WndProc(TMessage& m) {
  // One subtraction serves all three buttons because each double-click code lies the same distance
  // above its press code: for the right button 0x206 - 2 gives 0x204. Mouse messages that
  // HandleMouse does not know still end in DefaultHandler.
  if (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST) {
    // A control without double clicks sees the second press as a plain press.
    if (!(controlStyle_ & csDoubleClicks) &&
        (m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK || m.Msg == WM_MBUTTONDBLCLK))
      m.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    HandleMouse(m);
    return;
  }
  switch (m.Msg) {
    case CM_ENABLEDCHANGED: EnabledChanged(); return;
    case CM_COLORCHANGED: ColorChanged(); return;
    case CM_FONTCHANGED: FontChanged(); return;
    case CM_VISIBLECHANGED: VisibleChanged(); return;
    case CM_TEXTCHANGED: TextChanged(); return;
    case CM_PARENTCOLORCHANGED: ParentColorChanged(); return;
    case CM_PARENTFONTCHANGED: ParentFontChanged(); return;
    case CM_SHOWINGCHANGED: ShowingChanged(); return;
    case CM_MOUSEENTER: MouseEnter(); return;
    case CM_MOUSELEAVE: MouseLeave(); return;
    // Nothing to refresh: ShowHint() asks the parent each time it is called.
    case CM_PARENTSHOWHINTCHANGED:
      return;
    default:
      DefaultHandler(m);
  }
}

// csNoStdEvents silences only MouseDown, MouseMove and MouseUp; capture, Click and DblClick work
// regardless.
void TControl::HandleMouse(TMessage& m) {
  const TPoint p = LParamToPoint(m.LParam);
  TShiftState shift = KeysToShiftState(m.WParam);
  const bool std = !(controlStyle_ & csNoStdEvents);
  switch (m.Msg) {
    case WM_MOUSEMOVE:
      if (std) MouseMove(shift, p.X, p.Y);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Capture at the press brings the release here even when the pointer has left the control.
      if (controlStyle_ & csCaptureMouse) SetMouseCapture(true);
      // Remembers that the press began here, so a release without it cannot click. A double click
      // sets it too, so its release fires Click again after DblClick.
      if (controlStyle_ & csClickEvents) controlState_ |= csClicked;
      if (m.Msg == WM_LBUTTONDBLCLK) {
        shift |= ssDouble;
        DblClick();
      }
      if (std) MouseDown(TMouseButton::mbLeft, shift, p.X, p.Y);
      return;
    case WM_LBUTTONUP:
      if (controlStyle_ & csCaptureMouse) SetMouseCapture(false);
      if (controlState_ & csClicked) {
        // Capture and mark are both gone before Click runs, so a handler that pumps messages
        // cannot trigger the same click twice. A release outside the client area, say at x = 80 on
        // a control 75 wide, drops the click. The control must outlive its handler, as MouseUp
        // follows.
        controlState_ &= ~csClicked;
        if (ClientRect().Contains(p)) Click();
      }
      if (std) MouseUp(TMouseButton::mbLeft, shift, p.X, p.Y);
      return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      if (m.Msg == WM_RBUTTONDBLCLK) shift |= ssDouble;
      if (std) MouseDown(TMouseButton::mbRight, shift, p.X, p.Y);
      return;
    case WM_RBUTTONUP:
      if (std) MouseUp(TMouseButton::mbRight, shift, p.X, p.Y);
      return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      if (m.Msg == WM_MBUTTONDBLCLK) shift |= ssDouble;
      if (std) MouseDown(TMouseButton::mbMiddle, shift, p.X, p.Y);
      return;
    case WM_MBUTTONUP:
      if (std) MouseUp(TMouseButton::mbMiddle, shift, p.X, p.Y);
      return;
    default:
      DefaultHandler(m);
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}
void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}
void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}
void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// Moves the control between parents. RemoveControl and InsertControl do the linking; parent_ is
// read afresh after them.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  const bool wasShowing = Showing();
  // The old area must be marked before the unlinking, since WindowRect is worked out through
  // parent_.
  if (wasShowing) Invalidate();
  if (parent_) parent_->RemoveControl(*this);
  if (parent) parent->InsertControl(*this);
  if (parent_) {
    if (parentColor_) ParentColorChanged();
    if (parentFont_) ParentFontChanged();
  }
  if (Showing()) Invalidate();
  // A move between two showing parents changes nothing here, so no broadcast is sent.
  if (wasShowing != Showing()) {
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->BroadcastShowingChanged();
  }
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Clamping comes before the comparison, so a width of -5 on a control already 0 wide counts as
  // no change.
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  // Marks the old area, and the second call the new one; with either left out, stale or missing
  // pixels would remain.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
  if (TDesktop* d = CurrentDesktop()) d->ControlMoved(*this);
  if (resized) {
    // Children are laid out before OnResize, so its handler sees their new places.
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->Realign();
    Resize();
  }
  // An aligned control does not settle its own place. If the parent's pass sets bounds here again,
  // the equality test above ends the exchange once they are stable.
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  // Runs for alNone as well, so that siblings can take up the space given back.
  if (parent_) parent_->Realign();
}

// Adds the offsets of the control and its parents, but not the top-level control's own Left and
// Top, for which the desktop's origin stands in. A button at (10, 20) in a panel at (5, 5) on a
// form at origin (0, 0) gives (15, 25). The sums are 64-bit and are clamped only at the end.
TPoint TControl::WindowOrigin() const {
  int64_t x = 0, y = 0;
  const TControl* c = this;
  for (; c->parent_; c = c->parent_) {
    x += c->left_;
    y += c->top_;
  }
  // c is the top-level control: its place in the window.
  const TPoint top = CurrentDesktop() ? CurrentDesktop()->TopLevelOrigin(*c) : TPoint{};
  return TPoint{Saturate32(x + top.X), Saturate32(y + top.Y)};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint o = WindowOrigin();
  const TPoint s = CurrentDesktop() ? CurrentDesktop()->WindowScreenOrigin() : TPoint{};
  return TPoint{Saturate32(int64_t{p.X} + o.X + s.X), Saturate32(int64_t{p.Y} + o.Y + s.Y)};
}

// Undoes ClientToScreen, except where a coordinate was clamped to the 32-bit range.
TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = WindowOrigin();
  const TPoint s = CurrentDesktop() ? CurrentDesktop()->WindowScreenOrigin() : TPoint{};
  return TPoint{Saturate32(int64_t{p.X} - o.X - s.X), Saturate32(int64_t{p.Y} - o.Y - s.Y)};
}

TRect TControl::WindowRect() const {
  const TPoint o = WindowOrigin();
  return Bounds(o.X, o.Y, width_, height_);
}

void TControl::ChangeScale(int32_t m, int32_t d) {
  if (m == d || d == 0) return;
  // Scales the edges and takes the size as their difference, so touching neighbours still touch.
  // At 6/5, left 3 and width 4 give edges 4 and 8, thus width 4; scaling the width alone would
  // give 5 and overlap a neighbour starting at 8.
  SetBounds(MulDiv(left_, m, d), MulDiv(top_, m, d), MulDiv(left_ + width_, m, d) - MulDiv(left_, m, d),
            MulDiv(top_ + height_, m, d) - MulDiv(top_, m, d));
  // A parent's font arrives from the parent. Setting the height here would also clear parentFont_
  // through FontOnChange.
  if (!parentFont_) font_.SetHeight(MulDiv(font_.Height(), m, d));
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  VisibleChanging();
  const bool wasShowing = Showing();
  // Must come before visible_ changes, because Invalidate does nothing for a control that is not
  // showing.
  if (wasShowing) Invalidate();
  visible_ = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  if (Showing()) Invalidate();
  if (!v) {
    if (TDesktop* d = CurrentDesktop()) d->ControlHidden(*this);
  }
  // Only windows are told; graphic controls react to the visible-changed notice.
  if (wasShowing != Showing()) {
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->BroadcastShowingChanged();
  }
  // Needed for hiding as well as showing, since both change the space left for aligned siblings.
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::VisibleChanged() {}

void TControl::BringToFront() {
  if (parent_) parent_->BringToFront(*this);
}

void TControl::SendToBack() {
  if (parent_) parent_->SendToBack(*this);
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Perform(CM_ENABLEDCHANGED);
  if (!v) {
    // The desktop gets the same call for a disabled control as for a hidden one.
    if (TDesktop* d = CurrentDesktop()) d->ControlHidden(*this);
  }
}

void TControl::EnabledChanged() { Invalidate(); }

// One hidden ancestor is enough for false. A control without a parent depends on the desktop
// showing it as top-level.
bool TControl::Showing() const {
  if (!visible_) return false;
  if (!parent_) return CurrentDesktop() && CurrentDesktop()->IsTopLevelShown(*this);
  return parent_->Showing();
}

// Choosing a colour cuts the tie to the parent, but setting the colour it already has returns
// early and leaves parentColor_ as it was.
void TControl::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::ColorChanged() { Invalidate(); }

// Turning the flag off keeps the current colour; turning it on copies the parent's at once.
void TControl::SetParentColor(bool v) {
  if (v == parentColor_) return;
  parentColor_ = v;
  if (parent_ && v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (parentColor_ && parent_) {
    // SetColor clears the flag, so it is put back afterwards. The colour notice sent in between
    // still sees it cleared.
    const bool was = parentColor_;
    SetColor(parent_->Color());
    parentColor_ = was;
  }
}

void TControl::FontOnChange() {
  // A change made directly on the font makes it the control's own; one copied from the parent
  // keeps the link.
  if (!fontFromParent_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetParentFont(bool v) {
  if (v == parentFont_) return;
  parentFont_ = v;
  if (parent_ && v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (parentFont_ && parent_) {
    // Without this mark the copy would look like a font of the control's own and end the
    // inheritance.
    fontFromParent_ = true;
    font_.Assign(parent_->Font());
    fontFromParent_ = false;
  }
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  // WndProc has no case for this message, so unless an override takes it, it goes to
  // DefaultHandler.
  Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool v) { parentShowHint_ = v; }

// Climbs until a control has its own setting or no parent; that control's showHint_ decides.
bool TControl::ShowHint() const {
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetCaption(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Perform(CM_TEXTCHANGED);
}

void TControl::TextChanged() {}

void TControl::Invalidate() {
  TDesktop* d = CurrentDesktop();
  if (d && Showing()) d->InvalidateRect(WindowRect());
}

void TControl::Repaint() {
  TDesktop* d = CurrentDesktop();
  if (d && Showing()) d->RepaintControl(*this);
}

void TControl::Update() {
  TDesktop* d = CurrentDesktop();
  if (d && Showing()) d->UpdateRect(WindowRect());
}

bool TControl::MouseCapture() const {
  TDesktop* d = CurrentDesktop();
  return d && d->CaptureControl() == this;
}

void TControl::SetMouseCapture(bool capture) {
  TDesktop* d = CurrentDesktop();
  // Releasing has no effect unless this control holds the capture, so it cannot take it from
  // another.
  if (!d || capture == MouseCapture()) return;
  d->SetCaptureControl(capture ? this : nullptr);
}

void TControl::ReadState(TReader& reader) {
  // The parent is in place before the base class reads the rest. A reader parent that is not a
  // TWinControl leaves the current one.
  if (auto* parent = dynamic_cast<TWinControl*>(reader.Parent())) SetParent(parent);
  TComponent::ReadState(reader);
}

// Copies colour and font again, since the parent's may have changed during loading after SetParent
// first took them.
void TControl::Loaded() {
  TComponent::Loaded();
  if (parent_) {
    if (parentColor_) ParentColorChanged();
    if (parentFont_) ParentFontChanged();
  }
}

}  // namespace platform
