/*
 * Manages a window's children: their order, mouse routing, notifications and alignment. The child
 * list runs from back to front, so hit tests walk it from the end while alignment walks it from
 * the start. Mouse messages are first offered to windowless children, which cannot receive their
 * own; keys, wheel and painting are handled by the window itself. Calls into children can change
 * the list, so the walks that make them use a copy and check membership before each call.
 */
#include "platform/core/Exception.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"

namespace platform {

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  if (TDesktop* d = CurrentDesktop()) d->RemoveTopLevel(*this);
  // Children are freed by their owners; the ones that outlive this window lose their parent.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    controls_.pop_back();
    c->parent_ = nullptr;
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError("Control index out of bounds");
  return controls_[static_cast<size_t>(index)];
}

// An unchanged version means nothing was inserted or removed since the copy was taken, so the
// search can be skipped. The search compares addresses without reading through c, so c may already
// have been freed.
bool TWinControl::StillChild(const TControl* c, uint64_t version) const {
  if (version == childVersion_) return true;
  return std::find(controls_.begin(), controls_.end(), c) != controls_.end();
}

// Puts c in front of its siblings. It must not be in the list already, as no check is made. Only
// an aligned child triggers a new layout, since an unaligned one takes no space from the others.
void TWinControl::InsertControl(TControl& c) {
  ++childVersion_;
  c.parent_ = this;
  controls_.push_back(&c);
  if (c.align_ != TAlign::alNone) Realign();
}

void TWinControl::RemoveControl(TControl& c) {
  auto it = std::find(controls_.begin(), controls_.end(), &c);
  if (it != controls_.end()) controls_.erase(it);
  ++childVersion_;
  c.parent_ = nullptr;
  if (TDesktop* d = CurrentDesktop()) d->ControlHidden(c);
}

// Starts at the parent of c and climbs, so children at any depth count, but a window does not
// contain itself.
bool TWinControl::ContainsControl(const TControl& c) const {
  for (const TControl* p = c.Parent(); p; p = p->Parent())
    if (p == this) return true;
  return false;
}

// The version stays as it is because the set of children does not change, only their order. That
// order also decides how children on the same edge stack at the next alignment.
void TWinControl::BringToFront(TControl& child) {
  auto it = std::find(controls_.begin(), controls_.end(), &child);
  if (it == controls_.end()) return;
  controls_.erase(it);
  controls_.push_back(&child);
  child.Invalidate();
}

void TWinControl::SendToBack(TControl& child) {
  auto it = std::find(controls_.begin(), controls_.end(), &child);
  if (it == controls_.end()) return;
  controls_.erase(it);
  controls_.insert(controls_.begin(), &child);
  // The whole window is repainted here, not just the child, because siblings it used to cover may
  // now show.
  Invalidate();
}

