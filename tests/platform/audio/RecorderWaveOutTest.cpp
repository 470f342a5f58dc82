/*
 * Runs the recording wave output without a sound device and compares its bytes, events and done
 * signals with exact sample positions. Time moves only when a test calls AdvanceSamples or
 * AdvanceMs, so Play, SetVolume and Stop act at the current sample. The done handler runs inside
 * the call that ends a play, be it an advance or a Stop. The fixture opens the output and then
 * clears what the open left behind, while the tests of the open itself build their own recorder.
 */
#include "platform/audio/RecorderWaveOut.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace platform {
namespace {

using Kind = TRecorderWaveOut::EventKind;

// Steps of 37 modulo 256 make neighbouring samples differ, so output shifted by a sample is
// noticed. The pattern repeats every 256 samples, which does not divide 1000, so the seam between
// two loops shows as well.
std::vector<uint8_t> Ramp(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 37 + 3);
  return v;
}

struct Recorder : ::testing::Test {
  void SetUp() override {
    // Reads the clock inside the handler, so doneAt records the sample at which the signal came
    // rather than the end of the advance.
    out.SetDoneHandler([this] {
      ++done;
      doneAt.push_back(out.SampleClock());
    });
    std::string error;
    ASSERT_TRUE(out.Open(error)) << error;
    EXPECT_EQ(done, 1);  // the open signals done once
    out.ClearRecording();
    done = 0;
    doneAt.clear();
  }
  TRecorderWaveOut out;
  int done = 0;
  std::vector<uint64_t> doneAt;
};

TEST_F(Recorder, BufferPlayedTwiceWithVolumeChangeInTheMiddleIsExact) {
  const std::vector<uint8_t> buffer = Ramp(1000);
  out.AdvanceSamples(10);
  out.Play(buffer.data(), buffer.size(), 2);
  out.AdvanceSamples(700);  // into the first loop
  out.SetVolume(32768);     // about half, from the next sample on
  out.AdvanceSamples(2000);
  EXPECT_FALSE(out.IsPlaying());
  EXPECT_EQ(done, 1);
  ASSERT_EQ(doneAt.size(), 1u);
  EXPECT_EQ(doneAt[0], 10u + 2000u);  // fired at the exact end sample

  const std::vector<uint8_t> got = out.Output();
  ASSERT_EQ(got.size(), 10u + 2700u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(got[i], 128) << i;
  // Samples before 700 are at full volume. From there on the distance from the silence level 128
  // is scaled, across the loop boundary at 1000 too.
  for (size_t i = 0; i < 2000; ++i) {
    const uint8_t source = buffer[i % 1000];
    const uint8_t expected =
        i < 700 ? source
                : static_cast<uint8_t>(128 + (static_cast<int>(source) - 128) * 32768 / 65535);
    ASSERT_EQ(got[10 + i], expected) << "sample " << i;
  }
  for (size_t i = 2010; i < got.size(); ++i) ASSERT_EQ(got[i], 128) << i;

  // The volume did not restart the play: one Play, one Volume, one End.
  const auto events = out.Events();
  std::vector<Kind> kinds;
  for (const auto& e : events) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Volume, Kind::End}));
  EXPECT_EQ(events[0].sample, 10u);
  EXPECT_EQ(events[0].loops, 2);
  EXPECT_EQ(events[1].sample, 710u);
  EXPECT_EQ(events[2].sample, 2010u);
}

// The 100 samples already produced stay in the recording, and silence follows from the very next
// one.
TEST_F(Recorder, StopCutsOffAtOnceAndCountsAsDone) {
  const std::vector<uint8_t> buffer = Ramp(500);
  out.Play(buffer.data(), buffer.size(), 1);
  out.AdvanceSamples(100);
  out.Stop();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(out.IsPlaying());
  out.AdvanceSamples(50);
  const auto got = out.Output();
  ASSERT_EQ(got.size(), 150u);
  EXPECT_EQ(got[99], buffer[99]);
  for (size_t i = 100; i < 150; ++i) EXPECT_EQ(got[i], 128);
  out.Stop();  // nothing playing: no second done
  EXPECT_EQ(done, 1);
}

TEST_F(Recorder, DoneHandlerMayStartTheNextPlayAtTheExactSample) {
  const std::vector<uint8_t> a(30, 200);
  const std::vector<uint8_t> b(20, 50);
  int starts = 0;
  out.SetDoneHandler([&] {
    // The counter lets only the first end start a new play. Without it the end of b would start b
    // again.
    if (starts++ == 0) out.Play(b.data(), b.size(), 1);
  });
  out.Play(a.data(), a.size(), 1);
  out.AdvanceSamples(100);
  const auto got = out.Output();
  ASSERT_EQ(got.size(), 100u);
  for (size_t i = 0; i < 30; ++i) EXPECT_EQ(got[i], 200);
  for (size_t i = 30; i < 50; ++i) EXPECT_EQ(got[i], 50);
  for (size_t i = 50; i < 100; ++i) EXPECT_EQ(got[i], 128);
}

// 55 ms are 1212.75 samples. Dropping the fraction on each step would lose 750 samples over the
// 1000 steps, so the clock has to follow the total time.
TEST_F(Recorder, MillisecondStepsFollowTheTotalTimeExactly) {
  for (int i = 0; i < 1000; ++i) out.AdvanceMs(55);
  EXPECT_EQ(out.SampleClock(), 55000u * 22050u / 1000u);
}

// Scaling works on the distance from 128 and truncates towards it: 228 at 32768 is 100 x 32768 /
// 65535 = 50, giving 178, and 129 at 65534 falls to 128.
TEST_F(Recorder, VolumeTable) {
  struct Case { uint8_t in; uint16_t volume; uint8_t out; };
  const Case cases[] = {{255, 65535, 255}, {0, 65535, 0},   {255, 0, 128},   {0, 0, 128},
                        {228, 32768, 178}, {28, 32768, 78}, {129, 65534, 128}, {128, 1234, 128}};
  for (const Case& c : cases) EXPECT_EQ(TPlayback::Scale(c.in, c.volume), c.out) << int(c.in) << " " << c.volume;
}

// After a failed open no call may play, record or signal, even though the clock is advanced.
TEST(RecorderOpen, DeviceThatCannotOpenReportsAndStaysHarmless) {
  TRecorderWaveOut out;
  int done = 0;
  out.SetDoneHandler([&] { ++done; });
  out.SetOpenFailure("no sound device");
  std::string error;
  EXPECT_FALSE(out.Open(error));
  EXPECT_EQ(error, "no sound device");
  const uint8_t data[4] = {1, 2, 3, 4};
  out.Play(data, 4, 1);
  out.SetVolume(10);
  out.Stop();
  out.AdvanceSamples(100);
  EXPECT_FALSE(out.IsPlaying());
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(out.Output().empty());
}

TEST(RecorderOpen, OpenSignalsDoneOnceAndEmptyBufferEndsAtOnce) {
  TRecorderWaveOut out;
  int done = 0;
  out.SetDoneHandler([&] { ++done; });
  std::string error;
  ASSERT_TRUE(out.Open(error));
  EXPECT_EQ(done, 1);
  // An empty buffer ends inside Play, without any advance, and signals once despite the three
  // loops.
  out.Play(nullptr, 0, 3);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(out.IsPlaying());
}

}  // namespace
}  // namespace platform
