/*
 * Enters the data module class TdmQ7Values in the class registry under its name, together with a
 * table that ties handler names to its member functions. A single call does all the work: it
 * registers the ventilator data classes, then their module classes, then this module with its
 * handlers in one chained expression. Nothing is returned or kept here; the result lives in the
 * registry.
 */
#include "frontpanel/Q7ValuesRegistration.h"

#include "frontpanel/Q7ValuesModule.h"
#include "platform/core/ClassRegistry.h"
#include "ventdata/Registration.h"
#include "ventdata/VentValuesModule.h"

namespace frontpanel {

void RegisterQ7ValuesModuleClasses() {
  // The ventdata classes go in first because the entry below is declared in terms of
  // ventdata::TdmVentValues; anything else that entry comes to depend on belongs above it too.
  ventdata::RegisterVentDataClasses();
  ventdata::RegisterVentDataModuleClasses();
  // Each string is the key for one method, and the compiler checks the method pointer but not the
  // spelling of the string. Renaming a method therefore leaves its old key in place, and a changed
  // key no longer matches a look-up by the old name. Watch the near twins: VS_ATC_ONChange and
  // strt_ATC_OnChange are separate entries for separate methods.
  platform::RegisterClass<TdmQ7Values, ventdata::TdmVentValues>("TdmQ7Values")
      .Handler("VS_VentModeChange", &TdmQ7Values::VS_VentModeChange)
      .Handler("strt_ATC_ExpChange", &TdmQ7Values::strt_ATC_ExpChange)
      .Handler("VS_ATC_ONChange", &TdmQ7Values::VS_ATC_ONChange)
      .Handler("VF_APNOEAVENTChange", &TdmQ7Values::VF_APNOEAVENTChange)
      .Handler("VS_IntPEEPDeltaChange", &TdmQ7Values::VS_IntPEEPDeltaChange)
      .Handler("VS_PEEPChange", &TdmQ7Values::VS_PEEPChange)
      .Handler("VS_PASBChange", &TdmQ7Values::VS_PASBChange)
      .Handler("VS_VolAssistChange", &TdmQ7Values::VS_VolAssistChange)
      .Handler("strt_PatientChange", &TdmQ7Values::strt_PatientChange)
      .Handler("strt_ByPatientChange", &TdmQ7Values::strt_ByPatientChange)
      .Handler("strt_NIVChange", &TdmQ7Values::strt_NIVChange)
      .Handler("VS_PatientModeChange", &TdmQ7Values::VS_PatientModeChange)
      .Handler("VS_FreqChange", &TdmQ7Values::VS_FreqChange)
      .Handler("VS_PMAXChange", &TdmQ7Values::VS_PMAXChange)
      .Handler("VS_THighChange", &TdmQ7Values::VS_THighChange)
      .Handler("VS_TiChange", &TdmQ7Values::VS_TiChange)
      .Handler("VS_TLowChange", &TdmQ7Values::VS_TLowChange)
      .Handler("VS_VTChange", &TdmQ7Values::VS_VTChange)
      .Handler("strt_ModeChange", &TdmQ7Values::strt_ModeChange)
      .Handler("strt_ATC_OnChange", &TdmQ7Values::strt_ATC_OnChange)
      .Handler("strt_ATCTubeTypeChange", &TdmQ7Values::strt_ATCTubeTypeChange)
      .Handler("ValuesLoadedLoaded", &TdmQ7Values::ValuesLoadedLoaded)
      .Handler("VS_FlowAssistChange", &TdmQ7Values::VS_FlowAssistChange)
      .Handler("VF_PATIENT_TRIGGERChange", &TdmQ7Values::VF_PATIENT_TRIGGERChange)
      .Handler("strt_ATC_compChange", &TdmQ7Values::strt_ATC_compChange)
      .Handler("strt_Pmax_OnChange", &TdmQ7Values::strt_Pmax_OnChange)
      .Handler("VS_InspFlowChange", &TdmQ7Values::VS_InspFlowChange)
      .Handler("VS_O2KonzChange", &TdmQ7Values::VS_O2KonzChange)
      .Handler("VS_PInspChange", &TdmQ7Values::VS_PInspChange)
      .Handler("VS_PHighChange", &TdmQ7Values::VS_PHighChange)
      .Handler("VS_PLowChange", &TdmQ7Values::VS_PLowChange)
      .Handler("VS_TASBChange", &TdmQ7Values::VS_TASBChange)
      .Handler("VS_TriggerFlowChange", &TdmQ7Values::VS_TriggerFlowChange)
      .Handler("VS_VTApnoeChange", &TdmQ7Values::VS_VTApnoeChange)
      .Handler("VS_IntPEEPChange", &TdmQ7Values::VS_IntPEEPChange)
      .Handler("VS_PApnoeaChange", &TdmQ7Values::VS_PApnoeaChange);
}

}  // namespace frontpanel
