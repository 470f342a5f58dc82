#pragma once
// The three alarm-tone sequences and the tone renderer.

#include <cstdint>
#include <span>

#include "simdevice/beeper/BeepSequence.h"

namespace simdevice {

enum TBeepLevel : int { kBeepLow = 0, kBeepMedium = 1, kBeepHigh = 2 };
inline constexpr int kBeepLevelCount = 3;

// Renders one tone (or, below 100 Hz, a pause) into `buffer` when given and returns the
// number of samples it takes. A tone is made of whole sine periods, so its length is
// rounded down to a multiple of the period.
uint16_t GenerateTone(uint8_t* buffer, uint16_t lengthMs, uint16_t frequencyHz);

// The tone table of a level: tone, pause, tone, pause ...
std::span<const TBeepToneEntry> BeepToneTable(int level);

// Renders the sequence of a level with its loop count and repeat period.
TBeepSequence RenderBeepSequence(int level);

}  // namespace simdevice
