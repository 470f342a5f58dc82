// The mark-up scanner on any input: drawing, layout-only requests and the plain-text form must
// never read past the text, loop forever or overflow. The first byte picks the request flags
// and whether look-ups are given; the rest is the text.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "simdevice/RichText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace platform;
using namespace simdevice;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  static const uint32_t kFlagSets[8] = {0, 0x25, 0x12, 0x10000011, 0x8, 0x30, 0x400, 0x1000001D};
  const uint32_t flags = kFlagSets[mode & 7];

  CreateRichTextScanner();
  TBitmap target(64, 32);
  TCanvas& c = target.Canvas();
  c.Font.SetName(kTestFontName);
  c.Font.SetHeight(-static_cast<int32_t>(1 + (mode >> 4)));
  TBitmap small(3, 5);
  if (mode & 8) {
    DrawRichTextEx(
        c, text, TRect{2, 2, 60, 30}, flags,
        [](int32_t n, std::string& name) { name = n > 0 ? kTestFontName : ""; },
        [](int32_t n) { return static_cast<TColor>(n & 0xFFFFFF); },
        [&](int32_t) -> const TBitmap& { return small; });
  } else {
    DrawRichText(c, text, TRect{2, 2, 60, 30}, flags);
  }
  CreateRichTextScanner();  // a second call keeps the one scanner
  FreeRichTextScanner();

  if (RichTextToPlain(text).size() > text.size()) __builtin_trap();
  return 0;
}
