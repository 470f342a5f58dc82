#pragma once
// The fixed text formats of integer values. Each rule turns a number in its fixed unit into
// the text the screen shows; rounding is halves-to-even in integer arithmetic throughout.

#include <cstdint>
#include <string>

namespace values {

enum TIntValueFormat : uint8_t {
  vfmtCustom = 0,
  vfmtInteger = 1,
  vfmtStrike = 2,
  vfmtPerCent = 3,
  vfmtTriggerFlow = 4,
  vfmtVolume = 5,
  vfmtScaleVolume = 6,
  vfmtFrequency = 7,
  vfmtShortTime = 8,
  vfmtScaleTime = 9,
  vfmtTubeID = 10,
  vfmtWeight = 11,
  vfmtTemp = 12,
  vfmtFlowAssist = 13,
  vfmtVolAssist = 14,
  vfmtLEDStraight = 15,
  vfmtLEDVolume = 16,
  vfmtLEDTime = 17,
  vfmtLEDFrequency = 18,
  vfmtLEDTriggerFlow = 19,
  vfmtMinuteVolume = 20,
  vfmtIToE = 21,
  vfmtLongTime = 22,
  vfmtClockTime = 23,
  vfmtDateTime = 24,
};
inline constexpr int kIntValueFormatCount = 25;

// The text of V by the fixed rule of Format. vfmtCustom, vfmtStrike and unknown formats give
// an empty text; the "no value" mark and the OnFormat callback are the value's business.
std::string FormatByRule(TIntValueFormat format, int32_t v);

// The vfmtVolume and vfmtMinuteVolume rules, also used by the data module's format callbacks.
std::string FormatVolume(int32_t v);
std::string FormatMinuteVolume(int32_t v);

// The identifier of a format ("vfmtVolume"), for form descriptions.
const char* IntValueFormatName(TIntValueFormat format);

}  // namespace values
