// The device frame's handlers of the start pages and the start configuration.
#include <iterator>
#include <vector>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "frontpanel/Q7ValuesModule.h"
#include "values/Value.h"

namespace frontpanel {

namespace {

using values::TValue;
using values::TValueEvents;

// Sets a list value of the data module, but only to one of its texts.
void SetListIndex(TValue* v, int32_t index) {
  if (v && index >= 0 && index < v->GetStrings().Count()) v->SetAsInteger(index);
}

// On a confirmed non-zero reset value, the start settings of the data module (when it is
// there) go back to their defaults and the reset value to 0. A cancelled reset confirms nothing
// and so resets nothing.
template <class Settings>
void ResetStartSettings(TValue& reset, TValueEvents events, Settings settingsOf) {
  if (!events.Has(values::veConfirmed) || reset.AsInteger() == 0) return;
  if (dmQ7Values)
    for (TValue* v : settingsOf(*dmQ7Values))
      if (v) v->SetAsInteger(v->GetIntDefault());
  reset.SetAsInteger(0);
}

}  // namespace

void TKaveo7Frame::st_StartPatientChoiceChange(TValue*, TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  // The frame's three choices and the data module's patient choice they stand for.
  struct Choice {
    int32_t patientChoice, patient;
    bool adults, paediatrics;
  };
  static constexpr Choice kChoices[] = {{0, 0, true, false}, {1, 1, false, true}, {3, -1, true, true}};
  const int32_t index = st_StartPatientChoice->AsInteger();
  if (index < 0 || index >= static_cast<int32_t>(std::size(kChoices))) return;
  const Choice& c = kChoices[index];
  if (dmQ7Values) {
    SetListIndex(dmQ7Values->strt_PatientChoice, c.patientChoice);
    if (c.patient >= 0) SetListIndex(dmQ7Values->strt_Patient, c.patient);
  }
  BUTTON_Erwachsene->SetActive(c.adults);
  BUTTON_Paediatrie->SetActive(c.paediatrics);
}

void TKaveo7Frame::st_StartCaseChange(TValue*, TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  const int32_t startCase = st_StartCase->AsInteger();
  if (startCase == -1) {
    btn_PreviousPatient->SetEnabled(true);
  } else if (startCase >= 0) {
    // Once a new patient is confirmed there is no previous one to go back to.
    if (State() == dsStart)
      btn_PreviousPatient->SetEnabled(false);
    else
      btn_PreviousPatient->SetActive(false);
  }
  BUTTON_Patient->SetTargetPageIndex(startCase == 0 ? 3 : startCase == 1 ? 4 : 2);
}

void TKaveo7Frame::st_Reset_StrtPEEPChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtPEEP, events, [](const TdmQ7Values& dm) {
    return std::vector<TValue*>{dm.strt_Pinsp, dm.strt_dPasb, dm.strt_PEEP, dm.strt_Pmax, dm.strt_O2, dm.strt_IzuE};
  });
}

void TKaveo7Frame::st_Reset_StrtVTByWeightChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtVTByWeight, events, [](const TdmQ7Values& dm) {
    return std::vector<TValue*>{dm.strt_freq_3kg, dm.strt_freq_15kg, dm.strt_freq_65kg, dm.strt_freq_100kg,
                                dm.strt_Vt_3kg,   dm.strt_Vt_15kg,   dm.strt_Vt_65kg,   dm.strt_Vt_100kg};
  });
}

void TKaveo7Frame::st_Reset_StrtVtByPatChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtVtByPat, events, [](const TdmQ7Values& dm) {
    return std::vector<TValue*>{dm.strt_freq_Adult, dm.strt_freq_Paed, dm.strt_Vt_Adult, dm.strt_Vt_Paed};
  });
}

void RegisterKaveo7FrameStartHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  using F = TKaveo7Frame;
  frame.Handler("st_StartPatientChoiceChange", &F::st_StartPatientChoiceChange)
      .Handler("st_StartCaseChange", &F::st_StartCaseChange)
      .Handler("st_Reset_StrtPEEPChange", &F::st_Reset_StrtPEEPChange)
      .Handler("st_Reset_StrtVTByWeightChange", &F::st_Reset_StrtVTByWeightChange)
      .Handler("st_Reset_StrtVtByPatChange", &F::st_Reset_StrtVtByPatChange);
}

}  // namespace frontpanel
