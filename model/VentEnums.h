#pragma once
// The index enumerations of the model's values. Their member names are shared with the data
// module's values, and the form reader and the model runner bind them by name, so each comes
// with a name table in member order. Each ends with its count (VS_Count, ...), which the name
// table must match; the int constants (VentSettingCount, ...) are the same counts for loops
// and array sizes.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/SameText.h"

namespace model {

enum TVentSettings : uint8_t {
  VS_VENTMODE,        // code: 0 CMV, 1 SIMV, 2 BIPAP, 3 CPAP, 4 MMV, 5 APRV, 6 PPS, 7 BIPAP-Assist
  VS_O2Konz,          // %
  VS_InspFlow,        // L/min
  VS_FREQCMV,         // 0.1/min
  VS_FREQBIPAP,       // 0.1/min; 0 makes SIMV and BIPAP run as CPAP
  VS_FREQAPNOE,       // 0.1/min
  VS_THigh,           // 0.01 s
  VS_TLow,            // 0.01 s
  VS_Ti,              // 0.01 s
  VS_TASB,            // 0.01 s
  VS_VT,              // mL
  VS_VTApnoe,         // mL
  VS_PMAX,            // mbar
  VS_PEEP,            // mbar
  VS_IntPEEP,         // mbar
  VS_PASB,            // mbar
  VS_PHigh,           // mbar
  VS_PLow,            // mbar
  VS_PInsp,           // mbar
  VS_TriggerFlow,     // 0.1 L/min
  VS_CMVTriggerFlow,  // 0.1 L/min; 3..150 switches the CMV flow trigger on
  VS_FlowAssist,      // 0.1 mbar/(L/s)
  VS_VolAssist,       // 0.1 mbar/L
  VS_TubusID,         // 0.1 mm
  VS_TubusComp,       // %
  VS_BODYWEIGHT_A,    // 0.1 kg
  VS_BODYWEIGHT_P,    // 0.1 kg
  VS_PatientMode,     // 0 adult, 1 paediatric, 2 neonate
  VS_PApnoe,          // mbar above PEEP
  VS_Count,
};
inline constexpr int VentSettingCount = VS_Count;

enum TAlarmLimits : uint8_t {
  VA_VTHi,       // mL
  VA_Paw,        // mbar
  VA_MVHi,       // 0.01 L/min
  VA_MVLo,       // 0.01 L/min; 0 or less is off
  VA_FreqSpnHi,  // 0.1/min
  VA_TApnoe,     // s; above 60 is off
  VA_etCO2Hi,
  VA_etCO2Lo,
  VA_SpO2Hi,
  VA_SpO2Lo,
  VA_PulseHi,
  VA_PulseLo,
  VA_Count,
};
inline constexpr int AlarmLimitCount = VA_Count;

enum TVentFlags : uint8_t {
  VF_APNOEAVENT,
  VF_PRESSURELIMITED,
  VF_SIGH,
  VF_QUELLIX,
  VF_FLOWTRIGGER,
  VF_TUBECOMPENSATION,
  VF_TUBECOMPENSATIONEXP,
  VF_TUBETT,
  VF_NEBULIZER,
  VF_SPO2MONITORINGOFF,
  VF_CO2MONITORINGOFF,
  VF_O2MONITORINGOFF,
  VF_FLOWMONITORINGOFF,
  VF_PATIENT_TRIGGER,
  VF_CURVESTOP,
  VF_LOOPSREF,
  VF_TRIGGER_CURVE_HOME,
  VF_TRIGGER_CYCLE,
  VF_TIMESTAMP,
  VF_STANDBY,
  VF_INSPHOLD,
  VF_EXPHOLD,
  VF_Count,
};
inline constexpr int VentFlagCount = VF_Count;

enum TVentMonitorParam : uint8_t {
  MON_PPeak,
  MON_PPlat,
  MON_PEEP,
  MON_PMean,
  MON_PMin,
  MON_Vti,
  MON_Vte,
  MON_VtASB,
  MON_AMV,
  MON_MVspn,
  MON_O2,
  MON_Freq,
  MON_fMand,
  MON_fspn,
  MON_Resistance,
  MON_Compliance,
  MON_Temp,
  MON_etCO2,
  MON_Vds,
  MON_VdsToVT,
  MON_VolCO2,
  MON_SpO2,
  MON_Pulse,
  MON_MVLeak,
  MON_TApnoe,
  MON_IToE,
  MON_RSB,
  MON_EIP,
  MON_NIF,
  MON_P01,
  MON_PEEPi,
  MON_PEEPiPEEP,
  MON_PEEPiVTrap,
  MON_Count,
};
inline constexpr int VentMonitorCount = MON_Count;

enum TVentPatientSettings : uint8_t {
  PS_FREQ,          // 0.1/min; 0 or less: no own breathing
  PS_VtSpn_Target,  // mL
  PS_PatStrength,   // 0..3
  PS_Resistance,    // mbar/(L/s)
  PS_Compliance,    // mL/mbar
  PS_PatTube,       // 0.1 mm
  PS_TubeType,      // 0 none, 1 endotracheal, 2 tracheostomy
  PS_Count,
};
inline constexpr int VentPatientCount = PS_Count;

inline constexpr auto VentSettingNames = std::to_array<std::string_view>({
    "VS_VENTMODE",     "VS_O2Konz",      "VS_InspFlow",     "VS_FREQCMV",       "VS_FREQBIPAP",
    "VS_FREQAPNOE",    "VS_THigh",       "VS_TLow",         "VS_Ti",            "VS_TASB",
    "VS_VT",           "VS_VTApnoe",     "VS_PMAX",         "VS_PEEP",          "VS_IntPEEP",
    "VS_PASB",         "VS_PHigh",       "VS_PLow",         "VS_PInsp",         "VS_TriggerFlow",
    "VS_CMVTriggerFlow", "VS_FlowAssist", "VS_VolAssist",   "VS_TubusID",       "VS_TubusComp",
    "VS_BODYWEIGHT_A", "VS_BODYWEIGHT_P", "VS_PatientMode", "VS_PApnoe",
});
static_assert(VentSettingNames.size() == VS_Count, "one name per member");

inline constexpr auto AlarmLimitNames = std::to_array<std::string_view>({
    "VA_VTHi",    "VA_Paw",     "VA_MVHi",    "VA_MVLo",    "VA_FreqSpnHi", "VA_TApnoe",
    "VA_etCO2Hi", "VA_etCO2Lo", "VA_SpO2Hi",  "VA_SpO2Lo",  "VA_PulseHi",   "VA_PulseLo",
});
static_assert(AlarmLimitNames.size() == VA_Count, "one name per member");

inline constexpr auto VentFlagNames = std::to_array<std::string_view>({
    "VF_APNOEAVENT",       "VF_PRESSURELIMITED",     "VF_SIGH",
    "VF_QUELLIX",          "VF_FLOWTRIGGER",         "VF_TUBECOMPENSATION",
    "VF_TUBECOMPENSATIONEXP", "VF_TUBETT",           "VF_NEBULIZER",
    "VF_SPO2MONITORINGOFF", "VF_CO2MONITORINGOFF",   "VF_O2MONITORINGOFF",
    "VF_FLOWMONITORINGOFF", "VF_PATIENT_TRIGGER",    "VF_CURVESTOP",
    "VF_LOOPSREF",         "VF_TRIGGER_CURVE_HOME",  "VF_TRIGGER_CYCLE",
    "VF_TIMESTAMP",        "VF_STANDBY",             "VF_INSPHOLD",
    "VF_EXPHOLD",
});
static_assert(VentFlagNames.size() == VF_Count, "one name per member");

inline constexpr auto VentMonitorNames = std::to_array<std::string_view>({
    "MON_PPeak",      "MON_PPlat",  "MON_PEEP",      "MON_PMean",     "MON_PMin",
    "MON_Vti",        "MON_Vte",    "MON_VtASB",     "MON_AMV",       "MON_MVspn",
    "MON_O2",         "MON_Freq",   "MON_fMand",     "MON_fspn",      "MON_Resistance",
    "MON_Compliance", "MON_Temp",   "MON_etCO2",     "MON_Vds",       "MON_VdsToVT",
    "MON_VolCO2",     "MON_SpO2",   "MON_Pulse",     "MON_MVLeak",    "MON_TApnoe",
    "MON_IToE",       "MON_RSB",    "MON_EIP",       "MON_NIF",       "MON_P01",
    "MON_PEEPi",      "MON_PEEPiPEEP", "MON_PEEPiVTrap",
});
static_assert(VentMonitorNames.size() == MON_Count, "one name per member");

inline constexpr auto VentPatientNames = std::to_array<std::string_view>({
    "PS_FREQ", "PS_VtSpn_Target", "PS_PatStrength", "PS_Resistance",
    "PS_Compliance", "PS_PatTube", "PS_TubeType",
});
static_assert(VentPatientNames.size() == PS_Count, "one name per member");

// Position of Name in Names, compared without regard to ASCII case as identifiers of the form
// descriptions are; -1 when absent.
inline int FindVentName(std::span<const std::string_view> names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (platform::SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace model
