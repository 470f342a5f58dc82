/*
 * Connects the main window to the device frame. The power switch, keys and wheel act on the
 * device, while its messages and the screen's hint events travel back through DeviceMessage to the
 * hint window. Loaded sets the message callback, and BeforeDestruction cuts the callbacks before
 * the inherited teardown runs.
 */
#include "frontpanel/frmKaveo7Main.h"

#include "platform/core/ClassRegistry.h"
#include "simdevice/Knob.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/beeper/AlarmBeeper.h"

namespace frontpanel {

using platform::TObject;

namespace {

// The player's silence reason for the program not being the active application.
constexpr int kInactiveSilence = 1;

void SetInactiveSilence(bool on) {
  if (simdevice::AlarmBeeper) simdevice::AlarmBeeper->SetSilence(kInactiveSilence, on);
}

}  // namespace

TfrmKaveo7Main::TfrmKaveo7Main(platform::TComponent* owner) : TfrmKaveoMain(owner) {}

void TfrmKaveo7Main::Loaded() {
  TfrmKaveoMain::Loaded();  // binds the named fields
  // Device is bound by the inherited Loaded, so the callback can be set only after it.
  Device->OnMessage = [this](TObject* sender, int32_t index) { DeviceMessage(sender, index); };
}

void TfrmKaveo7Main::BeforeDestruction() {
  // The hint window goes before the device: nothing the device does meanwhile may reach it.
  if (Device) {
    Device->OnMessage = nullptr;
    if (Device->Q7Display) Device->Q7Display->OnControlNotification = nullptr;
  }
  TfrmKaveoMain::BeforeDestruction();
}

bool TfrmKaveo7Main::DeviceIsOn() const { return Device->IsOn(); }

void TfrmKaveo7Main::KaveoPowerSwitchClick(TObject* sender) {
  // The device goes first because the inherited handler ends the program when the switch is up.
  Device->SetOn(KaveoPowerSwitch->Down());
  TfrmKaveoMain::KaveoPowerSwitchClick(sender);
}

void TfrmKaveo7Main::AppActivate(TObject* sender) {
  TfrmKaveoMain::AppActivate(sender);
  SetInactiveSilence(false);
}

void TfrmKaveo7Main::AppDeactivate(TObject* sender) {
  TfrmKaveoMain::AppDeactivate(sender);
  SetInactiveSilence(true);
}

void TfrmKaveo7Main::FormKeyDown(TObject*, uint16_t& key, platform::TShiftState shift) {
  if (Device->IsOn()) {
    Device->KeyDown(key, shift);
    return;
  }
  if (key != kEnterKey) return;
  KaveoPowerSwitch->SetDown(true);
  Device->SetOn(true);
  // Clearing the key marks Enter as handled.
  key = 0;
}

void TfrmKaveo7Main::FormMouseWheel(TObject*, platform::TShiftState shift, int32_t wheelDelta,
                                    platform::TPoint mousePos, bool& handled) {
  Device->KNOB->MouseWheel(shift, wheelDelta, mousePos, handled);
}

void TfrmKaveo7Main::DeviceQ7DisplayControlNotification(simdevice::TSimGraphicControl* sender, int32_t event,
                                                        int32_t data) {
  // The data follows DeviceMessage's numbering, so 3 shows hint text 2 and 0 hides the window.
  if (event == kHintEvent) DeviceMessage(sender, data);
}

void RegisterKaveo7MainWindow() {
  RegisterKaveoMainWindow();
  // KaveoPowerSwitchClick is virtual, so the pointer the base class registers calls the override
  // in this window.
  platform::RegisterClass<TfrmKaveo7Main, TfrmKaveoMain>("TfrmKaveo7Main")
      .Handler("FormKeyDown", &TfrmKaveo7Main::FormKeyDown)
      .Handler("FormMouseWheel", &TfrmKaveo7Main::FormMouseWheel)
      .Handler("DeviceQ7DisplayControlNotification", &TfrmKaveo7Main::DeviceQ7DisplayControlNotification);
}

}  // namespace frontpanel
