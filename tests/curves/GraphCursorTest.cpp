// Cursors: XOR strips over the finished picture, their cached position and visibility, and
// the repaints they ask of their control.

#include "curves/GraphCursor.h"
#include "curves/LiveScale.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/ScaleTestSupport.h"

namespace curves {
namespace {

using platform::TColor;
using testing::MakeScaleValue;
using testing::TRepaintCounter;
using testing::TSurface;

// A pattern of eight pixels, repeated along the line: 1 is drawn and 0 leaves the picture alone.
constexpr TCursorPattern kAlternate = {0, 1, 0, 1, 0, 1, 0, 1};
constexpr TCursorPattern kSolid = {1, 1, 1, 1, 1, 1, 1, 1};

class Cursors : public testing::CurvesTest {
 protected:
  void SetUp() override {
    testing::CurvesTest::SetUp();
    value = MakeScaleValue(0, 100, 10, 0);
    axis = CreateScale<TCurveDataScale>(&owner, true);  // y grows down: 100 at y 10, 0 at y 110
    axis->SetScaleValue(value.get());
    // 101 pixels hold the values 0 to 100 at one pixel per unit, so a value v stands at y 110 - v.
    // The positions expected below follow from this.
    axis->SetGeometry(110, 101, 4);
  }
  // The axis points to the value, so it goes first, and both go before the base fixture takes down
  // the objects it set up.
  void TearDown() override {
    axis.reset();
    value.reset();
    testing::CurvesTest::TearDown();
  }
  // Counts the repaints the cursors ask for. Declared before the axis, it also outlives it.
  TRepaintCounter owner;
  platform::TOwned<testing::TTestScaleValue> value;
  std::unique_ptr<TCurveDataScale> axis;
};

TEST_F(Cursors, PaintingTwiceLeavesThePictureAsItWas) {
  TSurface s;
  TGraphCursor& c = axis->Cursors().Add(kAlternate, platform::clRed);
  // The extent is a start and a length: 16 pixels from x 20 cover 20 to 35, and the alternating
  // pattern inks 8 of them.
  axis->Cursors().SetExtent(20, 16);
  c.SetValue(50);
  EXPECT_EQ(c.Pos(), 60);
  EXPECT_TRUE(c.InRange());
  c.Paint(s.C());
  s.Save("cursor_alternate");
  // The background's white becomes the line colour where the pattern has a 1.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(s.At(20 + i, 60), i % 2 ? platform::clRed : platform::clWhite) << i;
  EXPECT_FALSE(s.Inked(19, 60));
  EXPECT_FALSE(s.Inked(36, 60));
  EXPECT_EQ(s.CountInk(), 8);
  // XOR with the same mask undoes itself, so a second paint at an unchanged position erases the
  // line.
  c.Paint(s.C());
  EXPECT_EQ(s.CountInk(), 0);
}

TEST_F(Cursors, OverAnotherColourTheLineShowsItsXor) {
  TSurface s;
  s.C().Brush.Color = platform::clBlack;
  s.C().FillRect(platform::TRect{0, 0, 200, 120});
  TGraphCursor& c = axis->Cursors().Add(kSolid, platform::clRed);
  axis->Cursors().SetExtent(0, 8);
  c.SetValue(0);
  c.Paint(s.C());
  // Black xor (white xor red): $00FFFF00.
  EXPECT_EQ(s.At(3, 110), TColor{0xFFFF00});
  // A background set to black shows the line in its own colour.
  s.C().FillRect(platform::TRect{0, 0, 200, 120});
  // The mask is the background colour XOR the line colour. With black it is simply red, which over
  // the freshly filled black gives red; without that refill the first line would still be mixed
  // in.
  axis->Cursors().SetBackground(platform::clBlack);
  c.Paint(s.C());
  EXPECT_EQ(s.At(3, 110), platform::clRed);
}

TEST_F(Cursors, ACursorOnAHorizontalAxisIsAVerticalLine) {
  TSurface s;
  auto x = CreateScale<TCurveDataScale>(&owner, false);
  x->SetScaleValue(value.get());
  x->SetGeometry(10, 101, 4);
  TGraphCursor& c = x->Cursors().Add({1, 1, 1, 0, 1, 1, 1, 0}, platform::clBlue);
  x->Cursors().SetExtent(5, 8);
  c.SetValue(30);
  c.Paint(s.C());
  // 30 on an axis starting at 10 is x 40. The extent covers rows 5 to 12, and as the pattern ends
  // in a 0, two dots follow the last inked row.
  EXPECT_EQ(s.Column(40, 4, 14), ".###.###..");
  EXPECT_EQ(s.At(40, 5), platform::clBlue);
}

TEST_F(Cursors, AValueOffTheAxisStaysShownButUndrawnUntilItComesBack) {
  TSurface s;
  TGraphCursor& c = axis->Cursors().Add(kSolid, platform::clRed);
  axis->Cursors().SetExtent(20, 10);
  c.SetValue(50);
  EXPECT_EQ(owner.repaints, 1);
  c.SetValue(50);
  EXPECT_EQ(owner.repaints, 1) << "nothing moved";
  // 250 is beyond the maximum of 100. Shown and in range are separate states: the cursor keeps its
  // value and stays shown, but has no line to draw.
  c.SetValue(250);
  EXPECT_TRUE(c.CursorShown());
  EXPECT_FALSE(c.InRange());
  EXPECT_EQ(owner.repaints, 2) << "it left the plot";
  c.Paint(s.C());
  EXPECT_EQ(s.CountInk(), 0);
  c.Hide();
  EXPECT_EQ(owner.repaints, 2) << "hiding an undrawn cursor repaints nothing";
  c.SetValue(250);
  // The 250 before it shows the hidden cursor again, but off the axis, so it costs no repaint.
  // Only the move to 60 puts a line on the picture, and the two calls together add one.
  c.SetValue(60);
  EXPECT_EQ(owner.repaints, 3) << "back in range";
  c.Paint(s.C());
  EXPECT_EQ(s.CountInk(), 10);
  c.Hide();
  // This time the line was drawn, so hiding it has to ask for a repaint.
  EXPECT_EQ(owner.repaints, 4);
  EXPECT_FALSE(c.CursorShown());
}

TEST_F(Cursors, ANewExtentOrAxisChangeMovesTheCachedLine) {
  TSurface s;
  TGraphCursor& c = axis->Cursors().Add(kSolid, platform::clRed);
  axis->Cursors().SetExtent(20, 10);
  c.SetValue(50);
  axis->Cursors().SetExtent(30, 4);
  EXPECT_FALSE(c.InRange()) << "undrawn until the next change";
  axis->SetGeometry(120, 101, 4);  // the origin moves: Changed invalidates the positions
  // Painting works out the position anew without another SetValue: 120 - 50 = 70, with the extent
  // of 4 pixels from x 30 set earlier.
  c.Paint(s.C());
  EXPECT_EQ(c.Pos(), 70);
  EXPECT_EQ(s.Row(70, 28, 36), "..####..");
}

TEST_F(Cursors, AnAxisOfFewerThanTwoPixelsShowsNoCursor) {
  TSurface s;
  TGraphCursor& c = axis->Cursors().Add(kSolid, platform::clRed);
  // The value 0 would lie exactly on the origin, so it is the axis length of 1 and not the value
  // that keeps the cursor undrawn.
  axis->SetGeometry(110, 1, 4);
  axis->Cursors().SetExtent(0, 10);
  c.SetValue(0);
  c.Paint(s.C());
  EXPECT_FALSE(c.InRange());
  EXPECT_EQ(s.CountInk(), 0);
}

}  // namespace
}  // namespace curves
