/*
 * Reacts to the announcements of the ventilator's values: where the base module has a rule it runs
 * first, then the screen is updated through the frame, and for logged settings a changed number
 * goes to the logbook. The frame pointer is read once at the start of a handler, before the base
 * rule, so the frame must stay alive until the handler returns. Without a frame only the screen
 * part is skipped; logging and the copying of confirmed start choices to live values still take
 * place. Edit state drives lists and help panels, a changed number the displays.
 */
#include "frontpanel/Q7ValuesModule.h"

#include "platform/core/ClassRegistry.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {

using values::TValue;
using values::TValueEvents;
using values::veConfirmed;
using values::veEditState;
using values::veList;
using values::veText;
using values::veValue;
using values::veVisible;
using ventdata::TdmVentValues;
using ventdata::TModelMode;

// Not owned by the module. Null means that there is no frame, and each handler tests for it before
// its screen part.
IKaveo7FrameOps* ActiveKaveo7FrameOps = nullptr;
TdmQ7Values* dmQ7Values = nullptr;

// Set once the base constructor has returned. A second module would take the pointer over, which
// is why clearing it first compares with this: freeing the first must not wipe the second's entry.
TdmQ7Values::TdmQ7Values(platform::TComponent* owner) : ventdata::TdmVentValues(owner) { dmQ7Values = this; }

TdmQ7Values::~TdmQ7Values() {
  // Repeats the clearing for a destruction that did not pass through BeforeDestruction.
  if (dmQ7Values == this) dmQ7Values = nullptr;
}

void TdmQ7Values::BeforeDestruction() {
  // Cleared before the base's own step, so code that asks for the module during that step finds
  // null.
  if (dmQ7Values == this) dmQ7Values = nullptr;
  ventdata::TdmVentValues::BeforeDestruction();
}

namespace {
// The frame's part of a rule is left undone while there is no frame.
IKaveo7FrameOps* Frame() { return ActiveKaveo7FrameOps; }
}  // namespace

// Events without veValue, such as a lone veEditState, make no entry. A null sender or an absent
// logbook makes the call do nothing.
void TdmQ7Values::LogValue(TValue* sender, TValueEvents events) {
  // Every change of the number counts, whether confirmed on the screen or made by the model
  // or a rule; the logbook itself ignores it while it is disabled.
  if (!events.Has(veValue) || !sender || !ventdata::VentLogger) return;
  ventdata::VentLogger->LogEvent(ventdata::lkSetting, *sender);
}

// Compares with DisplayedMode as it stands at the call, so a handler that asks after its base rule
// sees the mode that rule left. An empty list gives false.
bool TdmQ7Values::IsDisplayedMode(std::initializer_list<TModelMode> modes) const {
  for (TModelMode m : modes)
    if (DisplayedMode == m) return true;
  return false;
}

// --- bound through the base description ---

void TdmQ7Values::VS_VentModeChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_VentModeChange(sender, events);
  if (frame) {
    // Every step of dialling a mode shows the settings it brings.
    if (VS_VentMode->IsEditing() && events.HasAny({veEditState, veText}))
      frame->ShowPage(kSettingsPage);
    // Dialling alone does not touch the frame's mode keys; they are updated when the number itself
    // changes.
    if (events.Has(veValue)) frame->UpdateConfModeButtons();
  }
  LogValue(sender, events);
}

void TdmQ7Values::strt_ATC_ExpChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::strt_ATC_ExpChange(sender, events);
  if (!frame) return;
  // The frame's tube list is shared by strt_ATC_Exp, strt_ATC_On and strt_ATCTubeType: the one
  // being edited is handed over, and closing the edit does not take it back here.
  if (events.Has(veEditState) && strt_ATC_Exp->IsEditing()) frame->SetTubeListValue(strt_ATC_Exp);
  if (events.Has(veValue)) frame->ShowTubeCompensationExp(strt_ATC_Exp->AsInteger());
}

void TdmQ7Values::VS_ATC_ONChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_ATC_ONChange(sender, events);
  if (frame && events.Has(veValue)) frame->SetTracheaCurveVisible(VS_ATC_ON->GetAsBoolean());
  LogValue(sender, events);
}

void TdmQ7Values::VF_APNOEAVENTChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VF_APNOEAVENTChange(sender, events);
  // Both events count because the result needs both facts: a value that is on but hidden gives
  // false.
  if (!frame || !events.HasAny({veValue, veVisible})) return;
  frame->SetApnoeaDisplaysActive(VF_APNOEAVENT->GetVisible() && VF_APNOEAVENT->GetAsBoolean());
}

