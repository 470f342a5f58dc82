// The real program on a private X server, driven through the window system: it starts, shows
// its window at once, and a larger screen gets the layout in its middle. The figures it prints
// (first frame, processor time while running) are measured on the binary named by
// $KAVEO7_PROGRAM when set (a release build), else on this build's; $KAVEO7_MEASURE_SECONDS sets
// how long the processor time is measured (5 s).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/frontpanel/ProgramProcess.h"

namespace programtest {
namespace {

std::string ProgramUnderTest() {
  const char* p = std::getenv("KAVEO7_PROGRAM");
  return p && *p ? p : KAVEO_PROGRAM;
}

int MeasureSeconds() {
  const char* s = std::getenv("KAVEO7_MEASURE_SECONDS");
  return s && std::atoi(s) > 0 ? std::atoi(s) : 5;
}

struct Screen {
  int width, height, offsetX, offsetY;
};

class ProgramXvfb : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    const std::string xvfb = xvfbtest::FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh test installs it)";
    const Screen s = GetParam();
    std::string error;
    ASSERT_TRUE(server_.Start(xvfb, error, std::to_string(s.width) + "x" + std::to_string(s.height) + "x24")) << error;
    ASSERT_TRUE(input_.Open(server_.Display())) << "no X test extension on " << server_.Display();
  }
  // The screen's pixel as 0x00RRGGBB, or 0xFFFFFFFF when it cannot be read.
  uint32_t Pixel(int x, int y) { return ScreenPixel(server_.FrameFile(), x, y); }

  xvfbtest::Xvfb server_;
  TXInput input_;
  TProgram program_;
};

TEST_P(ProgramXvfb, StartsWithItsWindowOnTheScreenAtOnce) {
  const Screen s = GetParam();
  const uint32_t before = Pixel(s.offsetX + 500, s.offsetY + 300);
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  // The first frame: the window's white and the banner's grey.
  const bool shown = WaitFor(20000, [&] {
    return Pixel(s.offsetX + 500, s.offsetY + 300) == 0xFFFFFF && Pixel(s.offsetX + 400, s.offsetY + 20) != 0xFFFFFF &&
           Pixel(s.offsetX + 400, s.offsetY + 20) != before;
  });
  const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - program_.Started());
  ASSERT_TRUE(shown) << "nothing on the screen after 20 s";
  std::printf("[ figure ] first frame on the %dx%d screen %lld ms after start\n", s.width, s.height,
              static_cast<long long>(firstFrame.count()));
  // The window covers the screen; a larger one frames the layout with a black line (the
  // server may still be taking in the rest of the first frame).
  if (s.width > 1024) {
    const bool framed = WaitFor(5000, [&] {
      return Pixel(s.offsetX - 1, s.offsetY + 300) == 0 && Pixel(s.offsetX + 1024, s.offsetY + 300) == 0 &&
             Pixel(s.offsetX + 500, s.offsetY - 1) == 0 && Pixel(s.offsetX + 500, s.offsetY + 768) == 0 &&
             Pixel(s.offsetX - 2, s.offsetY + 300) == 0xFFFFFF && Pixel(s.width - 1, s.height - 1) == 0xFFFFFF;
    });
    EXPECT_TRUE(framed) << "left " << std::hex << Pixel(s.offsetX - 1, s.offsetY + 300) << " right "
                        << Pixel(s.offsetX + 1024, s.offsetY + 300) << " top " << Pixel(s.offsetX + 500, s.offsetY - 1)
                        << " bottom " << Pixel(s.offsetX + 500, s.offsetY + 768) << " margin "
                        << Pixel(s.offsetX - 2, s.offsetY + 300) << " corner " << Pixel(s.width - 1, s.height - 1);
  }
  EXPECT_TRUE(program_.Running());
}

TEST_P(ProgramXvfb, SwitchesItselfOnAfterTwoSecondsAndThePowerSwitchEndsItWithStatusZero) {
  const Screen s = GetParam();
  // The rocker of the power switch in the top right corner of the layout.
  const int rockerX = s.offsetX + 886 + 36, rockerY = s.offsetY + 40;
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  ASSERT_TRUE(WaitFor(20000, [&] { return Pixel(s.offsetX + 500, s.offsetY + 300) == 0xFFFFFF; }));
  const uint32_t off = Pixel(rockerX, rockerY);
  const auto shown = Clock::now();
  ASSERT_TRUE(WaitFor(10000, [&] { return Pixel(rockerX, rockerY) != off; })) << "the switch never moved";
  const auto on = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown).count();
  EXPECT_GT(on, 1500) << "switched on before the 2 s";
  TXInput::Pause(800);  // its animation has ended
  input_.Click(rockerX, rockerY);
  int status = -2;
  ASSERT_TRUE(program_.WaitExit(10000, status)) << "still running after the switch went off";
  EXPECT_EQ(status, 0);
}

TEST_P(ProgramXvfb, WithoutItsFontAndSoundAndWithADamagedLanguageModuleItRunsAndEndsAsEver) {
  const Screen s = GetParam();
  if (s.width != 1024) GTEST_SKIP() << "one screen is enough";
  // The program alone in a folder: no display font beside it, and a damaged German module.
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("kaveo7-alone-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::copy_file(ProgramUnderTest(), dir / "kaveo7", fs::copy_options::overwrite_existing);
  static constexpr char kDamaged[] = "KVLM\x01\x00\x00\x00\xff\xff\xff\x7f broken";  // 2^31 entries
  std::ofstream(dir / "kaveo7.deu", std::ios::binary).write(kDamaged, sizeof kDamaged - 1);
  ASSERT_TRUE(program_.Start((dir / "kaveo7").string(), server_.Display(), {"de"}, {"SDL_AUDIODRIVER=no-such-driver"}));
  ASSERT_TRUE(WaitFor(20000, [&] { return Pixel(500, 300) == 0xFFFFFF && Pixel(400, 20) != 0xFFFFFF; }));
  const uint32_t off = Pixel(886 + 36, 40);
  ASSERT_TRUE(WaitFor(10000, [&] { return Pixel(886 + 36, 40) != off; })) << "the switch never moved";
  TXInput::Pause(800);
  EXPECT_TRUE(program_.Running());
  input_.Click(886 + 36, 40);
  int status = -2;
  ASSERT_TRUE(program_.WaitExit(10000, status));
  EXPECT_EQ(status, 0);
  fs::remove_all(dir);
}

TEST_P(ProgramXvfb, RunsAtRealTimeOnLittleProcessorTime) {
  const Screen s = GetParam();
  if (s.width != 1024) GTEST_SKIP() << "measured on one screen";
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  ASSERT_TRUE(WaitFor(20000, [&] { return Pixel(500, 300) == 0xFFFFFF; }));
  TXInput::Pause(3000);  // switched on, past the start
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  const long before = program_.CpuTicks();
  const auto from = Clock::now();
  TXInput::Pause(MeasureSeconds() * 1000);
  const long used = program_.CpuTicks() - before;
  const double wall = std::chrono::duration<double>(Clock::now() - from).count();
  ASSERT_GE(used, 0);
  std::printf("[ figure ] %.1f %% of one core over %.0f s while running\n",
              100.0 * static_cast<double>(used) / static_cast<double>(ticksPerSecond) / wall, wall);
  EXPECT_TRUE(program_.Running());
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramXvfb,
                         ::testing::Values(Screen{1024, 768, 0, 0}, Screen{1280, 1024, 128, 128}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace programtest
