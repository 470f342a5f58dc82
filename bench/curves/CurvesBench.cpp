// The graphs' share of a frame tick on the UI thread: four visible live curves and two loops
// on a headless screen, driven by the real model (the model's own run is measured apart), and
// the full rendering of a trend graph over a filled 24-hour ring. Goals: all graph work under
// 1 ms per tick on one core with no heap allocation per tick, a full trend redraw under 2 ms.
// A tick here is the model's run (with the registry advancing every graph) and the paint pass
// of what that invalidated; the host's present of the whole frame is left out (it is the same
// with or without graphs).

#include <benchmark/benchmark.h>

#include <memory>

#include "curves/TrendGraph.h"
#include "curves/TrendTimeScaleValue.h"
#include "curves/VentCurve.h"
#include "curves/VentCurveList.h"
#include "curves/VentLoop.h"
#include "curves/VentTrendList.h"
#include "model/VentModel.h"
#include "platform/gfx/TestFont.h"
#include "platform/ui/Form.h"
#include "tests/curves/GraphObjects.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendStoreValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"
#include "ventdata/VentScaleRefValue.h"
#include "ventdata/VentScaleValue.h"

namespace {

using namespace curves;
using namespace model;
using platform::Create;
using platform::TComponent;

// The program's start-up and a screen with one form.
struct TScreen {
  TScreen() {
    harness = std::make_unique<testing::TGraphHarness>();
    form = &harness->Boot<platform::TForm>();
    form->SetBounds(0, 0, 1024, 768);
  }
  ~TScreen() { harness.reset(); }
  TComponent& Own() { return *form; }
  ventdata::TVentCurveScaleValue& Scale(ventdata::TVentCurveScaleParam p) {
    auto& s = Create<ventdata::TVentCurveScaleValue>(Own());
    s.SetParameter(p);
    return s;
  }
  ventdata::TLookupScaleValue& Lookup(ventdata::TVentScaleValue* s1, ventdata::TVentScaleValue* s2, const char* name) {
    auto& ref = Create<ventdata::TVentScaleRefValue>(Own());
    ref.SetScale1(s1);
    ref.SetScale2(s2);
    ref.SetSymbolShort(name);
    auto& l = Create<ventdata::TLookupScaleValue>(Own());
    l.SetScaleRef(&ref);
    return l;
  }
  template <class G>
  G& Graph(int x, int y, int w, int h) {
    G& g = Create<G>(Own());
    g.SetParent(form);
    g.Font().SetName(platform::kTestFontName);
    g.Font().SetHeight(-10);
    g.SetBounds(x, y, w, h);
    return g;
  }
  std::unique_ptr<testsupport::THarness> harness;
  platform::TForm* form = nullptr;
};

// The device's curves and loops: pressure (with the tracheal pressure) and flow, each at
// MaxPeriod 1 and in the narrow menu form at 0, and the loops Paw-V and Flow-Paw.
struct TLiveScreen : TScreen {
  TLiveScreen() {
    auto& paw = Scale(ventdata::vcsPressure);
    auto& ptrach = Scale(ventdata::vcsPTrach);
    auto& flow = Scale(ventdata::vcsFlow);
    auto& vol = Scale(ventdata::vcsVolume_L);
    auto& curve1 = Lookup(&paw, &ptrach, "Paw");
    auto& curve2 = Lookup(&flow, nullptr, "Flow");
    const struct { ventdata::TLookupScaleValue* lookup; uint8_t period; int x, y, w, h; } curves[] = {
        {&curve1, 1, 180, 100, 349, 160}, {&curve1, 0, 540, 100, 225, 160},
        {&curve2, 1, 180, 270, 349, 159}, {&curve2, 0, 540, 270, 225, 159}};
    for (const auto& c : curves) {
      TVentCurve& g = Graph<TVentCurve>(c.x, c.y, c.w, c.h);
      g.SetMaxPeriod(c.period);
      g.SetLookupValue(c.lookup);
    }
    Graph<TVentLoop>(180, 440, 169, 160).SetLookupValue(&Lookup(&paw, &vol, "Paw-V"));
    Graph<TVentLoop>(360, 440, 169, 160).SetLookupValue(&Lookup(&flow, &paw, "Flow-Paw"));
    TVentModel& m = *VentModel;
    m.SetPatient(PS_PatStrength, 1);
    m.SetSetting(VS_FREQCMV, 150);
    m.SetVentMode(1);  // SIMV with a breathing patient
    m.SetFlag(VF_STANDBY, false);
    for (int i = 0; i < 300; ++i) Tick();  // past the value axes' delay; buffers made
  }
  void Tick() {
    VentModel->Run();
    harness->Desktop().PaintPending();
  }
};

// A frame tick with the graphs (the model's run, the registry's advance, the repaint of six
// graphs) minus the same model run alone gives the graphs' share.
void BM_LiveGraphsTick(benchmark::State& state) {
  TLiveScreen screen;
  long allocations = 0;
  int64_t ticks = 0;
  for (auto _ : state) {
    alloccount::Start();
    for (int i = 0; i < 1000; ++i) screen.Tick();
    allocations += alloccount::Stop();
    ticks += 1000;
  }
  state.counters["us_per_tick"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate |
                                                                                    benchmark::Counter::kInvert);
  state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
}
BENCHMARK(BM_LiveGraphsTick)->Unit(benchmark::kMillisecond);

void BM_ModelTickAlone(benchmark::State& state) {
  TScreen screen;
  TVentModel& m = *VentModel;
  m.SetPatient(PS_PatStrength, 1);
  m.SetSetting(VS_FREQCMV, 150);
  m.SetVentMode(1);
  m.SetFlag(VF_STANDBY, false);
  int64_t ticks = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      m.Run();
      screen.harness->Desktop().PaintPending();
    }
    ticks += 1000;
  }
  state.counters["us_per_tick"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate |
                                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_ModelTickAlone)->Unit(benchmark::kMillisecond);

