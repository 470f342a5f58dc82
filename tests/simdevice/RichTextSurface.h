#pragma once
// A white bitmap with the fixed-metric test font (em 20: ascent 20, descent 5, internal
// leading 5, every character 10 wide, its box 9 wide on the rows baseline - 15 .. baseline - 1)
// and the shared scanner made for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "simdevice/RichText.h"

namespace richtexttest {

using namespace platform;
using namespace simdevice;

inline constexpr TColor kPaper = clWhite;
inline constexpr TColor kInk = clBlue;

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
  return os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

struct Surface {
  explicit Surface(int w = 200, int h = 80) : bmp(w, h) {
    TCanvas& c = bmp.Canvas();
    c.Brush.Color = kPaper;
    c.FillRect(TRect{0, 0, w, h});
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font.SetName(kTestFontName);
    c.Font.SetHeight(-20);
    c.Font.SetColor(kInk);
  }
  TCanvas& C() { return bmp.Canvas(); }
  TColor At(int x, int y) const { return PixelToRGB(bmp.ScanLine(y)[x]); }
  bool Inked(int x, int y) const { return At(x, y) != kPaper; }
  // The bounding box of everything not paper (empty when nothing was drawn).
  TRect Ink() const {
    TRect r{0, 0, 0, 0};
    bool any = false;
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x)
        if (Inked(x, y)) {
          if (!any) r = TRect{x, y, x + 1, y + 1};
          r.Left = std::min(r.Left, x);
          r.Top = std::min(r.Top, y);
          r.Right = std::max(r.Right, x + 1);
          r.Bottom = std::max(r.Bottom, y + 1);
          any = true;
        }
    return r;
  }
  // One row as text: '#' ink, '.' paper.
  std::string Row(int y) const {
    std::string s;
    if (y < 0 || y >= bmp.Height()) return s;
    for (int x = 0; x < bmp.Width(); ++x) s += Inked(x, y) ? '#' : '.';
    return s;
  }
  bool SamePixels(const Surface& o) const {
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x)
        if (At(x, y) != o.At(x, y)) return false;
    return true;
  }
  TRect Whole() const { return TRect{0, 0, bmp.Width(), bmp.Height()}; }
  TBitmap bmp;
};

class RichTextTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateRichTextScanner(); }
  void TearDown() override { FreeRichTextScanner(); }
};

}  // namespace richtexttest
