// What the screen costs per frame: the full clear and present copy, the curve columns, the
// text runs and the XOR cursor strips. Targets on one core: a full-screen copy under 1 ms, a
// 100-character run under 50 us with the glyphs cached.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontManager.h"
#include "platform/gfx/TestFont.h"

using namespace platform;

namespace {

constexpr int kW = 1024, kH = 768;

void BM_ClearScreen(benchmark::State& state) {
  TBitmap screen(kW, kH);
  TCanvas& c = screen.Canvas();
  c.Brush.Color = RGB(223, 223, 223);
  for (auto _ : state) {
    c.FillRect(Rect(0, 0, kW, kH));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}
BENCHMARK(BM_ClearScreen)->Unit(benchmark::kMicrosecond);

// The present copy: the whole framebuffer onto the host's surface.
void BM_PresentCopy(benchmark::State& state) {
  TBitmap screen(kW, kH), host(kW, kH);
  for (auto _ : state) {
    BitBlt(host.Canvas(), 0, 0, kW, kH, screen.Canvas(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}
BENCHMARK(BM_PresentCopy)->Unit(benchmark::kMicrosecond);

// A curve sweep: one short vertical bar per column from the zero line, 512 x 384 in all.
void BM_CurveColumns(benchmark::State& state) {
  TBitmap plot(512, 384);
  TCanvas& c = plot.Canvas();
  c.Pen.Color = RGB(0, 219, 0);
  for (auto _ : state) {
    for (int x = 0; x < 512; ++x) {
      const int top = (x * 37) % 384;
      c.MoveTo(x, 383);
      c.LineTo(x, top);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_CurveColumns)->Unit(benchmark::kMicrosecond);

// 512 x 384 worth of short steep lines (a loop polyline).
void BM_ShortLines(benchmark::State& state) {
  TBitmap plot(512, 384);
  TCanvas& c = plot.Canvas();
  c.Pen.Color = clBlue;
  for (auto _ : state) {
    c.MoveTo(0, 0);
    for (int i = 0; i < 512; ++i) c.LineTo(i, (i * 97) % 384);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShortLines)->Unit(benchmark::kMicrosecond);

void TextRun(benchmark::State& state, const char* fontName, bool opaque) {
  TBitmap screen(kW, 64);
  TCanvas& c = screen.Canvas();
  c.Font.SetName(fontName);
  c.Font.SetHeight(-13);
  c.Brush.Style = opaque ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
  std::string text;
  for (int i = 0; i < 100; ++i) text.push_back(static_cast<char>('A' + i % 58));
  c.TextOut(0, 0, text);  // warm the glyph cache
  for (auto _ : state) {
    c.TextOut(4, 20, text);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
void BM_TextRun100(benchmark::State& state) { TextRun(state, "Arial Rounded WT SC", false); }
void BM_TextRun100Opaque(benchmark::State& state) { TextRun(state, "Arial Rounded WT SC", true); }
void BM_TextRun100TestFont(benchmark::State& state) { TextRun(state, kTestFontName, false); }
BENCHMARK(BM_TextRun100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextRun100Opaque)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextRun100TestFont)->Unit(benchmark::kMicrosecond);

void BM_TextWidth100(benchmark::State& state) {
  TCanvas c;
  c.Font.SetName("Arial Rounded WT SC");
  c.Font.SetHeight(-13);
  const std::string text(100, 'x');
  benchmark::DoNotOptimize(c.TextWidth(text));
  for (auto _ : state) benchmark::DoNotOptimize(c.TextWidth(text));
}
BENCHMARK(BM_TextWidth100)->Unit(benchmark::kMicrosecond);

// A graph's paint: the 349 x 160 background copied onto the work bitmap, then a cursor strip
// XORed over it twice (shown and hidden).
void BM_GraphStripCopy(benchmark::State& state) {
  TBitmap background(349, 160), work(349, 160), screen(kW, kH);
  TBitmap strip(1, 160);
  for (auto _ : state) {
    BitBlt(work.Canvas(), 0, 0, 349, 160, background.Canvas(), 0, 0, SRCCOPY);
    BitBlt(screen.Canvas(), 300, 200, 349, 160, work.Canvas(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GraphStripCopy)->Unit(benchmark::kMicrosecond);

void BM_GraphStripXor(benchmark::State& state) {
  TBitmap work(349, 160), block(349, 160);
  for (auto _ : state) {
    BitBlt(work.Canvas(), 0, 0, 349, 160, block.Canvas(), 0, 0, SRCINVERT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GraphStripXor)->Unit(benchmark::kMicrosecond);

void BM_CursorStripsXor(benchmark::State& state) {
  TBitmap work(349, 160), vertical(1, 160), horizontal(349, 1);
  for (auto _ : state) {
    for (int k = 0; k < 4; ++k) BitBlt(work.Canvas(), 0, 20 + k * 30, 349, 1, horizontal.Canvas(), 0, 0, SRCINVERT);
    BitBlt(work.Canvas(), 100, 0, 1, 160, vertical.Canvas(), 0, 0, SRCINVERT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CursorStripsXor)->Unit(benchmark::kMicrosecond);

}  // namespace
