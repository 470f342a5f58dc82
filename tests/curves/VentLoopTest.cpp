// Loops driven by the running model: breath by breath, the reference loop's capture and
// display, hidden loops and loops without a second channel.

#include "curves/LiveScale.h"
#include "simdevice/ZBufferManager.h"
#include "tests/curves/GraphFixture.h"

namespace curves {
namespace {

// Fixture that gives each test three curve scales and a way to build one loop from two of them.
// SetUp of the base runs first because the scales are made with the fixture's own helpers. The
// tests then advance the model tick by tick and judge the loop by its ring indices and its painted
// pixels.
class Loops : public testing::GraphTest {
 protected:
  void SetUp() override {
    testing::GraphTest::SetUp();
    paw = &CurveScale(ventdata::vcsPressure, "P{\\fs80 aw}");
    vol = &CurveScale(ventdata::vcsVolume_L, "V");
    flow = &CurveScale(ventdata::vcsFlow, "Flow");
  }
  // Sets the options and the reference colour before the lookup value, so both are in place when
  // the loop gets its channels. A null s2 builds a loop without a second channel.
  TVentLoop& Loop(ventdata::TVentScaleValue* s1, ventdata::TVentScaleValue* s2, const std::string& name) {
    TVentLoop& l = Graph<TVentLoop>(400, 10, 169, 160);
    l.SetOptions(OptionBit(gvoKaveo7));
    l.SetReferenceColor(0xB5FF00);
    l.SetLookupValue(&Lookup(s1, s2, name));
    return l;
  }
  // Scans the plot area pixel by pixel. Rows grow downwards, so the area runs from the origin
  // minus the axis length to just above the origin. Pixels on either zero line are left out,
  // otherwise a line in the same colour would count as part of a loop.
  int Count(const TVentLoop& l, platform::TColor color) {
    int n = 0;
    const TCustomScale& y = l.YScale();
    // Not the zero lines.
    for (int32_t x = l.XScale().Origin(); x <= l.XScale().Origin() + l.XScale().AxisLength(); ++x)
      for (int32_t row = y.Origin() - y.AxisLength(); row < y.Origin(); ++row)
        n += x != l.XScale().ZeroPixel() && row != y.ZeroPixel() && Pixel(l, x, row) == color;
    return n;
  }
  ventdata::TVentCurveScaleValue *paw = nullptr, *vol = nullptr, *flow = nullptr;
};

TEST_F(Loops, EachBreathStartsANewLoop) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  EXPECT_EQ(l.ValueAxis().ScaleValue(), vol) << "the second scale goes up";
  EXPECT_EQ(static_cast<TCustomLiveScale&>(l.XScale()).ScaleValue(), paw);
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  Tick(40);
  Save("loop_paw_v");
  const int drawn = Count(l, platform::clBlack);
  EXPECT_GT(drawn, 60);
  ASSERT_TRUE(TickToBreath());
  // Only the start of the new loop can be on the plot here, so its black pixels must stay below a
  // third of the 40-tick count.
  harness->Turn();
  EXPECT_LT(Count(l, platform::clBlack), drawn / 3) << "the plot was cleared at the breath";
  EXPECT_FALSE(l.HasReference());
}

TEST_F(Loops, TheReferenceIsTheLoopThatEndedAtTheNextBreath) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  Model().SetFlag(VF_LOOPSREF, true);
  // Ring index of the running loop's first sample. It has to be read before the next breath moves
  // LoopStart on, as the captured points are checked against it.
  const uint16_t start = l.LoopStart();
  ASSERT_TRUE(TickToBreath());
  ASSERT_TRUE(l.HasReference());
  // The mask keeps the difference right when the ring of 4096 samples wraps: a start of 4090 and a
  // next start of 100 give (100 - 4090) & 0xFFF = 106 points.
  EXPECT_EQ(l.ReferencePoints().size(), static_cast<size_t>((l.LoopStart() - start) & 0xFFF));
  EXPECT_EQ(l.ReferencePoints()[5].first, Model().LiveCurves[0][(start + 5) & 0xFFF]);
  Tick(20);
  Save("loop_reference");
  EXPECT_GT(Count(l, 0xB5FF00), 60) << "drawn under the live loop";
  // The reference keeps its raw samples: a new range of the volume axis redraws it to scale.
  const int before = Count(l, 0xB5FF00);
  ASSERT_EQ(vol->GetIntMax(), 20000) << "an empty ring at creation: the widest row";
  // Narrows the axis from 20000 to 3000, so the same raw samples land on other rows.
  vol->SetScale(0, 3000, 1000, 1);
  harness->Turn();
  EXPECT_NE(Count(l, 0xB5FF00), before);
  Model().SetFlag(VF_LOOPSREF, false);
  harness->Turn();
  EXPECT_FALSE(l.HasReference());
  EXPECT_EQ(Count(l, 0xB5FF00), 0);
}

