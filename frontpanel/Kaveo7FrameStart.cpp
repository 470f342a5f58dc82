// The device frame's handlers of the start pages and the start configuration.
#include <initializer_list>
#include <iterator>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "frontpanel/Q7ValuesModule.h"
#include "simdevice/SimGraphicControl.h"
#include "values/Value.h"

namespace frontpanel {

namespace {

using values::TValue;
using values::TValueEvents;

// The page controls are looked up by name: a description without one leaves it alone.
simdevice::TSimGraphicControl* Control(const TKaveo7Frame& frame, const char* name) {
  return dynamic_cast<simdevice::TSimGraphicControl*>(frame.FindComponent(name));
}

void SetActive(const TKaveo7Frame& frame, const char* name, bool active) {
  if (simdevice::TSimGraphicControl* c = Control(frame, name)) c->SetActive(active);
}

TValue* StartValue(const char* name) {
  return dmQ7Values ? dynamic_cast<TValue*>(dmQ7Values->FindComponent(name)) : nullptr;
}

// Sets a list value of the data module, but only to one of its texts.
void SetListIndex(const char* name, int32_t index) {
  TValue* v = StartValue(name);
  if (v && index >= 0 && index < v->GetStrings().Count()) v->SetAsInteger(index);
}

// On a confirmed non-zero reset value, the start settings go back to their defaults and the
// reset value to 0. A cancelled reset confirms nothing and so resets nothing.
void ResetStartSettings(TValue& reset, TValueEvents events, std::initializer_list<const char*> names) {
  if (!events.Has(values::veConfirmed) || reset.AsInteger() == 0) return;
  for (const char* name : names)
    if (TValue* v = StartValue(name)) v->SetAsInteger(v->GetIntDefault());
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
  SetListIndex("strt_PatientChoice", c.patientChoice);
  if (c.patient >= 0) SetListIndex("strt_Patient", c.patient);
  SetActive(*this, "BUTTON_Erwachsene", c.adults);
  SetActive(*this, "BUTTON_Paediatrie", c.paediatrics);
}

void TKaveo7Frame::st_StartCaseChange(TValue*, TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  const int32_t startCase = st_StartCase->AsInteger();
  if (simdevice::TSimGraphicControl* previous = Control(*this, "btn_PreviousPatient")) {
    if (startCase == -1) {
      previous->SetEnabled(true);
    } else if (startCase >= 0) {
      // Once a new patient is confirmed there is no previous one to go back to.
      if (State() == dsStart)
        previous->SetEnabled(false);
      else
        previous->SetActive(false);
    }
  }
  if (simdevice::TSimGraphicControl* patient = Control(*this, "BUTTON_Patient"))
    patient->SetTargetPageIndex(startCase == 0 ? 3 : startCase == 1 ? 4 : 2);
}

void TKaveo7Frame::st_Reset_StrtPEEPChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtPEEP, events,
                     {"strt_Pinsp", "strt_dPasb", "strt_PEEP", "strt_Pmax", "strt_O2", "strt_IzuE"});
}

void TKaveo7Frame::st_Reset_StrtVTByWeightChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtVTByWeight, events,
                     {"strt_freq_3kg", "strt_freq_15kg", "strt_freq_65kg", "strt_freq_100kg", "strt_Vt_3kg",
                      "strt_Vt_15kg", "strt_Vt_65kg", "strt_Vt_100kg"});
}

void TKaveo7Frame::st_Reset_StrtVtByPatChange(TValue*, TValueEvents events) {
  ResetStartSettings(*st_Reset_StrtVtByPat, events, {"strt_freq_Adult", "strt_freq_Paed", "strt_Vt_Adult", "strt_Vt_Paed"});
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