// Finds the front-most windowless child at p, which is in this window's coordinates like the
// children's bounds. Unless allowDisabled is set, a disabled child is passed over and a control
// behind it can be found.
TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) {
  for (size_t i = controls_.size(); i-- > 0;) {
    TControl* c = controls_[i];
    if (dynamic_cast<TWinControl*>(c)) continue;
    if (!c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    if (c->BoundsRect().Contains(p)) return c;
  }
  return nullptr;
}

TWinControl* TWinControl::WinControlAtPos(TPoint p, bool allowDisabled) const {
  for (size_t i = controls_.size(); i-- > 0;) {
    auto* w = dynamic_cast<TWinControl*>(controls_[i]);
    if (!w || !w->Visible() || (!w->Enabled() && !allowDisabled)) continue;
    if (w->BoundsRect().Contains(p)) return w;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& m) {
  // A handler may add or remove children: walk a copy and skip the ones gone meanwhile.
  const std::vector<TControl*> children = controls_;
  const uint64_t version = childVersion_;
  for (TControl* c : children) {
    if (!StillChild(c, version)) continue;
    c->WndProc(m);
    // A non-zero result means a child has answered, and the remaining ones do not see the message.
    if (m.Result != 0) return;
  }
}

void TWinControl::ForEachChild(const std::function<void(TControl&)>& f) {
  const std::vector<TControl*> children = controls_;
  const uint64_t version = childVersion_;
  for (TControl* c : children)
    if (StillChild(c, version)) f(*c);
}

// Returns true if a windowless child took the message. A captured child gets it wherever the
// pointer is; with no capture, or with this window holding it, the child under the pointer does.
// If something else holds the capture, no child is chosen and the window handles the message
// itself.
bool TWinControl::IsControlMouseMsg(TMessage& m) {
  TControl* target = nullptr;
  TDesktop* d = CurrentDesktop();
  TControl* capture = d ? d->CaptureControl() : nullptr;
  const TPoint p = LParamToPoint(m.LParam);
  if (capture && capture->Parent() == this && !dynamic_cast<TWinControl*>(capture)) {
    target = capture;
  } else if (!capture || capture == this) {
    target = ControlAtPos(p, false);
  }
  if (!target) return false;
  // Works on a copy so that the caller's message keeps window coordinates. A point (30, 20) over a
  // child at (25, 15) reaches it as (5, 5); for a captured child the result can lie outside its
  // bounds.
  TMessage inner = m;
  inner.LParam = PointToLParam(TPoint{p.X - target->Left(), p.Y - target->Top()});
  target->WndProc(inner);
  m.Result = inner.Result;
  return true;
}

void TWinControl::WndProc(TMessage& m) {
  // The wheel is left out because it has its own route below, from this window up through its
  // parents.
  if (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST && m.Msg != WM_MOUSEWHEEL) {
    if (IsControlMouseMsg(m)) return;
  }
  switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
      uint16_t key = static_cast<uint16_t>(m.WParam);
      // Mouse button bits are masked off, so key handlers see only Shift, Alt and Ctrl.
      const TShiftState shift = CurrentDesktop() ? CurrentDesktop()->CurrentShift() & (ssShift | ssAlt | ssCtrl) : 0;
      if (m.Msg == WM_KEYDOWN) KeyDown(key, shift);
      else KeyUp(key, shift);
      // Handlers get the key by reference and set it to 0 to swallow it, which is reported as
      // result 1.
      m.Result = key == 0 ? 1 : 0;
      return;
    }
    case WM_MOUSEWHEEL: {
      // The distance is a signed number in the high word: 0xFF88 is 65416 unsigned and becomes
      // -120 through the 16-bit cast. Without that cast, turning the wheel back would look like a
      // large forward turn.
      const int32_t delta = static_cast<int16_t>(static_cast<uint16_t>((m.WParam >> 16) & 0xFFFF));
      TShiftState shift = KeysToShiftState(m.WParam & 0xFFFF);
      // The key flags in the wheel message have no bit for Alt, so it comes from the desktop.
      if (TDesktop* d = CurrentDesktop()) shift |= d->CurrentShift() & ssAlt;
      const TPoint pos = LParamToPoint(m.LParam);
      if (DoMouseWheel(shift, delta, pos)) {
        m.Result = 1;
      } else if (Parent()) {
        // LParam goes up unchanged, so each ancestor reads the same position. If none handles the
        // wheel, the result stays as it was.
        m.Result = Parent()->Perform(m.Msg, m.WParam, m.LParam);
      }
      return;
    }
    case WM_NCHITTEST:
      m.Result = HTCLIENT;
      return;
    case WM_PAINT:
      // The paint pass hands over the canvas it set up for this window.
      if (m.WParam) PaintHandler(*reinterpret_cast<TCanvas*>(m.WParam));
      return;
    default:
      TControl::WndProc(m);
  }
}

void TWinControl::DefaultHandler(TMessage& m) { TControl::DefaultHandler(m); }

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

