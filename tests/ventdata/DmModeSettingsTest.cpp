// Mode-dependent visibility and marks, the mode map and the mode names as plain tables.

#include <gtest/gtest.h>

#include "ventdata/ModeSettings.h"

namespace ventdata {
namespace {

// The map writes the model mode through its second argument and reports success. List index and
// model mode are different numbers: index 4 is mmAPRV, which the module tests see in the model as
// 5.
TEST(ModeMap, ListIndexToModelModeAndNothingOutside) {
  const uint8_t expected[8] = {mmCMV, mmSIMV, mmBIPAP, mmCPAP, mmAPRV, mmMMV, mmBIPAPAssist, mmPPS};
  for (int i = 0; i < 8; ++i) {
    uint8_t m = 99;
    ASSERT_TRUE(VentModeToModelMode(i, m));
    EXPECT_EQ(m, expected[i]) << i;
  }
  // The first two bad indexes lie directly beside the valid 0 to 7. The sentinel 99 must survive,
  // so a caller that ignores the result still keeps its old mode.
  for (int32_t bad : {-1, 8, 9, -32768, 2147483647}) {
    uint8_t m = 99;
    EXPECT_FALSE(VentModeToModelMode(bad, m));
    EXPECT_EQ(m, 99) << bad;
  }
}

// Joins the two steps under test: ModeRule picks the show condition and mode set for a setting,
// then EvaluateModeSet compares that set with both modes.
TModeFlags Flags(TModeSetting s, int running, int displayed, TModeConditions c = {}) {
  const TModeRule r = ModeRule(s, c);
  return EvaluateModeSet(r.show, r.modes, running, displayed);
}

// The fields are marked, then visible. A mark goes with a setting that the displayed mode uses and
// the running mode does not.
constexpr TModeFlags kHidden{false, false};
constexpr TModeFlags kShown{false, true};
constexpr TModeFlags kMarked{true, true};

// PInsp belongs to BIPAP but not CMV, so it is marked; PEEP belongs to both, so it is only shown;
// VT belongs to CMV alone, so it vanishes.
TEST(ModeSets, RunningCMVDiallingBIPAP) {
  const struct {
    TModeSetting s;
    TModeFlags f;
  } cases[] = {
      {msPInsp, kMarked}, {msVT, kHidden},   {msInspFlow, kHidden}, {msPMAX, kHidden},
      {msPEEP, kShown},   {msTi, kShown},    {msIToE, kShown},      {msPASB, kMarked},
      {msTHigh, kHidden}, {msTASB, kMarked}, {msFlowAssist, kHidden},
  };
  // With the pressure limitation on, a hidden PMAX can only come from the dialled mode.
  TModeConditions c;
  c.pressureLimited = true;
  for (const auto& k : cases) EXPECT_EQ(Flags(k.s, mmCMV, mmBIPAP, c), k.f) << int(k.s);
  // Cancelling the dial evaluates with Displayed = Running: the CMV picture, nothing marked.
  EXPECT_EQ(Flags(msVT, mmCMV, mmCMV, c), kShown);
  EXPECT_EQ(Flags(msPMAX, mmCMV, mmCMV, c), kShown);
  EXPECT_EQ(Flags(msPInsp, mmCMV, mmCMV, c), kHidden);
}

// Visibility goes by the displayed mode alone: THigh is hidden although the running APRV uses it.
TEST(ModeSets, RunningAPRVDiallingCMVMarksWhatAPRVDoesNotUse) {
  EXPECT_EQ(Flags(msPEEP, mmAPRV, mmCMV), kMarked);
  EXPECT_EQ(Flags(msVT, mmAPRV, mmCMV), kMarked);
  EXPECT_EQ(Flags(msTi, mmAPRV, mmCMV), kMarked);
  EXPECT_EQ(Flags(msIToE, mmAPRV, mmCMV), kShown);
  EXPECT_EQ(Flags(msTHigh, mmAPRV, mmCMV), kHidden);
  // The rate is checked through its mode set and the mark alone, without a rule.
  EXPECT_TRUE(MarkForMode(kFreqCMVModes, mmAPRV, mmCMV));
}

TEST(ModeSets, ConditionsOfQuellixPressureLimitNIVAndNeonate) {
  TModeConditions q;
  q.quellix = true;
  q.pressureLimited = true;
  // Quellix wins over the pressure limitation: both are set here, yet PMAX stays hidden.
  EXPECT_EQ(Flags(msInspFlow, mmCMV, mmCMV, q), kHidden);
  EXPECT_EQ(Flags(msPMAX, mmCMV, mmCMV, q), kHidden);
  EXPECT_EQ(Flags(msTASB, mmCMV, mmCMV, q), kShown);
  EXPECT_EQ(Flags(msTASB, mmCMV, mmCMV), kHidden);
  // Quellix adds TASB in CMV but not in PPS.
  EXPECT_EQ(Flags(msTASB, mmPPS, mmPPS, q), kHidden);
  // Pmax needs the pressure limitation.
  EXPECT_EQ(Flags(msPMAX, mmCMV, mmCMV), kHidden);
  // Ti in CPAP only with a mask or for neonates.
  TModeConditions niv;
  niv.niv = true;
  TModeConditions neo;
  neo.neonate = true;
  EXPECT_EQ(Flags(msTi, mmCPAP, mmCPAP), kHidden);
  EXPECT_EQ(Flags(msTi, mmCPAP, mmCPAP, niv), kShown);
  EXPECT_EQ(Flags(msTi, mmCPAP, mmCPAP, neo), kShown);
}

TEST(ModeSets, SwitchesByDisplayedMode) {
  const struct {
    TModeSwitch sw;
    TModeSet modes;
  } cases[] = {
      {mswApnoeaVent, ModeBit(mmSIMV) | ModeBit(mmBIPAP) | ModeBit(mmCPAP) | ModeBit(mmAPRV) |
                          ModeBit(mmPPS) | ModeBit(mmBIPAPAssist)},
      {mswTriggerFlow, ModeBit(mmCMV) | ModeBit(mmSIMV) | ModeBit(mmBIPAP) | ModeBit(mmCPAP) |
                           ModeBit(mmMMV) | ModeBit(mmBIPAPAssist)},
      {mswFlowTrigger, ModeBit(mmCMV)},
      {mswQuellix, ModeBit(mmCMV) | ModeBit(mmSIMV) | ModeBit(mmMMV)},
      {mswSigh, ModeBit(mmCMV)},
      {mswIntPEEPDelta, ModeBit(mmCMV)},
  };
  // Comparing the whole bit set catches a surplus mode as well as a missing one.
  for (const auto& c : cases) EXPECT_EQ(SwitchModes(c.sw), c.modes) << int(c.sw);
}

// A TModeName holds three text indexes: the name and two extensions, where -1 leaves an extension
// empty. A rate of 0 turns modes 1 and 2 into name 3 and drops Quellix, while mode 4 ignores all
// four conditions.
TEST(ModeNames, TableFollowsTheRule) {
  // Conditions: flow trigger, Quellix, PASB > 0, BIPAP rate 0.
  const struct {
    int m;
    bool ft, q, p, r;
    TModeName name;
  } cases[] = {
      {0, false, false, false, false, {0, -1, -1}},
      {0, false, true, false, false, {0, 0, -1}},  // IPPV Quellix
      {0, true, false, false, false, {0, -1, 0}},  // IPPV assist
      {1, false, true, true, false, {1, 0, 1}},    // SIMV Quellix ASB
      {1, false, true, true, true, {3, -1, 1}},    // rate 0: CPAP ASB, no Quellix
      {2, false, false, true, false, {2, -1, 1}},
      {2, false, false, false, true, {3, -1, -1}},
      {3, true, true, true, true, {3, -1, 1}},
      {4, true, true, true, true, {4, -1, -1}},
      {5, false, false, true, false, {5, -1, 1}},
      {6, false, false, false, false, {2, -1, 0}},  // BIPAP assist
      {7, false, false, true, true, {3, -1, 2}},    // CPAP PPS
  };
  for (const auto& c : cases)
    EXPECT_EQ(ModeNameTable(c.m, c.ft, c.q, c.p, c.r), c.name) << c.m << c.ft << c.q << c.p << c.r;
  // Modes just outside the table give a default-built name, not a neighbouring row.
  EXPECT_EQ(ModeNameTable(8, false, false, false, false), TModeName{});
  EXPECT_EQ(ModeNameTable(-1, false, false, false, false), TModeName{});
}

}  // namespace
}  // namespace ventdata
