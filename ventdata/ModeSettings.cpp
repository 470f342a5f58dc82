/*
 * Works out, from plain mode numbers and switch states, which settings and switches a displayed
 * mode shows, whether they are marked, and which name texts the mode gets. Two numberings are in
 * use: the name functions and VentModeToModelMode take the screen's list index, while the mode
 * sets hold model mode numbers, so an index is mapped first and then tested against a set.
 * ModeRule or SwitchModes supplies a set and EvaluateModeSet turns it into flags. Nothing here
 * keeps state except constant tables.
 */
#include "ventdata/ModeSettings.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace ventdata {

namespace {

// Ors one bit per mode: CMV, SIMV and MMV give 1 + 2 + 16 = 19. The cast is there because | yields
// an int.
constexpr TModeSet Modes(std::initializer_list<TModelMode> modes) {
  TModeSet s = 0;
  for (TModelMode m : modes) s = static_cast<TModeSet>(s | ModeBit(m));
  return s;
}

// ~ works on a promoted int and sets its high bits, so the mask cuts the result back to eight:
// without APRV (32), 0xFF becomes 0xDF.
constexpr TModeSet AllBut(std::initializer_list<TModelMode> modes) {
  return static_cast<TModeSet>(kAllModes & ~Modes(modes));
}

// Entry M of the name table by the rule of each mode list entry.
TModeName NameByRule(int m, bool ft, bool q, bool p, bool r) {
  constexpr int32_t kNone = -1;
  // strt_ModeName: 0 IPPV, 1 SIMV, 2 BIPAP, 3 CPAP, 4 APRV, 5 MMV, 6 ILV, 7 apnoea vent.
  // strt_Modeext1: 0 Quellix; strt_Modeext2: 0 assist, 1 ASB, 2 PPS.
  const int32_t asb = p ? 1 : kNone;
  // The cases are list indexes, not model modes. With r set, SIMV and BIPAP take the CPAP name,
  // and SIMV drops its Quellix text even when q is on.
  switch (m) {
    case 0: return {0, q ? 0 : kNone, ft ? 0 : kNone};
    case 1: return {r ? 3 : 1, r ? kNone : (q ? 0 : kNone), asb};
    case 2: return {r ? 3 : 2, kNone, asb};
    case 3: return {3, kNone, asb};
    case 4: return {4, kNone, kNone};
    case 5: return {5, kNone, asb};
    case 6: return {2, kNone, 0};
    case 7: return {3, kNone, 2};
    default: return {};
  }
}

using TNameTable = std::array<TModeName, kModeListCount * 16>;

// Built on the first call by running the rule for all 128 combinations; the bit order of i must
// match the index computed in ModeNameTable.
const TNameTable& NameTable() {
  static const TNameTable table = [] {
    TNameTable t{};
    for (int m = 0; m < kModeListCount; ++m)
      for (int i = 0; i < 16; ++i)
        t[static_cast<std::size_t>(m * 16 + i)] =
            NameByRule(m, (i & 8) != 0, (i & 4) != 0, (i & 2) != 0, (i & 1) != 0);
    return t;
  }();
  return table;
}

}  // namespace

bool VentModeToModelMode(int32_t listIndex, uint8_t& mode) {
  // The numberings differ in the last four entries: list 4 and 5 swap, as do 6 and 7.
  static constexpr uint8_t kMap[kModeListCount] = {0, 1, 2, 3, 5, 4, 7, 6};
  if (listIndex < 0 || listIndex >= kModeListCount) return false;
  mode = kMap[listIndex];
  return true;
}

TModeRule ModeRule(TModeSetting setting, const TModeConditions& c) {
  switch (setting) {
    case msVT: return {true, Modes({mmCMV, mmSIMV, mmMMV})};
    case msTi: {
      TModeSet s = Modes({mmCMV, mmSIMV, mmBIPAP, mmMMV, mmBIPAPAssist});
      // CPAP uses Ti just under mask ventilation or for a neonate.
      if (c.niv || c.neonate) s = static_cast<TModeSet>(s | ModeBit(mmCPAP));
      return {true, s};
    }
    case msIToE: return {true, Modes({mmCMV, mmSIMV, mmBIPAP, mmMMV, mmAPRV, mmBIPAPAssist})};
    case msTASB: return {true, c.quellix ? AllBut({mmPPS}) : AllBut({mmCMV, mmPPS})};
    case msPASB: return {true, Modes({mmSIMV, mmBIPAP, mmCPAP, mmMMV})};
    case msInspFlow: return {!c.quellix, Modes({mmCMV, mmSIMV, mmMMV})};
    case msPInsp: return {true, Modes({mmBIPAP, mmBIPAPAssist})};
    case msPMAX: return {c.pressureLimited && !c.quellix, Modes({mmCMV, mmSIMV, mmMMV})};
    case msTHigh:
    case msTLow:
    case msPHigh:
    case msPLow: return {true, ModeBit(mmAPRV)};
    case msFlowAssist:
    case msVolAssist: return {true, ModeBit(mmPPS)};
    case msPEEP: return {true, AllBut({mmAPRV})};
    case msCount: break;
  }
  return {false, 0};
}

TModeSet SwitchModes(TModeSwitch sw) {
  switch (sw) {
    case mswApnoeaVent: return AllBut({mmCMV, mmMMV});
    case mswTriggerFlow: return AllBut({mmAPRV, mmPPS});
    case mswFlowTrigger: return ModeBit(mmCMV);
    case mswQuellix: return Modes({mmCMV, mmSIMV, mmMMV});
    case mswSigh: return ModeBit(mmCMV);
    case mswIntPEEPDelta: return ModeBit(mmCMV);
    case mswCount: break;
  }
  return 0;
}

// A running mode outside 0..7 is in no set, so whatever the displayed mode uses is then marked.
bool MarkForMode(TModeSet set, int running, int displayed) {
  return InModeSet(set, displayed) && !InModeSet(set, running);
}

// The mark ignores show: a setting hidden by its rule can still come back marked.
TModeFlags EvaluateModeSet(bool show, TModeSet set, int running, int displayed) {
  return {MarkForMode(set, running, displayed), show && InModeSet(set, displayed)};
}

const TModeName& ModeNameTable(int listIndex, bool ft, bool q, bool p, bool r) {
  static const TModeName kNone{};
  if (listIndex < 0 || listIndex >= kModeListCount) return kNone;
  // List entry 1 with q and p on reads 1 * 16 + 4 + 2 = 22, which holds {1, 0, 1}.
  const int i = (ft ? 8 : 0) | (q ? 4 : 0) | (p ? 2 : 0) | (r ? 1 : 0);
  return NameTable()[static_cast<std::size_t>(listIndex * 16 + i)];
}

}  // namespace ventdata
