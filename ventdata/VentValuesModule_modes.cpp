// The mode-dependent settings of the data module: which settings the running or dialled mode
// shows and marks (ModeSettings), the mode name, and the switches held as lists that reach the
// model only through their change handlers.

#include "ventdata/VentValuesModule.h"

#include "model/VentModel.h"
#include "platform/core/ClassRegistry.h"
#include "ventdata/ModeSettings.h"
#include "ventdata/StartSettings.h"

namespace ventdata {

using model::VentModel;
using values::TValue;
using values::TValueEvents;
using values::veEditState;
using values::veText;
using values::veValue;
using values::veVisible;

// Derives both flags from one evaluation and writes them inside one update of the value, so mark
// and visibility belong to the same pair of modes.
void TdmVentValues::ApplyModeSet(TValue& value, bool show, uint8_t set, int running,
                                 int displayed) {
  const TModeFlags f = EvaluateModeSet(show, set, running, displayed);
  values::WithUpdate(value, [&] {
    value.SetMarked(f.marked);
    value.SetVisible(f.visible);
  });
}

// Recalculates everything that depends on the mode, in one update of vsVentSettings. While
// StartUpdateLock is above 0 the call is dropped and not remembered, so the code that releases the
// lock has to call again.
void TdmVentValues::UpdateModeSettings() {
  if (StartUpdateLock > 0) return;
  values::WithUpdateAll(*vsVentSettings, [&] {
    const int running = VentModel->VentMode;
    // The displayed mode differs from the running one only while the mode knob is being edited and
    // its position maps to a model mode; an unmapped position falls back to the running mode.
    int displayed = running;
    uint8_t dialled = 0;
    if (VS_VentMode->IsEditing() && VentModeToModelMode(VS_VentMode->GetEditValue(), dialled))
      displayed = dialled;
    // Stored before any setting is shown or hidden, because the limit handlers of VS_PMAX and
    // VS_Ti read it.
    DisplayedMode = static_cast<uint8_t>(displayed);

    // With equal rates, moving between the two settings does not change the number, so both marks
    // come from one shared mode set. Visibility still follows each rate's own set.
    if (VS_FREQCMV->AsInteger() == VS_FREQBIPAP->AsInteger()) {
      VS_FREQCMV->SetMarked(MarkForMode(kEqualFreqModes, running, displayed));
      VS_FREQBIPAP->SetMarked(MarkForMode(kEqualFreqModes, running, displayed));
      VS_FREQCMV->SetVisible(InModeSet(kFreqCMVModes, displayed));
      VS_FREQBIPAP->SetVisible(InModeSet(kFreqBIPAPModes, displayed));
    } else {
      ApplyModeSet(*VS_FREQCMV, true, kFreqCMVModes, running, displayed);
      ApplyModeSet(*VS_FREQBIPAP, true, kFreqBIPAPModes, running, displayed);
    }
    // VS_Freq stands for whichever rate the displayed mode uses, so the previews can read one
    // setting. The casts give both branches of the conditional the same type.
    VS_Freq->SetLookupValue(InModeSet(kFreqLooksUpBIPAP, displayed)
                                ? static_cast<TValue*>(VS_FREQBIPAP)
                                : static_cast<TValue*>(VS_FREQCMV));
    // Needs the visibility of both rates, so it must stay after the block that sets them.
    VS_Freq->SetVisible(VS_FREQBIPAP->GetVisible() || VS_FREQCMV->GetVisible());

    TModeConditions c;
    c.quellix = VF_QUELLIX->AsInteger() != 0;
    c.niv = strt_NIV->AsInteger() != 0;
    c.neonate = VS_PatientMode->AsInteger() == pcNeonate;
    c.pressureLimited = VF_PRESSURELIMITED->AsInteger() != 0;
    // Indexed by TModeSetting, so the order must match that enum. A new enumerator without an
    // entry here would leave a null pointer at the end, which the loop dereferences.
    TValue* const settings[msCount] = {VS_VT,    VS_Ti,    VS_IToE,  VS_TASB,       VS_PASB,
                                       VS_InspFlow, VS_PInsp, VS_PMAX, VS_THigh,    VS_TLow,
                                       VS_PHigh, VS_PLow,  VS_FlowAssist, VS_VolAssist, VS_PEEP};
    for (int s = 0; s < msCount; ++s) {
      const TModeRule r = ModeRule(static_cast<TModeSetting>(s), c);
      ApplyModeSet(*settings[s], r.show, r.modes, running, displayed);
    }

    // Ordered like TModeSwitch. These are only shown or hidden, not marked. Hiding VF_QUELLIX does
    // not bring this method in again, since its handler answers only veValue.
    TValue* const switches[mswCount] = {VF_APNOEAVENT, VS_TriggerFlow, VF_FLOWTRIGGER,
                                        VF_QUELLIX,    VF_SIGH,        VS_IntPEEPDelta};
    for (int s = 0; s < mswCount; ++s)
      switches[s]->SetVisible(InModeSet(SwitchModes(static_cast<TModeSwitch>(s)), displayed));

    UpdateModeName();
    ModeSettingsChanged();
  });
}

// Apnoea ventilation takes precedence over the set mode. Otherwise the name depends on the mode,
// both flow switches, and whether PASB and the BIPAP rate are zero, which is why the handlers of
// those settings end up here.
void TdmVentValues::UpdateModeName() {
  if (VentModel && (VentModel->Cautions->Value & 4) != 0) {  // apnoea ventilation active
    VS_ModeName->SetAsInteger(kApnoeaVentModeName);
    // Both extensions are reset too, or those of the previous mode name would stay beside the
    // apnoea name.
    VS_Modeext1->SetAsInteger(-1);
    VS_Modeext2->SetAsInteger(-1);
    return;
  }
  const int32_t m = VS_VentMode->AsInteger();
  // An index outside the table leaves the last name standing instead of reading past the end.
  if (m < 0 || m >= kModeListCount) return;
  const TModeName& n =
      ModeNameTable(m, VF_FLOWTRIGGER->AsInteger() > 0, VF_QUELLIX->AsInteger() > 0,
                    VS_PASB->AsInteger() > 0, VS_FREQBIPAP->AsInteger() == 0);
  VS_ModeName->SetAsInteger(n.name);
  VS_Modeext1->SetAsInteger(n.ext1);
  VS_Modeext2->SetAsInteger(n.ext2);
}

// Reacts to visibility as well as value, because the apnoea settings may show only if the switch
// is both on and shown in the displayed mode.
void TdmVentValues::VF_APNOEAVENTChange(TValue*, TValueEvents events) {
  if (!events.HasAny({veValue, veVisible})) return;
  // Hiding the switch does not reach the model; only a changed value does.
  if (events.Has(veValue)) VentModel->SetFlag(model::VF_APNOEAVENT, VF_APNOEAVENT->GetAsBoolean());
  const bool on = VF_APNOEAVENT->GetAsBoolean() && VF_APNOEAVENT->GetVisible();
  const int32_t category = VS_PatientMode->AsInteger();
  VS_FREQAPNOE->SetVisible(on);
  // Categories below pcNeonate get an apnoea volume and pcNeonate gets an apnoea pressure, so the
  // two are never shown together.
  VS_VTApnoe->SetVisible(on && category < pcNeonate);
  VS_PApnoea->SetVisible(on && category == pcNeonate);
}

void TdmVentValues::VF_QUELLIXChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  VentModel->SetFlag(model::VF_QUELLIX, VF_QUELLIX->GetAsBoolean());
  UpdateModeSettings();
}

