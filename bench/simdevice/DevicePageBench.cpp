// A device-sized screen page on the headless host: 1024 x 768, two pages of 60 simulated
// controls each (labels with mark-up, value displays showing rich-text values, shape-drawn
// value displays, images, some stretched), read through the form reader. Measured: a full
// repaint with present, and a page switch with its repaint. The counter "allocs" is the
// number of heap allocations per iteration once the caches are warm (the goal is 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StringList.h"
#include "platform/forms/FormReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PngCodec.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/RichText.h"
#include "simdevice/Shapes.h"
#include "simdevice/SimBitmaps.h"
#include "simdevice/Registration.h"
#include "simdevice/SimPageManager.h"
#include "values/ValueStack.h"

namespace {
// Times a full repaint and a page switch on a large two-page form and counts the heap allocations
// made meanwhile. The replaced operator new adds to gAllocations while gCounting is set. PageForm
// joins the values, the colour, font and bitmap lists and the controls from PageControls into one
// form text; DevicePage starts the services, reads that text, fills in the bitmaps and paints both
// pages. A benchmark builds its DevicePage first, then clears the count, sets gCounting around the
// timed loop and passes the total to Count.
std::atomic<bool> gCounting{false};
// Both variables are constant-initialised, so operator new can read them even during other static
// initialisation. Relaxed order is enough, as the count is a plain total that guards no other
// data.
std::atomic<long> gAllocations{0};
}  // namespace

// Replaces the allocator for the whole program, so strings and containers are counted as well as
// controls; direct calls to malloc are not. A size of zero becomes 1 because malloc(0) may return
// null, which would be taken here for failure and throw.
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace platform;
using namespace simdevice;

class TBenchForm : public TForm {
 public:
  using TForm::TForm;
};

// Two digits a byte, the high one first: the bytes 1 and 171 give {01AB}, and an empty span gives
// {}.
std::string Hex(std::span<const uint8_t> bytes) {
  std::string s = "{";
  const char* digits = "0123456789ABCDEF";
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s + "}";
}

// TShapes parses the lines and writes its own binary form, so the blob follows the layout of
// WriteItems without repeating that layout here.
std::string ShapesItems(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* l : lines) list.Add(l);
  TShapes shapes;
  shapes.Assign(list);
  TMemoryStream stream;
  shapes.WriteItems(stream);
  return Hex(stream.Bytes());
}

// The page number goes into a single byte, so it must be 0 to 255; page 1 gives
// {0100000001000000}.
std::string PageItems(int page) {
  const uint8_t bytes[8] = {1, 0, 0, 0, static_cast<uint8_t>(page), 0, 0, 0};
  return Hex(bytes);
}

std::string Bounds(int x, int y, int w, int h) {
  return "      Left = " + std::to_string(x) + "\n      Top = " + std::to_string(y) + "\n      Width = " +
         std::to_string(w) + "\n      Height = " + std::to_string(h) + "\n";
}

