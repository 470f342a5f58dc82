// The whole windowing path on a real window: a form on the desktop, painted by the paint
// pass and presented through SDL, read back from the X server's frame buffer.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/Host.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "tests/platform/host/Xvfb.h"

namespace platform {
namespace {

using namespace xvfbtest;

using DesktopXvfb = XvfbDisplayTest;

TEST_F(DesktopXvfb, FormPaintedThroughTheDesktopReachesTheScreen) {
  LeakCheckOff leakCheckOff;

  auto host = CreateSdlHost();
  ASSERT_TRUE(host->Open(error)) << error;
  CreateScreen();
  TDesktop& desktop = CreateDesktop(*host);
  {
    auto app = CreateUnowned<TApplication>();
    app->SetLoopHooks(&desktop);
    TForm& form = Create<TForm>(static_cast<TComponent&>(*app));
    form.SetBounds(0, 0, 200, 100);
    form.SetPosition(TPosition::poScreenCenter);  // (540, 462) on the 1280 x 1024 screen
    form.SetColor(clBlue);
    TPanel& panel = Create<TPanel>(static_cast<TComponent&>(form));
    panel.SetBevelOuter(TPanelBevel::bvNone);
    panel.SetColor(clRed);
    panel.SetBounds(20, 10, 30, 30);
    panel.SetParent(&form);
    desktop.SetMainForm(&form);
    form.Show();
    EXPECT_EQ(form.Left(), 540);
    EXPECT_EQ(form.Top(), 462);
    uint32_t back = 0, red = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      app->ProcessOneTurn();
      desktop.InvalidateAll();  // present again until the server shows it
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (ReadXwdPixel(server.FrameFile(), 540 + 100, 462 + 80, back) &&
          ReadXwdPixel(server.FrameFile(), 540 + 25, 462 + 15, red) && back == 0x0000FF && red == 0xFF0000)
        break;
    }
    EXPECT_EQ(back, 0x0000FFu) << "the form's colour";
    EXPECT_EQ(red, 0xFF0000u) << "the panel at its place";
  }
  FreeDesktop();
  FreeScreen();
  host->Close();
}

}  // namespace
}  // namespace platform
