/*
 * Shows a number in a label with two small buttons at its right, and keeps it between a minimum
 * and a maximum. While loading, the setters store values unchecked, because the limits may arrive
 * after the number; Loaded then puts them in order. Afterwards an accepted change goes through
 * StoreNumber, which updates the text before OnChange runs. A button click does not touch the
 * number: it only reports its direction to OnButtonClick.
 */
#include "simdevice/SpinLabel.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Label.h"
#include "simdevice/TimerSpeedButton.h"

namespace simdevice {

using namespace platform;

TSpinLabel::TSpinLabel(TComponent* owner) : TSpinButton(owner) {
  SetControlStyle(ControlStyle() | csOpaque);
  // The label exists from the constructor on, the buttons only from AfterConstruction, so
  // AdjustSize checks for both.
  label_ = &Create<TLabel>(static_cast<TComponent&>(*this));
  label_->SetAutoSize(false);
  label_->SetAlignment(TAlignment::taRightJustify);
  label_->SetTransparent(false);
  label_->SetParent(this);
}

void TSpinLabel::AfterConstruction() {
  TSpinButton::AfterConstruction();
  SetBounds(Left(), Top(), 25, 16);
  UpdateText();
}

void TSpinLabel::AdjustSize(int32_t& width, int32_t& height) {
  if (!label_ || !ButtonsMade() || IsLoading()) return;
  height = std::max(height, kMinHeight);
  // Needs the corrected height, so it follows the line above.
  width = std::max(width, height);
  // Width 25 and height 16 give half = 8: a label 14 wide, the upper button at 17, 1 sized 7 by 7,
  // and the lower one from 7 to 15.
  const int32_t half = height / 2;
  LayoutLabel(width - half - 3, height);
  TTimerSpeedButton& up = IncreaseButton();
  TTimerSpeedButton& down = DecreaseButton();
  up.SetBounds(width - half, 1, half - 1, half - 1);
  const int32_t upperEnd = up.Top() + up.Height();
  down.SetBounds(width - half, upperEnd - 1, half - 1, height - upperEnd);
}

void TSpinLabel::LayoutLabel(int32_t width, int32_t height) {
  TCanvas screen;  // measures only, like the screen's device context
  screen.Font = label_->Font();
  const TTextMetric tm = screen.GetTextMetrics();
  // Centres the line, then moves it down by one: height 16 with ascent 11 and descent 3 gives a
  // top of 2.
  label_->SetBounds(0, (height - tm.tmAscent - tm.tmDescent) / 2 + 1, width, tm.tmHeight);
}

void TSpinLabel::FontChanged() {
  TSpinButton::FontChanged();  // the label takes the font first
  if (label_) LayoutLabel(label_->Width(), Height());
}

void TSpinLabel::StoreNumber(int32_t v) {
  number_ = v;
  UpdateText();
  if (OnChange) OnChange(this);
}

void TSpinLabel::SetNumber(int32_t v) {
  if (IsLoading()) {
    number_ = v;
    return;
  }
  // A number outside the limits is dropped, not cut to fit: with a maximum of 10, setting 12
  // changes nothing.
  if (v == number_ || v > max_ || v < min_) return;
  StoreNumber(v);
}

void TSpinLabel::SetMin(int32_t v) {
  min_ = v;
  if (IsLoading()) return;
  // Both limits must be right before SetNumber, which refuses numbers outside them. With maximum 3
  // and number 2, a new minimum of 5 makes all three 5.
  if (max_ < v) max_ = v;
  if (number_ < v) SetNumber(v);
}

void TSpinLabel::SetMax(int32_t v) {
  max_ = v;
  if (IsLoading()) return;
  if (min_ > v) min_ = v;
  if (v < number_) SetNumber(v);
}

void TSpinLabel::Loaded() {
  TSpinButton::Loaded();
  // Comes before the clamp, which requires the lower limit not to exceed the upper. OnChange is
  // not called for a number corrected here.
  if (max_ < min_) max_ = min_;
  number_ = std::clamp(number_, min_, max_);
  UpdateText();
}

void TSpinLabel::UpdateText() {
  if (!label_) return;
  // OnConvert starts from the present caption, so a handler that leaves the text alone keeps it.
  std::string text = label_->Caption();
  if (OnConvert) OnConvert(this, number_, text);
  else text = std::to_string(number_);
  label_->SetCaption(text);
}

void TSpinLabel::ButtonClick(TTimerSpeedButton& button) {
  // The destructor sets the direction back even when OnButtonClick throws, so it is valid only
  // during that call.
  struct Reset {
    uint8_t& d;
    ~Reset() { d = kSpinNone; }
  } reset{buttonDirection_};
  buttonDirection_ = &button == &IncreaseButton() ? kSpinIncrease : kSpinDecrease;
  if (OnButtonClick) OnButtonClick(this);
}

void TSpinLabel::Notification(TComponent* component, TOperation operation) {
  TSpinButton::Notification(component, operation);
  if (operation == TOperation::opRemove && component == label_) label_ = nullptr;
}

}  // namespace simdevice
