/*
 * Runs the alarm beeper's tone thread on a virtual clock against a recording wave output, and
 * compares the recorded events and samples with computed ones. The fixture's Start builds the
 * beeper, Set and Silence give it commands and let the clock settle, and the tests then advance
 * time and read the record through Plays, Events or Output. Expected times are worked out in
 * samples and converted, so they round as the clock does. The last test uses the real clock
 * instead, to check commands posted while the thread runs freely.
 */
#include "simdevice/beeper/AlarmBeeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/Playback.h"
#include "platform/audio/RecorderWaveOut.h"
#include "tests/support/ForwardingWaveOut.h"
#include "tests/support/VirtualBeeperClock.h"

namespace simdevice {
namespace {

using platform::TRecorderWaveOut;
using testsupport::TVirtualBeeperClock;
using Kind = TRecorderWaveOut::EventKind;


// Lengths of one pass of each sequence. A byte is one sample, so these lengths also serve as
// sample positions: two passes of the high sequence from 0 end at sample 96066.
constexpr size_t kLowBytes = 53564, kMediumBytes = 57750, kHighBytes = 48033;

// The part of a recorder event that is compared; bytes counts for Play and is 0 otherwise.
struct Ev {
  Kind kind;
  uint64_t sample;
  size_t bytes = 0;
  bool operator==(const Ev&) const = default;
};
// Lets a failed comparison print the events in readable form.
std::ostream& operator<<(std::ostream& os, const Ev& e) {
  return os << "{kind " << static_cast<int>(e.kind) << ", sample " << e.sample << ", bytes " << e.bytes << "}";
}

Ev Play(int64_t ms, size_t bytes) { return {Kind::Play, TVirtualBeeperClock::SampleAt(ms), bytes}; }
// Takes a sample and not a time, because a buffer usually ends between two milliseconds.
Ev End(uint64_t sample) { return {Kind::End, sample, 0}; }
Ev Stop(int64_t ms) { return {Kind::Stop, TVirtualBeeperClock::SampleAt(ms), 0}; }
// The first millisecond after a play started at `ms` has ended: when the thread sees the end.
int64_t EndMs(int64_t ms, size_t bytes, int loops) {
  // Two high passes from 0 are 96066 samples and give 4357 ms. Adding durations in milliseconds
  // instead could drift from the clock by a rounding step.
  return TVirtualBeeperClock::MsAt(TVirtualBeeperClock::SampleAt(ms) + bytes * loops);
}

using testsupport::TForwardingWaveOut;

class AlarmBeeperTest : public ::testing::Test {
 protected:
  // The beeper gets a forwarding output and the fixture keeps the recorder, so the record can
  // still be read after the beeper is gone.
  void Start(TBeepSequences sequences = RenderBeepSequences(), const std::string& openFailure = "") {
    recorder_ = std::make_unique<TRecorderWaveOut>();
    rec_ = recorder_.get();
    // Must be set before the beeper is created, as its thread opens the device on starting.
    if (!openFailure.empty()) rec_->SetOpenFailure(openFailure);
    auto clock = std::make_unique<TVirtualBeeperClock>(*rec_);
    clock_ = clock.get();
    beeper_ = std::make_unique<TAlarmBeeper>(std::make_unique<TForwardingWaveOut>(*rec_), std::move(clock),
                                             std::move(sequences));
    clock_->Settle();
  }
  // Levels are 0 advisory, 1 caution and 2 warning. Settling lets the thread react at the current
  // virtual time, before the test moves on.
  void Set(int level, bool present) {
    beeper_->SetAlarmLevel(level, present);
    clock_->Settle();
  }
  void Silence(int reason, bool on) {
    beeper_->SetSilence(reason, on);
    clock_->Settle();
  }
  // Play, Stop and End events; open and volume are checked where they matter.
  std::vector<Ev> Plays() const {
    std::vector<Ev> out;
    for (const auto& e : rec_->Events())
      if (e.kind == Kind::Play || e.kind == Kind::Stop || e.kind == Kind::End)
        out.push_back({e.kind, e.sample, e.kind == Kind::Play ? e.bytes : 0});
    return out;
  }

