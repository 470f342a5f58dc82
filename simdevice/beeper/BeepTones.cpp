/*
 * Renders the tone table of an alarm level into one block of samples. RenderBeepSequence walks the
 * table twice with GenerateTone: first without a buffer to add up the sizes, then writing each
 * tone and pause behind the last.
 */
#include "simdevice/beeper/BeepTones.h"

#include <array>
#include <cmath>
#include <new>
#include <numbers>

#include "platform/core/Numbers.h"

namespace simdevice {

namespace {

constexpr std::array<TBeepToneEntry, 2> kLowTones{{{988, 180, 70}, {988, 180, 2000}}};
constexpr std::array<TBeepToneEntry, 3> kMediumTones{{{988, 170, 80}, {988, 170, 50}, {784, 150, 2000}}};
constexpr std::array<TBeepToneEntry, 5> kHighTones{
    {{988, 150, 20}, {988, 150, 20}, {988, 200, 120}, {988, 150, 20}, {784, 150, 1200}}};

struct TSequenceTiming {
  int32_t loops;
  int32_t repeatPeriodMs;
};
// Indexed by level, so the rows must stay in the order of TBeepLevel.
constexpr std::array<TSequenceTiming, kBeepLevelCount> kTimings{{{1, -1}, {1, 20620}, {2, 7560}}};

}  // namespace

uint16_t GenerateTone(uint8_t* buffer, uint16_t lengthMs, uint16_t frequencyHz) {
  if (frequencyHz < 100) {
    const int32_t n = platform::Round(static_cast<double>(lengthMs) * kBeepSampleRate / 1000.0);
    if (buffer != nullptr)
      for (int32_t i = 0; i < n; ++i) buffer[i] = kBeepSilence;
    // The count is returned in 16 bits, so one entry must stay below about 2972 ms; the longest
    // pause here, 2000 ms, takes 44100 samples.
    return static_cast<uint16_t>(n);
  }
  // A period is a whole number of samples, which shifts the pitch a little: 22050 / 988 gives 22
  // samples, about 1002 Hz. A tone of 180 ms then holds 180 periods, 3960 samples.
  int32_t period = platform::Trunc(static_cast<double>(kBeepSampleRate) / frequencyHz);
  if (period < 1) period = 1;
  const int32_t periods = platform::Trunc(lengthMs / 1000.0 * kBeepSampleRate) / period;
  const int32_t n = period * periods;
  if (buffer != nullptr && n > 0) {
    for (int32_t i = 0; i < period; ++i) {
      const double s = std::sin(2.0 * i * std::numbers::pi / period);
      // The sine spans -127 to 127, so samples run from 1 to 255 around the silence level and
      // cannot overflow the byte.
      buffer[i] = static_cast<uint8_t>(platform::Round(s * 127.0) + 128);
    }
    for (int32_t i = period; i < n; ++i) buffer[i] = buffer[i - period];
  }
  return static_cast<uint16_t>(n);
}

std::span<const TBeepToneEntry> BeepToneTable(int level) {
  switch (level) {
    case kBeepLow: return kLowTones;
    case kBeepMedium: return kMediumTones;
    case kBeepHigh: return kHighTones;
    default: return {};
  }
}

TBeepSequence RenderBeepSequence(int level) {
  TBeepSequence seq;
  if (level < 0 || level >= kBeepLevelCount) return seq;
  seq.Loops = kTimings[level].loops;
  seq.RepeatPeriod = kTimings[level].repeatPeriodMs;
  size_t total = 0;
  for (const TBeepToneEntry& e : BeepToneTable(level))
    total += GenerateTone(nullptr, e.toneMs, e.frequencyHz) + GenerateTone(nullptr, e.pauseMs, 0);
  try {
    seq.Buffer.resize(total);
  } catch (const std::bad_alloc&) {
    seq.Buffer = {};  // no data: this sequence stays silent, the others still play
    return seq;
  }
  size_t at = 0;
  for (const TBeepToneEntry& e : BeepToneTable(level)) {
    // Advances by the returned count, not by the nominal length, because tones are rounded down;
    // otherwise the offsets would not match the total.
    at += GenerateTone(seq.Buffer.data() + at, e.toneMs, e.frequencyHz);
    at += GenerateTone(seq.Buffer.data() + at, e.pauseMs, 0);
  }
  return seq;
}

}  // namespace simdevice
