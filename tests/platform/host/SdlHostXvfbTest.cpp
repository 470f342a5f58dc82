// Opens a real SDL window on a private Xvfb server and reads back, from the server's own
// frame buffer file, a pixel of what was presented.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/host/Host.h"
#include "tests/platform/host/Xvfb.h"

namespace platform {
namespace {

using namespace xvfbtest;

using SdlHostXvfb = XvfbDisplayTest;

TEST_F(SdlHostXvfb, PresentedFrameReachesTheScreen) {

  LeakCheckOff leakCheckOff;
  auto host = CreateSdlHost();
  ASSERT_TRUE(host->Open(error)) << error;
  int32_t sw = 0, sh = 0;
  host->ScreenSize(sw, sh);
  EXPECT_EQ(sw, 1280);
  EXPECT_EQ(sh, 1024);

  const int w = 64, h = 48;
  host->SetWindowBounds(100, 200, w, h);
  host->ShowWindow(true);
  // TColor order (0x00BBGGRR): a frame of pure blue with one red pixel at (10, 5).
  std::vector<uint32_t> frame(w * h, 0x00FF0000);
  frame[5 * w + 10] = 0x000000FF;

  uint32_t inside = 0, marked = 0;
  bool seen = false;
  for (int attempt = 0; attempt < 100 && !seen; ++attempt) {
    THostEvent e;
    while (host->PollEvent(e)) {
    }
    host->Present(frame.data(), w, h, w, THostPixelFormat::XBGR);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    seen = ReadXwdPixel(server.FrameFile(), 100 + 30, 200 + 30, inside) &&
           ReadXwdPixel(server.FrameFile(), 100 + 10, 200 + 5, marked) && inside == 0x0000FF && marked == 0xFF0000;
  }
  EXPECT_EQ(inside, 0x0000FFu) << "blue inside the window";
  EXPECT_EQ(marked, 0xFF0000u) << "the red pixel at its place";
  uint32_t outside = 1;
  ASSERT_TRUE(ReadXwdPixel(server.FrameFile(), 10, 10, outside));
  EXPECT_NE(outside, 0x0000FFu);  // the root window around it
  host->Close();
}

TEST_F(SdlHostXvfb, PresentedPartsReachTheScreenAndTheRestStays) {
  LeakCheckOff leakCheckOff;
  auto host = CreateSdlHost();
  ASSERT_TRUE(host->Open(error)) << error;
  const int w = 64, h = 48;
  host->SetWindowBounds(100, 200, w, h);
  host->ShowWindow(true);
  std::vector<uint32_t> frame(w * h, 0x00FF0000);  // blue
  auto settled = [&](int x, int y, uint32_t want) {
    uint32_t got = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      THostEvent e;
      while (host->PollEvent(e)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (ReadXwdPixel(server.FrameFile(), 100 + x, 200 + y, got) && got == want) return true;
    }
    return false;
  };
  host->Present(frame.data(), w, h, w, THostPixelFormat::XBGR);
  ASSERT_TRUE(settled(30, 30, 0x0000FF));
  // The whole frame turns red, but only a 4 x 4 part at (8, 8) is presented.
  std::fill(frame.begin(), frame.end(), 0x000000FF);
  const THostRect part{8, 8, 4, 4};
  host->PresentRects(frame.data(), w, h, w, THostPixelFormat::XBGR, std::span<const THostRect>(&part, 1));
  EXPECT_TRUE(settled(9, 9, 0xFF0000)) << "the presented part";
  uint32_t rest = 0;
  ASSERT_TRUE(ReadXwdPixel(server.FrameFile(), 100 + 30, 200 + 30, rest));
  EXPECT_EQ(rest, 0x0000FFu) << "the rest keeps what was shown";
  host->Close();
}

}  // namespace
}  // namespace platform