  std::unique_ptr<TRecorderWaveOut> recorder_;  // outlives the player
  TRecorderWaveOut* rec_ = nullptr;
  // Owned by the beeper: not to be used after beeper_ is reset.
  TVirtualBeeperClock* clock_ = nullptr;
  // Declared last and so destroyed first, while the recorder it writes to still exists.
  std::unique_ptr<TAlarmBeeper> beeper_;
};

TEST_F(AlarmBeeperTest, OpensAtTheDefaultVolumeAndStaysQuietWithoutLevels) {
  Start();
  clock_->Advance(60000);
  const auto events = rec_->Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::Open);
  EXPECT_EQ(events[1].kind, Kind::Volume);
  EXPECT_EQ(events[1].volume, 32768);  // MulDiv(8, 65535, 16)
  EXPECT_TRUE(Plays().empty());
}

TEST(BeeperDeviceVolume, ScalesOneToSixteenAndSaturates) {
  // The level is volume * 65535 / 16, rounded to nearest: 1 gives 4095.9, so 4096, and 15 gives
  // 61439.06, so 61439. Values outside 0 to 16 are held at the ends, not wrapped into 16 bits.
  const std::pair<int, uint16_t> cases[] = {{0, 0},         {1, 4096},      {8, 32768}, {15, 61439},
                                            {16, 65535},    {17, 65535},    {-3, 0},    {1000000, 65535}};
  for (auto [volume, level] : cases) EXPECT_EQ(TBeeperThread::DeviceVolume(volume), level) << volume;
}

// The recorder's samples from `from` on must be `buffer` played `loops` times at `volume`.
void ExpectPlayed(const std::vector<uint8_t>& output, uint64_t from, const std::vector<uint8_t>& buffer,
                  int loops, uint16_t volume) {
  // Guards the indexing below: a shorter recording ends the check here.
  ASSERT_GE(output.size(), from + buffer.size() * loops);
  // Counted and reported once, since a wrong start would otherwise fail on nearly each of tens of
  // thousands of samples.
  size_t mismatches = 0;
  for (size_t i = 0; i < buffer.size() * loops; ++i)
    if (output[from + i] != platform::TPlayback::Scale(buffer[i % buffer.size()], volume)) ++mismatches;
  EXPECT_EQ(mismatches, 0u) << "from sample " << from;
}

TEST_F(AlarmBeeperTest, WarningPlaysTheHighSequenceTwiceSampleExactAndRepeats) {
  Start();
  Set(2, true);
  clock_->AdvanceTo(30000);
  // The wait of 7560 ms runs from the end of the second pass, not from the start: 4357 + 7560 =
  // 11917. The third start is near 23834 and a fourth would fall after 30000.
  const int64_t start2 = EndMs(0, kHighBytes, 2) + 7560;
  const int64_t start3 = EndMs(start2, kHighBytes, 2) + 7560;
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kHighBytes), End(2 * kHighBytes), Play(start2, kHighBytes),
                                      End(TVirtualBeeperClock::SampleAt(start2) + 2 * kHighBytes),
                                      Play(start3, kHighBytes),
                                      End(TVirtualBeeperClock::SampleAt(start3) + 2 * kHighBytes)}));
  EXPECT_NEAR(start2, 11920, 4);  // 4357 ms of tones (4.36 s), then 7560 ms of wait, start to start
  const auto output = rec_->Output();
  const auto& high = beeper_->Thread().Sequence(kBeepHigh).Buffer;
  ExpectPlayed(output, 0, high, 2, 32768);
  ExpectPlayed(output, TVirtualBeeperClock::SampleAt(start2), high, 2, 32768);
  // Silence between the sequences.
  for (uint64_t i = 2 * kHighBytes; i < TVirtualBeeperClock::SampleAt(start2); ++i) ASSERT_EQ(output[i], 128) << i;
}

