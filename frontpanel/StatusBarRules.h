#pragma once
// What the status bars show, as plain rules over numbers: the advice an alarm selects, the
// alarm field's colour and font by priority, the bars' look in invasive and non-invasive
// ventilation (NIV), and the patient symbol. Colours, fonts and bitmaps are indexes into the
// screen's tables.

#include <cstdint>

namespace frontpanel {

inline constexpr int32_t kAlarmTextCount = 64;
// The advice while a warning that has cleared is still shown: "Confirm : press Reset".
inline constexpr int32_t kAdviceConfirmReset = 43;

// The advice text (an index into the advice list) that alarm message Index selects; -1 for
// an index outside the 64 messages.
int32_t AlarmAdvice(int32_t index);
// The advice line for the alarm value's index: the alarm's advice, else "Confirm : press
// Reset" while a cleared warning is still shown, else none (-1).
int32_t AdviceFor(int32_t alarmIndex, bool warningLatched);

struct TStatusLook {
  int32_t color = 0;
  int32_t font = 0;
  bool operator==(const TStatusLook&) const = default;
};

// The alarm field: red with white text for a warning, yellow with black text for a caution or
// an advisory; without an alarm the bar's own look (green with black text in NIV, else blue
// with white text).
TStatusLook AlarmFieldLook(int32_t alarmIndex, bool niv);

// The status bars in NIV and otherwise: the bars' colour, the font of the mode and patient
// fields, and the font of the small fields (mode extensions, advice, help and limit lines).
struct TNIVLook {
  int32_t barColor = 0;
  int32_t largeFont = 0;
  int32_t smallFont = 0;
  bool operator==(const TNIVLook&) const = default;
};
TNIVLook NIVLook(bool niv);

// The bitmap beside the patient field: the trigger symbol while the patient triggers, else
// the adult (patient mode 0 or below) or paediatric symbol; black ones on the green NIV bar.
int32_t PatientSymbol(bool patientTriggers, int32_t patientMode, bool niv);

}  // namespace frontpanel
