#pragma once
// The Kaveo 7's main window: the family's main window with the device frame below the banner
// at (0, 145), 1024 x 568, unscaled. The power switch switches the device on and off, keys go
// to the knob while the device is on (Enter switches it on while it is off), the wheel always
// goes to the knob, the screen's hints and the device's messages reach the hint window, and
// the alarm tones are silent while the program is not the active application.

#include <cstdint>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/frmKaveoMain.h"
#include "platform/core/NamedField.h"
#include "simdevice/SimGraphicControl.h"

namespace frontpanel {

class TfrmKaveo7Main : public TfrmKaveoMain {
 public:
  // The one event of the screen's controls that the window answers: a hint by number.
  static constexpr int32_t kHintEvent = 10;
  static constexpr uint16_t kEnterKey = 13;

  explicit TfrmKaveo7Main(platform::TComponent* owner);

  // --- the components of the description ---
  KAVEO_FIELD(TKaveo7Frame, Device);

  // Switches the device, then does what the family's window does (down: the power-on timer
  // stops for good; up: the program ends).
  void KaveoPowerSwitchClick(platform::TObject* sender) override;
  // Silence reason 1 of the alarm-tone player off / on.
  void AppActivate(platform::TObject* sender) override;
  void AppDeactivate(platform::TObject* sender) override;

  // --- handlers the description binds by name ---
  // While the device is on the key goes to the knob; while it is off, Enter puts the switch
  // down and switches the device on (the power-on timer then finds it on).
  void FormKeyDown(platform::TObject* sender, uint16_t& key, platform::TShiftState shift);
  void FormMouseWheel(platform::TObject* sender, platform::TShiftState shift, int32_t wheelDelta,
                      platform::TPoint mousePos, bool& handled);
  void DeviceQ7DisplayControlNotification(simdevice::TSimGraphicControl* sender, int32_t event, int32_t data);

 protected:
  // The device's messages go to the hint window once everything has been read.
  void Loaded() override;
  void BeforeDestruction() override;
  bool DeviceIsOn() const override;
};

// Registers TfrmKaveo7Main with its handlers; calling it again does nothing.
void RegisterKaveo7MainWindow();

}  // namespace frontpanel