void TdmQ7Values::VS_IntPEEPDeltaChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_IntPEEPDeltaChange(sender, events);
  // Passing IsEditing on lets the same call switch the panel on when the edit opens and off when
  // it ends.
  if (frame && events.Has(veEditState))
    frame->SetSetInfoPanelActive(siIntPEEP, VS_IntPEEPDelta->IsEditing());
}

void TdmQ7Values::VS_PEEPChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_PEEPChange(sender, events);
  if (frame && events.Has(veEditState)) {
    // In mmCMV only siPEEPCMV can show, and only with VF_SIGH on; in mmPPS neither shows; in any
    // other mode only siPEEPASB does. When the edit ends both calls pass false, so neither panel
    // stays behind even if the mode has changed meanwhile.
    const bool editing = VS_PEEP->IsEditing();
    frame->SetSetInfoPanelActive(
        siPEEPCMV, editing && IsDisplayedMode({ventdata::mmCMV}) && VF_SIGH->GetAsBoolean());
    frame->SetSetInfoPanelActive(
        siPEEPASB, editing && !IsDisplayedMode({ventdata::mmCMV, ventdata::mmPPS}));
  }
  LogValue(sender, events);
}

void TdmQ7Values::VS_PASBChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_PASBChange(sender, events);
  // This is the same panel that VS_PEEPChange switches, here without a test of the mode; the later
  // of the two calls decides what is shown.
  if (frame && events.Has(veEditState))
    frame->SetSetInfoPanelActive(siPEEPASB, VS_PASB->IsEditing());
  LogValue(sender, events);
}

void TdmQ7Values::VS_VolAssistChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_VolAssistChange(sender, events);
  if (frame && events.Has(veEditState))
    frame->SetSetInfoPanelActive(siVolAss, VS_VolAssist->IsEditing());
  LogValue(sender, events);
}

void TdmQ7Values::strt_PatientChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::strt_PatientChange(sender, events);
  // Waits for veConfirmed, so a number that changes without being confirmed does not reach the
  // frame from here.
  if (frame && events.Has(veConfirmed)) frame->NewPatientConfirmed(strt_Patient->AsInteger());
}

void TdmQ7Values::strt_ByPatientChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::strt_ByPatientChange(sender, events);
  // No event is filtered out: every announcement refreshes the body weight controls, so that call
  // has to cope with being repeated.
  if (frame) frame->UpdateBodyWeightControls();
}

void TdmQ7Values::strt_NIVChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::strt_NIVChange(sender, events);
  // The rule below works without a frame too, and in one direction only: choosing the mask
  // switches VS_ATC_ON off, while leaving the mask does not switch it on again. The display is
  // updated after that write.
  if (!events.Has(veValue)) return;
  // No tube compensation with a mask.
  if (strt_NIV->GetAsBoolean()) VS_ATC_ON->SetAsInteger(0);
  if (frame) frame->UpdateNIVDisplay();
}

void TdmQ7Values::VS_PatientModeChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_PatientModeChange(sender, events);
  if (frame && events.Has(veValue)) frame->UpdatePatientSymbol();
}

void TdmQ7Values::VS_FreqChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  TdmVentValues::VS_FreqChange(sender, events);
  if (frame && events.HasAny({veEditState, veValue, veList, veVisible})) {
    // When LookupValue gives VS_FREQCMV, visibility alone decides. Otherwise the listed modes keep
    // the key active even while the value is hidden: hidden in mmSIMV gives true, hidden in mmPPS
    // gives false.
    const bool visible = VS_Freq->GetVisible();
    const bool active =
        VS_Freq->LookupValue() == VS_FREQCMV
            ? visible
            : visible || IsDisplayedMode({ventdata::mmCMV, ventdata::mmSIMV, ventdata::mmBIPAP,
                                          ventdata::mmMMV, ventdata::mmBIPAPAssist});
    frame->SetRateKeyActive(active);
  }
  LogValue(sender, events);
}

// The base module's handler of the pressure limit does nothing; this one only logs.
void TdmQ7Values::VS_PMAXChange(TValue* sender, TValueEvents events) { LogValue(sender, events); }

// This handler and the next three add only the log entry to the base rule. The base call must
// stay, because the description's binding reaches this method and the base rule would otherwise
// not run.
void TdmQ7Values::VS_THighChange(TValue* sender, TValueEvents events) {
  TdmVentValues::VS_THighChange(sender, events);
  LogValue(sender, events);
}

