#pragma once
// The process-wide objects a graph test stands on (GraphObjects.h), and a white test bitmap
// with the fixed-metric test font.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "curves/VentCurveList.h"
#include "curves/VentTrendList.h"
#include "model/VentModel.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PngCodec.h"
#include "platform/gfx/TestFont.h"
#include "tests/curves/GraphObjects.h"

using namespace model;

namespace curves::testing {

class CurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Start();
    ASSERT_NE(VentCurves, nullptr);
    ASSERT_NE(VentTrends, nullptr);
  }
  void TearDown() override {
    Stop();
    EXPECT_EQ(VentModel, nullptr) << "something still holds the model";
  }
  // The start-up's first stage; a test on a screen starts the whole program instead.
  virtual void Start() { process_ = StartFirstStage(); }
  virtual void Stop() { process_.reset(); }
  TVentModel& Model() { return *VentModel; }
  // One 55 ms frame tick of the model per call.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Model().Run();
  }

 private:
  std::unique_ptr<startup::TStartup> process_;
};

// A white bitmap with the test font at em 10: cell 12 high, ascent 10, internal leading 2,
// every character 5 wide (its box 4 wide on the rows top + 2 .. top + 9 when drawn top-aligned).
struct TSurface {
  explicit TSurface(int w = 200, int h = 120) : bmp(w, h) {
    platform::TCanvas& c = bmp.Canvas();
    c.Brush.Color = platform::clWhite;
    c.FillRect(platform::TRect{0, 0, w, h});
    c.Font.SetName(platform::kTestFontName);
    c.Font.SetHeight(-10);
    c.Font.SetColor(platform::clBlack);
    c.Pen.Color = platform::clBlack;
  }
  platform::TCanvas& C() { return bmp.Canvas(); }
  platform::TColor At(int x, int y) const { return platform::PixelToRGB(bmp.ScanLine(y)[x]); }
  bool Inked(int x, int y) const { return At(x, y) != platform::clWhite; }
  // Columns x0 .. x1 - 1 of one row as text: '#' ink, '.' white.
  std::string Row(int y, int x0 = 0, int x1 = -1) const {
    std::string s;
    if (x1 < 0) x1 = bmp.Width();
    for (int x = x0; x < x1; ++x) s += Inked(x, y) ? '#' : '.';
    return s;
  }
  std::string Column(int x, int y0 = 0, int y1 = -1) const {
    std::string s;
    if (y1 < 0) y1 = bmp.Height();
    for (int y = y0; y < y1; ++y) s += Inked(x, y) ? '#' : '.';
    return s;
  }
  int CountInk() const {
    int n = 0;
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x) n += Inked(x, y);
    return n;
  }
  void Save(const std::string& name) const;

  platform::TBitmap bmp;
};

// PNGs of rendered graphs go to $KAVEO_PNG_DIR (when set) for looking at.
inline void SavePicture(const platform::TBitmap& bmp, const std::string& name) {
  if (const char* dir = std::getenv("KAVEO_PNG_DIR")) platform::SavePng(bmp, std::string(dir) + "/" + name + ".png");
}
inline void TSurface::Save(const std::string& name) const { SavePicture(bmp, name); }

}  // namespace curves::testing
