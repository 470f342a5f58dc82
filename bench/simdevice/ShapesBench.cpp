// What the shapes of a screen control cost: painting the alarm status line (one value text
// over the control's width), a value tile of ten mixed shapes, and reading their stored form.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/core/StringList.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"
#include "simdevice/Shapes.h"
#include "values/Value.h"
#include "values/ValueStack.h"

using namespace platform;
using namespace simdevice;

namespace {

// Answers with constants, so each pass of a benchmark formats the same texts.
class TBenchValue : public values::TValue {
 public:
  explicit TBenchValue(TComponent* owner) : TValue(owner) {}
  int32_t GetAsInteger() const override { return 1; }
  std::string GetText() const override { return "Paw high"; }
  std::string GetSymbolShort() const override { return "VT"; }
  std::string GetUnitText() const override { return "mL"; }
  TDateTime GetDateTime() const override { return 45000.3; }
};

// The paint size equals the 255 x 38 target bitmap of Screen; a different size here would no
// longer match what is painted on.
class TOwner : public IShapesOwner {
 public:
  void ShapesChanged() override {}
  TSize ShapesPaintSize() const override { return {255, 38}; }
};

// Holds what TShapes::Paint needs. The lookups capture this and return references to led and font,
// so a Screen must stay where it was built and outlive the shapes that use it.
struct Screen {
  Screen() {
    // The scanner and the value stack are set up before the value is created; the destructor
    // undoes the three steps in reverse.
    CreateRichTextScanner();
    values::CreateValueStack();
    value = Create<TBenchValue>(nullptr);
    font.SetName("Arial Rounded WT SC");
    font.SetHeight(-16);
    // Gives distinct colours by index: 0 is 0x102030, 1 is 0x204060. Indexes 0 to 14 stay within
    // 24 bits.
    lookups.GetColor = [](int32_t i) { return static_cast<TColor>(0x102030 * (i + 1)); };
    lookups.GetBitmap = [this](int32_t) -> const TBitmap& { return led; };
    lookups.GetFont = [this](int32_t) -> const TFont& { return font; };
    lookups.GetFontName = [](int32_t, std::string& name) { name = "Arial Rounded WT SC"; };
    strings.Add("Label");
  }
  ~Screen() {
    // The value was created without an owner, so it is freed by hand.
    value->Free();
    values::FreeValueStack();
    FreeRichTextScanner();
  }
  // Goes through a string list because Assign takes the text form, one shape per line.
  void Fill(TShapes& shapes, std::initializer_list<const char*> lines) {
    TStringList list;
    for (const char* l : lines) list.Add(l);
    shapes.Assign(list);
  }
  TBenchValue* value = nullptr;
  TBitmap target{255, 38}, led{10, 10};
  TFont font;
  TStringList strings;
  TShapeLookups lookups;
  TOwner owner;
};

void BM_PaintStatusLine(benchmark::State& state) {
  Screen s;
  // Declared after s, so the shapes are destroyed before the owner they point to.
  TShapes shapes(&s.owner);
  s.Fill(shapes, {"Val 0, 0, 248, -1, -1, -1, 2, 1"});
  for (auto _ : state) {
    shapes.Paint(s.target.Canvas(), &s.strings, s.value, s.lookups);
    // Makes the compiler treat the painted pixels as used, so the writes cannot be dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintStatusLine)->Unit(benchmark::kMicrosecond);

// At namespace scope the strings' backing array lives as long as the list, and passing the list to
// Fill copies no strings.
const std::initializer_list<const char*> kTile = {
    "FillRect 1, 0, 0, -1, -1",          "Rectangle -1, 0, 0, -1, -1, 0, 1",
    "Sym 4, 2, 60, 16, -1, -1, 0, 0",    "Val 60, 2, 120, 30, -1, 0, 2, 1",
    "Unit 184, 2, 60, 16, -1, -1, 0, 0", "Label 0, 4, 20, 60, 16, -1, -1, 0, 0",
    "Time 190, 20, 60, 16, -1, -1, 2, 0", "LED 240, 2, -1, 14, 1",
    "Line 0, 1, 0, 37, 254, 37",         "Bitmap 3, 230, 20, 0, 0"};

void BM_PaintTile(benchmark::State& state) {
  Screen s;
  TShapes shapes(&s.owner);
  s.Fill(shapes, kTile);
  for (auto _ : state) {
    shapes.Paint(s.target.Canvas(), &s.strings, s.value, s.lookups);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintTile)->Unit(benchmark::kMicrosecond);

void BM_ReadTileItems(benchmark::State& state) {
  Screen s;
  // No owner is given, as these shapes are only written and never painted.
  TShapes shapes;
  s.Fill(shapes, kTile);
  TMemoryStream stored;
  // The stored form is written once before the loop, so only reading is timed.
  shapes.WriteItems(stored);
  TShapes back;
  for (auto _ : state) {
    // A new reader starts again over the same bytes, and making it is part of the measured time;
    // back is reused from pass to pass.
    TStreamReader r(stored.Bytes());
    back.ReadItems(r);
    benchmark::DoNotOptimize(back.Count());
  }
}
BENCHMARK(BM_ReadTileItems)->Unit(benchmark::kMicrosecond);

}  // namespace
