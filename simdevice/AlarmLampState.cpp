/*
 * Works out both bar colours from one byte of lamp bits. Counts, test and ticks edit that byte and
 * report whether it changed, so a caller repaints just then. The bar shapes depend on the client
 * size alone.
 */
#include "simdevice/AlarmLampState.h"

#include "platform/core/Numbers.h"

namespace simdevice {

using namespace platform;

bool RedLampLit(uint8_t s) {
  return (s & kLampTest) || ((s & kLampWarnings) && (s & kLampPhase));
}

bool YellowLampLit(uint8_t s) {
  if (s & kLampTest) return true;
  // A caution takes the bar over: in the dark half of its blink the bar is unlit even with
  // advisories present.
  if (s & kLampCautions) return (s & kLampPhase) != 0;
  return (s & kLampAdvisories) != 0;
}

TColor RedLampColor(uint8_t s) { return RedLampLit(s) ? kLampRed : kLampUnlit; }
TColor YellowLampColor(uint8_t s) { return YellowLampLit(s) ? kLampYellow : kLampUnlit; }

namespace {
TRegion Bar(int32_t width, int32_t top, int32_t bar) {
  // Height 100 gives bars of 25 and an end of 12: the rectangle stops 12 short of each side and
  // the ellipses round it off.
  const int32_t end = bar / 2;
  TRegion r = TRegion::FromRect(Rect(end, top, width - end, top + bar));
  r.UnionWith(TRegion::FromEllipse(Rect(0, top, bar, top + bar)));
  r.UnionWith(TRegion::FromEllipse(Rect(width - bar, top, width, top + bar)));
  return r;
}
}  // namespace

TLampRegions MakeLampRegions(int32_t width, int32_t height) {
  const int32_t bar = MulDiv(height, 25, 100);
  return TLampRegions{Bar(width, 0, bar), Bar(width, height - bar, bar)};
}

bool TAlarmLampState::SetBit(uint8_t bit, bool on) {
  const uint8_t s = on ? static_cast<uint8_t>(state_ | bit) : static_cast<uint8_t>(state_ & ~bit);
  if (s == state_) return false;
  state_ = s;
  return true;
}

bool TAlarmLampState::SetCounts(uint8_t warnings, uint8_t cautions, uint8_t advisories) {
  bool changed = false;
  // Going from 2 to 3 warnings stores the count but leaves the bit alone, so the result is false.
  if (warnings != warnings_) {
    warnings_ = warnings;
    changed |= SetBit(kLampWarnings, warnings > 0);
  }
  if (cautions != cautions_) {
    cautions_ = cautions;
    changed |= SetBit(kLampCautions, cautions > 0);
  }
  if (advisories != advisories_) {
    advisories_ = advisories;
    changed |= SetBit(kLampAdvisories, advisories > 0);
  }
  return changed;
}

bool TAlarmLampState::SetTest(bool on) { return SetBit(kLampTest, on); }

bool TAlarmLampState::Reset() {
  warnings_ = cautions_ = advisories_ = 0;
  if (state_ == 0) return false;
  state_ = 0;
  return true;
}

bool TAlarmLampState::Tick() {
  if (!(state_ & (kLampWarnings | kLampCautions))) return false;
  // From 0 the first tick gives -1 and flips the phase; from 9 the tenth tick does.
  if (--phaseCounter_ >= 0) return false;
  phaseCounter_ = kPhaseTicks;
  state_ ^= kLampPhase;
  return true;
}

}  // namespace simdevice
