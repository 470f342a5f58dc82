// Alarm detection: the per-step checks, the bookkeeping at the end of a breath phase, and the
// reset after a mode change.

#include "model/VentModel.h"

namespace model {

namespace {

// The longest apnoea time that is evaluated; above it the alarm is off.
constexpr int32_t kApnoeaLimitMax = 60000;
// Apnoea ventilation starts this long after the apnoea warning appeared.
constexpr int32_t kApnoeaVentDelay = 1000;

// Advisories.
constexpr int32_t kAdvPressureLimited = 0x2;
constexpr int32_t kAdvInspHoldEnded = 0x40;
constexpr int32_t kAdvExpHoldEnded = 0x80;
// Cautions.
constexpr int32_t kCauVolumeMissed = 0x2;
constexpr int32_t kCauApnoeaVent = 0x4;
// Warnings.
constexpr int32_t kWarnSupportTooLongAdult = 0x100;
constexpr int32_t kWarnSupportTooLongChild = 0x200;
constexpr int32_t kWarnMVLow = 0x2000;
constexpr int32_t kWarnMVHigh = 0x4000;
constexpr int32_t kWarnVTHigh = 0x8000;
constexpr int32_t kWarnApnoea = 0x10000;
constexpr int32_t kWarnPawHigh = 0x40000;

// The warnings that a mode change clears: airway pressure high, apnoea, tidal volume high and
// both pressure-support warnings.
constexpr int32_t kWarnPerMode = 0x58300;

// The airway-pressure alarm takes the filtered pressure within 0.1 mbar of the limit as reaching
// it: the pressure approaches a limit that is also the source pressure only asymptotically.
constexpr float kPawHighMargin = 1;

// Counts consecutive breaths with a condition, 0 to 3.
bool CountBreath(int8_t& count) {
  if (count < 3) ++count;
  return count >= 3;
}

}  // namespace

void TVentModel::CheckAlarms() {
  if (PawFilt >= PawLimit - kPawHighMargin) {
    PawHigh = true;
    Warnings->SetBits(kWarnPawHigh, true);
  }

  // No minute volume exists while flow monitoring was off or since standby: nothing to check.
  if (!FlowMonOff && LastMinuteVolume != kNoValue) {
    Warnings->SetBits(kWarnMVHigh, LastMinuteVolume > MVHiLimit);
    if (MVLowDelay > 0) {
      MVLowDelay -= 8;
    } else if (MVLoLimit > 0) {
      Warnings->SetBits(kWarnMVLow, MVLoLimit > LastMinuteVolume);
    }
  }

  // Apnoea: no breath (no start of an inspiratory or expiratory flow) and no effort of the
  // patient's own for longer than the apnoea time.
  const int32_t a = TApnoeLimit;
  const bool apnoea = a <= kApnoeaLimitMax && a < TimeSinceBreath && a < PatBreathTime;
  Warnings->SetBits(kWarnApnoea, apnoea);

  if (apnoea && ApnoeaVentOn) {
    if (ApnoeaVentDelay == 0) ApnoeaVentDelay = kApnoeaVentDelay;
  } else {
    ApnoeaVentDelay = 0;
  }
  if (ApnoeaVentDelay > 0) {
    ApnoeaVentDelay -= 8;
    if (ApnoeaVentDelay <= 0) {
      ApnoeaVentDelay = 0;
      SetApnoeaVent(true);
    }
  }

  if (HoldTimer > 0) {
    HoldTimer -= 8;
    if (HoldTimer <= 0) {
      Advisories->SetBits(HoldState > 0 ? kAdvInspHoldEnded : kAdvExpHoldEnded, true);
      RequestHold(0);
    }
  }
}

void TVentModel::EndInspirationAlarms() {
  // A pressure warning lasts until a mandatory inspiration ends without reaching the limit.
  if (PawHigh)
    PawHigh = false;
  else
    Warnings->SetBits(kWarnPawHigh, false);

  if (PressureLimited) {
    PressureLimited = false;
    if (!VolNotReached) Advisories->SetBits(kAdvPressureLimited, true);
  } else {
    Advisories->SetBits(kAdvPressureLimited, false);
  }

  if (VolNotReached) {
    VolNotReached = false;
    if (CountBreath(VolNotReachedCount)) Cautions->SetBits(kCauVolumeMissed, true);
  } else {
    VolNotReachedCount = 0;
    Cautions->SetBits(kCauVolumeMissed, false);
  }
}

void TVentModel::EndSupportAlarms() {
  if (ASBTooLong) {
    ASBTooLong = false;
    if (CountBreath(ASBTooLongCount))
      Warnings->SetBits(MaxASBTime > 1500 ? kWarnSupportTooLongAdult : kWarnSupportTooLongChild, true);
  } else {
    ASBTooLongCount = 0;
    Warnings->SetBits(kWarnSupportTooLongAdult | kWarnSupportTooLongChild, false);
  }
}

void TVentModel::EndTidalVolumeAlarms() {
  if (VTHigh) {
    VTHigh = false;
    if (CountBreath(VTHighCount)) Warnings->SetBits(kWarnVTHigh, true);
  } else {
    VTHighCount = 0;
    Warnings->SetBits(kWarnVTHigh, false);
  }
}

void TVentModel::ResetAfterModeChange() {
  VTHigh = false;
  PawHigh = false;
  VolNotReached = false;
  VTHighCount = 0;
  VolNotReachedCount = 0;
  Advisories->SetBits(kAdvPressureLimited, false);
  Cautions->SetBits(kCauVolumeMissed, false);
  Cautions->SetBits(kCauApnoeaVent, IsApnoeaVentActive());
  Warnings->SetBits(kWarnPerMode, false);
  SetMonitor(MON_PPlat, kNoValue);
  SetMonitor(MON_EIP, kNoValue);
}

}  // namespace model
