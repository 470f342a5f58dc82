#pragma once
// What the two alarm lamp bars show, apart from the control that draws them: the number of
// warnings, cautions and advisories, the blink phase and the lamp test. Warnings blink the red
// bar, cautions the yellow one; advisories light the yellow bar steadily only while no
// caution is present. The phase changes every 10 ticks (550 ms) while warnings or cautions
// are present, the first time at the first tick.

#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/gfx/Region.h"

namespace simdevice {

// LampState bits.
inline constexpr uint8_t kLampTest = 1;
inline constexpr uint8_t kLampWarnings = 2;
inline constexpr uint8_t kLampCautions = 4;
inline constexpr uint8_t kLampAdvisories = 8;
inline constexpr uint8_t kLampPhase = 16;

inline constexpr platform::TColor kLampRed = 0x020000FF;
inline constexpr platform::TColor kLampYellow = 0x0200E0E0;
inline constexpr platform::TColor kLampUnlit = 0x02DFDFDF;

bool RedLampLit(uint8_t lampState);
bool YellowLampLit(uint8_t lampState);
platform::TColor RedLampColor(uint8_t lampState);
platform::TColor YellowLampColor(uint8_t lampState);

// The two rounded bars of a client area W x H: a quarter of the height each, the red one at
// the top, the yellow one at the bottom.
struct TLampRegions {
  platform::TRegion Top;
  platform::TRegion Bottom;
};
TLampRegions MakeLampRegions(int32_t width, int32_t height);

class TAlarmLampState {
 public:
  static constexpr int8_t kPhaseTicks = 9;  // the counter restarts here: 10 ticks a phase

  uint8_t LampState() const { return state_; }
  int8_t PhaseCounter() const { return phaseCounter_; }
  uint8_t WarningCount() const { return warnings_; }
  uint8_t CautionCount() const { return cautions_; }
  uint8_t AdvisoryCount() const { return advisories_; }

  // Each return value: whether LampState changed (the lamps repaint then).
  // The numbers of set bits of the three message sets.
  bool SetCounts(uint8_t warnings, uint8_t cautions, uint8_t advisories);
  bool SetTest(bool on);
  // Everything off, counts 0.
  bool Reset();
  bool Tick();

 private:
  bool SetBit(uint8_t bit, bool on);

  uint8_t state_ = 0;
  int8_t phaseCounter_ = 0;
  uint8_t warnings_ = 0;
  uint8_t cautions_ = 0;
  uint8_t advisories_ = 0;
};

}  // namespace simdevice
