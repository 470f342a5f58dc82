#pragma once
// The Kaveo 7 frame's controls as the device states, the status bar and the device's data
// module drive them. Controls that the screen's pages bring (the device-check key, the curve
// menu, the small values, the start labels, the patient keys, the tube keys, the
// disconnection-time controls, the choice lists, help panels and displays that follow an edit,
// the mode-configuration and body-weight keys) are used when the description has them.

#include <array>
#include <vector>

#include "frontpanel/DeviceFront.h"
#include "frontpanel/Kaveo7FrameOps.h"

namespace values {
class TValue;
}

namespace simdevice {
class TCustomSimValue;
class THardKey;
class TSimControl;
class TSimGraphicControl;
class TSimSubPageManager;
}  // namespace simdevice

namespace frontpanel {

class TKaveo7Frame;

class TKaveo7Front final : public TDeviceFront {
 public:
  // The frame's components must be bound.
  explicit TKaveo7Front(TKaveo7Frame& frame);

  void SetKeyEnabled(THardKeyId key, bool enabled) override;
  void SetKeyLedState(THardKeyId key, uint8_t state) override;
  void SetKeyLedFlag(THardKeyId key, uint8_t bit, bool on) override;
  void SetKeyControlValue(THardKeyId key, int32_t value) override;
  void SetAlarmLampsEnabled(bool enabled) override;
  void SetAlarmLampsTest(bool on) override;
  void ResetAlarmLamps() override;
  void ShowPage(int32_t page) override;
  int32_t ShownPageTag() const override;
  void ShowStandbyLook(bool standby) override;
  void SetSelfTestClock(bool running) override;
  void SetPreviousPatientKeyActive(bool active) override;
  void SetAlarmFieldLook(const TStatusLook& look) override;
  void ShowNIVLook(bool niv, const TNIVLook& look) override;
  void SetTriggerSymbol(int32_t bitmapIndex) override;
  void TickAnimated() override;

  simdevice::THardKey& Key(THardKeyId key) const { return *keys_[static_cast<size_t>(key)]; }

  // --- for the device's data module (Kaveo7FrameOps.h) ----------------------------------------
  void SetModeListValue(values::TValue* value);
  void SetTubeListValue(values::TValue* value);
  void SetSetInfoPanelActive(TSetInfoPanel panel, bool active);
  void SetApnoeaDisplaysActive(bool active);
  void SetRateKeyActive(bool active);
  void ShowTubeCompensationExp(int32_t index);
  void SetTracheaCurveVisible(bool visible);
  void NewPatientConfirmed(int32_t category);
  // A mode-configuration key is enabled unless it holds the running mode alone: the running
  // mode cannot be configured away.
  void UpdateConfModeButtons();
  // The body-weight controls show while the start settings follow the body weight.
  void UpdateBodyWeightControls();

 private:
  template <class T>
  T* Optional(const char* name) const;

  TKaveo7Frame& frame_;
  std::array<simdevice::THardKey*, kHardKeyCount> keys_{};
  simdevice::TSimGraphicControl* deviceCheckKey_ = nullptr;
  simdevice::TSimSubPageManager* curveTopMenu_ = nullptr;
  simdevice::TSimSubPageManager* smallValues_ = nullptr;
  simdevice::TSimGraphicControl* standbyChangePatient_ = nullptr;
  simdevice::TSimGraphicControl* startupSettings_ = nullptr;
  simdevice::TSimGraphicControl* previousPatientKey_ = nullptr;
  simdevice::TSimGraphicControl* tubeCompensationKey_ = nullptr;
  // Shown only in NIV: the disconnection time's name, unit and keys.
  std::vector<simdevice::TSimGraphicControl*> nivOnly_;
  simdevice::TCustomSimValue* modeList_ = nullptr;
  simdevice::TCustomSimValue* tubeList_ = nullptr;
  std::array<simdevice::TSimSubPageManager*, 5> setInfoPanels_{};  // by TSetInfoPanel
  std::vector<simdevice::TSimGraphicControl*> apnoeaDisplays_;
  simdevice::TSimGraphicControl* rateKey_ = nullptr;
  simdevice::TSimControl* tubeOnKey_ = nullptr;
  values::TValue* tracheaCurve_ = nullptr;
  values::TValue* startCase_ = nullptr;
  std::vector<simdevice::TCustomSimValue*> confModeKeys_;
  std::vector<simdevice::TSimGraphicControl*> bodyWeightControls_;
};

}  // namespace frontpanel