bool TWinControl::DoMouseWheel(TShiftState shift, int32_t wheelDelta, TPoint mousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  return handled;
}

void TWinControl::PaintHandler(TCanvas& canvas) { PaintWindow(canvas); }

void TWinControl::PaintWindow(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(ClientRect());
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  // Sent after the base class has dealt with the change. Each child is only told; what it does
  // about it is up to its own handler.
  ForEachChild([](TControl& c) { c.Perform(CM_PARENTCOLORCHANGED); });
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  ForEachChild([](TControl& c) { c.Perform(CM_PARENTFONTCHANGED); });
}

void TWinControl::EnabledChanged() {
  TControl::EnabledChanged();
  // Children of a disabled window take no input: the router does not descend into it.
}

void TWinControl::ShowingChanged() {}

// Tells this window first, then goes down through visible windowed children. A hidden window is
// skipped with everything inside it, and windowless children get no message.
void TWinControl::BroadcastShowingChanged() {
  Perform(CM_SHOWINGCHANGED);
  ForEachChild([](TControl& c) {
    auto* w = dynamic_cast<TWinControl*>(&c);
    if (w && w->Visible()) w->BroadcastShowingChanged();
  });
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TControl::SetBounds(left, top, width, height);
}

// Placing a child can lead back here, and the flag drops such nested requests so the layout does
// not recurse.
void TWinControl::Realign() {
  if (aligning_) return;
  aligning_ = true;
  TRect r = ClientRect();
  AlignControls(r);
  aligning_ = false;
}

// Gives each aligned, visible child a strip of r and leaves in r what remains. In a 200 by 100
// area, a top child 20 high gets the full width, a left child 50 wide then gets (0, 20) with
// height 80, and a client child gets (50, 20) with size 150 by 80.
void TWinControl::AlignControls(TRect& r) {
  auto place = [&](TAlign which) {
    for (TControl* c : std::vector<TControl*>(controls_)) {
      // SetBounds on an earlier child may have removed this one, so membership is checked before
      // the pointer is used.
      if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
      if (c->Align() != which || !c->Visible()) continue;
      // The size is read before SetBounds, and r is later reduced by this value even if the child
      // ends up with another size.
      const int32_t w = c->Width(), h = c->Height();
      switch (which) {
        case TAlign::alTop:
          c->SetBounds(r.Left, r.Top, static_cast<int32_t>(r.Width()), h);
          r.Top += h;
          break;
        case TAlign::alBottom:
          c->SetBounds(r.Left, r.Bottom - h, static_cast<int32_t>(r.Width()), h);
          r.Bottom -= h;
          break;
        case TAlign::alLeft:
          c->SetBounds(r.Left, r.Top, w, static_cast<int32_t>(r.Height()));
          r.Left += w;
          break;
        case TAlign::alRight:
          c->SetBounds(r.Right - w, r.Top, w, static_cast<int32_t>(r.Height()));
          r.Right -= w;
          break;
        case TAlign::alClient:
          // r is not reduced here, so several client children share the same rectangle and the
          // front one covers the others.
          c->SetBounds(r.Left, r.Top, static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()));
          break;
        default:
          break;
      }
    }
  };
  // This order gives top and bottom children the full width, while left and right ones fit between
  // them. The client pass has to be last, as it takes whatever is left.
  place(TAlign::alTop);
  place(TAlign::alBottom);
  place(TAlign::alLeft);
  place(TAlign::alRight);
  place(TAlign::alClient);
}

void TWinControl::ChangeScale(int32_t m, int32_t d) {
  // Equal values would change nothing, and a zero divisor is turned away before it reaches any
  // child. The children are scaled first, then the window itself.
  if (m == d || d == 0) return;
  ForEachChild([m, d](TControl& c) { c.ChangeScale(m, d); });
  TControl::ChangeScale(m, d);
}

}  // namespace platform