TEST_F(Loops, NoReferenceOptionNeverCaptures) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  l.SetOptions(OptionBit(gvoNoReference));
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  Model().SetFlag(VF_LOOPSREF, true);
  ASSERT_TRUE(TickToBreath());
  EXPECT_FALSE(l.HasReference());
}

TEST_F(Loops, ANewPairDropsTheReferenceButKeepsItCaptured) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  Model().SetFlag(VF_LOOPSREF, true);
  ASSERT_TRUE(TickToBreath());
  ASSERT_FALSE(l.ReferencePoints().empty());
  // The stored points belong to the old channels and mean nothing on the new axes, so they go.
  // HasReference stays true, and this is what blocks another capture while the flag remains set.
  l.SetLookupValue(&Lookup(flow, paw, "Flow-Paw"));
  EXPECT_TRUE(l.ReferencePoints().empty());
  EXPECT_TRUE(l.HasReference());
  ASSERT_TRUE(TickToBreath());
  EXPECT_TRUE(l.ReferencePoints().empty()) << "no new capture until the request is switched off and on";
}

TEST_F(Loops, ALoopWithoutASecondChannelDrawsNothing) {
  TVentLoop& l = Loop(paw, nullptr, "P");
  const uint16_t last = l.LastIndex();
  Ventilate(0, 200);
  Tick(30);
  EXPECT_EQ(l.LastIndex(), last) << "it does not advance";
  EXPECT_EQ(Count(l, platform::clBlack), 0);
}

TEST_F(Loops, AHiddenLoopKeepsUpAndDrawsTheWholeLoopWhenShown) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  Ventilate(0, 200);
  ASSERT_TRUE(TickToBreath());
  // Hidden just after a breath, so the samples of these 30 ticks arrive while nothing is shown.
  // The pixels counted later must come from a redraw out of the ring.
  l.SetVisible(false);
  Tick(30);
  EXPECT_EQ(l.LastIndex(), VentCurves->TickIndex());
  l.SetVisible(true);
  harness->Turn();
  EXPECT_GT(Count(l, platform::clBlack), 40);
}

TEST_F(Loops, WithoutABufferTheLoopStillKeepsUp) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  // The manager is shared by the whole program, so it is created again at the end for later tests.
  // The checks between use EXPECT, which carries on after a failure and still reaches that line.
  simdevice::FreeZBufferManager();  // every request for a buffer fails
  Ventilate(0, 200);
  Tick(10);
  EXPECT_FALSE(l.HasBuffer());
  EXPECT_EQ(l.LastIndex(), VentCurves->TickIndex());
  simdevice::CreateZBufferManager();
}

TEST_F(Loops, TheCaptionIsCentredAboveThePlot) {
  TVentLoop& l = Loop(paw, vol, "Paw-V");
  harness->Turn();
  Save("loop_caption");
  // "Paw-V" is 25 wide, centred in x from the horizontal axis' origin to the right edge.
  const int32_t left = l.XScale().Origin() + (l.Width() - l.XScale().Origin() - 25) / 2;
  EXPECT_TRUE(Inked(l, left + 1, 1 + 5));
  EXPECT_FALSE(Inked(l, left - 2, 1 + 5));
}

}  // namespace
}  // namespace curves
