// The running device frame at real time on the headless host: the frame booted with its data
// module, ventilating, the help line on; quiet, or busy with a warning (the red lamp and the
// alarm field) and the frozen curves' blinking key. Measured:
// - a simulated minute (1091 ticks of 55 ms: the model, the tick's countdowns, the animated
//   controls, the status bar, the repaint and the present of what changed), with the counter
//   "core_percent": the share of one core the frame needs to run at real time;
// - one tick as a whole, and the model's own part of it, with the pixels presented per tick:
//   the whole less the model is the tick's front work, its drawing and its present;
// - a page change with the screen's repaint and present, the heaviest drawing a tick can
//   bring.

#include <benchmark/benchmark.h>

#include <chrono>

#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Q7ValuesModule.h"
#include "platform/host/HeadlessHost.h"
#include "model/VentModel.h"
#include "simdevice/HardKey.h"
#include "tests/support/ProgramHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

// A ventilating device with its help line on, settled for a few seconds; busy: with a warning
// and the freeze key blinking.
struct TRunningDevice {
  testsupport::TProgramHarness h;
  frontpanel::TKaveo7Frame& f = h.BootFrame(true);
  explicit TRunningDevice(bool busy) {
    f.SetOn(true);
    h.RunTicks(131);
    h.Click(60, 145 + 500, platform::THostButton::Middle);  // the knob confirms the start
    h.ClickControl(*f.HARDKEY_INFO);
    if (busy) {
      frontpanel::dmQ7Values->VA_Paw->SetAsInteger(frontpanel::dmQ7Values->VA_Paw->GetIntMin());
      h.ClickControl(*f.HARDKEY_FREEZE);
    }
    h.RunTicks(400);
  }
};

void BM_FrameSimulatedMinute(benchmark::State& state) {
  TRunningDevice d(state.range(0) != 0);
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    d.h.RunTicks(1091);
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
  }
  state.counters["core_percent"] = 100.0 * seconds / (60.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameSimulatedMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameOneTick(benchmark::State& state) {
  TRunningDevice d(state.range(0) != 0);
  const uint64_t pixels0 = d.h.Host().PresentedPixels();
  for (auto _ : state) d.h.RunTicks(1);
  state.counters["presented_px_per_tick"] =
      static_cast<double>(d.h.Host().PresentedPixels() - pixels0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOneTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The heaviest drawing of an ordinary tick: the screen changes its page (a hard-key menu), the
// whole screen is repainted and presented.
void BM_FramePageChange(benchmark::State& state) {
  TRunningDevice d(true);
  int menu = 0;
  for (auto _ : state) {
    d.f.st_Menu->SetAsInteger(menu ^= 1);
    d.h.Turn();
  }
}
BENCHMARK(BM_FramePageChange)->Unit(benchmark::kMicrosecond);

void BM_FrameModelRunOnly(benchmark::State& state) {
  TRunningDevice d(true);
  for (auto _ : state) model::VentModel->Run();
}
BENCHMARK(BM_FrameModelRunOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