TEST_F(AlarmBeeperTest, CautionRepeatsEveryTwentyThreeSeconds) {
  Start();
  Set(1, true);
  clock_->AdvanceTo(40000);
  // One pass lasts 2620 ms, so the second start is at 2620 + 20620 = 23240; a third, near 46480,
  // lies beyond the 40000 ms run.
  const int64_t start2 = EndMs(0, kMediumBytes, 1) + 20620;
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kMediumBytes), End(kMediumBytes), Play(start2, kMediumBytes),
                                      End(TVirtualBeeperClock::SampleAt(start2) + kMediumBytes)}));
  EXPECT_NEAR(start2, 23240, 2);
  ExpectPlayed(rec_->Output(), 0, beeper_->Thread().Sequence(kBeepMedium).Buffer, 1, 32768);
}

TEST_F(AlarmBeeperTest, AdvisorySoundsOnceEachTimeItBecomesTheHighestLevel) {
  Start();
  Set(0, true);
  clock_->AdvanceTo(40000);
  Set(1, true);  // caution over the advisory
  clock_->AdvanceTo(41000);
  Set(1, false);  // the caution plays to its end, then the advisory once more
  clock_->AdvanceTo(60000);
  // The advisory follows the caution's end directly, with no wait between. Its own earlier
  // sounding at 0 does not count against it, because the caution had taken over since.
  const int64_t lowAgain = EndMs(40000, kMediumBytes, 1);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kLowBytes), End(kLowBytes), Play(40000, kMediumBytes),
                                      End(TVirtualBeeperClock::SampleAt(40000) + kMediumBytes),
                                      Play(lowAgain, kLowBytes),
                                      End(TVirtualBeeperClock::SampleAt(lowAgain) + kLowBytes)}));
  ExpectPlayed(rec_->Output(), 0, beeper_->Thread().Sequence(kBeepLow).Buffer, 1, 32768);
}

TEST_F(AlarmBeeperTest, WarningWithAdvisorySoundsOnlyHighThenLowOnceWhenTheWarningClears) {
  Start();
  Set(0, true);
  Set(2, true);  // set while the low sequence plays: high starts right after it
  // A higher level does not cut off a sequence that is playing; it is taken up at the end of that
  // sequence.
  const int64_t high1 = EndMs(0, kLowBytes, 1);
  const int64_t high2 = EndMs(high1, kHighBytes, 2) + 7560;
  clock_->AdvanceTo(high2 + 1000);
  Set(2, false);  // during the second high sequence: it finishes, then low plays once
  // Runs long enough to show that the advisory is not repeated.
  clock_->AdvanceTo(high2 + 60000);
  const int64_t low2 = EndMs(high2, kHighBytes, 2);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kLowBytes), End(kLowBytes), Play(high1, kHighBytes),
                                      End(TVirtualBeeperClock::SampleAt(high1) + 2 * kHighBytes),
                                      Play(high2, kHighBytes),
                                      End(TVirtualBeeperClock::SampleAt(high2) + 2 * kHighBytes),
                                      Play(low2, kLowBytes), End(TVirtualBeeperClock::SampleAt(low2) + kLowBytes)}));
}

// A command during a repeating sequence must not eat into the wait after it; a command in
// the wait itself leaves the start where it was.
TEST_F(AlarmBeeperTest, CommandsKeepTheRepeatPeriod) {
  Start();
  Set(2, true);
  clock_->AdvanceTo(1000);
  beeper_->SetVolume(12);  // during the sequence
  clock_->AdvanceTo(3000);
  Set(1, true);            // during the sequence, below the playing level
  clock_->AdvanceTo(8000);
  Set(1, false);           // in the wait
  const int64_t start2 = EndMs(0, kHighBytes, 2) + 7560;
  clock_->AdvanceTo(start2 + 100);
  const auto plays = Plays();
  // Play, End and the second Play. Had the command at 8000 begun the wait anew, the start would
  // move to 15560 and two events would be recorded by now.
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[2], Play(start2, kHighBytes));
}

