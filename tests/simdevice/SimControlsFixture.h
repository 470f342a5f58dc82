#pragma once
// Simulated controls read from small form descriptions on a screen with the device's tables
// and the fixed-metric test font, shown on the headless harness. Pixels are read from the
// screen surface; pictures are saved as PNG next to the test's temporary files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/MemoryStream.h"
#include "platform/core/StringList.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/TestFont.h"
#include "simdevice/Shapes.h"
#include "tests/simdevice/KitFixture.h"

namespace kittest {

inline TColor ScreenPixel(testsupport::THarness& h, int x, int y) {
  return PixelToRGB(h.Desktop().Framebuffer().ScanLine(y)[x]);
}

// One row (or column) of the screen as characters: Key gives each colour its character.
template <class Key>
std::string ScreenRow(testsupport::THarness& h, int y, int x0, int x1, Key key) {
  std::string s;
  for (int x = x0; x < x1; ++x) s += key(ScreenPixel(h, x, y));
  return s;
}
template <class Key>
std::string ScreenColumn(testsupport::THarness& h, int x, int y0, int y1, Key key) {
  std::string s;
  for (int y = y0; y < y1; ++y) s += key(ScreenPixel(h, x, y));
  return s;
}

// A form with one screen (a TSimPageManager at 0, 0 with the device's tables and the test
// font) holding Controls; the screen's background is colour 2 (14671839).
inline std::string ScreenForm(const std::string& controls, int width = 400, int height = 300,
                              const std::string& screenExtra = "") {
  const std::string w = std::to_string(width);
  const std::string hh = std::to_string(height);
  return "object Kit: TKitForm\n  Left = 0\n  Top = 0\n  BorderStyle = bsNone\n  ClientWidth = " + w +
         "\n  ClientHeight = " + hh + "\n  Color = clWhite\n  Font.Name = '" + kTestFontName +
         "'\n  Font.Height = -20\n  object Screen: TSimPageManager\n    Left = 0\n    Top = 0\n    Width = " + w +
         "\n    Height = " + hh + "\n    ColorIndex = 2\n    ActivePageIndex = 0\n    Pages = <\n      item\n"
         "        Name = 'Start'\n      end\n      item\n        Name = 'Other'\n      end>\n" +
         DeviceTables() + screenExtra + controls + "  end\nend\n";
}

// "Shapes.Items = {...}" for shapes given as text lines ("FillRect 9, 0, 0, 10, 10").
inline std::string ShapesItems(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* l : lines) list.Add(l);
  TShapes shapes;
  shapes.Assign(list);
  TMemoryStream stream;
  shapes.WriteItems(stream);
  std::string hex = "{";
  const char* digits = "0123456789ABCDEF";
  for (uint8_t b : stream.Bytes()) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex + "}";
}

inline constexpr TColor kScreenGrey = 14671839;  // colour 2, the screen's background

class SimControlsTest : public KitTest {
 protected:
  TSimPageManager& Screen() { return Get<TSimPageManager>("Screen"); }
  // Saves the screen as Name.png in the test's temporary folder (and in $KAVEO_PNG_DIR when
  // that is set, to look at).
  void Save(const std::string& name) {
    h.Turn();
    h.SavePng((std::filesystem::path(::testing::TempDir()) / (name + ".png")).string());
    if (const char* dir = std::getenv("KAVEO_PNG_DIR"))
      h.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
  }
  // Puts a picture of W x H filled with Fill (and its top-left pixel Corner) into the bitmap
  // table at Index; the table gets entries up to Index.
  void SetTableBitmap(int index, int w, int hh, TColor fill, TColor corner, bool transparent = false) {
    while (Screen().Bitmaps().Count() <= index) Screen().Bitmaps().Add();
    TBitmap b(w, hh);
    b.Canvas().Brush.Color = fill;
    b.Canvas().FillRect(Rect(0, 0, w, hh));
    b.Canvas().SetPixel(0, 0, corner);
    Screen().Bitmaps().Items(index).SetBitmap(b);
    Screen().Bitmaps().Items(index).SetTransparent(transparent);
  }
};

}  // namespace kittest
