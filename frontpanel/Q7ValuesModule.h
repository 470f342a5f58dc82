#pragma once
// The Kaveo 7's data module: the ventilator data module with this device's texts, symbols and
// help tags (its description is read over the base one), and the rules around the data that
// this device's screen adds: choice lists and help panels that follow the value being edited,
// the settings page while a mode is dialled, the frame's mode keys, patient symbol and
// non-invasive display, and one logbook entry for every change of a logged setting.

#include <initializer_list>

#include "frontpanel/Kaveo7FrameOps.h"
#include "ventdata/ModeSettings.h"
#include "ventdata/VentValuesModule.h"

namespace frontpanel {

class TdmQ7Values : public ventdata::TdmVentValues {
 public:
  // dmQ7Values names the module from here (its description's handlers already use it).
  explicit TdmQ7Values(platform::TComponent* owner);
  ~TdmQ7Values() override;


  // Bound through the base description (the same names there); those that the base module
  // also has run the base's rule first.
  void VS_VentModeChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATC_ExpChange(values::TValue* sender, values::TValueEvents events);
  void VS_ATC_ONChange(values::TValue* sender, values::TValueEvents events);
  void VF_APNOEAVENTChange(values::TValue* sender, values::TValueEvents events);
  void VS_IntPEEPDeltaChange(values::TValue* sender, values::TValueEvents events);
  void VS_PEEPChange(values::TValue* sender, values::TValueEvents events);
  void VS_PASBChange(values::TValue* sender, values::TValueEvents events);
  void VS_VolAssistChange(values::TValue* sender, values::TValueEvents events);
  void strt_PatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_ByPatientChange(values::TValue* sender, values::TValueEvents events);
  void strt_NIVChange(values::TValue* sender, values::TValueEvents events);
  void VS_PatientModeChange(values::TValue* sender, values::TValueEvents events);
  void VS_FreqChange(values::TValue* sender, values::TValueEvents events);
  void VS_PMAXChange(values::TValue* sender, values::TValueEvents events);
  void VS_THighChange(values::TValue* sender, values::TValueEvents events);
  void VS_TiChange(values::TValue* sender, values::TValueEvents events);
  void VS_TLowChange(values::TValue* sender, values::TValueEvents events);
  void VS_VTChange(values::TValue* sender, values::TValueEvents events);

  // Bound by the device's own description.
  void strt_ModeChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATC_OnChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATCTubeTypeChange(values::TValue* sender, values::TValueEvents events);
  void ValuesLoadedLoaded(platform::TObject* sender);
  void VS_FlowAssistChange(values::TValue* sender, values::TValueEvents events);
  void VF_PATIENT_TRIGGERChange(values::TValue* sender, values::TValueEvents events);
  void strt_ATC_compChange(values::TValue* sender, values::TValueEvents events);
  void strt_Pmax_OnChange(values::TValue* sender, values::TValueEvents events);
  // Logged settings without a rule of their own.
  void VS_InspFlowChange(values::TValue* sender, values::TValueEvents events);
  void VS_O2KonzChange(values::TValue* sender, values::TValueEvents events);
  void VS_PInspChange(values::TValue* sender, values::TValueEvents events);
  void VS_PHighChange(values::TValue* sender, values::TValueEvents events);
  void VS_PLowChange(values::TValue* sender, values::TValueEvents events);
  void VS_TASBChange(values::TValue* sender, values::TValueEvents events);
  void VS_TriggerFlowChange(values::TValue* sender, values::TValueEvents events);
  void VS_VTApnoeChange(values::TValue* sender, values::TValueEvents events);
  void VS_IntPEEPChange(values::TValue* sender, values::TValueEvents events);
  void VS_PApnoeaChange(values::TValue* sender, values::TValueEvents events);

 protected:
  // dmQ7Values is cleared as the freeing begins.
  void BeforeDestruction() override;

 private:
  friend void RegisterFrontPanelClasses();

  // A logbook entry of a setting change for the sender when its number changed.
  static void LogValue(values::TValue* sender, values::TValueEvents events);
  bool IsDisplayedMode(std::initializer_list<ventdata::TModelMode> modes) const;
};

// The device's data module while it lives, none before and after: the device frame and its
// tick exist before the module and outlive it.
extern TdmQ7Values* dmQ7Values;

}  // namespace frontpanel
