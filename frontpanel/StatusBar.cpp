/*
 * Turns changes of the alarm, the Info state, the edit stack and the shown page into texts,
 * visibility and looks. Alarm and Info events both end in UpdateAdviceVisible, which combines the
 * two states, while colours and symbols come from plain rule functions and are handed to the
 * front.
 */
#include "frontpanel/StatusBar.h"

#include "frontpanel/Q7ValuesModule.h"
#include "values/ValueStack.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {

TStatusBar::TStatusBar(TDeviceFront& front, const TStatusValues& values) : front_(front), v_(values) {}

bool TStatusBar::NIV() { return dmQ7Values && dmQ7Values->strt_NIV->AsInteger() != 0; }

void TStatusBar::AlarmChange(values::TValueEvents events) {
  const int32_t index = v_.st_Alarm.AsInteger();
  if (events.Has(values::veText)) {
    // The apnoea-ventilation message changes the mode name.
    if (dmQ7Values) dmQ7Values->UpdateModeName();
    // Index 18 gives advice 4, latched warning or not; index -1 gives 43 with a latched warning
    // and -1 without.
    v_.vtxt_AlarmInfo.SetAsInteger(AdviceFor(index, v_.st_Alarm.LatchedWarning() >= 0));
    // Must follow the line above, since it tests the text that line has just selected.
    UpdateAdviceVisible();
    SetAlarmColours(index);
  }
  // Logging hangs on veValue, so an event with veText alone adds no entry; index 0 and negative
  // indexes are not logged.
  if (events.Has(values::veValue) && index > 0 && ventdata::VentLogger)
    ventdata::VentLogger->LogEvent(ventdata::lkAlarm, v_.st_Alarm);
}

void TStatusBar::InfoChange(values::TValueEvents events) {
  if (!events.Has(values::veValue)) return;
  v_.vtxt_ContextInfo.SetVisible(v_.st_Info.AsInteger() != 0);
  UpdateAdviceVisible();
}

void TStatusBar::UpdateAdviceVisible() {
  v_.vtxt_AlarmInfo.SetVisible(v_.st_Info.AsInteger() != 0 && !v_.vtxt_AlarmInfo.GetText().empty());
}

void TStatusBar::EditStackChanged() {
  const values::TValue* top = values::ValueStack().GetTop();
  if (top && top->Tag() > 0)
    v_.vtxt_ContextInfo.SetAsInteger(top->Tag());
  else
    PageChanged();
}

void TStatusBar::PageChanged() { v_.vtxt_ContextInfo.SetAsInteger(front_.ShownPageTag()); }

void TStatusBar::SetAlarmColours(int32_t alarmIndex) { front_.SetAlarmFieldLook(AlarmFieldLook(alarmIndex, NIV())); }

void TStatusBar::UpdateNIVDisplay() {
  const bool niv = NIV();
  front_.ShowNIVLook(niv, NIVLook(niv));
  // Without an alarm the field takes the bar's look, so a change of NIV has to recolour it too.
  SetAlarmColours(v_.st_Alarm.AsInteger());
  UpdatePatientSymbol();
}

void TStatusBar::UpdatePatientSymbol() {
  const bool trigger = dmQ7Values && dmQ7Values->VF_PATIENT_TRIGGER->AsInteger() != 0;
  const int32_t patientMode = dmQ7Values ? dmQ7Values->VS_PatientMode->AsInteger() : 0;
  front_.SetTriggerSymbol(PatientSymbol(trigger, patientMode, NIV()));
}

}  // namespace frontpanel
