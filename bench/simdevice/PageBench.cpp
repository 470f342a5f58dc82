// A screen shaped like the device's: a 1024 x 768 page manager with 53 pages and 429 screen
// controls (most on one to three pages, some on every page); a page switch with the paint
// that follows, and a full repaint.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/SimColors.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"

namespace {

using namespace platform;
using namespace simdevice;

// The page count also wraps the page numbers below: BM_PageSwitchWithPaint goes from page 52 back
// to 0.
constexpr int kPages = 53;
constexpr int kControls = 429;

// Members are destroyed in reverse order, so the clock outlives its scope and the host outlives
// the window system that refers to it.
struct DeviceScreen {
  TVirtualClock clock{0};
  TClockScope scope{clock};
  THeadlessHost host;
  TWindowSystem windows{host};
  TOwned<TApplication> app;
  TSimPageManager* screen = nullptr;

  DeviceScreen() {
    CreateFallbackBitmap();
    std::string error;
    windows.Open(error);
    app = CreateUnowned<TApplication>();
    windows.Attach(*app);
    TForm& form = Create<TForm>(static_cast<TComponent&>(*app));
    form.SetBounds(0, 0, 1024, 768);
    screen = &Create<TSimPageManager>(static_cast<TComponent&>(form));
    screen->SetBounds(0, 0, 1024, 768);
    screen->SetParent(&form);
    for (TColor c : {clBlack, clWhite, TColor{0xDFDFDF}, TColor{0x4A4A4A}}) screen->Colors().Add().SetColorDay(c);
    for (int p = 0; p < kPages; ++p) screen->Pages().Add().SetName("Page" + std::to_string(p));
    // Index 2 is the third colour added above, 0xDFDFDF; the controls' i % 4 stays within the same
    // four entries.
    screen->SetColorIndex(2);
    for (int i = 0; i < kControls; ++i) {
      TSimGraphicControl& c = Create<TSimGraphicControl>(static_cast<TComponent&>(form));
      // The moduli leave room for the 64 x 32 size: the right edge is at most 959 + 64 = 1023 and
      // the bottom 719 + 32 = 751, so no control leaves the screen.
      c.SetBounds((i * 97) % 960, (i * 61) % 720, 64, 32);
      c.SetParent(screen);
      c.SetColorIndex(i % 4);
      if (i % 33 == 0) continue;  // on every page
      const int first = i % kPages;
      // Links i % 3 + 1 pages, 7 apart, so a control never gets the same page twice: control 5 is
      // put on pages 5, 12 and 19.
      for (int k = 0; k <= i % 3; ++k) LinkPageMember(screen->Pages().Items((first + k * 7) % kPages), c.Pages());
      c.Pages().UpdateVisibility(TSimVisibilityMode::svEvaluate);
    }
    windows.Desktop().SetMainForm(&form);
    form.Show();
    // The first turn runs here, outside the timed loops.
    app->ProcessOneTurn();
  }
  ~DeviceScreen() {
    // The application goes first, while the window system, the host and the fallback bitmap still
    // exist.
    app.reset();
    FreeFallbackBitmap();
  }
};

void BM_PageSwitchWithPaint(benchmark::State& state) {
  DeviceScreen s;
  int page = 0;
  for (auto _ : state) {
    // Stepping before the call makes each switch go to a different page than the last one; the
    // first goes to page 1.
    page = (page + 1) % kPages;
    s.screen->ChangePage(page, 0);
    s.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_PageSwitchWithPaint)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
  DeviceScreen s;
  for (auto _ : state) {
    s.windows.Desktop().InvalidateAll();
    s.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
