#pragma once
// A small drawing area inside a sentinel border. Drawing uses logical coordinates 0..W-1,
// 0..H-1 (the canvas origin sits inside the border); Rows() gives the inner area as text,
// one character per pixel, and SentinelIntact() says whether the border is untouched.

#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace gfxtest {

using namespace platform;

inline constexpr TColor kSentinel = 0x00563412;
inline constexpr TColor kPaper = clWhite;

class GridCanvas {
 public:
  static constexpr int kBorder = 4;
  explicit GridCanvas(int w = 10, int h = 10) : w_(w), h_(h), bmp_(w + 2 * kBorder, h + 2 * kBorder) {
    TCanvas& c = bmp_.Canvas();
    c.Brush.Color = kSentinel;
    c.FillRect(Rect(0, 0, bmp_.Width(), bmp_.Height()));
    c.Brush.Color = kPaper;
    c.FillRect(Bounds(kBorder, kBorder, w, h));
    c.SetOrigin({kBorder, kBorder});
    c.Pen = TPen{};
    c.Brush = TBrush{};
    legend_ = {{kPaper, '.'}, {clBlack, '#'}, {clRed, 'o'}, {clBlue, 'b'}, {clLime, 'g'}};
  }
  TCanvas& C() { return bmp_.Canvas(); }
  TBitmap& Bitmap() { return bmp_; }
  void Legend(TColor c, char ch) { legend_[c] = ch; }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < h_; ++y) {
      std::string r;
      for (int x = 0; x < w_; ++x) {
        const TColor c = PixelToRGB(bmp_.ScanLine(y + kBorder)[x + kBorder]);
        auto it = legend_.find(c);
        r.push_back(it == legend_.end() ? '?' : it->second);
      }
      rows.push_back(r);
    }
    return rows;
  }
  bool SentinelIntact() const {
    const TPixel s = RGBToPixel(kSentinel);
    for (int y = 0; y < bmp_.Height(); ++y)
      for (int x = 0; x < bmp_.Width(); ++x) {
        const bool inner = x >= kBorder && x < kBorder + w_ && y >= kBorder && y < kBorder + h_;
        if (!inner && bmp_.ScanLine(y)[x] != s) return false;
      }
    return true;
  }
  TColor At(int x, int y) const { return PixelToRGB(bmp_.ScanLine(y + kBorder)[x + kBorder]); }

 private:
  int w_, h_;
  TBitmap bmp_;
  std::map<TColor, char> legend_;
};

inline std::string Show(const std::vector<std::string>& rows) {
  std::string s = "\n";
  for (const auto& r : rows) s += r + "\n";
  return s;
}

}  // namespace gfxtest

// Compares the inner area with an expected picture and checks the border.
#define EXPECT_GRID(grid, ...)                                                   \
  do {                                                                           \
    const std::vector<std::string> expected_ = __VA_ARGS__;                      \
    EXPECT_EQ(::gfxtest::Show((grid).Rows()), ::gfxtest::Show(expected_));       \
    EXPECT_TRUE((grid).SentinelIntact()) << "drawing left its bounds";           \
  } while (0)
