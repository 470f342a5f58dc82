// modelrun: the simulation model without the window, driven by a script (see ScriptRunner.h),
// or `modelrun --bench` for the speed of 24 hours of volume-controlled ventilation.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "model/VentModel.h"
#include "startup/Startup.h"
#include "tools/modelrun/BenchScenario.h"
#include "tools/modelrun/ScriptRunner.h"

using namespace model;

namespace {

int Bench() {
  startup::TStartup process({.level = startup::TStartupLevel::slModel});
  TVentModel& model = process.Model();
  SetUpBenchScenario(model);
  const int32_t start = model.SimTime;
  const auto t0 = std::chrono::steady_clock::now();
  RunTicks(model, TicksFor(24 * 3600.0));
  const auto t1 = std::chrono::steady_clock::now();
  const double simulated = static_cast<uint32_t>(model.SimTime - start) / 1000.0;
  const double wall = std::chrono::duration<double>(t1 - t0).count();
  std::printf("{\"simulated_s\": %.3f, \"wall_s\": %.3f, \"ratio\": %.0f}\n", simulated, wall,
              wall > 0 ? simulated / wall : 0.0);
  return 0;
}

// The script from a file, or from standard input when path is empty.
int Script(const std::string& path) {
  startup::TStartup process({.level = startup::TStartupLevel::slModel});
  TScriptRunner runner(process.Model(), std::cout, std::cerr);
  return path.empty() ? runner.Run(std::cin) : runner.RunFile(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: modelrun [SCRIPT | --bench]\n";
    return TScriptRunner::ScriptError;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--bench") return Bench();
  if (argc == 2 && std::string_view(argv[1]) != "-") return Script(argv[1]);
  return Script("");
}
