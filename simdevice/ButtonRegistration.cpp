/*
 * Gives the class registry the button classes, each with its parent class and, where it publishes
 * any, the accessors, defaults and events behind its property names. One call of
 * RegisterButtonClasses does it all, the platform's classes first and then parents ahead of the
 * classes derived from them. Integer properties that hold a colour or a cursor also get a function
 * that turns an identifier into its number.
 */
#include "simdevice/ButtonRegistration.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/Registration.h"
#include "platform/ui/SpeedButton.h"
#include "simdevice/ImageButton.h"
#include "simdevice/SpeedRadioButton.h"
#include "simdevice/SpinButton.h"
#include "simdevice/SpinLabel.h"
#include "simdevice/TimerSpeedButton.h"

namespace simdevice {

namespace {

// Takes crDrag from TSpinButton itself and passes other names on to the platform, whose answer is
// returned as it stands.
bool DragCursorIdent(std::string_view ident, int32_t& value) {
  if (platform::SameText(ident, "crDrag")) {
    value = TSpinButton::crDrag;
    return true;
  }
  return platform::IdentToCursor(ident, value);
}

}  // namespace

void RegisterButtonClasses() {
  platform::RegisterUiClasses();
  using platform::TGraphicControl;
  using platform::TWinControl;
  // Publishes nothing under its own name: the radio button below offers AllowAllUp, Down and
  // GroupIndex through this class's accessors.
  platform::RegisterClass<TCustomImageButton, TGraphicControl>("TCustomImageButton");
  platform::RegisterClass<TSpeedRadioButton, TCustomImageButton>("TSpeedRadioButton")
      .Boolean("AllowAllUp", &TCustomImageButton::AllowAllUp, &TCustomImageButton::SetAllowAllUp, false)
      .Integer("DotColor", &TSpeedRadioButton::DotColor, &TSpeedRadioButton::SetDotColor, platform::clBlack,
               &platform::ColorIdentToInt)
      .Boolean("Down", &TCustomImageButton::Down, &TCustomImageButton::SetDown, false)
      .Integer("GroupIndex", &TCustomImageButton::GroupIndex, &TCustomImageButton::SetGroupIndex, 0)
      .Boolean("Transparent", &TSpeedRadioButton::Transparent, &TSpeedRadioButton::SetTransparent, true);
  // Adds no properties; name and parent are all that is registered for it.
  platform::RegisterClass<TTimerSpeedButton, platform::TSpeedButton>("TTimerSpeedButton");
  platform::RegisterClass<TSpinButton, TWinControl>("TSpinButton")
      .Boolean("Ctl3D", &TSpinButton::Ctl3D, &TSpinButton::SetCtl3D, true)
      .Integer("DragCursor", &TSpinButton::DragCursor, &TSpinButton::SetDragCursor, TSpinButton::crDrag,
               &DragCursorIdent)
      .Enum<TDragMode>("DragMode", &TSpinButton::DragMode, &TSpinButton::SetDragMode, {"dmManual", "dmAutomatic"})
      .Component<TWinControl>("FocusControl", &TSpinButton::FocusControl, &TSpinButton::SetFocusControl)
      .Boolean("ParentCtl3D", &TSpinButton::ParentCtl3D, &TSpinButton::SetParentCtl3D, true)
      .Event("OnDragDrop", &TSpinButton::OnDragDrop)
      .Event("OnDragOver", &TSpinButton::OnDragOver)
      .Event("OnEndDrag", &TSpinButton::OnEndDrag)
      .Event("OnEnter", &TSpinButton::OnEnter)
      .Event("OnExit", &TSpinButton::OnExit);
  // Comes after TSpinButton, its parent, and lists just what the label adds: the number, its
  // limits and three events.
  platform::RegisterClass<TSpinLabel, TSpinButton>("TSpinLabel")
      .Integer("Number", &TSpinLabel::Number, &TSpinLabel::SetNumber, 0)
      .Integer("Min", &TSpinLabel::Min, &TSpinLabel::SetMin, 0)
      .Integer("Max", &TSpinLabel::Max, &TSpinLabel::SetMax, 1000)
      .Event("OnConvert", &TSpinLabel::OnConvert)
      .Event("OnChange", &TSpinLabel::OnChange)
      .Event("OnButtonClick", &TSpinLabel::OnButtonClick);
}

}  // namespace simdevice
