/*
 * Supplies the behaviour that simulated controls share: text, a one-pixel border, a press state
 * and membership in a frame's tick list. Property setters ignore an unchanged value and otherwise
 * repaint, lay out or register. A left press sets pressed_ and clicks at once; button up, the
 * mouse leaving or disabling the control ends it through Release. Animation is registered with the
 * nearest enclosing TSimFrame, and tickFrames_ records which frames must be told when the control
 * is destroyed.
 */
#include "simdevice/SimControl.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "simdevice/SimFrame.h"

namespace simdevice {

using platform::TCanvas;
using platform::TRect;

TSimControl::TSimControl(platform::TComponent* owner) : TSimGraphicControl(owner) {
  // The framework's own capture and click handling is switched off because MouseDown below raises
  // Click itself, on the press rather than on the release.
  SetControlStyle((ControlStyle() & ~(platform::csCaptureMouse | platform::csClickEvents |
                                       platform::csDoubleClicks)) |
                  platform::csNoStdEvents);
}

TSimControl::~TSimControl() {
  // A frame that still listed this control would go on ticking a destroyed object.
  for (TSimFrame* f : tickFrames_) f->RemoveAnimated(*this);
}

void TSimControl::EnableStandardEvents() {
  SetControlStyle(ControlStyle() & ~platform::csNoStdEvents);
}

// --- text layout ------------------------------------------------------------------------

void TSimControl::SetTextFlags(int32_t flags) {
  if (flags == textFlags_) return;
  textFlags_ = flags;
  LayoutChanged();
}

std::string_view TSimControl::TextView() {
  values::TStringListRTUTF8& s = Strings();
  if (s.Count() == 0) s.Add(Caption());
  return s.Line(0);
}

void TSimControl::SetText(std::string_view text) {
  values::TStringListRTUTF8& s = Strings();
  if (s.Count() == 0) {
    s.Add(text);
  } else {
    s.Put(0, text);
  }
}

void TSimControl::LayoutChanged() { Invalidate(); }

void TSimControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Compared before the base call, which overwrites the old size. A pure move needs no new layout.
  const bool resized = width != Width() || height != Height();
  TSimGraphicControl::SetBounds(left, top, width, height);
  if (resized) LayoutChanged();
}

// --- border -------------------------------------------------------------------------------

void TSimControl::SetBorder(TSimPanelBorder border) {
  if (border == border_) return;
  border_ = border;
  Invalidate();
}

// Draws the chosen sides and returns in inner what they leave free. For a 100 x 20 client area
// with all four sides that is (1, 1) to (99, 19); without a border it is the whole area.
void TSimControl::PaintBorder(TCanvas& canvas, TRect& inner) {
  inner = ClientRect();
  if (border_.Empty()) return;
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();
  canvas.Pen = platform::TPen{platform::clBlack, 1, platform::TPenStyle::psSolid};
  // Each line leaves out its end pixel: a side covers exactly its row or column.
  if (border_.Has(sbLeft)) {
    canvas.MoveTo(0, 0);
    // Runs to h, not h - 1, because LineTo omits its end point: with h = 20 it covers rows 0 to
    // 19.
    canvas.LineTo(0, h);
    inner.Left += 1;
  }
  if (border_.Has(sbRight)) {
    canvas.MoveTo(w - 1, 0);
    canvas.LineTo(w - 1, h);
    inner.Right -= 1;
  }
  if (border_.Has(sbTop)) {
    canvas.MoveTo(0, 0);
    canvas.LineTo(w, 0);
    inner.Top += 1;
  }
  if (border_.Has(sbBottom)) {
    canvas.MoveTo(0, h - 1);
    canvas.LineTo(w, h - 1);
    inner.Bottom -= 1;
  }
}

// Fills the area inside the border without redrawing the lines. The insets must stay equal to
// those in PaintBorder, or the fill would erase a side or leave a gap.
void TSimControl::FillInterior() {
  TRect r = ClientRect();
  if (border_.Has(sbLeft)) r.Left += 1;
  if (border_.Has(sbRight)) r.Right -= 1;
  if (border_.Has(sbTop)) r.Top += 1;
  if (border_.Has(sbBottom)) r.Bottom -= 1;
  FillBackground(r);
}

void TSimControl::Paint() {
  TCanvas& canvas = Canvas();
  TRect inner;
  // Has to run before the fill, since it sets inner; filling just that rectangle keeps the fresh
  // border lines intact.
  PaintBorder(canvas, inner);
  if (!Transparent()) FillBackground(canvas, inner);
}

// --- press protocol -----------------------------------------------------------------------

void TSimControl::Release() {
  if (!pressed_) return;
  // Cleared before Released runs, so a nested Release returns at once and one press yields one
  // Released call.
  pressed_ = false;
  Released();
}

void TSimControl::Click() {
  if (OnClick) OnClick(this);
}

void TSimControl::MouseDown(platform::TMouseButton button, platform::TShiftState shift,
                            int32_t x, int32_t y) {
  TSimGraphicControl::MouseDown(button, shift, x, y);
  if (button != platform::TMouseButton::mbLeft || !Enabled()) return;
  // Set before Click, so a handler that disables the control or calls Release finds a press to
  // end.
  pressed_ = true;
  Click();
}

void TSimControl::MouseUp(platform::TMouseButton button, platform::TShiftState shift, int32_t x,
                          int32_t y) {
  TSimGraphicControl::MouseUp(button, shift, x, y);
  if (button == platform::TMouseButton::mbLeft && pressed_) Release();
}

void TSimControl::MouseLeave() {
  TSimGraphicControl::MouseLeave();
  // Without mouse capture the button may come up over another control and never be reported here,
  // so leaving counts as letting go.
  if (pressed_) Release();
}

void TSimControl::EnabledChanged() {
  if (!Enabled() && pressed_) Release();
}

// --- animation ----------------------------------------------------------------------------

void TSimControl::SetAnimated(bool animated) {
  if (animated == animated_) return;
  animated_ = animated;
  // While loading, the parent chain may not be complete yet; Loaded registers the control instead.
  if (!IsLoading()) RegisterAnimation();
}

void TSimControl::RegisterAnimation() {
  if (!animated_) return;
  // Climbs to the nearest TSimFrame and stops there, so with nested frames the inner one does the
  // ticking. With no frame above, nothing is registered.
  for (platform::TWinControl* p = Parent(); p; p = p->Parent()) {
    if (auto* frame = dynamic_cast<TSimFrame*>(p)) {
      // Recorded only when the frame reports that it added the control, which keeps repeated calls
      // from listing a frame again.
      if (frame->AddAnimated(*this)) tickFrames_.push_back(frame);
      return;
    }
  }
}

// Just forgets the frame, without calling back into it, so the destructor will no longer contact
// it.
void TSimControl::LeftTickList(const TSimFrame& frame) {
  tickFrames_.erase(std::remove(tickFrames_.begin(), tickFrames_.end(), &frame), tickFrames_.end());
}

// --- loading and copying --------------------------------------------------------------------

void TSimControl::Loaded() {
  TSimGraphicControl::Loaded();
  RegisterAnimation();
}

void TSimControl::AssignTo(platform::TPersistent& dest) const {
  TSimGraphicControl::AssignTo(dest);
  if (auto* d = dynamic_cast<TSimControl*>(&dest)) {
    // Going through the setters lets the target register its own animation and refresh itself,
    // instead of sharing this control's tick list entries.
    d->SetAnimated(animated_);
    d->SetTextFlags(textFlags_);
    d->SetBorder(border_);
  }
}

}  // namespace simdevice