// The flow trigger does not enter the mode rules, only the name, so the full recalculation is not
// needed.
void TdmVentValues::VF_FLOWTRIGGERChange(TValue*, TValueEvents events) {
  if (!events.Has(veValue)) return;
  VentModel->SetFlag(model::VF_FLOWTRIGGER, VF_FLOWTRIGGER->AsInteger() > 0);
  UpdateModeName();
}

void TdmVentValues::VF_SIGHChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VentModel->SetFlag(model::VF_SIGH, VF_SIGH->AsInteger() > 0);
}

void TdmVentValues::VF_TUBETTChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) VentModel->SetFlag(model::VF_TUBETT, VF_TUBETT->AsInteger() > 0);
}

// Sends no flag to the model; the switch only feeds the mode rules and the PASB limits.
void TdmVentValues::VF_PRESSURELIMITEDChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) UpdateModeSettings();
}

void TdmVentValues::VS_ATC_ONChange(TValue*, TValueEvents events) {
  if (!events.HasAny({veValue, veVisible})) return;
  const bool on = VS_ATC_ON->GetAsBoolean();
  if (events.Has(veValue)) {
    VentModel->SetFlag(model::VF_TUBECOMPENSATION, on);
    UpdateModeName();
  }
  // The dependent settings need the switch on and visible, so a mode change that hides it takes
  // them along even though its value stays the same.
  const bool show = on && VS_ATC_ON->GetVisible();
  VS_TubusComp->SetVisible(show);
  VF_TUBETT->SetVisible(show);
  VS_TubusID->SetVisible(show);
}

// A new value goes to the model first, because UpdateModeSettings reads the running mode back from
// there. veText is handled too, so the shown settings follow the knob before the mode is
// confirmed.
void TdmVentValues::VS_VentModeChange(TValue*, TValueEvents events) {
  if (events.Has(veValue)) {
    // A mode list shorter or longer than the map must not reach the model.
    uint8_t mode = 0;
    if (VentModeToModelMode(VS_VentMode->AsInteger(), mode)) VentModel->SetVentMode(mode);
  }
  if (events.HasAny({veValue, veText})) UpdateModeSettings();
}

// The start or end of editing refreshes the marks and visibility of the rates. A new value can
// turn the rate to or from 0, which selects another mode name.
void TdmVentValues::VS_FREQBIPAPChange(TValue*, TValueEvents events) {
  if (events.Has(veEditState)) UpdateModeSettings();
  if (events.Has(veValue)) UpdateModeName();
}

void TdmVentValues::VS_PMAXChange(TValue*, TValueEvents) {}

// Names are plain strings here too, so a renamed method needs its string checked by hand.
void TdmVentValues::RegisterModeHandlers(THandlers& handlers) {
  handlers
      .Handler("VF_APNOEAVENTChange", &TdmVentValues::VF_APNOEAVENTChange)
      .Handler("VF_QUELLIXChange", &TdmVentValues::VF_QUELLIXChange)
      .Handler("VF_FLOWTRIGGERChange", &TdmVentValues::VF_FLOWTRIGGERChange)
      .Handler("VF_SIGHChange", &TdmVentValues::VF_SIGHChange)
      .Handler("VF_TUBETTChange", &TdmVentValues::VF_TUBETTChange)
      .Handler("VF_PRESSURELIMITEDChange", &TdmVentValues::VF_PRESSURELIMITEDChange)
      .Handler("VS_ATC_ONChange", &TdmVentValues::VS_ATC_ONChange)
      .Handler("VS_VentModeChange", &TdmVentValues::VS_VentModeChange)
      .Handler("VS_FREQBIPAPChange", &TdmVentValues::VS_FREQBIPAPChange)
      .Handler("VS_PMAXChange", &TdmVentValues::VS_PMAXChange);
}

}  // namespace ventdata
