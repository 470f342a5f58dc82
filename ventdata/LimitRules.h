#pragma once
// The limit rules of the settings and alarm limits: what each one may be dialled to given the
// other settings, as plain functions over the numbers read when the edit begins. Every limit
// carries the index of its message (see TLimitMessage). The data module's limit handlers
// gather the inputs, call these and hand each limit on, in the order given here.

#include <cstdint>
#include <span>

namespace ventdata {

struct TLimitEntry {
  bool upper = false;
  bool soft = false;
  int32_t value = 0;
  int32_t ident = 0;
  bool operator==(const TLimitEntry&) const = default;
};

// The limits of one rule, in report order.
class TLimitList {
 public:
  static constexpr int kCapacity = 16;
  void UpperHard(int32_t value, int32_t ident) { Add({true, false, value, ident}); }
  void UpperSoft(int32_t value, int32_t ident) { Add({true, true, value, ident}); }
  void LowerHard(int32_t value, int32_t ident) { Add({false, false, value, ident}); }
  void LowerSoft(int32_t value, int32_t ident) { Add({false, true, value, ident}); }
  std::span<const TLimitEntry> Items() const { return {items_, static_cast<size_t>(count_)}; }
  int Count() const { return count_; }

 private:
  void Add(const TLimitEntry& l);
  TLimitEntry items_[kCapacity] = {};
  int count_ = 0;
};

// The messages the limits name (index into the device's list of 50 texts).
enum TLimitMessage : int32_t {
  lmNone = 0,
  lmPinspMax80 = 1,
  lmPApnoeaMax80 = 2,
  lmPinspBelowPaw = 3,
  lmPApnoeaBelowPaw = 4,
  lmPinspAbovePEEP = 5,
  lmASBMax80 = 6,
  lmASBBelowPaw = 7,
  lmIntPEEPMax35 = 8,
  lmIntPEEPBelowPaw = 9,
  lmIntPEEPBelowPmax = 10,
  lmPawAboveIntPEEP = 11,
  lmPawAboveASB = 12,
  lmPawAbovePinsp = 13,
  lmPawAbovePApnoea = 14,
  lmPawAbovePEEP = 15,
  lmAlarmLowBelowHigh = 16,
  lmAlarmHighAboveLow = 17,
  lmTinspTooLong = 18,
  lmFrequencyTooHigh = 19,
  lmPEEPOver20 = 20,
  lmPinspOver30 = 21,
  lmPinspOver50 = 23,
  lmASBOver30 = 25,
  lmASBOver50 = 26,
  lmPmaxOver50 = 27,
  lmIntPEEPOver20 = 28,
  lmTimeLimited = 29,
  lmPmaxAbovePEEP = 30,
  lmPmaxAboveASB = 31,
  lmASBBelowPmax = 33,
  lmPEEPBelowPmax = 34,
  lmPEEPBelowPinsp = 35,
  lmPEEPBelowPaw = 36,
  lmPLowBelowPHigh = 37,
  lmPHighAbovePLow = 38,
  lmPHighBelowPaw = 39,
  lmVTHiAboveVT = 40,
  lmVTBelowVTHi = 41,
  lmIEOver1to1 = 42,
  lmAdjustFlow = 43,
  lmTApnoeaOffContinue = 44,
  lmTApnoeaOff = 45,
  lmMVLoOffContinue = 46,
  lmMVLoOff = 47,
};

// --- pressures (the support pressures PASB, dPasb, IntPEEP delta and PApnoea are above PEEP) ---

// VS_PInsp and strt_Pinsp: the range end, below Paw high, the two confirmations, above PEEP.
TLimitList PInspLimits(int32_t pinspMax, int32_t pawHi, int32_t peep);

// VS_PEEP (the four conditions are the visibility tests of the live rule) and strt_PEEP (every
// condition but the support pressure's is taken as met).
struct TPEEPInputs {
  int32_t pmax = 0;
  bool pmaxActive = false;
  int32_t pawHi = 0;
  int32_t pinsp = 0;
  bool pinspActive = false;
  int32_t pasb = 0;  // PASB, or strt_dPasb
  bool pasbActive = false;
  int32_t pasbMax = 0;  // the support pressure's IntMax
  int32_t pApnoea = 0;
  bool pApnoeaActive = false;
};
TLimitList PEEPLimits(const TPEEPInputs& in);

// VS_PASB, and strt_dPasb (withRangeLimit: the first limit, its range end above PEEP).
TLimitList PASBLimits(int32_t peep, int32_t pawHi, bool pressureLimited, int32_t pmax,
                      bool withRangeLimit = false, int32_t pasbMax = 0);

// VS_PMAX: the lower limits depend on the displayed mode and the pressure support.
TLimitList PMAXLimits(int displayedMode, int32_t peep, int32_t pasb);
// strt_Pmax: both lower limits soft.
TLimitList StartPmaxLimits(int32_t peep, int32_t dPasb);

TLimitList PHighLimits(int32_t plow, int32_t pawHi);
TLimitList PLowLimits(int32_t phigh);
TLimitList IntPEEPDeltaLimits(int32_t peep, int32_t intPEEPMax, int32_t pawHi, bool pmaxVisible,
                              int32_t pmax);
TLimitList PApnoeaLimits(int32_t peep, int32_t pawHi);

// --- times, volumes, rates and flow ---

struct TTiInputs {
  int32_t periodMs = 0;  // the model's mandatory breath period
  int displayedMode = 0;
  bool quellix = false;
  int32_t vt = 0;        // VS_VT
  int32_t modelVT = 0;   // the model's VT setting
  int32_t inspFlow = 0;  // VS_InspFlow
  int32_t inspFlowMax = 0;
};
TLimitList TiLimits(const TTiInputs& in);
TLimitList VTLimits(int32_t modelVTHi, bool quellix, int32_t ti, int32_t inspFlow,
                    int32_t inspFlowMax);
TLimitList VTApnoeLimits(int32_t modelVTHi);
// VS_FREQCMV and VS_FREQBIPAP.
TLimitList FreqLimits(int32_t ti);
TLimitList InspFlowLimits(int32_t ti, int32_t vt);

// The flow that follows Ti or VT once the trainee confirmed at message 43, kept inside the
// flow's range.
int32_t CoupledInspFlow(int32_t ti, int32_t vt, int32_t flowMin, int32_t flowMax);

// --- alarm limits ---

struct TPawInputs {
  int32_t peep = 0;
  int32_t intPEEPDelta = 0;
  bool intPEEPVisible = false;
  int32_t pasb = 0;
  bool pasbVisible = false;
  int32_t pinsp = 0;
  bool pinspVisible = false;
  int32_t pApnoea = 0;
  bool pApnoeaVisible = false;
};
TLimitList PawLimits(const TPawInputs& in);
TLimitList StartPawHiLimits(int32_t peep, int32_t dPasb, int32_t pinsp);
TLimitList VTHiLimits(bool vtVisible, int32_t vt);
TLimitList MVHiLimits(int32_t mvLo);
TLimitList MVLoLimits(int32_t mvHi, bool niv);
TLimitList TApnoeLimits(bool neonate, bool niv);
// The high and low limits of a pair (etCO2, SpO2, pulse, and the start etCO2 pair).
TLimitList HighAlarmLimits(int32_t low);
TLimitList LowAlarmLimits(int32_t high);

}  // namespace ventdata
