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

intptr_t ShiftStateToKeys(TShiftState shift) {
  intptr_t k = 0;
  if (shift & ssShift) k |= MK_SHIFT;
  if (shift & ssCtrl) k |= MK_CONTROL;
  if (shift & ssLeft) k |= MK_LBUTTON;
  if (shift & ssRight) k |= MK_RBUTTON;
  if (shift & ssMiddle) k |= MK_MBUTTON;
  return k;
}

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
  FFont.OnChange = [this] { FontOnChange(); };
}

TControl::~TControl() {
  if (TDesktop* d = CurrentDesktop()) d->ControlGone(*this);
  if (FParent) FParent->RemoveControl(*this);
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
  if (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST) {
    // A control without double clicks sees the second press as a plain press.
    if (!(FControlStyle & csDoubleClicks) &&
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
    case CM_PARENTSHOWHINTCHANGED:
      return;
    default:
      DefaultHandler(m);
  }
}

void TControl::HandleMouse(TMessage& m) {
  const TPoint p = LParamToPoint(m.LParam);
  TShiftState shift = KeysToShiftState(m.WParam);
  const bool std = !(FControlStyle & csNoStdEvents);
  switch (m.Msg) {
    case WM_MOUSEMOVE:
      if (std) MouseMove(shift, p.X, p.Y);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
      if (FControlStyle & csClickEvents) FControlState |= csClicked;
      if (m.Msg == WM_LBUTTONDBLCLK) {
        shift |= ssDouble;
        DblClick();
      }
      if (std) MouseDown(TMouseButton::mbLeft, shift, p.X, p.Y);
      return;
    case WM_LBUTTONUP:
      if (FControlStyle & csCaptureMouse) SetMouseCapture(false);
      if (FControlState & csClicked) {
        FControlState &= ~csClicked;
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

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  const bool wasShowing = Showing();
  if (wasShowing) Invalidate();
  if (FParent) FParent->RemoveControl(*this);
  if (parent) parent->InsertControl(*this);
  if (FParent) {
    if (FParentColor) ParentColorChanged();
    if (FParentFont) ParentFontChanged();
  }
  if (Showing()) Invalidate();
  if (wasShowing != Showing()) {
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->BroadcastShowingChanged();
  }
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  const bool resized = width != FWidth || height != FHeight;
  Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Invalidate();
  if (TDesktop* d = CurrentDesktop()) d->ControlMoved(*this);
  if (resized) {
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->Realign();
    Resize();
  }
  if (FParent && FAlign != TAlign::alNone) FParent->Realign();
}

void TControl::SetAlign(TAlign a) {
  if (a == FAlign) return;
  FAlign = a;
  if (FParent) FParent->Realign();
}

TPoint TControl::WindowOrigin() const {
  int64_t x = 0, y = 0;
  const TControl* c = this;
  for (; c->FParent; c = c->FParent) {
    x += c->FLeft;
    y += c->FTop;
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

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = WindowOrigin();
  const TPoint s = CurrentDesktop() ? CurrentDesktop()->WindowScreenOrigin() : TPoint{};
  return TPoint{Saturate32(int64_t{p.X} - o.X - s.X), Saturate32(int64_t{p.Y} - o.Y - s.Y)};
}

TRect TControl::WindowRect() const {
  const TPoint o = WindowOrigin();
  return Bounds(o.X, o.Y, FWidth, FHeight);
}

void TControl::ChangeScale(int32_t m, int32_t d) {
  if (m == d || d == 0) return;
  SetBounds(MulDiv(FLeft, m, d), MulDiv(FTop, m, d), MulDiv(FLeft + FWidth, m, d) - MulDiv(FLeft, m, d),
            MulDiv(FTop + FHeight, m, d) - MulDiv(FTop, m, d));
  if (!FParentFont) FFont.SetHeight(MulDiv(FFont.Height(), m, d));
}

void TControl::SetVisible(bool v) {
  if (v == FVisible) return;
  VisibleChanging();
  const bool wasShowing = Showing();
  if (wasShowing) Invalidate();
  FVisible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0);
  if (Showing()) Invalidate();
  if (!v) {
    if (TDesktop* d = CurrentDesktop()) d->ControlHidden(*this);
  }
  // Only windows are told; graphic controls react to the visible-changed notice.
  if (wasShowing != Showing()) {
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->BroadcastShowingChanged();
  }
  if (FParent && FAlign != TAlign::alNone) FParent->Realign();
}

void TControl::VisibleChanged() {}

void TControl::BringToFront() {
  if (FParent) FParent->BringToFront(*this);
}

void TControl::SendToBack() {
  if (FParent) FParent->SendToBack(*this);
}

void TControl::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  Perform(CM_ENABLEDCHANGED);
  if (!v) {
    if (TDesktop* d = CurrentDesktop()) d->ControlHidden(*this);
  }
}

void TControl::EnabledChanged() { Invalidate(); }

bool TControl::Showing() const {
  if (!FVisible) return false;
  if (!FParent) return CurrentDesktop() && CurrentDesktop()->IsTopLevelShown(*this);
  return FParent->Showing();
}

void TControl::SetColor(TColor c) {
  if (c == FColor) return;
  FColor = c;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::SetParentColor(bool v) {
  if (v == FParentColor) return;
  FParentColor = v;
  if (FParent && v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (FParentColor && FParent) {
    const bool was = FParentColor;
    SetColor(FParent->Color());
    FParentColor = was;
  }
}

void TControl::FontOnChange() {
  if (!FFontFromParent) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetParentFont(bool v) {
  if (v == FParentFont) return;
  FParentFont = v;
  if (FParent && v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (FParentFont && FParent) {
    FFontFromParent = true;
    FFont.Assign(FParent->Font());
    FFontFromParent = false;
  }
}

void TControl::SetCursor(TCursor c) {
  if (c == FCursor) return;
  FCursor = c;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool v) {
  FShowHint = v;
  FParentShowHint = false;
}

void TControl::SetParentShowHint(bool v) { FParentShowHint = v; }

bool TControl::ShowHint() const {
  if (FParentShowHint && FParent) return FParent->ShowHint();
  return FShowHint;
}

void TControl::SetCaption(const std::string& text) {
  if (text == FText) return;
  FText = text;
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
  if (!d || capture == MouseCapture()) return;
  d->SetCaptureControl(capture ? this : nullptr);
}

void TControl::ReadState(TReader& reader) {
  if (auto* parent = dynamic_cast<TWinControl*>(reader.Parent())) SetParent(parent);
  TComponent::ReadState(reader);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent) {
    if (FParentColor) ParentColorChanged();
    if (FParentFont) ParentFontChanged();
  }
}

}  // namespace platform
