#pragma once
// The patient panel: a small window below the main window's patient button that sets the
// simulated patient in the model (resistance, compliance, the patient's own tidal volume and
// rate, the strength of his effort, the airway with its tube diameter, and for adults a
// disease preset) and follows the model: a new patient category brings its preset and ranges,
// the device's tube settings carry over to the patient. It hides itself 1000 ms after the
// pointer has left its rectangle and can be dragged by its title strip.
//
// What the panel shows always matches the model: the tube choice is written before the
// buttons show it, a tube choice moved by the device is written too, the tube spin follows the
// device's tube diameter, and a model number outside a spin's range is shown at the nearest
// end of the range without being written back.

#include <cstdint>
#include <memory>
#include <string>

#include "frontpanel/PatientPresets.h"
#include "platform/core/NamedField.h"
#include "platform/loop/Timer.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "simdevice/SimImageButton.h"
#include "simdevice/SpeedRadioButton.h"
#include "simdevice/SpinLabel.h"

namespace model {
class TVentModel;
class TVentModelValueLink;
}  // namespace model

namespace frontpanel {

class Tfrmpatient : public platform::TForm {
 public:
  static constexpr uint32_t kHideDelayMs = 1000;

  explicit Tfrmpatient(platform::TComponent* owner);
  ~Tfrmpatient() override;

  // --- the components of the description, each bound by name once it has been read ---
  KAVEO_FIELD(simdevice::TSimImageButton, SimImageButton1);
  KAVEO_FIELD(platform::TGroupBox, RBox);
  KAVEO_FIELD(platform::TGroupBox, CBox);
  KAVEO_FIELD(platform::TGroupBox, VTBox);
  KAVEO_FIELD(platform::TGroupBox, fBox);
  KAVEO_FIELD(platform::TGroupBox, StrengthBox);
  KAVEO_FIELD(platform::TGroupBox, Sickness);
  KAVEO_FIELD(platform::TGroupBox, Tubebox);
  KAVEO_FIELD(simdevice::TSpinLabel, spinResistance);
  KAVEO_FIELD(simdevice::TSpinLabel, spinCompliance);
  KAVEO_FIELD(simdevice::TSpinLabel, spinVolume);
  KAVEO_FIELD(simdevice::TSpinLabel, spinRate);
  KAVEO_FIELD(simdevice::TSpinLabel, spinTube);
  KAVEO_FIELD(simdevice::TSpinLabel, spinStrength);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, SickNorm);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, SickCOPD);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, SickAsthma);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, SickARDS);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, SickNone);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, chbNoTube);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, chbETTube);
  KAVEO_FIELD(simdevice::TSpeedRadioButton, chbTrachTube);
  KAVEO_FIELD(platform::TTimer, tmHide);

  // The preset last applied (0..6) and whether one is being applied.
  int32_t PresetIndex = kPresetAdult;
  bool InPreset = false;
  // Called whenever the panel becomes invisible (the main window raises its patient button).
  platform::TNotifyEvent OnHidden;

  // The spin of a Tag (TPatientSpin).
  simdevice::TSpinLabel& Spin(TPatientSpin spin) const;

  // --- what the model tells the panel ---
  void PatientModeChanged(int32_t mode);
  void ApplyPreset();
  void StrengthChanged(int32_t strength);
  void TubeChanged();

  // --- handlers the description binds by name ---
  void FormCreate(platform::TObject* sender);
  void FormPaint(platform::TObject* sender);
  void FormMouseEnter(platform::TObject* sender);
  void FormMouseLeave(platform::TObject* sender);
  void tmHideTimer(platform::TObject* sender);
  void SimImageButton1Click(platform::TObject* sender);
  void spinChange(platform::TObject* sender);
  void spinButtonClick(platform::TObject* sender);
  void spinConvert(platform::TObject* sender, int32_t value, std::string& text);
  void SickClick(platform::TObject* sender);
  void TubeClick(platform::TObject* sender);

 protected:
  void WndProc(platform::TMessage& message) override;
  void VisibleChanged() override;

 private:
  // Shows a number of the model in a spin without writing it back, within the spin's range.
  void ShowModelNumber(simdevice::TSpinLabel& spin, int32_t number);
  void ShowModelSpins();
  void SetPatient(model::TVentPatientSettings setting, int32_t value);
  // Whether the pointer is within the panel's rectangle (over any of its children too).
  bool PointerOverPanel() const;

  model::TVentModel* model_ = nullptr;
  std::unique_ptr<model::TVentModelValueLink> patientModeLink_;
  std::unique_ptr<model::TVentModelValueLink> tubeTypeLink_;
  std::unique_ptr<model::TVentModelValueLink> tubeDiameterLink_;
  std::unique_ptr<model::TVentModelValueLink> strengthLink_;
  bool showingModel_ = false;  // a spin is being set from the model: its change writes nothing
};

// Registers Tfrmpatient with its handlers; part of RegisterFrontPanelClasses (Registration.h),
// which registers the classes its description uses first. Calling it again does nothing.
void RegisterPatientPanelClasses();

}  // namespace frontpanel