// 60 controls of page P in a grid of 6 columns x 10 rows (170 x 76 cells).
std::string PageControls(int p) {
  const std::string val = ShapesItems({"Sym 4, 2, 80, 20, -1, 1, 0, 0", "Val 4, 24, 150, 40, -1, 2, 2, 1",
                                       "Unit 90, 2, 70, 20, -1, 0, 2, 0", "Rectangle -1, 0, 0, -1, -1, 0, 1"});
  std::string s;
  for (int i = 0; i < 60; ++i) {
    // i = 13 is column 1, row 2, so x = 174 and y = 156. The last control starts at 854, 688 and
    // ends at 1018, 758, inside the screen.
    const int x = 4 + (i % 6) * 170;
    const int y = 4 + (i / 6) * 76;
    const std::string name = "C" + std::to_string(p) + "_" + std::to_string(i);
    const std::string pages = "      Pages.Items = " + PageItems(p) + "\n";
    // The four kinds take turns, 15 of each per page. The i % 5 below still reaches all five
    // values: case 1 sees i = 1, 5, 9, 13, 17 and so picks Mode1, Mode0, Mode4, Mode3, Mode2.
    switch (i % 4) {
      case 0:
        s += "    object " + name + ": TSimLabel\n" + Bounds(x, y, 164, 70) + pages +
             "      ColorIndex = 4\n      FontIndex = 1\n      Layout = [sclCenter, sclVCenter, sclWordBreak]\n"
             "      Strings.Strings = (\n        '{\\b Pinsp} \\cf9 alarm\\par second {\\fs80 line} " +
             std::to_string(i) + "')\n    end\n";
        break;
      case 1:
        s += "    object " + name + ": TSimValueDisplay\n" + Bounds(x, y, 164, 70) + pages +
             "      ColorIndex = 1\n      FontIndex = 2\n      Layout = [sclCenter, sclVCenter]\n      Value = Mode" +
             std::to_string(i % 5) + "\n    end\n";
        break;
      case 2:
        s += "    object " + name + ": TSimValueDisplay\n" + Bounds(x, y, 164, 70) + pages +
             "      ColorIndex = 3\n      Value = Num" + std::to_string(i % 5) + "\n      Shapes.Items = " + val +
             "\n    end\n";
        break;
      default:
        // i % 8 is 3 or 7 here: 3 gives the larger 164 x 70 box, 7 gives 128 x 40. Image 23 gets
        // bitmap 2 at exactly that bitmap's size.
        s += "    object " + name + ": TSimImage\n" + Bounds(x, y, i % 8 == 3 ? 164 : 128, i % 8 == 3 ? 70 : 40) +
             pages + "      BmpIndex = " + std::to_string(i % 3) + "\n    end\n";
        break;
    }
  }
  return s;
}

std::string PageForm() {
  std::string s = R"(object Bench: TBenchForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  ClientWidth = 1024
  ClientHeight = 768
  Font.Name = 'Arial'
  Font.Height = -13
  object Values: TValueSet
    ValuesLoaded = Notifier
)";
  const char* modes[] = {"{\\b IPPV}", "SIMV \\cf9 ASB", "{\\fs120 BIPAP}", "\\b CPAP/ASB", "APRV"};
  for (int i = 0; i < 5; ++i)
    s += "    object Mode" + std::to_string(i) + ": TStringsValue\n      Strings.Strings = (\n        '" + modes[i] +
         "')\n      Index = 0\n    end\n";
  s += "    object UnitP: TStringsValue\n      Strings.Strings = (\n        'mbar')\n      Index = 0\n    end\n";
  for (int i = 0; i < 5; ++i)
    s += "    object Num" + std::to_string(i) + ": TIntValue\n      AsInteger = " + std::to_string(100 + 7 * i) +
         "\n      Format = vfmtInteger\n      SymbolShort = '{\\b Ppeak}'\n      UnitRef = UnitP\n    end\n";
  s += R"(  end
  object Screen: TSimPageManager
    Left = 0
    Top = 0
    Width = 1024
    Height = 768
    ColorIndex = 2
    Pages = <
      item
        Name = 'A'
      end
      item
        Name = 'B'
      end>
    ActivePageIndex = 0
    Colors = <
)";
  for (const char* c : {"clBlack", "clWhite", "14671839", "4868682", "16770752", "clBlue", "11927296", "56064",
                        "clYellow", "clRed", "13353512"})
    s += std::string("      item\n        ColorDay = ") + c + "\n        ColorNight = clGray\n      end\n";
  s.back() = '>';
  s += "\n    Fonts = <\n";
  for (int h : {-11, -13, -25, -15})
    s += "      item\n        Font.Name = 'Arial'\n        Font.Height = " + std::to_string(h) +
         "\n        ColorIndex = 0\n      end\n";
  s.back() = '>';
  // The bitmaps have only names here; DevicePage draws their pixels after reading. Their order
  // must match its fills and sizes and the BmpIndex values 0 to 2.
  s += "\n    Bitmaps = <\n      item\n        Name = 'logo'\n      end\n      item\n        Name = 'check'\n"
       "        Transparent = True\n      end\n      item\n        Name = 'volume'\n      end>\n";
  s += PageControls(0) + PageControls(1);
  s += "  end\n  object Notifier: TValuesLoaded\n  end\nend\n";
  return s;
}