// The full rendering of a 185 x 136 trend graph on the 24-hour range: background, axes with
// their clock labels, and every column's bar (total and spontaneous part).
void BM_TrendRedraw24h(benchmark::State& state) {
  TScreen screen;
  TComponent& own = screen.Own();
  auto& mv = Create<ventdata::TVentMonitorValue>(own);
  mv.SetVentMonitor(MON_AMV);
  mv.SetFormat(values::vfmtMinuteVolume);
  auto& mvspn = Create<ventdata::TVentMonitorValue>(own);
  mvspn.SetVentMonitor(MON_MVspn);
  auto& channel = Create<ventdata::TTrendLookupValue>(own);
  channel.SetValueType(ventdata::mvtVolMinute);
  channel.SetMonitor1(&mv);
  channel.SetMonitor2(&mvspn);
  auto& store = Create<ventdata::TTrendStoreValue>(own);
  store.SetTrendLookupValue(&channel);
  auto& ref = Create<ventdata::TLookupTrendStoreValue>(own);
  ref.SetTrendStoreValue(&store);
  TTrendGraph& g = screen.Graph<TTrendGraph>(180, 100, 185, 136);
  g.SetLookupValue(&ref);
  VentTrends->TrendTimeScale().SetRangeIndex(4);
  for (int i = 0; i < ventdata::kTrendRingSize; ++i) {
    (*mv.TrendBuffer())[static_cast<size_t>(i)] = static_cast<int16_t>(600 + i % 300);
    (*mvspn.TrendBuffer())[static_cast<size_t>(i)] = static_cast<int16_t>(200 + i % 100);
  }
  g.NewPoint();
  screen.harness->Turn();
  for (auto _ : state) {
    g.InvalidateBackground();
    g.PrepareBackground();
    benchmark::DoNotOptimize(g.IsBackgroundValid());
  }
}
BENCHMARK(BM_TrendRedraw24h)->Unit(benchmark::kMicrosecond);

}  // namespace
