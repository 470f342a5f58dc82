/*
 * Pairs each enumeration with an array of its members' names in the same order, so a member's
 * number indexes its own name: vcsCO2 is 4 and entry 4 reads "vcsCO2".
 */
#pragma once
// The enumerations of the data layer that form descriptions name by identifier.

#include <array>
#include <cstdint>
#include <string_view>

namespace ventdata {

enum TVentCurveScaleParam : uint8_t {
  vcsPressure,
  vcsFlow,
  vcsVolume_L,
  vcsVolume_ML,
  vcsCO2,
  vcsPleth,
  vcsPmus,
  vcsPTrach,
  vcsVolume_LowFlow,
  vcsPressure_LowFlow,
};
// The count is kept by hand: a surplus name does not compile, but a missing one leaves an empty
// view at the end.
inline constexpr int kVentCurveScaleParamCount = 10;
inline constexpr std::array<std::string_view, kVentCurveScaleParamCount> kVentCurveScaleParamNames{
    "vcsPressure", "vcsFlow", "vcsVolume_L", "vcsVolume_ML", "vcsCO2",
    "vcsPleth",    "vcsPmus", "vcsPTrach",   "vcsVolume_LowFlow", "vcsPressure_LowFlow"};

enum TVentMonitorValueType : uint8_t {
  mvtPressure,
  mvtVolTidal,
  mvtVolMinute,
  mvtPercent,
  mvtBreathPerMinute,
  mvtResistance,
  mvtCompliance,
  mvtTemp,
  mvtEtCO2,
  mvtVds,
  mvtVolCO2,
  mvtSPO2,
  mvtPulse,
  mvtOVDiag,
};
// One more than the last member, mvtOVDiag at 13; a new member needs a higher count and a name.
inline constexpr int kVentMonitorValueTypeCount = 14;
inline constexpr std::array<std::string_view, kVentMonitorValueTypeCount> kVentMonitorValueTypeNames{
    "mvtPressure", "mvtVolTidal", "mvtVolMinute", "mvtPercent", "mvtBreathPerMinute",
    "mvtResistance", "mvtCompliance", "mvtTemp", "mvtEtCO2", "mvtVds",
    "mvtVolCO2", "mvtSPO2", "mvtPulse", "mvtOVDiag"};

enum TTrendIndex : uint8_t { tiTotal, tiSpontan };
inline constexpr std::array<std::string_view, 2> kTrendIndexNames{"tiTotal", "tiSpontan"};

}  // namespace ventdata
