/*
 * Checks how an alarm value turns the model's three message sets into one shown alarm and into
 * sound. The first fixture writes warnings, cautions and advisories through Sets() and reads back
 * index, text, latch and tone levels. The second goes on to the wave output, with a recorder and a
 * virtual clock in place of real sound and time. The player behind the tones is a global that
 * alarm values share and the first one creates, so an output factory has to be installed before
 * that value is made.
 */
#include "ventdata/VentAlarmValue.h"

#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/support/VirtualBeeperClock.h"
#include "tests/ventdata/VentDataFixture.h"

using namespace model;

namespace ventdata {
namespace {

using testing::TEventLog;

// The texts the device frame gives its alarm value (the ones the tests use).
void FillTexts(TVentAlarmValue& a) {
  auto& s = a.Strings();
  s.Put(0, "Nebulizer on");
  s.Put(1, "Pressure limited");
  s.Put(5, "Flow monitoring off");
  s.Put(16, "Check settings");
  s.Put(17, "Volume not constant");
  s.Put(18, "Apnoea ventilation");
  s.Put(45, "MV low");
  s.Put(48, "Apnoea");
  s.Put(50, "Airway pressure high");
  s.Put(52, "Standby activated");
}

class AlarmValue : public testing::VentDataTest {
 protected:
  void SetUp() override {
    VentDataTest::SetUp();
    alarm = platform::CreateUnowned<TVentAlarmValue>();
    FillTexts(*alarm);
    // Zeroed after the alarm value is created, so a test starts with no message in the sets.
    Model().Warnings->SetValue(0);
    Model().Cautions->SetValue(0);
    Model().Advisories->SetValue(0);
  }
  void TearDown() override {
    // The alarm value is freed first, while the base fixture is still up.
    alarm.reset();
    VentDataTest::TearDown();
  }
  // The sets are written one after another, warnings first, so the alarm value can pass through
  // mixed states; only after the last write does the model match the arguments. The casts keep the
  // bit pattern: 0x80000000u becomes a negative number with bit 31 still set.
  void Sets(uint32_t w, uint32_t c, uint32_t a) {
    Model().Warnings->SetValue(static_cast<int32_t>(w));
    Model().Cautions->SetValue(static_cast<int32_t>(c));
    Model().Advisories->SetValue(static_cast<int32_t>(a));
  }
  bool Tone(int level) { return alarm->Beeper()->Thread().LevelPresent(level); }
  platform::TOwned<TVentAlarmValue> alarm;
};

TEST_F(AlarmValue, FirstAlarmValueCreatesTheSharedPlayer) {
  ASSERT_NE(simdevice::AlarmBeeper, nullptr);
  EXPECT_EQ(alarm->Beeper(), simdevice::AlarmBeeper);
  auto second = platform::CreateUnowned<TVentAlarmValue>();
  EXPECT_EQ(second->Beeper(), simdevice::AlarmBeeper);
  EXPECT_EQ(alarm->GetStrings().Count(), 64);
  EXPECT_EQ(alarm->GetAsInteger(), -1);
  EXPECT_EQ(alarm->GetText(), "");
}

// A scripted sequence of message sets: shown index, text, latch and tone levels after each.
TEST_F(AlarmValue, FollowsTheMessageSets) {
  // The expected index is the bit number, plus 16 for a caution and 32 for a warning: advisory
  // 0x20 gives 5, caution 0x4 gives 18, warning 0x10000 gives 48. Warnings win over cautions and
  // cautions over advisories. Within a set the highest bit wins, so 0x50000 (bits 16 and 18) shows
  // 50, not 48.
  struct Step {
    uint32_t w, c, a;
    int32_t index;
    const char* text;
    int32_t latched;
    bool t0, t1, t2;
    bool reset = false;  // ResetAlarms after the sets are written
  };
  // The rows build on each other because the latch carries over, so their order matters. The latch
  // follows the shown warning, even down from 50 to 48, and outlives it, while index and tones
  // fall back at once. The row with the reset needs it to drop the latched 63, which its empty
  // warning set would leave in place.
  const Step steps[] = {
      {0, 0, 0, -1, "", -1, false, false, false},
      {0, 0, 0x2, 1, "Pressure limited !", -1, true, false, false},
      {0, 0, 0x21, 5, "Flow monitoring off !", -1, true, false, false},
      {0, 0x1, 0x21, 16, "Check settings !!", -1, true, true, false},
      {0x50000, 0x1, 0x21, 50, "Airway pressure high !!!", 50, true, true, true},
      {0x10000, 0x1, 0x21, 48, "Apnoea !!!", 48, true, true, true},
      {0, 0x1, 0x21, 16, "Check settings !!", 48, true, true, false},
      {0, 0, 0, -1, "Apnoea !!!", 48, false, false, false},  // latched, with its mark
      {0, 0x4, 0, 18, "Apnoea ventilation !!", 48, false, true, false},
      {0, 0, 0, -1, "Apnoea !!!", 48, false, false, false},  // the latched warning returns
      {0x100000, 0, 0, 52, "Standby activated !!!", -1, false, false, true},  // drops the latch
      {0, 0, 0, -1, "", -1, false, false, false},
      {0x80000000u, 0, 0, 63, "", 63, false, false, true},  // bit 31: no text, nothing appended
      // Bits 16..31 of cautions and advisories have no texts: they show nothing of the next set.
      {0, 0x10000, 0, -1, "", -1, false, false, false, true},
      {0, 0x10000, 0x20000, -1, "", -1, false, false, false},
      {0, 0x10002, 0x20001, 17, "Volume not constant !!", -1, true, true, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    Sets(s.w, s.c, s.a);
    if (s.reset) alarm->ResetAlarms();
    SCOPED_TRACE(n++);
    EXPECT_EQ(alarm->GetAsInteger(), s.index);
    EXPECT_EQ(alarm->GetText(), s.text);
    EXPECT_EQ(alarm->LatchedWarning(), s.latched);
    EXPECT_EQ(Tone(0), s.t0);
    EXPECT_EQ(Tone(1), s.t1);
    EXPECT_EQ(Tone(2), s.t2);
  }
}

// The latch counts as shown when no set has a message of its own. The first reset comes while
// caution 16 is shown and leaves 48 latched; the second finds the sets empty and removes it. The
// handler is attached just before that second call, so the one logged event is the reset's own.
TEST_F(AlarmValue, ResetClearsStandbyBitAndOnlyAShownLatch) {
  Sets(0x10000, 0, 0);
  Sets(0, 0, 0);
  EXPECT_EQ(alarm->GetText(), "Apnoea !!!");
  Sets(0, 0x1, 0);
  alarm->ResetAlarms();  // while another alarm is shown the latch stays
  EXPECT_EQ(alarm->LatchedWarning(), 48);
  EXPECT_EQ(alarm->GetText(), "Check settings !!");
  Sets(0, 0, 0);
  EXPECT_EQ(alarm->GetText(), "Apnoea !!!");
  TEventLog log;
  alarm->OnChange = log.Handler();
  alarm->ResetAlarms();
  EXPECT_EQ(alarm->GetText(), "");
  EXPECT_EQ(alarm->LatchedWarning(), -1);
  ASSERT_EQ(log.Count(), 1u);
  EXPECT_TRUE(log.entries[0].events.Has(values::veText));
}

TEST_F(AlarmValue, EventsByPriorityAndMarksCanBeStored) {
  int adv = 0, cau = 0, war = 0;
  // Each counter grows only if the sender is this alarm value, so a 1 proves both a single call
  // and the right sender.
  alarm->OnAdvisoriesChanged = [&](platform::TObject* s) { adv += s == alarm.get(); };
  alarm->OnCautionsChanged = [&](platform::TObject* s) { cau += s == alarm.get(); };
  alarm->OnWarningsChanged = [&](platform::TObject* s) { war += s == alarm.get(); };
  Sets(0x40000, 0x1, 0x2);
  EXPECT_EQ(adv, 1);
  EXPECT_EQ(cau, 1);
  EXPECT_EQ(war, 1);
  // The texts from FillTexts() hold no marks, so with the appending switched off the bare text of
  // warning 50 is left.
  alarm->SetExclamMksStored(true);
  EXPECT_EQ(alarm->GetText(), "Airway pressure high");
}

TEST_F(AlarmValue, ResetClearsTheStandbyWarning) {
  // Bits 20 and 13, indexes 52 and 45. The reset clears bit 20 in the model itself, and the lower
  // warning then takes its place.
  Model().Warnings->SetBits(0x100000 | 0x2000, true);
  EXPECT_EQ(alarm->GetAsInteger(), 52);
  alarm->ResetAlarms();
  EXPECT_EQ(Model().Warnings->Value, 0x2000);
  EXPECT_EQ(alarm->GetText(), "MV low !!!");
}

// Standby does not latch: once its bit goes the text is empty, whereas an apnoea warning would
// stay.
TEST_F(AlarmValue, StandbyWarningFromTheRunningModel) {
  Model().Warnings->SetBits(0x100000, true);
  EXPECT_EQ(alarm->GetText(), "Standby activated !!!");
  Model().Warnings->SetBits(0x100000, false);
  EXPECT_EQ(alarm->GetText(), "");
}

// From the model's message sets to the sound: the alarm value switches the levels and the
// tone thread plays the highest one.
class AlarmTones : public testing::VentDataTest {
 protected:
  // Static because VirtualOutput() runs without a fixture object. The pointers kept here and in
  // Recorder() own nothing and are good only as long as the output they point into.
  static testsupport::TVirtualBeeperClock*& Clock() {
    static testsupport::TVirtualBeeperClock* clock = nullptr;
    return clock;
  }
  static platform::TRecorderWaveOut*& Recorder() {
    static platform::TRecorderWaveOut* recorder = nullptr;
    return recorder;
  }
  static simdevice::TBeeperOutput VirtualOutput() {
    auto recorder = std::make_unique<platform::TRecorderWaveOut>();
    // The clock refers to the recorder, so it is made second. Moving the unique_ptrs out does not
    // move the objects, so that reference and the saved pointers stay good.
    auto clock = std::make_unique<testsupport::TVirtualBeeperClock>(*recorder);
    Recorder() = recorder.get();
    Clock() = clock.get();
    return {std::move(recorder), std::move(clock)};
  }
  void SetUp() override {
    VentDataTest::SetUp();
    // Must come before the alarm value, whose creation makes the player from this factory; Clock()
    // is null or stale until then.
    simdevice::SetAlarmBeeperOutputFactory(&VirtualOutput);
    alarm = platform::CreateUnowned<TVentAlarmValue>();
    Clock()->Settle();
  }
  void TearDown() override {
    alarm.reset();
    VentDataTest::TearDown();
  }
  std::vector<size_t> PlayedSizes() {
    std::vector<size_t> sizes;
    for (const auto& e : Recorder()->Events())
      if (e.kind == platform::TRecorderWaveOut::EventKind::Play) sizes.push_back(e.bytes);
    return sizes;
  }
  platform::TOwned<TVentAlarmValue> alarm;
};

TEST_F(AlarmTones, TheHighestPresentSetSounds) {
  Model().Advisories->SetValue(0x20);
  Clock()->Settle();
  Clock()->Advance(1000);
  Model().Warnings->SetValue(0x2000);  // while the low sequence plays: the warning follows it
  Clock()->Settle();
  Clock()->Advance(6000);
  EXPECT_EQ(PlayedSizes(), (std::vector<size_t>{53564, 48033}));
  Model().Advisories->SetValue(0);  // first, else the advisory would sound once more
  Clock()->Settle();
  Model().Warnings->SetValue(0);
  Clock()->Settle();
  Clock()->Advance(30000);
  EXPECT_EQ(PlayedSizes(), (std::vector<size_t>{53564, 48033})) << "no level: no more tones";
}

}  // namespace
}  // namespace ventdata
