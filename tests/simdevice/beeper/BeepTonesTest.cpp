/*
 * Checks rendered alarm tones byte by byte against two sine periods written out by hand.
 * GenerateTone is tried first for the lengths it returns, then for the samples it writes. The
 * sequence tests then compare whole rendered buffers with what Expected builds from segments. The
 * counts rest on 22050 samples a second, with 128 as silence.
 */
#include "simdevice/beeper/BeepTones.h"

#include <gtest/gtest.h>

#include <vector>

namespace simdevice {
namespace {

// One period of each tone, computed by hand from round-half-even(sin(2*pi*i/P) * 127) + 128.
const std::vector<uint8_t> kPeriod988{128, 164, 197, 224, 244, 254, 254, 244, 224, 197, 164,
                                      128, 92,  59,  32,  12,  2,   2,   12,  32,  59,  92};
// 22050 / 784 is 28.125, so this period has 28 samples; at 988 Hz the quotient is 22.3 and the
// period has 22.
const std::vector<uint8_t> kPeriod784{128, 156, 183, 207, 227, 242, 252, 255, 252, 242,
                                      227, 207, 183, 156, 128, 100, 73,  49,  29,  14,
                                      4,   1,   4,   14,  29,  49,  73,  100};

// Builds the expected PCM of a sequence from its segments: (period or 0 for a pause, samples).
std::vector<uint8_t> Expected(std::initializer_list<std::pair<int, int>> segments) {
  std::vector<uint8_t> out;
  for (auto [period, count] : segments) {
    const std::vector<uint8_t>* p = period == 22 ? &kPeriod988 : period == 28 ? &kPeriod784 : nullptr;
    // The index restarts at 0 for each segment, so a tone begins at the first sample of its
    // period. A period other than 22 or 28 yields silence.
    for (int i = 0; i < count; ++i) out.push_back(p ? (*p)[i % p->size()] : 128);
  }
  return out;
}

struct ToneCase {
  uint16_t ms, hz, samples;
};

TEST(GenerateTone, LengthsAreWholePeriodsAndPausesRoundHalfEven) {
  const ToneCase cases[] = {
      {180, 988, 3960}, {170, 988, 3740}, {150, 988, 3300}, {200, 988, 4400}, {150, 784, 3304},
      {70, 0, 1544},    // 1543.5 rounds to the even 1544
      {50, 0, 1102},    // 1102.5 rounds to the even 1102
      {80, 0, 1764}, {20, 0, 441}, {120, 0, 2646}, {1200, 0, 26460}, {2000, 0, 44100},
      {0, 988, 0},      {0, 0, 0},
      {1, 99, 22},      // below 100 Hz is a pause: 22.05 samples
      {1, 988, 22},     // 22.05 samples truncate to exactly one period
      {10, 30000, 220}, // a period shorter than a sample is kept at one sample
  };
  for (const ToneCase& c : cases) {
    // With a null buffer the call still reports the length. For 180 ms at 988 Hz, 3969 samples
    // hold 180 full periods of 22, which gives 3960.
    EXPECT_EQ(GenerateTone(nullptr, c.ms, c.hz), c.samples) << c.ms << " ms at " << c.hz << " Hz";
  }
}

TEST(GenerateTone, WritesSinePeriodsAndSilence) {
  // 0xAA (170) is neither silence nor a value of the 784 Hz period, so an overrun by one sample
  // shows at index 3304.
  std::vector<uint8_t> buf(3400, 0xAA);
  ASSERT_EQ(GenerateTone(buf.data(), 150, 784), 3304);
  EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 3304), Expected({{28, 3304}}));
  EXPECT_EQ(buf[3304], 0xAA) << "writes past its own samples";

  std::vector<uint8_t> pause(500, 0);
  ASSERT_EQ(GenerateTone(pause.data(), 20, 0), 441);
  EXPECT_EQ(std::vector<uint8_t>(pause.begin(), pause.begin() + 441), Expected({{0, 441}}));
  EXPECT_EQ(pause[441], 0);
}

TEST(BeepSequences, RenderSampleExactWithTheirTiming) {
  const TBeepSequence low = RenderBeepSequence(kBeepLow);
  // The size is the sum of the segments: 3960 + 1544 + 3960 + 44100.
  EXPECT_EQ(low.Size(), 53564);
  EXPECT_EQ(low.Loops, 1);
  EXPECT_EQ(low.RepeatPeriod, -1);
  EXPECT_EQ(low.Buffer, Expected({{22, 3960}, {0, 1544}, {22, 3960}, {0, 44100}}));

  const TBeepSequence medium = RenderBeepSequence(kBeepMedium);
  EXPECT_EQ(medium.Size(), 57750);
  EXPECT_EQ(medium.Loops, 1);
  EXPECT_EQ(medium.RepeatPeriod, 20620);
  EXPECT_EQ(medium.Buffer,
            Expected({{22, 3740}, {0, 1764}, {22, 3740}, {0, 1102}, {28, 3304}, {0, 44100}}));

  const TBeepSequence high = RenderBeepSequence(kBeepHigh);
  EXPECT_EQ(high.Size(), 48033);
  EXPECT_EQ(high.Loops, 2);
  EXPECT_EQ(high.RepeatPeriod, 7560);
  EXPECT_EQ(high.Buffer, Expected({{22, 3300}, {0, 441}, {22, 3300}, {0, 441}, {22, 4400}, {0, 2646},
                                   {22, 3300}, {0, 441}, {28, 3304}, {0, 26460}}));
}

TEST(BeepSequences, UnknownLevelHasNoData) {
  // A level without a sequence gives a result without data, not an exception.
  EXPECT_FALSE(RenderBeepSequence(3).HasData());
  EXPECT_FALSE(RenderBeepSequence(-1).HasData());
}

}  // namespace
}  // namespace simdevice
