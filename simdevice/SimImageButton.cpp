/*
 * Keeps a button state driven by mouse, click and SetDown, and derives from it which of four
 * pictures is drawn. State changes end in UpdatePicture, which stores the chosen index and
 * invalidates only when it differs; Paint just draws that picture.
 */
#include "simdevice/SimImageButton.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace simdevice {

TSimImageButton::TSimImageButton(platform::TComponent* owner) : TSimGraphicControl(owner) {
  for (platform::TPicture& p : pictures_) p.OnChange = [this] { PictureChanged(); };
}

void TSimImageButton::SetDown(bool down) {
  // SetDown(false) on a hovered button changes nothing, so the hover state is kept.
  if (down != Down()) state_ = down ? bsDown : bsUp;
  UpdatePicture();
}

void TSimImageButton::SetPicture(int32_t kind, const platform::TPicture& picture) {
  Picture(kind).Assign(picture);  // PictureChanged follows
}

void TSimImageButton::PictureChanged() {
  if (ComponentState() & platform::csDesigning) FitToPictures();
  UpdatePicture();
  Invalidate();  // the shown picture itself may be the one that changed
}

void TSimImageButton::FitToPictures() {
  int32_t w = 0, h = 0;
  for (const platform::TPicture& p : pictures_) {
    if (p.Empty()) continue;
    w = std::max(w, p.Width());
    h = std::max(h, p.Height());
  }
  // Width and height are taken separately: pictures of 20 x 10 and 16 x 24 give a button of 20 x
  // 24.
  if (w > 0 && h > 0) SetBounds(Left(), Top(), w, h);
}

void TSimImageButton::UpdatePicture() {
  int32_t index = ipDisabled;
  // The state values equal the picture kinds, so the state serves as index. A latched button
  // without down and hover pictures goes from 2 to 1, then to the first picture present; with none
  // at all it ends at ipUp and Paint draws nothing.
  if (Enabled() || pictures_[ipDisabled].Empty()) index = state_;
  if (pictures_[static_cast<size_t>(index)].Empty() && index == ipDown) index = ipHover;
  if (pictures_[static_cast<size_t>(index)].Empty()) {
    auto present = std::find_if(pictures_.begin(), pictures_.end(), [](const auto& p) { return !p.Empty(); });
    index = present == pictures_.end() ? ipUp : static_cast<int32_t>(present - pictures_.begin());
  }
  if (index == pictureIndex_) return;
  pictureIndex_ = index;
  Invalidate();
}

void TSimImageButton::DoMouseOver() {
  if (OnMouseOver) OnMouseOver(this);
}

void TSimImageButton::DoMouseOut() {
  if (OnMouseOut) OnMouseOut(this);
}

void TSimImageButton::MouseEnter() {
  TSimGraphicControl::MouseEnter();
  if (Enabled() && state_ == bsUp) {
    state_ = bsHover;
    DoMouseOver();
    UpdatePicture();
  }
}

void TSimImageButton::MouseLeave() {
  TSimGraphicControl::MouseLeave();
  // A button disabled while hovered still returns to up, but without the event.
  if (state_ == bsHover) {
    state_ = bsUp;
    if (Enabled()) DoMouseOut();
    UpdatePicture();
  }
}

void TSimImageButton::Click() {
  if (!Enabled()) return;
  // Set before the inherited Click, so that its handlers already see the new state.
  state_ = state_ < bsDown && latch_ ? bsDown : bsUp;
  TSimGraphicControl::Click();
  UpdatePicture();
}

void TSimImageButton::EnabledChanged() {
  TSimGraphicControl::EnabledChanged();
  UpdatePicture();
}

void TSimImageButton::Loaded() {
  TSimGraphicControl::Loaded();
  UpdatePicture();
}

void TSimImageButton::Paint() {
  const platform::TPicture& picture = pictures_[static_cast<size_t>(pictureIndex_)];
  if (const platform::TGraphic* g = picture.Graphic(); g && !g->Empty()) Canvas().Draw(0, 0, *g);
}

}  // namespace simdevice
