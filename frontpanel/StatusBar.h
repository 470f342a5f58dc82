#pragma once
// What the frame writes into the status bars, apart from the controls that show it: the
// alarm field's colours and the alarm advice with the alarm value, every alarm message into
// the logbook, the help line from the value being edited or the page shown, the NIV look and
// the patient symbol.

#include <cstdint>

#include "frontpanel/DeviceFront.h"
#include "frontpanel/StatusValues.h"
#include "values/ValueEvents.h"

namespace frontpanel {

class TStatusBar {
 public:
  TStatusBar(TDeviceFront& front, const TStatusValues& values);
  TStatusBar(const TStatusBar&) = delete;
  TStatusBar& operator=(const TStatusBar&) = delete;

  // The alarm value changed: the mode name, the advice, the field's colours, the logbook.
  void AlarmChange(values::TValueEvents events);
  // The Info key switches the help line and the advice on and off.
  void InfoChange(values::TValueEvents events);
  // The help line: the Tag of the value being edited when it has one, else the page's.
  void EditStackChanged();
  void PageChanged();

  void SetAlarmColours(int32_t alarmIndex);
  void UpdateNIVDisplay();
  void UpdatePatientSymbol();

  // Whether the device ventilates non-invasively (false without a data module).
  static bool NIV();

 private:
  void UpdateAdviceVisible();

  TDeviceFront& front_;
  TStatusValues v_;
};

}  // namespace frontpanel
