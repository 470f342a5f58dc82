// The shape readers on any input: the stored form "Items" and the text lines. Reading must
// fail only with the framework's read or conversion errors, never read past the data or
// allocate by a count; whatever was read writes back to the same shapes in both forms, copies
// equal, and scales and paints without overflow. The first byte picks the form (bit 0: text
// lines, else the stored form), the scale ratio and the paint size; the rest is the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/core/StringList.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "simdevice/ShapeKeywords.h"
#include "simdevice/Shapes.h"
#include "values/Value.h"
#include "values/ValueStack.h"

using namespace platform;
using namespace simdevice;

namespace {

class TFuzzValue : public values::TValue {
 public:
  explicit TFuzzValue(TComponent* owner) : TValue(owner) {}
  int32_t GetAsInteger() const override { return 1; }
  std::string GetText() const override { return "{\\b 12}3"; }
  TDateTime GetDateTime() const override { return 45000.5; }
};

class TOwner : public IShapesOwner {
 public:
  void ShapesChanged() override {}
  TSize ShapesPaintSize() const override { return size; }
  TSize size;
};

std::string Lines(const TShapes& shapes) {
  std::string s;
  for (int i = 0; i < shapes.Count(); ++i) s += ShapeToText(shapes.GetItem(i)) + "\n";
  return s;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::span<const uint8_t> input(data + 1, size - 1);

  TOwner owner;
  owner.size = {static_cast<int32_t>(mode & 0x30) - 8, 40};
  TShapes shapes(&owner);
  try {
    if (mode & 1) {
      TStringList lines;
      std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
      while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.Add(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      }
      shapes.Assign(lines);
    } else {
      TStreamReader reader(input);
      shapes.ReadItems(reader);
    }
  } catch (const EReadError&) {
  } catch (const EConvertError&) {
  }

  // Text lines read back to the same shapes.
  for (int i = 0; i < shapes.Count(); ++i) {
    const std::string line = ShapeToText(shapes.GetItem(i));
    const auto again = ShapeFromText(line);
    Check(again && ShapeToText(*again) == line);
  }
  // The stored form reads back to what it was written from (text shapes lose their fill once).
  TMemoryStream first;
  shapes.WriteItems(first);
  TShapes stored;
  TStreamReader r1(first.Bytes());
  stored.ReadItems(r1);
  Check(r1.AtEnd() && stored.Count() == shapes.Count());
  TMemoryStream second;
  stored.WriteItems(second);
  TShapes again;
  TStreamReader r2(second.Bytes());
  again.ReadItems(r2);
  Check(Lines(again) == Lines(stored));
  // Copies are equal.
  TShapes copy;
  copy.Assign(shapes);
  Check(copy.SameAs(shapes));

  shapes.Scale(1 + (mode >> 6), 1 + ((mode >> 1) & 3));
  // The canvas stamps a pen-wide square at every step of a line: a pen millions of pixels
  // wide over a long line costs seconds, which is the canvas's concern, not the readers'.
  for (int i = 0; i < shapes.Count(); ++i)
    if (shapes.GetItem(i).PenWidth > 16) shapes.GetItem(i).PenWidth = 16;
  values::CreateValueStack();
  TFuzzValue* value = Create<TFuzzValue>(nullptr);
  TBitmap target(48, 40), picture(3, 3);
  TCanvas& c = target.Canvas();
  c.Font.SetName(kTestFontName);
  c.Font.SetHeight(-7);
  TFont font;
  font.SetName(kTestFontName);
  font.SetHeight(-9);
  TStringList strings;
  strings.Add("a\\par b");
  strings.Add("{\\cf2 c}");
  TShapeLookups lookups;
  lookups.GetColor = [](int32_t i) { return static_cast<TColor>(i & 0xFFFFFF); };
  lookups.GetBitmap = [&](int32_t) -> const TBitmap& { return picture; };
  lookups.GetFont = [&](int32_t) -> const TFont& { return font; };
  lookups.GetFontName = [](int32_t, std::string& name) { name = kTestFontName; };
  CreateRichTextScanner();
  shapes.Paint(c, &strings, (mode & 8) ? value : nullptr, lookups);
  FreeRichTextScanner();
  value->Free();
  values::FreeValueStack();
  return 0;
}
