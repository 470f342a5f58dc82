// The desktop's share of a loop turn on a screen like the device's: a 1024 x 768 form with a
// windowed screen and a few hundred controls; a full repaint, one control's redraw, and the
// routing of a mouse move.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/gfx/Canvas.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Application.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/WindowSystem.h"

namespace {

using namespace platform;

// A cheap control, one fill and one diagonal, so that the desktop's own work carries more weight
// in the timings.
class Tile final : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    TCanvas& c = Canvas();
    // Brush and pen are set on each paint, so nothing depends on what an earlier paint left in the
    // canvas.
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
    c.Pen.Color = clBlack;
    c.MoveTo(0, 0);
    c.LineTo(Width(), Height());
  }
};

// The form and the tiles are kept as plain pointers to objects created under app, so neither may
// be used once app is reset.
struct Screen1024 {
  TVirtualClock clock{0};
  TClockScope scope{clock};
  THeadlessHost host;
  TWindowSystem windows{host};
  TOwned<TApplication> app;
  TForm* form = nullptr;
  std::vector<Tile*> tiles;

  Screen1024() {
    std::string error;
    windows.Open(error);
    app = CreateUnowned<TApplication>();
    windows.Attach(*app);
    form = &Create<TForm>(static_cast<TComponent&>(*app));
    form->SetBounds(0, 0, 1024, 768);
    TCustomControl& screen = Create<TCustomControl>(static_cast<TComponent&>(*form));
    screen.SetBounds(180, 226, 512, 384);
    screen.SetParent(form);
    for (int i = 0; i < 400; ++i) {
      Tile& t = Create<Tile>(static_cast<TComponent&>(*form));
      // Odd tiles go to the windowed screen and even ones to the form, 200 each, so both kinds of
      // parent are repainted.
      TWinControl* parent = i % 2 ? static_cast<TWinControl*>(&screen) : form;
      // Right edges reach at most 459 + 48 = 507 and bottoms 339 + 24 = 363, so the tiles fit the
      // 512 x 384 screen as well as the form.
      t.SetBounds((i * 37) % 460, (i * 53) % 340, 48, 24);
      t.SetColor(static_cast<TColor>(0x102030 * (i % 7)));
      // Paint fills the whole client rectangle, which is what lets the tile declare itself opaque.
      t.SetControlStyle(t.ControlStyle() | csOpaque);
      t.SetParent(parent);
      tiles.push_back(&t);
    }
    windows.Desktop().SetMainForm(form);
    form->Show();
    app->ProcessOneTurn();
  }
  ~Screen1024() { app.reset(); }
};

void BM_FullRepaintAndPresent(benchmark::State& state) {
  Screen1024 s;
  for (auto _ : state) {
    s.windows.Desktop().InvalidateAll();
    s.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_FullRepaintAndPresent)->Unit(benchmark::kMicrosecond);

void BM_OneControlRedrawAndPresent(benchmark::State& state) {
  Screen1024 s;
  // Tile 201 is odd, so it sits on the windowed screen, at 77, 113 there and at 257, 339 on the
  // form.
  Tile* t = s.tiles[201];
  for (auto _ : state) {
    t->Repaint();
    s.windows.Desktop().EndTurn();
  }
}
BENCHMARK(BM_OneControlRedrawAndPresent)->Unit(benchmark::kMicrosecond);

void BM_MouseMoveRouting(benchmark::State& state) {
  Screen1024 s;
  int32_t x = 0;
  for (auto _ : state) {
    THostEvent e;
    e.type = THostEvent::Type::MouseMove;
    // x runs from 180 to 679 and wraps, with y at 300. That stays inside the screen's rectangle
    // (180 to 691 by 226 to 609), so each move crosses the tiles there. No EndTurn follows, so the
    // timing covers routing without a present.
    e.x = 180 + (x++ % 500);
    e.y = 300;
    s.windows.Desktop().Dispatch(e);
  }
}
BENCHMARK(BM_MouseMoveRouting)->Unit(benchmark::kMicrosecond);

}  // namespace
