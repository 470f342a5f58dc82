// The real program on a private X server, driven through the window system: it starts, shows
// its window at once, and a larger screen gets the layout in its middle; it switches itself
// on, runs its self test with every LED and both lamp bars lit, offers the start page, follows
// the knob turned by the wheel and the keys and pushed by Enter, lights the red lamp for a
// warning that a stiffer patient raises, and ends with status 0 when the power switch goes
// off. The figures it prints (first frame, processor time while ventilating) are measured on
// the binary named by $KAVEO7_PROGRAM when set (a release build), else on this build's;
// $KAVEO7_MEASURE_SECONDS sets how long the processor time is measured (5 s).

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

// Places of the layout (window coordinates of a 1024 x 768 screen) and their colours as the
// server holds them, 0xRRGGBB.
struct Spot {
  int x, y;
};
constexpr Spot kMargin{500, 100};        // the window's white between the banner and the device
constexpr Spot kBanner{400, 20};
constexpr Spot kHousing{40, 445};        // the device front's housing
constexpr Spot kRocker{886 + 36, 40};    // the power switch's rocker
constexpr Spot kSettingsLed{717, 257};   // the LED of the settings key
constexpr Spot kRedLamp{948, 215};       // the alarm lamps' two bars
constexpr Spot kYellowLamp{948, 235};
constexpr Spot kStartHeader{185, 270};   // the white header of the start pages
constexpr Spot kKnobGrip{858, 603};      // the knob's grip in its first position
constexpr Spot kPatientButton{93, 23};
constexpr Spot kComplianceDown{53, 137};  // the patient panel's compliance, down arrow
constexpr Spot kStatusAlarm{685, 258};   // the status bar's alarm field, its bottom right
constexpr uint32_t kWhite = 0xFFFFFF, kLedGreen = 0x00FF00, kLampRed = 0xFF0000, kLampYellow = 0xE0E000;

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
  // A place of the layout, wherever the screen puts the layout.
  uint32_t At(Spot s) { return Pixel(GetParam().offsetX + s.x, GetParam().offsetY + s.y); }
  void ClickAt(Spot s) { input_.Click(GetParam().offsetX + s.x, GetParam().offsetY + s.y); }
  void MoveTo(Spot s) { input_.MoveTo(GetParam().offsetX + s.x, GetParam().offsetY + s.y); }
  // The first frame: the window's white, the banner and the device's front.
  bool WindowShown() { return At(kMargin) == kWhite && At(kBanner) != kWhite && At(kHousing) != kWhite; }
  bool LampTest() { return At(kSettingsLed) == kLedGreen && At(kRedLamp) == kLampRed && At(kYellowLamp) == kLampYellow; }
  // The start page: its white header below a status bar that names the mode in white.
  bool StartPage() {
    if (At(kSettingsLed) == kLedGreen || At(kStartHeader) != kWhite) return false;
    for (int x = 196; x < 250; ++x)
      for (int y = 240; y < 256; y += 3)
        if (At({x, y}) == kWhite) return true;
    return false;
  }

  xvfbtest::Xvfb server_;
  TXInput input_;
  TProgram program_;
};

TEST_P(ProgramXvfb, StartsWithItsWindowOnTheScreenAtOnce) {
  const Screen s = GetParam();
  const uint32_t before = At(kBanner);
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  const bool shown = WaitFor(20000, [&] { return WindowShown() && At(kBanner) != before; });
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
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  ASSERT_TRUE(WaitFor(20000, [&] { return WindowShown(); }));
  const uint32_t off = At(kRocker);
  const auto shown = Clock::now();
  ASSERT_TRUE(WaitFor(10000, [&] { return At(kRocker) != off; })) << "the switch never moved";
  const auto on = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown).count();
  EXPECT_GT(on, 1500) << "switched on before the 2 s";
  TXInput::Pause(800);  // its animation has ended
  ClickAt(kRocker);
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
  ASSERT_TRUE(WaitFor(20000, [&] { return WindowShown(); }));
  const uint32_t off = At(kRocker);
  ASSERT_TRUE(WaitFor(10000, [&] { return At(kRocker) != off; })) << "the switch never moved";
  TXInput::Pause(800);
  EXPECT_TRUE(program_.Running());
  ClickAt(kRocker);
  int status = -2;
  ASSERT_TRUE(program_.WaitExit(10000, status));
  EXPECT_EQ(status, 0);
  fs::remove_all(dir);
}

