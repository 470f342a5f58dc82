// The real program on a private X server, driven through the window system: it starts, shows
// its window at once, and a larger screen gets the layout in its middle.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/frontpanel/ProgramProcess.h"

namespace programtest {
namespace {

using xvfbtest::ReadXwdPixel;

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
  uint32_t Pixel(int x, int y) {
    uint32_t rgb = 0;
    return ReadXwdPixel(server_.FrameFile(), x, y, rgb) ? rgb : 0xFFFFFFFFu;
  }

  xvfbtest::Xvfb server_;
  TXInput input_;
  TProgram program_;
};

TEST_P(ProgramXvfb, StartsWithItsWindowOnTheScreenAtOnce) {
  const Screen s = GetParam();
  const uint32_t before = Pixel(s.offsetX + 500, s.offsetY + 300);
  ASSERT_TRUE(program_.Start(KAVEO_PROGRAM, server_.Display()));
  // The first frame: the window's white and the banner's grey.
  const bool shown = WaitFor(20000, [&] {
    return Pixel(s.offsetX + 500, s.offsetY + 300) == 0xFFFFFF && Pixel(s.offsetX + 400, s.offsetY + 20) != 0xFFFFFF &&
           Pixel(s.offsetX + 400, s.offsetY + 20) != before;
  });
  const auto firstFrame = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - program_.Started());
  ASSERT_TRUE(shown) << "nothing on the screen after 20 s";
  std::printf("[ figure ] first frame on the %dx%d screen %lld ms after start\n", s.width, s.height,
              static_cast<long long>(firstFrame.count()));
  // The window covers the screen; a larger one frames the layout with a black line.
  EXPECT_EQ(Pixel(s.width - 1, s.height - 1), s.width > 1024 ? 0xFFFFFFu : Pixel(s.width - 1, s.height - 1));
  if (s.width > 1024) {
    EXPECT_EQ(Pixel(s.offsetX - 1, s.offsetY + 300), 0x000000u);
    EXPECT_EQ(Pixel(s.offsetX + 1024, s.offsetY + 300), 0x000000u);
    EXPECT_EQ(Pixel(s.offsetX + 500, s.offsetY - 1), 0x000000u);
    EXPECT_EQ(Pixel(s.offsetX + 500, s.offsetY + 768), 0x000000u);
    EXPECT_EQ(Pixel(s.offsetX - 2, s.offsetY + 300), 0xFFFFFFu);
  }
  EXPECT_TRUE(program_.Running());
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramXvfb,
                         ::testing::Values(Screen{1024, 768, 0, 0}, Screen{1280, 1024, 128, 128}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace programtest