TEST_F(AlarmBeeperTest, VolumeActsAtOnceWithoutRestart) {
  Start();
  Set(2, true);
  clock_->AdvanceTo(1000);
  beeper_->SetVolume(16);
  clock_->Settle();
  // Past the end of the sequence at 4357 but before the repeat at 11917, so the last two events
  // are the volume change and the End.
  clock_->AdvanceTo(5000);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kHighBytes), End(2 * kHighBytes)}));
  const auto events = rec_->Events();
  ASSERT_EQ(events.back().kind, Kind::End);
  const auto& vol = events[events.size() - 2];
  EXPECT_EQ(vol.kind, Kind::Volume);
  EXPECT_EQ(vol.sample, TVirtualBeeperClock::SampleAt(1000));
  EXPECT_EQ(vol.volume, 65535);
  const auto output = rec_->Output();
  const auto& high = beeper_->Thread().Sequence(kBeepHigh).Buffer;
  // The position in the buffer runs on across the change and the scale alone switches, exactly at
  // the sample of the volume event.
  for (uint64_t i = 0; i < 2 * kHighBytes; ++i) {
    const uint16_t v = i < vol.sample ? 32768 : 65535;
    ASSERT_EQ(output[i], platform::TPlayback::Scale(high[i % high.size()], v)) << i;
  }
}

TEST_F(AlarmBeeperTest, SilenceCutsAtOnceAndReleaseStartsTheHighestLevelAtOnce) {
  Start();
  Set(2, true);
  clock_->AdvanceTo(1500);
  Silence(0, true);
  // The cut sequence has a Stop and no End. The release then starts the warning at 30000 itself,
  // without finishing any earlier wait.
  clock_->AdvanceTo(30000);  // no repeats while silenced
  Silence(0, false);
  clock_->AdvanceTo(30100);
  Set(2, false);
  Set(0, true);
  clock_->AdvanceTo(40000);
  // The advisory has already sounded and ended, so there is nothing to stop here; the release
  // alone makes it sound again.
  Silence(1, true);
  Silence(1, false);  // even the low sequence starts again at once
  clock_->AdvanceTo(45000);
  const int64_t low1 = EndMs(30000, kHighBytes, 2);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kHighBytes), Stop(1500), Play(30000, kHighBytes),
                                      End(TVirtualBeeperClock::SampleAt(30000) + 2 * kHighBytes),
                                      Play(low1, kLowBytes), End(TVirtualBeeperClock::SampleAt(low1) + kLowBytes),
                                      Play(40000, kLowBytes),
                                      End(TVirtualBeeperClock::SampleAt(40000) + kLowBytes)}));
}

TEST_F(AlarmBeeperTest, SecondSilenceReasonChangesNothingAudible) {
  Start();
  Silence(0, true);
  Silence(1, true);
  Set(1, true);
  clock_->AdvanceTo(1000);
  // Each reason is held separately, and sound returns when the last one is released. The caution
  // set meanwhile is remembered and starts at that moment.
  Silence(0, false);  // reason 1 still holds
  clock_->AdvanceTo(30000);
  EXPECT_TRUE(Plays().empty());
  Silence(8, false);  // out of range: ignored
  Silence(1, false);
  clock_->AdvanceTo(31000);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(30000, kMediumBytes)}));
  EXPECT_EQ(beeper_->Thread().Silence(), 0);
}

TEST_F(AlarmBeeperTest, UnchangedLevelPostsNothing) {
  Start();
  Set(1, true);
  clock_->AdvanceTo(5000);
  Set(1, true);
  Set(7, true);  // no such level
  // Ends before the regular repeat at 23240, so a further Play could come only from one of the two
  // redundant commands.
  clock_->AdvanceTo(20000);
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(0, kMediumBytes), End(kMediumBytes)}));
}

