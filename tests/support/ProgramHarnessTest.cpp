// The program harness plays the alarm tones on its recorder in virtual time.

#include "tests/support/ProgramHarness.h"

#include <gtest/gtest.h>

#include "simdevice/beeper/AlarmBeeper.h"

namespace testsupport {
namespace {

using Kind = platform::TRecorderWaveOut::EventKind;

TEST(ProgramHarness, AlarmTonesPlayOnTheRecorderAlongWithVirtualTime) {
  TProgramHarness h;
  h.Boot<platform::TForm>();
  simdevice::EnsureAlarmBeeper();
  ASSERT_NE(h.BeeperClock(), nullptr);
  simdevice::AlarmBeeper->SetAlarmLevel(2, true);  // the warning sequence, 2 x 48 033 bytes
  h.Run(6000);
  int plays = 0, ends = 0;
  size_t bytes = 0;
  for (const auto& e : h.Audio().Events()) {
    if (e.kind == Kind::Play) {
      ++plays;
      bytes = e.bytes;
    }
    if (e.kind == Kind::End) ++ends;
  }
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(bytes, 48033u);
  EXPECT_EQ(ends, 1);  // 4.36 s of tone inside the 6 s
  EXPECT_NEAR(static_cast<double>(h.Audio().SampleClock()), 6000 * 22.05, 23.0);
}

}  // namespace
}  // namespace testsupport
