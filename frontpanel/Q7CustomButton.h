#pragma once
// The base of every key of the touch screen. Bound to a value (or to none), it does all a key
// does: it goes to its target page passing its edit level (so keys of that level and deeper
// light or darken, keys of lower levels stay), opens its value for editing on the global edit
// stack at its level, sets a value directly, lights its LED and shows one of three key states
// (off, on, editing). Descendants only draw differently.
//
// A click acts when the left button goes down on an enabled key:
//   - a key without value, or with q7sNavOnly, cancels the edits from its level;
//   - over a value with vsConfirm, a rotary key (q7sPoti) opens or closes the value's edit, a
//     choice key opens the value with its ControlValue as edit value, moves an open edit to it,
//     or closes the edit when it already holds it;
//   - over a direct value, the key writes its ControlValue (or 0 with q7sAllowAllUp when it is
//     on); a rotary key does nothing with it.
// Then OnClick runs, then the hint of a key whose function the simulation does not provide
// (SimulationHint > 0); every other key hides the hint first. Every value event clears hint 1.
//
// The key follows its value's Visible and Enabled only with q7sValueVisible (the loudness key's
// value is visible only while edited, and the key must stay).

#include <cstdint>

#include "frontpanel/Q7ButtonStyles.h"
#include "simdevice/CustomSimValue.h"

namespace frontpanel {

// The screen's control notification that shows (data n > 0: hint text n - 1) or hides (0) the
// hint window.
inline constexpr int32_t kHintNotification = 10;

class TQ7CustomButton : public simdevice::TCustomSimValue {
 public:
  explicit TQ7CustomButton(platform::TComponent* owner);

  int32_t ControlValue() const { return controlValue_; }
  // Only stores while loading or without a value; otherwise, when it changes, the key is
  // evaluated again as if its value had announced {veValue, veList}.
  void SetControlValue(int32_t value);
  // The edit level, 0..20 (the stack ignores any other).
  int32_t Level() const { return level_; }
  void SetLevel(int32_t level) { level_ = level; }
  // Hint number of a function the simulation does not provide; 0 for a provided one.
  int32_t SimulationHint() const { return simulationHint_; }
  void SetSimulationHint(int32_t hint) { simulationHint_ = hint; }
  TQ7ButtonStyles Styles() const { return styles_; }
  virtual void SetStyles(TQ7ButtonStyles styles);
  // Decides the LED instead of the key when assigned.
  TQ7GetLEDState OnGetLEDState;

  // 0 off, 1 on, 2 editing.
  uint8_t State() const { return state_; }
  // State := NewState; StateChanged when it changed.
  void SetButtonState(uint8_t newState);
  // The key's target page is the page shown.
  bool IsCurrentPage() const { return isCurrentPage_; }

  // Storage rules of a form description.
  virtual bool IsStringsStored() const;
  bool IsActiveStored() const { return !styles_.Has(q7sValueVisible); }
  virtual bool IsControlValueStored() const;
  virtual bool IsStylesStored() const { return styles_.Bits() != 0; }

  // The left button went down on the key.
  void Click() override;

 protected:
  void AfterConstruction() override;
  // Repaints after a change of State or of Enabled.
  virtual void StateChanged();
  // The value's announcements: this replaces the value control's own handling.
  void ValueChanged(values::TValue* value, values::TValueEvents events) override;
  // The LED: OnGetLEDState when assigned; else none without q7sLED; else with a value none
  // while it is invisible, on while it holds ControlValue, off otherwise; without a value off.
  TQ7LEDState LEDState();
  // The caption (the first line of Strings) without adding a line.
  std::string_view CaptionLine(int index) const;

  void WndProc(platform::TMessage& message) override;
  void Loaded() override;
  void EnabledChanged() override;
  void MouseMove(platform::TShiftState shift, int32_t x, int32_t y) override;
  // To another key: the value binding, Level, Enabled, TargetPageIndex, Transparent, OnClick.
  void AssignTo(platform::TPersistent& dest) const override;


 private:
  void ClickAction(values::TValue* value);
  void PageChanged(int32_t page, int32_t data);

  int32_t controlValue_ = 0;
  int32_t level_ = 0;
  int32_t simulationHint_ = 0;
  TQ7ButtonStyles styles_;
  uint8_t state_ = ksOff;
  bool isCurrentPage_ = false;
};

}  // namespace frontpanel