void TdmQ7Values::VS_TiChange(TValue* sender, TValueEvents events) {
  TdmVentValues::VS_TiChange(sender, events);
  LogValue(sender, events);
}

void TdmQ7Values::VS_TLowChange(TValue* sender, TValueEvents events) {
  TdmVentValues::VS_TLowChange(sender, events);
  LogValue(sender, events);
}

void TdmQ7Values::VS_VTChange(TValue* sender, TValueEvents events) {
  TdmVentValues::VS_VTChange(sender, events);
  LogValue(sender, events);
}

// --- bound by the device's own description ---

void TdmQ7Values::strt_ModeChange(TValue*, TValueEvents events) {
  // Screen work only: unlike the tube choices below, a confirmed start mode is not copied to a
  // live value here.
  IKaveo7FrameOps* const frame = Frame();
  if (!frame) return;
  if (events.Has(veEditState) && strt_Mode->IsEditing()) frame->SetModeListValue(strt_Mode);
  if (events.Has(veConfirmed)) frame->UpdateConfModeButtons();
}

// The start choices of the tube act on the live values as soon as they are confirmed.
void TdmQ7Values::strt_ATC_OnChange(TValue*, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  if (frame && events.Has(veEditState) && strt_ATC_On->IsEditing())
    frame->SetTubeListValue(strt_ATC_On);
  // Stands outside the frame test, so the copy is made without a frame as well. The trachea curve
  // and the log entry are left to VS_ATC_ONChange, which handles the live value's own
  // announcement.
  if (events.Has(veConfirmed)) VS_ATC_ON->SetAsInteger(strt_ATC_On->AsInteger());
}

void TdmQ7Values::strt_ATCTubeTypeChange(TValue*, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  if (frame && events.Has(veEditState) && strt_ATCTubeType->IsEditing())
    frame->SetTubeListValue(strt_ATCTubeType);
  // Numbers tried during the edit stay in the start choice; the live value is written only on
  // confirmation.
  if (events.Has(veConfirmed)) VF_TUBETT->SetAsInteger(strt_ATCTubeType->AsInteger());
}

void TdmQ7Values::ValuesLoadedLoaded(platform::TObject*) {
  IKaveo7FrameOps* const frame = Frame();
  // If the values are loaded while there is no frame, neither call is made, and this module does
  // not make up for it later.
  if (!frame) return;
  frame->StateChanged(0);
  frame->AfterValuesLoaded();
}

void TdmQ7Values::VS_FlowAssistChange(TValue* sender, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  // There is no base call here, since this handler is bound by the device's own description; it
  // does just the panel and the log entry.
  if (frame && events.Has(veEditState))
    frame->SetSetInfoPanelActive(siFlowAss, VS_FlowAssist->IsEditing());
  LogValue(sender, events);
}

void TdmQ7Values::VF_PATIENT_TRIGGERChange(TValue*, TValueEvents events) {
  IKaveo7FrameOps* const frame = Frame();
  // The patient symbol has two triggers, this value and the one behind VS_PatientModeChange; a
  // change of either number updates it.
  if (frame && events.Has(veValue)) frame->UpdatePatientSymbol();
}

void TdmQ7Values::strt_ATC_compChange(TValue*, TValueEvents events) {
  if (events.Has(veConfirmed)) VS_TubusComp->SetAsInteger(strt_ATC_comp->AsInteger());
}

void TdmQ7Values::strt_Pmax_OnChange(TValue*, TValueEvents events) {
  // Like the other start choices this one makes no log entry of its own; it only passes the
  // confirmed number on.
  if (events.Has(veConfirmed)) VF_PRESSURELIMITED->SetAsInteger(strt_Pmax_On->AsInteger());
}

// Each setting keeps its own method because the description binds them one by one; without its
// method a setting's changes would be missing from the logbook. VS_IntPEEPChange logs, whereas
// VS_IntPEEPDeltaChange above only switches its panel.
void TdmQ7Values::VS_InspFlowChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_O2KonzChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_PInspChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_PHighChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_PLowChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_TASBChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_TriggerFlowChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_VTApnoeChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_IntPEEPChange(TValue* s, TValueEvents e) { LogValue(s, e); }
void TdmQ7Values::VS_PApnoeaChange(TValue* s, TValueEvents e) { LogValue(s, e); }

}  // namespace frontpanel