TEST_F(AlarmBeeperTest, FreeingWhilePlayingStopsAtOnce) {
  Start();
  Set(2, true);
  clock_->AdvanceTo(2000);
  // Destroys the clock along with the beeper, so from here on the test uses just the recorder.
  beeper_.reset();
  const auto events = rec_->Events();
  ASSERT_GE(events.size(), 2u);
  // Playback is stopped at the current time and then the device is closed; the sequence is not
  // played out.
  EXPECT_EQ(events[events.size() - 2].kind, Kind::Stop);
  EXPECT_EQ(events[events.size() - 2].sample, TVirtualBeeperClock::SampleAt(2000));
  EXPECT_EQ(events.back().kind, Kind::Close);
}

TEST_F(AlarmBeeperTest, NoSoundDeviceEndsTheThreadQuietly) {
  Start(RenderBeepSequences(), "no audio device");
  EXPECT_TRUE(beeper_->Thread().Finished());
  EXPECT_EQ(beeper_->Thread().FailureText(), "no audio device");
  beeper_->SetAlarmLevel(2, true);  // posts to nobody, harmlessly
  beeper_->SetVolume(3);
  beeper_->SetSilence(0, true);
  // The level is still noted although the thread that would sound it has ended.
  EXPECT_TRUE(beeper_->Thread().LevelPresent(2));
  EXPECT_TRUE(rec_->Events().empty());
  beeper_.reset();
}

// A sequence without data is passed over; the thread and the other sequences go on.
TEST_F(AlarmBeeperTest, SequenceThatFailedToRenderIsSkipped) {
  TBeepSequences sequences = RenderBeepSequences();
  // An empty buffer stands for a sequence that could not be rendered.
  sequences[kBeepHigh].Buffer.clear();
  Start(std::move(sequences));
  Set(2, true);
  clock_->AdvanceTo(20000);
  EXPECT_TRUE(Plays().empty());
  EXPECT_FALSE(beeper_->Thread().Finished());
  Set(1, true);  // the caution still sounds while the warning has no tones
  clock_->AdvanceTo(21000);
  // The warning is still present, yet the caution starts at once: a level without data does not
  // block the ones below it.
  EXPECT_EQ(Plays(), (std::vector<Ev>{Play(20000, kMediumBytes)}));
}

// Posts from the user-interface thread while the tone thread runs on the real clock: the
// last state always reaches the thread.
TEST(AlarmBeeperRealClock, NoCommandIsLost) {
  auto recorder = std::make_unique<TRecorderWaveOut>();
  // The beeper owns the recorder here, so this pointer is good only while beeper lives, which is
  // to the end of the test.
  TRecorderWaveOut* rec = recorder.get();
  TAlarmBeeper beeper(std::move(recorder), CreateSteadyBeeperClock());
  // The last round, i = 1999, clears the level and sets volume 16. The two commands after the loop
  // therefore ask for a different state, which is the one that has to arrive.
  for (int i = 0; i < 2000; ++i) {
    beeper.SetAlarmLevel(1, i % 2 == 0);
    beeper.SetVolume(1 + i % 16);
  }
  beeper.SetAlarmLevel(1, true);
  beeper.SetVolume(5);
  bool played = false;
  uint16_t volume = 0;
  // Polls for up to 500 x 10 ms, about five seconds, and leaves as soon as both conditions hold.
  for (int tries = 0; tries < 500 && !(played && volume == TBeeperThread::DeviceVolume(5)); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Each try reads the record from its beginning, so volume ends up as that of the latest Volume
    // event.
    played = false;
    for (const auto& e : rec->Events()) {
      if (e.kind == Kind::Play) played = true;
      if (e.kind == Kind::Volume) volume = e.volume;
    }
  }
  EXPECT_TRUE(played);
  EXPECT_EQ(volume, TBeeperThread::DeviceVolume(5));
}

}  // namespace
}  // namespace simdevice
