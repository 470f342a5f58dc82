#pragma once
// Which settings each ventilation mode uses, the screen's mode list mapped to the model's mode
// numbers, and the table of mode names. Plain functions over mode numbers and switch states,
// so that the data module only gathers the inputs and writes the flags.

#include <cstdint>

namespace ventdata {

// The model's mode numbers (the list index of the screen's mode list is a different numbering).
enum TModelMode : uint8_t {
  mmCMV = 0,
  mmSIMV = 1,
  mmBIPAP = 2,
  mmCPAP = 3,
  mmMMV = 4,
  mmAPRV = 5,
  mmPPS = 6,
  mmBIPAPAssist = 7,
};
inline constexpr int kModeListCount = 8;

// A set of model mode numbers, bit n = mode n.
using TModeSet = uint8_t;
constexpr TModeSet ModeBit(TModelMode m) { return static_cast<TModeSet>(1u << m); }
constexpr bool InModeSet(TModeSet set, int mode) {
  return mode >= 0 && mode < 8 && (set & (1u << mode)) != 0;
}
inline constexpr TModeSet kAllModes = 0xFF;

// List index (0 IPPV .. 7 PPS) to model mode number; false, and Mode untouched, for an index
// outside the list, which must not reach the model.
bool VentModeToModelMode(int32_t listIndex, uint8_t& mode);

// The switches that decide some of the sets.
struct TModeConditions {
  bool quellix = false;          // VF_QUELLIX on
  bool niv = false;              // strt_NIV on (mask)
  bool neonate = false;          // VS_PatientMode = 2
  bool pressureLimited = false;  // VF_PRESSURELIMITED on
};

// The settings evaluated by ApplyModeSet, in the order of evaluation.
enum TModeSetting : uint8_t {
  msVT,
  msTi,
  msIToE,
  msTASB,
  msPASB,
  msInspFlow,
  msPInsp,
  msPMAX,
  msTHigh,
  msTLow,
  msPHigh,
  msPLow,
  msFlowAssist,
  msVolAssist,
  msPEEP,
  msCount
};

struct TModeRule {
  bool show = true;  // may the setting be visible at all
  TModeSet modes = 0;
};
TModeRule ModeRule(TModeSetting setting, const TModeConditions& c);

inline constexpr TModeSet kFreqCMVModes = ModeBit(mmCMV) | ModeBit(mmMMV) | ModeBit(mmBIPAPAssist);
inline constexpr TModeSet kFreqBIPAPModes = ModeBit(mmSIMV) | ModeBit(mmBIPAP);
// Both rates are marked against this set while they are equal.
inline constexpr TModeSet kEqualFreqModes = kFreqCMVModes | kFreqBIPAPModes;
// VS_Freq looks up VS_FREQBIPAP while the displayed mode is one of these.
inline constexpr TModeSet kFreqLooksUpBIPAP = ModeBit(mmSIMV) | ModeBit(mmBIPAP) | ModeBit(mmCPAP);

// Switches shown by the displayed mode only.
enum TModeSwitch : uint8_t {
  mswApnoeaVent,
  mswTriggerFlow,
  mswFlowTrigger,
  mswQuellix,
  mswSigh,
  mswIntPEEPDelta,
  mswCount
};
TModeSet SwitchModes(TModeSwitch sw);

struct TModeFlags {
  bool marked = false;
  bool visible = false;
  bool operator==(const TModeFlags&) const = default;
};
// Marked: the displayed mode uses the setting and the running one does not.
bool MarkForMode(TModeSet set, int running, int displayed);
TModeFlags EvaluateModeSet(bool show, TModeSet set, int running, int displayed);

// Indexes into strt_ModeName, strt_Modeext1, strt_Modeext2; -1 = no text.
struct TModeName {
  int32_t name = -1;
  int32_t ext1 = -1;
  int32_t ext2 = -1;
  bool operator==(const TModeName&) const = default;
};
inline constexpr int32_t kApnoeaVentModeName = 7;

// The name of list entry M (0..7) under flow trigger FT, Quellix Q, pressure support P and
// BIPAP rate 0 R, read from the 8 x 2 x 2 x 2 x 2 table.
const TModeName& ModeNameTable(int listIndex, bool ft, bool q, bool p, bool r);

}  // namespace ventdata
