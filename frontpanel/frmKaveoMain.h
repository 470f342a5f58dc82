#pragma once
// The program's one top-level window around the device: a banner with the patient button, the
// power switch in the top right corner and, in the device's form, the device frame below. On a
// screen larger than its 1024 x 768 it covers the screen and keeps its layout in the middle,
// framed by a black line. It owns the hint window and the patient panel (shown while the
// patient button is down), shows hints when the device asks for them, puts the power switch
// down 2 s after start, ends the program when the switch goes up, and hears when the program
// becomes the active application or stops being it.

#include <cstdint>

#include "platform/core/NamedField.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/loop/Timer.h"
#include "simdevice/PowerSwitch.h"
#include "simdevice/SimImageButton.h"
#include "values/StringsValue.h"
#include "values/ValueSet.h"

namespace frontpanel {

class TfrmMessage;
class Tfrmpatient;

class TfrmKaveoMain : public platform::TForm {
 public:
  // The layout's size; a larger screen adds a margin around it.
  static constexpr int32_t kLayoutWidth = 1024;
  static constexpr int32_t kLayoutHeight = 768;

  explicit TfrmKaveoMain(platform::TComponent* owner);
  // Unhooks the application's activation events.
  ~TfrmKaveoMain() override;

  // --- the components of the description ---
  KAVEO_FIELD(platform::TImage, Image1);
  KAVEO_FIELD(simdevice::TSimImageButton, btn_Patient);
  KAVEO_FIELD(platform::TPanel, Panel1);
  KAVEO_FIELD(simdevice::TKaveoPowerSwitch, KaveoPowerSwitch);
  KAVEO_FIELD(platform::TTimer, Timer1);
  KAVEO_FIELD(values::TValueSet, vsHinweise);
  KAVEO_FIELD(values::TStringsValue, txt_Hinweise);

  // Made by FormCreate, owned by this window.
  TfrmMessage* HintWindow() const { return hintWindow_; }
  Tfrmpatient* PatientPanel() const { return patientPanel_; }
  // The margin left and above the layout (0 unless the screen is larger than the layout).
  int32_t OffsetX() const { return offsetX_; }
  int32_t OffsetY() const { return offsetY_; }

  // Hint text Index in the hint window, shown with its full time; an index outside the hint
  // texts shows nothing.
  void ShowHintMessage(int32_t index);
  void HideHintMessage();
  // What the device asks for: Index > 0 shows hint text Index - 1, anything else hides it.
  void DeviceMessage(platform::TObject* sender, int32_t index);
  // The access-code hint (text 1) spells the code of the first code pad among this window's
  // components; nothing changes without one.
  void SpellAccessCode();

  // The application became the active one, or stopped being it; nothing here.
  virtual void AppActivate(platform::TObject* sender);
  virtual void AppDeactivate(platform::TObject* sender);
  // The patient panel became invisible: the patient button goes up.
  void PatientPanelHidden(platform::TObject* sender);

  // --- handlers the description binds by name ---
  void FormCreate(platform::TObject* sender);
  void FormPaint(platform::TObject* sender);
  void btn_PatientClick(platform::TObject* sender);
  // The power-on timer, 2 s after start: the switch goes down as if clicked. Once the device
  // is on, it only stops.
  void Timer1Timer(platform::TObject* sender);
  // The switch turned: down stops the power-on timer for good, up ends the program. The
  // device's window switches the device first.
  virtual void KaveoPowerSwitchClick(platform::TObject* sender);

 protected:
  // Whether the device is on; here, whether the switch is down (Enter may have put it down).
  virtual bool DeviceIsOn() const;

 private:
  // Covers a screen larger than the layout and moves every child by the margin.
  void FitToScreen();

  TfrmMessage* hintWindow_ = nullptr;
  Tfrmpatient* patientPanel_ = nullptr;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  bool hookedApplication_ = false;
};

// Registers TfrmKaveoMain with its handlers; calling it again does nothing.
void RegisterKaveoMainWindow();

}  // namespace frontpanel
