// Painting a warm list of the geometric shapes, bitmaps and LEDs allocates nothing: they are
// painted while every heap allocation of the process is counted. (Text shapes draw through the
// mark-up drawing and polygons through the canvas's polygon fill, which keeps a list of edge
// crossings per call; the device screen has no polygons.)
#include <gtest/gtest.h>

#include "ShapeTestSupport.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "tests/support/AllocationCounter.h"
#include "values/ValueStack.h"

namespace shapetest {
namespace {

using namespace platform;

TEST(ShapePaintAllocation, AWarmPaintAllocatesNothing) {
  values::CreateValueStack();
  TFixtureValue* value = Create<TFixtureValue>(nullptr);
  value->number = 1;
  {
    TBitmap target(255, 38), led(10, 10);
    TShapeLookups lookups;
    lookups.GetColor = [](int32_t i) { return static_cast<TColor>(0x102030 * (i + 1)); };
    lookups.GetBitmap = [&](int32_t) -> const TBitmap& { return led; };
    TCountingOwner owner;
    owner.size = {255, 38};
    TShapes shapes(&owner);
    Fill(shapes, {"LED 0, 0, -1, 14, 1", "LED 20, 0, 3, 14, 0", "Bitmap 4, 40, 0, 0, 0",
                  "FillRect 1, 0, 30, -1, 8", "Rectangle 1, 0, 0, 255, 38, 2, 1",
                  "RoundRect 2, 60, 2, 40, 30, 1, 2, 8, 8", "Ellipse 3, 110, 2, 30, 30, 1, 1",
                  "Line 1, 3, 0, 37, 254, 37"});
    TCanvas& c = target.Canvas();
    shapes.Paint(c, nullptr, value, lookups);  // warm
    alloccount::Start();
    for (int i = 0; i < 10; ++i) shapes.Paint(c, nullptr, value, lookups);
    EXPECT_EQ(alloccount::Stop(), 0);
  }
  value->Free();
  values::FreeValueStack();
}

}  // namespace
}  // namespace shapetest
