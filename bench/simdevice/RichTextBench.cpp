// What one draw of mark-up costs when it asks for many font sizes: 12 KB of {\fsN A} groups,
// each a size of its own, drawn with a real font. The font cache keeps what it holds within
// its budget, so memory stays flat, and only the glyphs that can be seen are rendered.
// Counters: the cache's memory after the draws, and the growth of the process's peak resident
// memory since the first benchmark began.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontManager.h"
#include "simdevice/RichText.h"

using namespace platform;

namespace {

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kB on Linux
}

// {\fsFIRST A}{\fsFIRST+STEP A}... (with a space between them when spaced) up to 12 KB.
std::string ManySizes(int first, int step, bool spaced) {
  std::string text;
  for (int size = first; text.size() < 12 * 1024 && size >= 100; size += step)
    text += "{\\fs" + std::to_string(size) + (spaced ? " A} " : " A}");
  return text;
}

// Cold: every draw starts from an empty cache (the first draw of such a text).
void DrawManySizes(benchmark::State& state, const std::string& text, int width, int height, bool cold) {
  static const double startPeak = PeakResidentMB();
  simdevice::CreateRichTextScanner();
  TFontManager::Instance().Clear();
  TBitmap bmp(width, height);
  TCanvas& c = bmp.Canvas();
  c.Font.SetName("Arial");
  c.Font.SetHeight(-13);
  c.Brush.Style = TBrushStyle::bsClear;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      TFontManager::Instance().Clear();
      state.ResumeTiming();
    }
    simdevice::DrawRichText(c, text, TRect{0, 0, width, height}, simdevice::rtfWordBreak);
    benchmark::ClobberMemory();
  }
  state.counters["cache_MB"] = TFontManager::Instance().CacheBytes() / (1024.0 * 1024.0);
  state.counters["peak_growth_MB"] = PeakResidentMB() - startPeak;
  state.counters["markup_KB"] = text.size() / 1024.0;
  simdevice::FreeRichTextScanner();
}

// One word of sizes 101 % to 1300 % of 13 px (13 to 169 px) on a small bitmap.
void BM_RichTextManySizes(benchmark::State& state) {
  DrawManySizes(state, ManySizes(101, 1, false), 64, 32, state.range(0));
}
BENCHMARK(BM_RichTextManySizes)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

// One word of sizes 100 % to 15800 % in steps of 13 %: every em height from 13 to 2048 px.
void BM_RichTextHugeSizes(benchmark::State& state) {
  DrawManySizes(state, ManySizes(100, 13, false), 64, 32, state.range(0));
}
BENCHMARK(BM_RichTextHugeSizes)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

// Words from 2048 px down on a screen-sized bitmap: the largest glyphs can be seen, and are
// rendered into the screen only.
void BM_RichTextHugeSizesOnScreen(benchmark::State& state) {
  DrawManySizes(state, ManySizes(15800, -13, true), 1024, 768, state.range(0));
}
BENCHMARK(BM_RichTextHugeSizesOnScreen)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

}  // namespace
