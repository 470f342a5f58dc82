// The harness itself: time steps stop at every timer, the sound recorder follows virtual
// time, components are found by name and path, the screen is saved as a PNG.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PngCodec.h"
#include "platform/ui/Panel.h"
#include "platform/loop/Timer.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

TEST(Harness, RunStopsAtEveryTimerTickAndMovesTheRecorderAlong) {
  THarness h;
  TForm& form = h.Boot<TForm>();
  std::vector<uint64_t> at;
  TTimer& t = Create<TTimer>(static_cast<TComponent&>(form));
  t.SetInterval(55);
  const uint64_t start = h.Clock().Elapsed();
  t.OnTimer = [&](TObject*) { at.push_back(h.Clock().Elapsed() - start); };
  uint32_t listened = 0;
  h.AddTimeListener([&](uint32_t ms) { listened += ms; });
  h.Run(170);
  EXPECT_EQ(at, (std::vector<uint64_t>{55, 110, 165}));
  EXPECT_EQ(listened, 170u);
  EXPECT_EQ(h.Audio().SampleClock(), 170u * 22050u / 1000u);
}

TEST(Harness, FindsComponentsByNameAndPathAndSavesTheScreen) {
  THarness h;
  TForm& form = h.Boot<TForm>();
  form.SetName("Main");
  form.SetBounds(0, 0, 40, 30);
  form.SetColor(clWhite);
  TPanel& outer = Create<TPanel>(static_cast<TComponent&>(form));
  outer.SetName("Outer");
  TPanel& inner = Create<TPanel>(static_cast<TComponent&>(outer));  // owned by the panel
  inner.SetName("Inner");
  inner.SetParent(&form);
  inner.SetBevelOuter(TPanelBevel::bvNone);
  inner.SetColor(clRed);
  inner.SetBounds(10, 5, 8, 6);
  h.Turn();
  EXPECT_EQ(&h.Find<TPanel>("Inner"), &inner);
  EXPECT_EQ(&h.Find<TPanel>("main.outer.inner"), &inner);  // any case
  EXPECT_EQ(h.FindComponent("Main.Inner"), &inner);        // at any depth below
  EXPECT_EQ(h.FindComponent("Nobody"), nullptr);
  EXPECT_THROW(h.Find<TForm>("Inner"), std::runtime_error);  // wrong class

  const std::string path = ::testing::TempDir() + "harness_screen_" + std::to_string(getpid()) + ".png";
  h.SavePng(path);
  TBitmap back;
  LoadPng(path, back);
  std::remove(path.c_str());
  ASSERT_EQ(back.Width(), 40);
  ASSERT_EQ(back.Height(), 30);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x) ASSERT_EQ(PixelToRGB(back.ScanLine(y)[x]), h.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(h.Pixel(10, 5), clRed);
}

}  // namespace
}  // namespace uitest