TEST_P(ProgramXvfb, FromPowerOnThroughTheSelfTestAndTheStartToAWarningAndOff) {
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  ASSERT_TRUE(WaitFor(20000, [&] { return WindowShown(); }));
  EXPECT_NE(At(kSettingsLed), kLedGreen) << "an LED lit while the device is off";
  const uint32_t off = At(kRocker);
  ASSERT_TRUE(WaitFor(10000, [&] { return At(kRocker) != off; })) << "the switch never moved";
  const auto on = Clock::now();

  // The self test: after 88 of its 131 ticks every LED and both lamp bars show their test colour.
  ASSERT_TRUE(WaitFor(12000, [&] { return LampTest(); })) << std::hex << "LED " << At(kSettingsLed) << " red bar " << At(kRedLamp)
                                        << " yellow bar " << At(kYellowLamp);
  const auto lampTest = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - on).count();
  EXPECT_GT(lampTest, 4000) << "the lamp test came early";
  // The start page, the test colours off again (about 7.2 s after power-on).
  ASSERT_TRUE(WaitFor(6000, [&] { return StartPage(); })) << std::hex << "LED " << At(kSettingsLed) << " header "
                                                          << At(kStartHeader);
  const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - on).count();
  EXPECT_GT(start, 6000) << "the self test ended early";

  // The knob: the wheel turns it one position, the Right key back (the screen's pages hold the
  // settings that it steps; on the start page it holds the start confirmation).
  MoveTo(kMargin);
  const uint32_t grip = At(kKnobGrip);
  input_.Wheel(1);
  EXPECT_TRUE(WaitFor(2000, [&] { return At(kKnobGrip) != grip; })) << "the wheel did not turn the knob";
  input_.Key(XK_Right);
  EXPECT_TRUE(WaitFor(2000, [&] { return At(kKnobGrip) == grip; })) << "the Right key did not turn the knob back";
  // Enter pushes the knob: the start is confirmed and the device ventilates on its settings
  // page, whose key lights.
  input_.Key(XK_Return);
  ASSERT_TRUE(WaitFor(3000, [&] { return At(kSettingsLed) == kLedGreen; })) << "no ventilation after Enter";

  // A stiffer patient: the compliance down to its least from the patient panel; the airway
  // pressure reaches its limit, a warning: the red bar blinks, the status bar's alarm is red.
  EXPECT_NE(At(kStatusAlarm), kLampRed);
  ClickAt(kPatientButton);
  TXInput::Pause(300);
  for (int i = 0; i < 19; ++i) ClickAt(kComplianceDown);
  MoveTo(kMargin);
  EXPECT_TRUE(WaitFor(20000, [&] { return At(kRedLamp) == kLampRed && At(kStatusAlarm) == kLampRed; }))
      << std::hex << "red bar " << At(kRedLamp) << " status " << At(kStatusAlarm);
  TXInput::Pause(1500);  // the patient panel has hidden itself

  // The power switch off ends the program.
  EXPECT_TRUE(program_.Running());
  ClickAt(kRocker);
  int status = -2;
  ASSERT_TRUE(program_.WaitExit(10000, status)) << "still running after the switch went off";
  EXPECT_EQ(status, 0);
}

TEST_P(ProgramXvfb, VentilatesAtRealTimeOnLittleProcessorTime) {
  const Screen s = GetParam();
  if (s.width != 1024) GTEST_SKIP() << "measured on one screen";
  ASSERT_TRUE(program_.Start(ProgramUnderTest(), server_.Display()));
  ASSERT_TRUE(WaitFor(20000, [&] { return WindowShown(); }));
  ASSERT_TRUE(WaitFor(20000, [&] { return StartPage(); }));
  input_.Key(XK_Return);  // ventilating from now on
  ASSERT_TRUE(WaitFor(3000, [&] { return At(kSettingsLed) == kLedGreen; }));
  TXInput::Pause(1000);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  const long before = program_.CpuTicks();
  const auto from = Clock::now();
  TXInput::Pause(MeasureSeconds() * 1000);
  const long used = program_.CpuTicks() - before;
  const double wall = std::chrono::duration<double>(Clock::now() - from).count();
  ASSERT_GE(used, 0);
  std::printf("[ figure ] %.1f %% of one core over %.0f s while ventilating\n",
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
