/*
 * Works out which limits apply to one ventilator setting, given the values of the settings it
 * depends on. Each rule builds a fresh TLimitList from its arguments alone, with soft and hard
 * bounds tagged by an lm identifier for the reason. Where one pressure or alarm must stay strictly
 * above another, the bound lies one unit away from it, and related rules state the same condition
 * from either side.
 */
#include "ventdata/LimitRules.h"

#include <algorithm>
#include <cassert>

#include "model/VentUnits.h"
#include "platform/core/Numbers.h"
#include "ventdata/ModeSettings.h"

namespace ventdata {

namespace {

// Sums of settings in 64 bits: a rule fed with an odd number must not overflow.
int32_t S(int64_t v) { return platform::Saturate32(v); }

bool IsVolumeMode(int mode) {
  return InModeSet(ModeBit(mmCMV) | ModeBit(mmSIMV) | ModeBit(mmMMV), mode);
}

}  // namespace

void TLimitList::Add(const TLimitEntry& l) {
  // PEEPLimits reports the most here, ten entries with every flag set, so kCapacity must not be
  // lower. With asserts compiled out, an entry beyond it is dropped.
  assert(count_ < kCapacity && "a limit rule reports at most kCapacity limits");
  if (count_ < kCapacity) items_[count_++] = l;
}

TLimitList PInspLimits(int32_t pinspMax, int32_t pawHi, int32_t peep) {
  TLimitList l;
  l.UpperHard(pinspMax, lmPinspMax80);
  l.UpperHard(S(int64_t{pawHi} - 1), lmPinspBelowPaw);
  l.UpperSoft(30, lmPinspOver30);
  l.UpperSoft(50, lmPinspOver50);
  l.LowerHard(S(int64_t{peep} + 1), lmPinspAbovePEEP);
  return l;
}

TLimitList PEEPLimits(const TPEEPInputs& in) {
  TLimitList l;
  l.UpperSoft(20, lmPEEPOver20);
  if (in.pmaxActive) l.UpperHard(S(int64_t{in.pmax} - 1), lmPEEPBelowPmax);
  l.UpperHard(S(int64_t{in.pawHi} - 1), lmPEEPBelowPaw);
  if (in.pinspActive) l.UpperHard(S(int64_t{in.pinsp} - 1), lmPEEPBelowPinsp);
  // PASB adds to PEEP, so these bound the sum: pasb 15 with pawHi 40 allows a PEEP of 24, as 24 +
  // 15 is still below 40, and the first soft bound falls at 15.
  if (in.pasbActive) {
    l.UpperHard(S(int64_t{in.pasbMax} - in.pasb), lmASBMax80);
    l.UpperSoft(S(30 - int64_t{in.pasb}), lmASBOver30);
    l.UpperSoft(S(50 - int64_t{in.pasb}), lmASBOver50);
    l.UpperHard(S(int64_t{in.pawHi} - in.pasb - 1), lmASBBelowPaw);
    if (in.pmaxActive) l.UpperHard(S(int64_t{in.pmax} - in.pasb - 1), lmASBBelowPmax);
  }
  if (in.pApnoeaActive) l.UpperHard(S(int64_t{in.pawHi} - in.pApnoea - 1), lmPApnoeaBelowPaw);
  return l;
}

// The same sums as in PEEPLimits, solved for PASB: peep 5 and pawHi 40 allow 34.
TLimitList PASBLimits(int32_t peep, int32_t pawHi, bool pressureLimited, int32_t pmax,
                      bool withRangeLimit, int32_t pasbMax) {
  TLimitList l;
  if (withRangeLimit) l.UpperHard(S(int64_t{pasbMax} - peep), lmASBMax80);
  l.UpperSoft(S(30 - int64_t{peep}), lmASBOver30);
  l.UpperSoft(S(50 - int64_t{peep}), lmASBOver50);
  l.UpperHard(S(int64_t{pawHi} - peep - 1), lmASBBelowPaw);
  if (pressureLimited) l.UpperHard(S(int64_t{pmax} - peep - 1), lmASBBelowPmax);
  return l;
}

TLimitList PMAXLimits(int displayedMode, int32_t peep, int32_t pasb) {
  TLimitList l;
  l.UpperSoft(50, lmPmaxOver50);
  // Where it applies, the PASB bound is the stricter one: peep 5 and pasb 10 give 16 against 6.
  if (InModeSet(ModeBit(mmSIMV) | ModeBit(mmMMV), displayedMode) && pasb > 0)
    l.LowerHard(S(int64_t{peep} + pasb + 1), lmPmaxAboveASB);
  l.LowerHard(S(int64_t{peep} + 1), lmPmaxAbovePEEP);
  return l;
}

TLimitList StartPmaxLimits(int32_t peep, int32_t dPasb) {
  TLimitList l;
  l.LowerSoft(S(int64_t{peep} + 1), lmPmaxAbovePEEP);
  l.LowerSoft(S(int64_t{peep} + dPasb + 1), lmPmaxAboveASB);
  return l;
}

TLimitList PHighLimits(int32_t plow, int32_t pawHi) {
  TLimitList l;
  l.LowerHard(S(int64_t{plow} + 1), lmPHighAbovePLow);
  l.UpperHard(S(int64_t{pawHi} - 1), lmPHighBelowPaw);
  return l;
}

TLimitList PLowLimits(int32_t phigh) {
  TLimitList l;
  l.UpperHard(S(int64_t{phigh} - 1), lmPLowBelowPHigh);
  return l;
}

// The setting is an increase over PEEP, so peep is taken off each ceiling: at peep 8 the soft
// bound is 12, and pawHi 40 leaves 31.
TLimitList IntPEEPDeltaLimits(int32_t peep, int32_t intPEEPMax, int32_t pawHi, bool pmaxVisible,
                              int32_t pmax) {
  TLimitList l;
  l.UpperSoft(S(20 - int64_t{peep}), lmIntPEEPOver20);
  l.UpperHard(S(int64_t{intPEEPMax} - peep), lmIntPEEPMax35);
  l.UpperHard(S(int64_t{pawHi} - peep - 1), lmIntPEEPBelowPaw);
  if (pmaxVisible) l.UpperHard(S(int64_t{pmax} - peep - 1), lmIntPEEPBelowPmax);
  return l;
}

TLimitList PApnoeaLimits(int32_t peep, int32_t pawHi) {
  TLimitList l;
  l.UpperHard(S(80 - int64_t{peep}), lmPApnoeaMax80);
  l.UpperHard(S(int64_t{pawHi} - peep - 1), lmPApnoeaBelowPaw);
  return l;
}

TLimitList TiLimits(const TTiInputs& in) {
  TLimitList l;
  // A periodMs of 4400 gives 220 and 400. With ti in 10 ms steps that is half the period (1:1) and
  // ten elevenths of it (10:1).
  l.UpperSoft(platform::DivRound(in.periodMs, 20), lmIEOver1to1);
  l.UpperHard(platform::DivRound(in.periodMs, 11), lmTinspTooLong);
  if (IsVolumeMode(in.displayedMode)) {
    // The set volume has to fit into ti at the set flow; quellix lifts this soft bound but not the
    // hard one at inspFlowMax.
    if (!in.quellix) l.LowerSoft(model::TimeFromVolumeAndFlow(in.vt, in.inspFlow), lmAdjustFlow);
    l.LowerHard(model::TimeFromVolumeAndFlow(in.modelVT, in.inspFlowMax), lmTimeLimited);
  }
  return l;
}

// The rule of TiLimits seen from the volume: what can flow in during ti is the cap, soft at
// inspFlow and hard at inspFlowMax.
TLimitList VTLimits(int32_t modelVTHi, bool quellix, int32_t ti, int32_t inspFlow,
                    int32_t inspFlowMax) {
  TLimitList l;
  l.UpperHard(modelVTHi, lmVTBelowVTHi);
  if (!quellix) l.UpperSoft(model::VolumeFromTimeAndFlow(ti, inspFlow), lmAdjustFlow);
  l.UpperHard(model::VolumeFromTimeAndFlow(ti, inspFlowMax), lmTimeLimited);
  return l;
}

TLimitList VTApnoeLimits(int32_t modelVTHi) {
  TLimitList l;
  l.UpperHard(modelVTHi, lmVTBelowVTHi);
  return l;
}

TLimitList FreqLimits(int32_t ti) {
  TLimitList l;
  l.UpperSoft(platform::DivRound(30000, ti), lmIEOver1to1);
  // The 64-bit factor keeps 11 * ti from overflowing before the division.
  l.UpperHard(platform::DivRound(600000, 11 * int64_t{ti}), lmFrequencyTooHigh);
  return l;
}

TLimitList InspFlowLimits(int32_t ti, int32_t vt) {
  TLimitList l;
  l.LowerHard(model::FlowFromVolumeAndTime(ti, vt), lmTimeLimited);
  return l;
}

int32_t CoupledInspFlow(int32_t ti, int32_t vt, int32_t flowMin, int32_t flowMax) {
  const int32_t flow = model::FlowFromVolumeAndTime(ti, vt);
  // std::clamp is undefined when the lower bound exceeds the upper, so a crossed range returns the
  // flow unclamped.
  if (flowMax < flowMin) return flow;
  return std::clamp(flow, flowMin, flowMax);
}

// Pinsp is compared as it stands, while the other pressures are added to PEEP: peep 5, pasb 15 and
// pinsp 18 give lower bounds of 21, 19 and 6.
TLimitList PawLimits(const TPawInputs& in) {
  TLimitList l;
  if (in.intPEEPVisible && in.intPEEPDelta > 0)
    l.LowerHard(S(int64_t{in.peep} + in.intPEEPDelta + 1), lmPawAboveIntPEEP);
  if (in.pasbVisible && in.pasb > 0) l.LowerHard(S(int64_t{in.peep} + in.pasb + 1), lmPawAboveASB);
  if (in.pinspVisible) l.LowerHard(S(int64_t{in.pinsp} + 1), lmPawAbovePinsp);
  l.LowerHard(S(int64_t{in.peep} + 1), lmPawAbovePEEP);
  if (in.pApnoeaVisible)
    l.LowerHard(S(int64_t{in.peep} + in.pApnoea + 1), lmPawAbovePApnoea);
  return l;
}

TLimitList StartPawHiLimits(int32_t peep, int32_t dPasb, int32_t pinsp) {
  TLimitList l;
  l.LowerHard(S(int64_t{peep} + dPasb + 1), lmPawAboveASB);
  l.LowerHard(S(int64_t{pinsp} + 1), lmPawAbovePinsp);
  l.LowerHard(S(int64_t{peep} + 1), lmPawAbovePEEP);
  return l;
}

TLimitList VTHiLimits(bool vtVisible, int32_t vt) {
  TLimitList l;
  if (vtVisible) l.LowerHard(S(int64_t{vt} + 1), lmVTHiAboveVT);
  l.UpperHard(4000, lmNone);
  return l;
}

TLimitList MVHiLimits(int32_t mvLo) {
  TLimitList l;
  l.LowerHard(S(int64_t{mvLo} + 1), lmAlarmHighAboveLow);
  return l;
}

TLimitList MVLoLimits(int32_t mvHi, bool niv) {
  TLimitList l;
  l.UpperHard(S(int64_t{mvHi} - 1), lmAlarmLowBelowHigh);
  // Separate soft bounds at 1 and 0 give each step towards off its own identifier; without niv the
  // hard bound of 1 keeps 0 out of reach.
  if (niv) {
    // Only non-invasive ventilation may switch the MV low alarm off (0).
    l.LowerSoft(1, lmMVLoOffContinue);
    l.LowerSoft(0, lmMVLoOff);
    l.LowerHard(0, lmNone);
  } else {
    l.LowerHard(1, lmNone);
  }
  return l;
}

TLimitList TApnoeLimits(bool neonate, bool niv) {
  TLimitList l;
  // Mirrors MVLoLimits at the upper end: in the other case the hard bound of 60 keeps 61 out of
  // reach.
  if (neonate || niv) {
    // 61 switches the apnoea alarm off.
    l.UpperSoft(60, lmTApnoeaOffContinue);
    l.UpperSoft(61, lmTApnoeaOff);
    l.UpperHard(61, lmNone);
  } else {
    l.UpperHard(60, lmNone);
  }
  return l;
}

// Pairs with LowAlarmLimits: low 10 requires a high of at least 11, and high 11 a low of at most
// 10.
TLimitList HighAlarmLimits(int32_t low) {
  TLimitList l;
  l.LowerHard(S(int64_t{low} + 1), lmAlarmHighAboveLow);
  return l;
}

TLimitList LowAlarmLimits(int32_t high) {
  TLimitList l;
  l.UpperHard(S(int64_t{high} - 1), lmAlarmLowBelowHigh);
  return l;
}

}  // namespace ventdata
