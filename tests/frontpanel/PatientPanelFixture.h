#pragma once
// The patient panel read from the program's own description, as a child of a 1024 x 768 main
// window on the program harness (the program's start-up: its classes, resources, rich-text
// scanner, edit stack and model), placed where the main window puts it (below the patient
// button), shown, and optionally with the ventilator data module beside it.

#include <gtest/gtest.h>

#include "frontpanel/PatientPanel.h"
#include "model/VentModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "simdevice/SpeedRadioButton.h"
#include "simdevice/SpinLabel.h"
#include "simdevice/TimerSpeedButton.h"
#include "tests/support/ProgramHarness.h"
#include "ventdata/VentValuesModule.h"

namespace frontpaneltest {

using namespace model;
using namespace platform;
using frontpanel::Tfrmpatient;
using simdevice::TSpeedRadioButton;
using simdevice::TSpinLabel;
using testsupport::THarness;
using testsupport::TProgramHarness;

// The panel's place: directly below the main window's patient button (11, 13, 164 x 20).
inline constexpr int32_t kPanelLeft = 11;
inline constexpr int32_t kPanelTop = 33;

struct PatientPanelTest : ::testing::Test {
  void SetUp() override {
    main = &Create<TForm>(static_cast<TComponent&>(h.App()));
    main->SetBounds(0, 0, 1024, 768);
    main->SetColor(clWhite);
    h.Adopt(*main);
    panel = &Create<Tfrmpatient>(static_cast<TComponent&>(*main));  // reads its description
    panel->SetParent(main);
    panel->SetBounds(kPanelLeft, kPanelTop, panel->Width(), panel->Height());
    panel->OnHidden = [this](TObject*) { ++hiddenCalls; };
    panel->Show();
    h.Turn();
  }
  // The harness frees the panel with the application, then the start-up's objects.
  void TearDown() override { module_.reset(); }

  // The ventilator data module from the program's description, as the device has it.
  ventdata::TdmVentValues& Module() {
    if (!module_) module_ = CreateUnowned<ventdata::TdmVentValues>();
    return *module_;
  }

  TVentModel& Model() const { return *VentModel; }
  int32_t Patient(TVentPatientSettings s) const { return Model().GetPatient(s); }
  TSpinLabel& Spin(frontpanel::TPatientSpin s) const { return panel->Spin(s); }
  std::string Shown(frontpanel::TPatientSpin s) const { return Spin(s).Label().Caption(); }
  // The disease or tube button that is down (null when none).
  static TSpeedRadioButton* DownOf(std::initializer_list<TSpeedRadioButton*> buttons) {
    for (TSpeedRadioButton* b : buttons)
      if (b->Down()) return b;
    return nullptr;
  }
  TSpeedRadioButton* Disease() const {
    return DownOf({panel->SickNone, panel->SickNorm, panel->SickCOPD, panel->SickAsthma, panel->SickARDS});
  }
  TSpeedRadioButton* Tube() const { return DownOf({panel->chbNoTube, panel->chbETTube, panel->chbTrachTube}); }
  void Up(frontpanel::TPatientSpin s) { h.ClickControl(Spin(s).IncreaseButton()); }
  void Down(frontpanel::TPatientSpin s) { h.ClickControl(Spin(s).DecreaseButton()); }

  TProgramHarness h;
  TForm* main = nullptr;
  Tfrmpatient* panel = nullptr;
  int hiddenCalls = 0;

 private:
  TOwned<ventdata::TdmVentValues> module_;
};

}  // namespace frontpaneltest
