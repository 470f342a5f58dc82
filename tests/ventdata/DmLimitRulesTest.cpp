// The limit rules as lists of limits over plain numbers, in report order.

#include <gtest/gtest.h>

#include <vector>

#include "ventdata/LimitRules.h"
#include "ventdata/ModeSettings.h"

namespace ventdata {
namespace {

// The four helpers build one entry each: the first flag marks an upper limit, the second a soft
// one that can be passed after confirming. The last number is the message index.
constexpr TLimitEntry UH(int32_t v, int32_t id) { return {true, false, v, id}; }
constexpr TLimitEntry US(int32_t v, int32_t id) { return {true, true, v, id}; }
constexpr TLimitEntry LH(int32_t v, int32_t id) { return {false, false, v, id}; }
constexpr TLimitEntry LS(int32_t v, int32_t id) { return {false, true, v, id}; }

// Copies the entries into a vector, so that comparing also checks their order and number.
std::vector<TLimitEntry> V(const TLimitList& l) { return {l.Items().begin(), l.Items().end()}; }
using L = std::vector<TLimitEntry>;

TEST(PressureLimits, PInspWithDefaults) {
  // PEEP 5, Paw high 50: 6..49, soft stop at 30; the stop at 50 lies beyond the hard 49.
  EXPECT_EQ(V(PInspLimits(80, 50, 5)), (L{UH(80, 1), UH(49, 3), US(30, 21), US(50, 23), LH(6, 5)}));
}

// Pressure support lies on top of PEEP, so its limits are reduced by it: with 10, the 80 maximum
// gives 70, the soft stops at 30 and 50 give 20 and 40, and Paw high 50 gives 39, one below the
// difference. Equal or wider limits are not merged, since each carries its own message.
TEST(PressureLimits, PEEPWithPressureSupport) {
  TPEEPInputs in;
  in.pawHi = 50;
  in.pasb = 10;
  in.pasbActive = true;
  in.pasbMax = 80;
  // Soft 20 (20), soft 20 again (25: PEEP + PASB above 30), hard 39 (7).
  EXPECT_EQ(V(PEEPLimits(in)), (L{US(20, 20), UH(49, 36), UH(70, 6), US(20, 25), US(40, 26),
                                  UH(39, 7)}));
  in.pmax = 40;
  in.pmaxActive = true;
  in.pinsp = 15;
  in.pinspActive = true;
  in.pApnoea = 10;
  in.pApnoeaActive = true;
  EXPECT_EQ(V(PEEPLimits(in)),
            (L{US(20, 20), UH(39, 34), UH(49, 36), UH(14, 35), UH(70, 6), US(20, 25), US(40, 26),
               UH(39, 7), UH(29, 33), UH(39, 4)}));
  // Inputs that are not active add nothing; only the soft stop and Paw high remain.
  TPEEPInputs bare;
  bare.pawHi = 50;
  EXPECT_EQ(V(PEEPLimits(bare)), (L{US(20, 20), UH(49, 36)}));
}

TEST(PressureLimits, StartPressureSupportFollowsStartValues) {
  // strt_PEEP 5, strt_PawHi 50: soft at 25, hard at 44; with pressure limitation hard at 34.
  EXPECT_EQ(V(PASBLimits(5, 50, false, 40, true, 80)),
            (L{UH(75, 6), US(25, 25), US(45, 26), UH(44, 7)}));
  EXPECT_EQ(V(PASBLimits(5, 50, true, 40, true, 80)),
            (L{UH(75, 6), US(25, 25), US(45, 26), UH(44, 7), UH(34, 33)}));
  // Without the last two arguments the hard maximum (80 - 5 = 75) is left out.
  EXPECT_EQ(V(PASBLimits(5, 50, false, 40)), (L{US(25, 25), US(45, 26), UH(44, 7)}));
}

// The support limit is 5 + 10 + 1 = 16 and appears only in SIMV and MMV, and only with support
// above zero. The start variant has no stop at 50, and its limits are soft.
TEST(PressureLimits, PmaxByModeAndStartPmaxSoft) {
  EXPECT_EQ(V(PMAXLimits(mmSIMV, 5, 10)), (L{US(50, 27), LH(16, 31), LH(6, 30)}));
  EXPECT_EQ(V(PMAXLimits(mmMMV, 5, 10)), (L{US(50, 27), LH(16, 31), LH(6, 30)}));
  EXPECT_EQ(V(PMAXLimits(mmCMV, 5, 10)), (L{US(50, 27), LH(6, 30)}));
  EXPECT_EQ(V(PMAXLimits(mmSIMV, 5, 0)), (L{US(50, 27), LH(6, 30)}));
  EXPECT_EQ(V(StartPmaxLimits(5, 10)), (L{LS(6, 30), LS(16, 31)}));
}

TEST(PressureLimits, APRVIntermittentAndApnoeaPressures) {
  EXPECT_EQ(V(PHighLimits(5, 50)), (L{LH(6, 38), UH(49, 39)}));
  EXPECT_EQ(V(PLowLimits(15)), (L{UH(14, 37)}));
  // The delta counts from PEEP 5: 20 gives 15, 35 gives 30, Paw high 50 gives 44 and Pmax 40 gives
  // 34. The last one drops out when its flag is false.
  EXPECT_EQ(V(IntPEEPDeltaLimits(5, 35, 50, true, 40)),
            (L{US(15, 28), UH(30, 8), UH(44, 9), UH(34, 10)}));
  EXPECT_EQ(V(IntPEEPDeltaLimits(5, 35, 50, false, 40)), (L{US(15, 28), UH(30, 8), UH(44, 9)}));
  EXPECT_EQ(V(PApnoeaLimits(5, 50)), (L{UH(75, 2), UH(44, 4)}));
}

// Limits are in hundredths of a second: 10:1 is 10/11 of 5000 ms, 4545 ms, rounded to 455. The
// flag set below removes the soft limit from the set flow, and the modes in the loop also lose the
// one from the highest flow.
TEST(TimeLimits, TiInVolumeAndPressureModes) {
  // Rate 12/min (5000 ms), VT 500, flow 30: 1:1 at 2.50 s, 10:1 at 4.55 s, the set flow needs
  // 1.00 s, the highest flow 0.25 s.
  TTiInputs in{5000, mmCMV, false, 500, 500, 30, 120};
  EXPECT_EQ(V(TiLimits(in)), (L{US(250, 42), UH(455, 18), LS(100, 43), LH(25, 29)}));
  in.quellix = true;
  EXPECT_EQ(V(TiLimits(in)), (L{US(250, 42), UH(455, 18), LH(25, 29)}));
  for (int mode : {mmBIPAP, mmAPRV, mmCPAP, mmPPS, mmBIPAPAssist}) {
    in.displayedMode = mode;
    EXPECT_EQ(V(TiLimits(in)), (L{US(250, 42), UH(455, 18)})) << mode;
  }
}

TEST(TimeLimits, VTRatesAndFlow) {
  // Ti 1.00 s, flow 30: 500 mL soft, 2000 mL at 120 L/min hard; below VT high.
  EXPECT_EQ(V(VTLimits(780, false, 100, 30, 120)), (L{UH(780, 41), US(500, 43), UH(2000, 29)}));
  EXPECT_EQ(V(VTLimits(780, true, 100, 30, 120)), (L{UH(780, 41), UH(2000, 29)}));
  EXPECT_EQ(V(VTApnoeLimits(780)), (L{UH(780, 41)}));
  // Ti 1.67 s: 1:1 at 17.96/min -> 180, 10:1 at 32.66/min -> 327.
  EXPECT_EQ(V(FreqLimits(167)), (L{US(180, 42), UH(327, 19)}));
  EXPECT_EQ(V(InspFlowLimits(167, 500)), (L{LH(18, 29)}));
}

TEST(TimeLimits, CoupledFlowStaysInRange) {
  EXPECT_EQ(CoupledInspFlow(100, 500, 6, 120), 30);
  EXPECT_EQ(CoupledInspFlow(10, 2000, 6, 120), 120);  // 1200 L/min would leave the range
  // 20 mL in 10 s would be 0.12 L/min, so the result is raised to the lower bound.
  EXPECT_EQ(CoupledInspFlow(1000, 20, 6, 30), 6);
}

TEST(AlarmLimitRules, PawAndStartPaw) {
  TPawInputs in;
  in.peep = 5;
  EXPECT_EQ(V(PawLimits(in)), (L{LH(6, 15)}));
  in.intPEEPDelta = 5;
  in.intPEEPVisible = true;
  in.pasb = 10;
  in.pasbVisible = true;
  in.pinsp = 15;
  in.pinspVisible = true;
  in.pApnoea = 10;
  in.pApnoeaVisible = true;
  // PEEP is added to the pressures set relative to it: 5 + 5 + 1 = 11 for the delta, 5 + 10 + 1 =
  // 16 for support and apnoea. Pinsp is absolute, so 15 + 1 = 16.
  EXPECT_EQ(V(PawLimits(in)), (L{LH(11, 11), LH(16, 12), LH(16, 13), LH(6, 15), LH(16, 14)}));
  in.pasb = 0;  // no pressure support: no limit from it
  in.intPEEPDelta = 0;
  EXPECT_EQ(V(PawLimits(in)), (L{LH(16, 13), LH(6, 15), LH(16, 14)}));
  // Unlike above, zero support still gives a limit here, 5 + 0 + 1 = 6.
  EXPECT_EQ(V(StartPawHiLimits(5, 0, 15)), (L{LH(6, 12), LH(16, 13), LH(6, 15)}));
}

// Where switching off is allowed, the range gains one more step behind two soft stops: MV low may
// go from 1 to 0, the apnoea time from 60 to 61. Either flag is enough for the apnoea time.
TEST(AlarmLimitRules, SwitchOffStagesOnlyWhereAllowed) {
  EXPECT_EQ(V(MVLoLimits(900, false)), (L{UH(899, 16), LH(1, 0)}));
  EXPECT_EQ(V(MVLoLimits(900, true)), (L{UH(899, 16), LS(1, 46), LS(0, 47), LH(0, 0)}));
  EXPECT_EQ(V(TApnoeLimits(false, false)), (L{UH(60, 0)}));
  EXPECT_EQ(V(TApnoeLimits(true, false)), (L{US(60, 44), US(61, 45), UH(61, 0)}));
  EXPECT_EQ(V(TApnoeLimits(false, true)), (L{US(60, 44), US(61, 45), UH(61, 0)}));
  EXPECT_EQ(V(VTHiLimits(true, 500)), (L{LH(501, 40), UH(4000, 0)}));
  EXPECT_EQ(V(VTHiLimits(false, 500)), (L{UH(4000, 0)}));
  EXPECT_EQ(V(MVHiLimits(480)), (L{LH(481, 17)}));
  EXPECT_EQ(V(HighAlarmLimits(30)), (L{LH(31, 17)}));
  EXPECT_EQ(V(LowAlarmLimits(60)), (L{UH(59, 16)}));
}

}  // namespace
}  // namespace ventdata