struct DevicePage {
  TVirtualClock clock{0};
  TClockScope scope{clock};
  THeadlessHost host;
  TWindowSystem windows{host};
  TOwned<TApplication> app;
  TBenchForm* form = nullptr;
  TSimPageManager* screen = nullptr;

  DevicePage() {
    CreateRichTextScanner();
    values::CreateValueStack();
    CreateFallbackBitmap();
    std::string error;
    windows.Open(error);
    app = CreateUnowned<TApplication>();
    windows.Attach(*app);
    RegisterSimDeviceClasses();
    RegisterClass<TBenchForm, TForm>("TBenchForm");
    form = &Create<TBenchForm>(static_cast<TComponent&>(*app));
    ReadComponentText(*form, PageForm(), "TBenchForm");
    screen = dynamic_cast<TSimPageManager*>(form->FindComponent("Screen"));
    // Entry 1 is filled with the transparent colour to go with Transparent = True on 'check',
    // which leaves the red square as its visible part.
    const TColor fills[3] = {clBlue, kSimTransparentColor, clLime};
    const int sizes[3][2] = {{122, 44}, {12, 11}, {128, 40}};
    for (int i = 0; i < 3; ++i) {
      TBitmap b(sizes[i][0], sizes[i][1]);
      b.Canvas().Brush.Color = fills[i];
      b.Canvas().FillRect(Rect(0, 0, sizes[i][0], sizes[i][1]));
      b.Canvas().Brush.Color = clRed;
      b.Canvas().FillRect(Rect(2, 2, 8, 8));
      screen->Bitmaps().Items(i).SetBitmap(b);
    }
    windows.Desktop().SetMainForm(form);
    form->Show();
    app->ProcessOneTurn();
    // Warm the caches: both pages painted once.
    screen->ChangePage(1, 0);
    windows.Desktop().EndTurn();
    // Ending on page 0 matters: the page switch benchmark begins by asking for page 1.
    screen->ChangePage(0, 0);
    windows.Desktop().EndTurn();
    // To look at the page: KAVEO_PNG_DIR=/some/dir bench_simdevice
    if (const char* dir = std::getenv("KAVEO_PNG_DIR"))
      SavePng(windows.Desktop().Framebuffer(), std::string(dir) + "/device_page.png");
  }
  ~DevicePage() {
    // The form is owned by the application, so it must go before the bitmap, value stack and
    // scanner that its controls may still use.
    app.reset();
    FreeFallbackBitmap();
    values::FreeValueStack();
    FreeRichTextScanner();
  }
};

void Count(benchmark::State& state, long allocations) {
  // kAvgIterations divides the total by the number of passes: 300 allocations in 100 passes are
  // shown as 3.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_DevicePageFullRepaint(benchmark::State& state) {
  DevicePage page;
  // The benchmark library may call this function several times with growing iteration counts, so
  // each call starts again from zero.
  gAllocations = 0;
  gCounting = true;
  for (auto _ : state) {
    page.windows.Desktop().InvalidateAll();
    page.windows.Desktop().EndTurn();
  }
  // Counting stops before Count runs, since adding an entry to the counters can itself allocate.
  gCounting = false;
  Count(state, gAllocations.load());
}
BENCHMARK(BM_DevicePageFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_DevicePageSwitchWithRepaint(benchmark::State& state) {
  DevicePage page;
  int next = 1;
  gAllocations = 0;
  gCounting = true;
  for (auto _ : state) {
    page.screen->ChangePage(next, 0);
    page.windows.Desktop().EndTurn();
    // next runs 1, 0, 1 and so on, so each pass asks for the page that is not showing.
    next = 1 - next;
  }
  gCounting = false;
  Count(state, gAllocations.load());
}
BENCHMARK(BM_DevicePageSwitchWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
