// The graph base on a headless screen: the layout from the font, the buffered background, and
// the binding of a live graph to the model's rings.

#include "curves/CurveTimeScale.h"
#include "curves/LiveScale.h"
#include "simdevice/ZBufferManager.h"
#include "tests/curves/GraphFixture.h"

namespace curves {
namespace {

class GraphBase : public testing::GraphTest {};

TEST_F(GraphBase, TheAxesAreLaidOutFromTheFont) {
  // The first case traced: the x axis starts at 30 and is 349 - 30 - 5 = 314 long; the y origin is
  // 160 - 21 = 139 and its length 139 - 25 = 114. For the narrow graph 30 is less than 30 + 5, so
  // the axis takes the full width. For the low one 40 is less than 21 + 25, so it takes the full
  // height.
  struct Case { int32_t em, w, h, xOrigin, xLength, yOrigin, yLength; };
  // em 10: "-" 5, "1000--" 30, XBand = MulDiv(5, 190, 100) + 3 + 10 - 2 = 21, top 25, right 5.
  // em 16: "-" 8 (right 8, top 40), "1000--" 48, XBand = 15 + 3 + 16 - 4 = 30.
  const Case cases[] = {
      {10, 349, 160, 30, 314, 139, 114},
      {16, 349, 160, 48, 293, 130, 90},
      {10, 30, 160, 0, 30, 139, 114},  // narrower than NumW + right: no left band, no right margin
      {10, 349, 40, 30, 314, 40, 40},  // lower than XBand + top: no band and no top margin
  };
  for (const Case& c : cases) {
    TVentCurve& g = Graph<TVentCurve>(10, 10, c.w, c.h);
    // A negative height gives the em size in pixels. The graph was made with -10, so the em 16
    // case also checks that a font change lays the axes out again.
    g.Font().SetHeight(-c.em);
    EXPECT_EQ(g.XScale().Origin(), c.xOrigin) << c.em << " " << c.w << "x" << c.h;
    EXPECT_EQ(g.XScale().AxisLength(), c.xLength) << c.em << " " << c.w << "x" << c.h;
    EXPECT_EQ(g.YScale().Origin(), c.yOrigin) << c.em << " " << c.w << "x" << c.h;
    EXPECT_EQ(g.YScale().AxisLength(), c.yLength) << c.em << " " << c.w << "x" << c.h;
    EXPECT_EQ(g.XScale().TickLength(), c.em / 2);
    // Freed at once so that the graphs of earlier cases do not pile up on the form.
    g.Free();
  }
}

TEST_F(GraphBase, MarginsBelowAutomaticBecomeAutomatic) {
  TVentCurve& g = Graph<TVentCurve>(10, 10, 349, 160);
  // -1 stands for automatic, and anything below it is stored as -1.
  g.SetMarginTop(-5);
  EXPECT_EQ(g.MarginTop(), -1);
  // Zero is a real margin and not the automatic one: the axis then takes all 139 pixels above its
  // origin.
  g.SetMarginTop(0);
  EXPECT_EQ(g.YScale().AxisLength(), 139);
  // Without the 5 pixel right margin the axis grows from 314 to 349 - 30 = 319.
  g.SetMarginRight(0);
  EXPECT_EQ(g.XScale().AxisLength(), 319);
  // The cursors of each axis span the other one.
  TGraphCursor& c = g.SettingCursor(0);
  EXPECT_EQ(c.LineStart(), 30);
  EXPECT_EQ(c.LineLength(), 319);
}

TEST_F(GraphBase, AHiddenGraphGivesItsBufferBackAndRendersAnewWhenShown) {
  auto& paw = CurveScale(ventdata::vcsPressure, "P");
  TVentCurve& g = Curve(Lookup(&paw, nullptr, "Paw"), 0);
  harness->Turn();
  ASSERT_TRUE(g.HasBuffer());
  EXPECT_TRUE(g.IsBackgroundValid());
  g.SetVisible(false);
  // The buffer goes back as soon as the graph is hidden, before the screen takes another turn;
  // getting one again takes a repaint.
  EXPECT_FALSE(g.HasBuffer());
  g.SetVisible(true);
  harness->Turn();
  EXPECT_TRUE(g.IsBackgroundValid());
}

TEST_F(GraphBase, ColoursAreKeptAsRgbAndTakeEffectAtTheNextRendering) {
  TVentCurve& g = Curve(Lookup(&CurveScale(ventdata::vcsPressure, "P"), nullptr, "Paw"), 0);
  harness->Turn();
  g.SetCurveColor(platform::clWindowText);
  // A system colour is resolved when it is set, so the getter returns the RGB value and not the
  // symbolic constant.
  EXPECT_EQ(g.CurveColor(), platform::ColorToRGB(platform::clWindowText));
  EXPECT_TRUE(g.IsBackgroundValid()) << "setting a colour repaints nothing";
  // The high byte $02 is dropped here, while Color keeps it, as the form reading test shows.
  g.SetReferenceColor(static_cast<platform::TColor>(0x02B5FF00));
  EXPECT_EQ(g.ReferenceColor(), 0xB5FF00);
  g.SetColor(platform::clYellow);
  EXPECT_FALSE(g.IsBackgroundValid()) << "the background colour renders anew";
  harness->Turn();
  EXPECT_EQ(Pixel(g, 100, 50), platform::clYellow);
  EXPECT_EQ(g.SettingCursor(0).Background(), platform::clYellow) << "the cursors XOR against it";
}

// The lookup has no scale reference at all. The curve must still have a scale and a first ring to
// draw from, so it falls back to the default scale and ring 0, the ring a vcsPressure curve uses.
TEST_F(GraphBase, WithoutAReferenceTheCurveShowsAirwayPressureOnTheDefaultScale) {
  auto& lookup = platform::Create<ventdata::TLookupScaleValue>(static_cast<platform::TComponent&>(*form));
  TVentCurve& g = Curve(lookup, 0);
  EXPECT_EQ(g.Scale1(), nullptr);
  EXPECT_EQ(g.Scale2(), nullptr);
  EXPECT_EQ(g.ValueAxis().ScaleValue(), &VentCurves->DefaultCurveScale());
  EXPECT_EQ(g.Rings().Buffer1, &Model().LiveCurves[0]);
  EXPECT_EQ(g.Rings().Buffer2, nullptr);
}

TEST_F(GraphBase, ASecondScaleAddsTheSecondRing) {
  auto& paw = CurveScale(ventdata::vcsPressure, "P{\\fs80 aw}");
  auto& ptrach = CurveScale(ventdata::vcsPTrach, "Ptrach");
  TVentCurve& g = Curve(Lookup(&paw, &ptrach, "Paw"), 0);
  EXPECT_EQ(g.Rings().Buffer1, &Model().LiveCurves[0]);
  EXPECT_EQ(g.Rings().Buffer2, &Model().LiveCurves[6]);
  EXPECT_TRUE(g.IsPressure());
  EXPECT_TRUE(g.Freeze());
  // Freezing moves the sample rings and the flags to the display copies together; mixing live
  // flags with frozen samples would mark the wrong places.
  EXPECT_EQ(g.Rings().Buffer2, &Model().DisplayCurves[6]);
  EXPECT_EQ(g.Rings().Flags, &Model().DisplayFlags);
  EXPECT_FALSE(g.Freeze()) << "already frozen";
  EXPECT_TRUE(g.Unfreeze(123));
  // The index handed to Unfreeze becomes the curve's last index as it returns to the live rings.
  EXPECT_EQ(g.LastIndex(), 123);
  EXPECT_EQ(g.Rings().Buffer1, &Model().LiveCurves[0]);
}

TEST_F(GraphBase, NoFreezeKeepsTheGraphLive) {
  TVentCurve& g = Curve(Lookup(&CurveScale(ventdata::vcsFlow, "Flow"), nullptr, "Flow"), 0);
  g.SetOptions(OptionBit(gvoNoFreeze));
  // Freeze returns false both for a refusal and for a curve already frozen; IsFrozen tells the two
  // apart.
  EXPECT_FALSE(g.Freeze());
  EXPECT_FALSE(g.IsFrozen());
}

TEST_F(GraphBase, AGraphFreedWhileRegisteredLeavesItsRegistryAndThePool) {
  TVentCurve& g = Curve(Lookup(&CurveScale(ventdata::vcsFlow, "Flow"), nullptr, "Flow"), 0);
  harness->Turn();
  ASSERT_TRUE(g.HasBuffer());
  EXPECT_EQ(VentCurves->CurveCount(), 1u);
  g.Free();
  EXPECT_EQ(VentCurves->CurveCount(), 0u);
  simdevice::TZBufferManager& pool = *simdevice::ZBufferManager();
  // A buffer that still named the freed graph as its owner would leave the pool with a dangling
  // pointer.
  for (size_t i = 0; i < pool.Count(); ++i) EXPECT_EQ(pool.Buffer(i).Owner(), nullptr);
  Tick(3);  // the registry no longer reaches it
}

TEST_F(GraphBase, WithoutABufferFromThePoolNothingIsPaintedAndNothingFails) {
  TVentCurve& g = Curve(Lookup(&CurveScale(ventdata::vcsFlow, "Flow"), nullptr, "Flow"), 0);
  simdevice::FreeZBufferManager();  // no pool at all: every request fails
  // The model has to run, so that the ticks bring the curve new samples to draw while it has no
  // buffer.
  Ventilate(0);
  Tick(20);
  EXPECT_FALSE(g.HasBuffer());
  simdevice::CreateZBufferManager();
  // A new pool does not hand out buffers by itself; the graph asks for one when it paints, so a
  // paint is requested here.
  g.Invalidate();
  harness->Turn();
  EXPECT_TRUE(g.IsBackgroundValid()) << "the next paint asks again";
}

}  // namespace
}  // namespace curves
