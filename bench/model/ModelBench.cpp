// Speed of the simulation model: volume-controlled ventilation of a breathing adult. The
// counter "ratio" is simulated time over wall-clock time; the goal is at least 10000.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/VentModel.h"
#include "tools/modelrun/BenchScenario.h"

using namespace model;

namespace {

void BM_CMVOneHour(benchmark::State& state) {
  TVentModel& model = TVentModel::Acquire();
  SetUpBenchScenario(model);
  const int64_t ticks = TicksFor(3600.0);
  double wall = 0;
  int64_t hours = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    RunTicks(model, ticks);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++hours;
  }
  benchmark::DoNotOptimize(model.Monitor[MON_AMV]->Value);
  state.counters["ratio"] = wall > 0 ? hours * 3600.0 / wall : 0;
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(ticks) * 55 / 8 * hours, benchmark::Counter::kIsRate);
  TVentModel::Release();
}
BENCHMARK(BM_CMVOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 55-ms tick: about seven steps.
void BM_Tick(benchmark::State& state) {
  TVentModel& model = TVentModel::Acquire();
  SetUpBenchScenario(model);
  for (auto _ : state) model.Run();
  TVentModel::Release();
}
BENCHMARK(BM_Tick);

}  // namespace
