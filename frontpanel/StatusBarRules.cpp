#include "frontpanel/StatusBarRules.h"

#include <array>
#include <cstddef>

namespace frontpanel {

namespace {

constexpr int32_t kColorBlue = 5, kColorGreen = 6, kColorYellow = 8, kColorRed = 9;
constexpr int32_t kFontBlack21 = 6, kFontWhite21 = 16, kFontBlack13 = 2, kFontWhite13 = 17;

// Advice texts, by the index of the advice list.
constexpr int32_t kPressureLimited = 1, kCancelApnoeaVent = 4, kPmaxActive = 12,
                  kCheckPatientLimit = 14, kCheckVtPasb = 35, kConfirmStandby = 44,
                  kReleaseInspHold = 50, kReleaseExpHold = 51, kMonitoringOff = 54;

constexpr std::array<int32_t, kAlarmTextCount> MakeAdviceTable() {
  std::array<int32_t, kAlarmTextCount> t{};
  t[1] = kPmaxActive;         // "Pressure limited"
  t[2] = kMonitoringOff;      // SpO2 monitoring off
  t[3] = kMonitoringOff;      // CO2 monitoring off
  t[4] = kMonitoringOff;      // O2 monitoring off
  t[5] = kMonitoringOff;      // flow monitoring off
  t[6] = kReleaseInspHold;    // "Insp. hold interrupted"
  t[7] = kReleaseExpHold;     // "Exp. hold interrupted"
  t[17] = kPressureLimited;   // "Volume not constant"
  t[18] = kCancelApnoeaVent;  // "Apnoea ventilation"
  for (int32_t i = 32; i <= 39; ++i) t[static_cast<std::size_t>(i)] = kCheckPatientLimit;  // SpO2 .. etCO2
  t[40] = kCheckVtPasb;       // "ASB > 4 s"
  t[41] = kCheckVtPasb;       // "ASB > 1.5 s"
  t[45] = kCheckPatientLimit;  // "MV low"
  t[46] = kCheckPatientLimit;  // "MV high"
  t[47] = kCheckPatientLimit;  // "Tidal volume high"
  t[52] = kConfirmStandby;    // "Standby activated"
  return t;
}
constexpr std::array<int32_t, kAlarmTextCount> kAdvice = MakeAdviceTable();

constexpr int32_t kSymbolAdult = 8, kSymbolPaed = 12, kSymbolTrigger = 13;
constexpr int32_t kSymbolAdultNIV = 31, kSymbolPaedNIV = 32, kSymbolTriggerNIV = 33;

}  // namespace

int32_t AlarmAdvice(int32_t index) {
  if (index < 0 || index >= kAlarmTextCount) return -1;
  return kAdvice[static_cast<std::size_t>(index)];
}

int32_t AdviceFor(int32_t alarmIndex, bool warningLatched) {
  if (alarmIndex >= 0 && alarmIndex < kAlarmTextCount) return AlarmAdvice(alarmIndex);
  return warningLatched ? kAdviceConfirmReset : -1;
}

TStatusLook AlarmFieldLook(int32_t alarmIndex, bool niv) {
  if (alarmIndex >= 32) return {kColorRed, kFontWhite21};
  if (alarmIndex >= 0) return {kColorYellow, kFontBlack21};
  return niv ? TStatusLook{kColorGreen, kFontBlack21} : TStatusLook{kColorBlue, kFontWhite21};
}

TNIVLook NIVLook(bool niv) {
  if (niv) return {kColorGreen, kFontBlack21, kFontBlack13};
  return {kColorBlue, kFontWhite21, kFontWhite13};
}

int32_t PatientSymbol(bool patientTriggers, int32_t patientMode, bool niv) {
  if (patientTriggers) return niv ? kSymbolTriggerNIV : kSymbolTrigger;
  if (patientMode <= 0) return niv ? kSymbolAdultNIV : kSymbolAdult;
  return niv ? kSymbolPaedNIV : kSymbolPaed;
}

}  // namespace frontpanel
