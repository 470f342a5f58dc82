// Reading a description the size of the device frame's (about 2000 components with
// references, string lists and page blobs): the program reads it once at start.
#include "TestClasses.h"

#include "platform/forms/FormReader.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

using namespace platform;

namespace {

std::string BigForm(int components) {
  // Built with ostringstream: g++ 12 at -O3 warns falsely on "literal" + std::string.
  std::ostringstream t;
  t << "object Main: TTestRoot\n";
  for (int i = 0; i < components; ++i) {
    t << "  object C" << i << ": TThing\n"
      << "    Size = " << i << "\n    On = True\n    Shade = shMedium\n"
      << "    Flags = [flA, flC]\n    Caption = 'Caption of C" << i << "'#13#10'second'\n"
      << "    Look.Height = -13\n    Lines.Strings = (\n      'one'\n      'two')\n"
      << "    Numbers.Items = {03000000 01000000 02000000 03000000}\n";
    if (i > 0) t << "    Buddy = C" << i / 2 << "\n";
    t << "    OnPoke = Poke\n  end\n";
  }
  t << "end\n";
  return t.str();
}

void ReadDeviceSizedForm(benchmark::State& state) {
  formtest::RegisterTestClasses();
  std::string text = BigForm(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    formtest::Log().clear();
    auto root = CreateUnowned<formtest::TTestRoot>();
    ReadComponentText(*root, text, "TTestRoot");
    benchmark::DoNotOptimize(root->ComponentCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(ReadDeviceSizedForm)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
