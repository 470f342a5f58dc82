// The program harness plays the alarm tones on its recorder in virtual time, and shows the
// screen's text in the display font the build ships, though the test binary lives apart from it.

#include "tests/support/ProgramHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontpanel/DisplayFont.h"
#include "platform/gfx/FontManager.h"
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

TEST(ProgramHarness, RegistersTheDisplayFontOfTheBuildsProgramFolder) {
  const std::string shipped = platform::TFontManager::DisplayFontFile(KAVEO_PROGRAM_FOLDER);
  if (shipped.empty()) GTEST_SKIP() << "the build has no display font (tools/install-deps.sh installs it)";
  {
    TProgramHarness h;
    EXPECT_EQ(std::filesystem::path(frontpanel::DisplayFontPath()), std::filesystem::path(shipped));
  }
  EXPECT_TRUE(frontpanel::DisplayFontPath().empty()) << "the start-up lets it go with the harness";
}

}  // namespace
}  // namespace testsupport
