// The device frame's handlers of the settings pages and the mode keys' configuration.
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Kaveo7FrameAreas.h"
#include "frontpanel/Kaveo7Front.h"
#include "frontpanel/Q7ValuesModule.h"
#include "simdevice/CustomSimValue.h"

namespace frontpanel {

void TKaveo7Frame::Q7Button_Mode1Click(platform::TObject*) { Q7Display->SetActivePageIndex(kSettingsPage); }

// While one of the mode values is in edit, the shared mode list is pointed at it, so a single list
// serves each of them in turn. A confirmed value may now match the running mode or have stopped
// matching it, so the keys' enabling is worked out again.
void TKaveo7Frame::st_Mode2Change(values::TValue* sender, values::TValueEvents events) {
  if (!sender || !front_) return;
  if (events.Has(values::veEditState) && sender->IsEditing()) front_->SetModeListValue(sender);
  if (events.Has(values::veConfirmed)) front_->UpdateConfModeButtons();
}

TQ7LEDState TKaveo7Frame::BUTTON_ConfMode1GetLEDState(platform::TObject* sender) {
  const auto* key = dynamic_cast<const simdevice::TCustomSimValue*>(sender);
  // The fallback is q7lOff and not q7lNone, so DrawKeyFrame still draws the empty LED circle on a
  // key without a value.
  if (!key || !key->Value() || !dmQ7Values) return q7lOff;
  return key->Value()->AsInteger() == dmQ7Values->VS_VentMode->AsInteger() ? q7lOn : q7lOff;
}

void RegisterKaveo7FrameSettingsHandlers(platform::TClassBuilder<TKaveo7Frame>& frame) {
  using F = TKaveo7Frame;
  frame.Handler("Q7Button_Mode1Click", &F::Q7Button_Mode1Click)
      .Handler("st_Mode2Change", &F::st_Mode2Change)
      .Handler("BUTTON_ConfMode1GetLEDState", &F::BUTTON_ConfMode1GetLEDState);
}

}  // namespace frontpanel
