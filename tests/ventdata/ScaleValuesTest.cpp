/*
 * Puts the curve scales through their life: choosing a range row, formatting labels, freezing,
 * announcing, being listed and being referred to. The tests feed them through the model, either by
 * a limit or by a live ring with one known peak, and compare the row that results. A scale picks
 * its row when its parameter is set, so the ring has to be filled first; later input counts only
 * after UpdateScales or Unfreeze.
 */
#include "ventdata/VentScaleValue.h"

#include "platform/core/Exception.h"
#include "tests/ventdata/VentDataFixture.h"
#include "ventdata/ScaleRows.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentScaleRefValue.h"

namespace ventdata {
namespace {

using testing::TEventLog;

class ScaleValues : public testing::VentDataTest {
 protected:
  platform::TOwned<TVentCurveScaleValue> Scale(TVentCurveScaleParam p) {
    auto s = platform::CreateUnowned<TVentCurveScaleValue>();
    s->SetParameter(p);
    return s;
  }
  // Every other sample is -5, so the peak at slot 1234 is the only one that can be positive. A
  // peak of 0 therefore gives a ring without any positive sample.
  void FillRing(int channel, int16_t peak) {
    auto& ring = Model().LiveCurves[static_cast<size_t>(channel)];
    ring.fill(-5);
    ring[1234] = peak;
  }
  static TScaleRow RowOf(const TVentScaleValue& s) {
    return {s.GetIntMin(), s.GetIntMax(), s.LabelStep(), s.MinorTicks()};
  }
};

TEST_F(ScaleValues, PressureFollowsThePressureLimitNotTheCurve) {
  auto p = Scale(vcsPressure);
  FillRing(0, 900);
  // The limit is in whole units and the row in tenths: 30 still fits the row ending at 300, while
  // 31 needs the one ending at 600. The ring peak of 900 would call for a top of 1000, so the
  // smaller tops prove that the curve is not consulted.
  const std::pair<int32_t, TScaleRow> cases[] = {
      {40, {-100, 600, 100, 0}}, {70, {-100, 1000, 100, 0}}, {30, {-100, 300, 100, 1}}, {31, {-100, 600, 100, 0}}};
  for (auto [limit, row] : cases) {
    Model().SetLimit(VA_Paw, limit);
    VentCurveScaleValueList->UpdateScales();
    EXPECT_EQ(RowOf(*p), row) << limit;
    EXPECT_EQ(p->Range(), row.Max - row.Min);
  }
}

TEST_F(ScaleValues, CurveScalesSwitchRowsAtTheirRingMaximum) {
  struct Case { TVentCurveScaleParam p; int channel; int16_t peak; TScaleRow row; };
  // The peaks sit on both sides of a row's end: flow 100 still fits the row to 100, and 101 moves
  // on to 500. The last case expects -200 to 50 in spite of a peak of 5000, so that scale does not
  // grow with its ring.
  const Case cases[] = {
      {vcsFlow, 1, 100, {-100, 100, 50, 1}},       {vcsFlow, 1, 101, {-500, 500, 250, 1}},
      {vcsFlow, 1, 0, {-2000, 2000, 500, 1}},      // no positive sample: the widest row
      {vcsVolume_ML, 2, 500, {0, 500, 100, 1}},    {vcsVolume_L, 2, 3001, {0, 10000, 2000, 1}},
      {vcsPTrach, 6, 301, {-100, 600, 100, 0}},    {vcsPmus, 5, 5000, {-200, 50, 100, 1}},
  };
  for (const Case& c : cases) {
    FillRing(c.channel, c.peak);
    auto s = Scale(c.p);
    EXPECT_EQ(s->CurveBuffer(), &Model().LiveCurves[static_cast<size_t>(c.channel)]);
    EXPECT_EQ(RowOf(*s), c.row) << int(c.p) << " peak " << c.peak;
  }
}

TEST_F(ScaleValues, LabelsUseTheDisplayDivisorAndFormat) {
  auto vol = Scale(vcsVolume_L);
  EXPECT_EQ(vol->DisplayDivisor(), 10);
  EXPECT_EQ(vol->Format(), values::vfmtScaleVolume);
  std::string expected, got;
  // 2500 is divided by the display divisor 10 before formatting, hence the comparison with 250 in
  // the same format.
  vol->FormatValue(2500, got);
  expected = values::FormatByRule(values::vfmtScaleVolume, 250);
  EXPECT_EQ(got, expected);
  auto pressure = Scale(vcsPressure);
  pressure->FormatValue(-100, got);
  EXPECT_EQ(got, "-10");
  auto pleth = Scale(vcsPleth);
  EXPECT_EQ(pleth->Format(), values::vfmtStrike);
  EXPECT_EQ(pleth->DisplayDivisor(), 1);
}

TEST_F(ScaleValues, FrozenScaleIgnoresUpdatesUntilUnfrozen) {
  FillRing(1, 50);
  auto flow = Scale(vcsFlow);
  flow->Freeze();
  FillRing(1, 800);
  // UpdateScales reaches the frozen scale too but must leave its row at 100, although the ring now
  // peaks at 800.
  VentCurveScaleValueList->UpdateScales();
  EXPECT_EQ(flow->GetIntMax(), 100);
  // Unfreezing catches up by itself: the peak of 800 gives the row to 1000 with no further
  // UpdateScales.
  flow->Unfreeze();
  EXPECT_EQ(flow->GetIntMax(), 1000);
  TEventLog log;
  flow->OnChange = log.Handler();
  flow->Unfreeze();  // not frozen: nothing
  EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ScaleValues, SetScaleAnnouncesOnceAtTheEnd) {
  auto s = Scale(vcsCO2);
  TEventLog log;
  s->OnChange = log.Handler();
  // Four numbers change in one call, yet listeners get a single event and find all of them already
  // in place.
  s->SetScale(-10, 10, 7, 3);
  ASSERT_EQ(log.Count(), 1u);
  EXPECT_TRUE(log.entries[0].events.Has(values::veRange));
  EXPECT_EQ(s->Range(), 20);
  EXPECT_EQ(s->LabelStep(), 7);
  EXPECT_EQ(s->MinorTicks(), 3);
}

TEST_F(ScaleValues, RegistryKnowsEachScaleOnceUntilItIsFreed) {
  // Counted relative to the present size, so scales made outside this test do not disturb the
  // result.
  const size_t before = VentCurveScaleValueList->Scales().size();
  {
    auto a = Scale(vcsFlow);
    auto b = Scale(vcsCO2);
    EXPECT_EQ(VentCurveScaleValueList->Scales().size(), before + 2);
    // The scale entered the list when it was made, so adding it again must not produce a second
    // entry.
    VentCurveScaleValueList->Add(*a);
    EXPECT_EQ(VentCurveScaleValueList->Scales().size(), before + 2);
  }
  EXPECT_EQ(VentCurveScaleValueList->Scales().size(), before);
}

TEST_F(ScaleValues, ReferenceForgetsAFreedScale) {
  TEventLog log;  // outlives the values below
  auto ref = platform::CreateUnowned<TVentScaleRefValue>();
  auto a = Scale(vcsFlow);
  auto b = Scale(vcsPressure);
  ref->SetScale1(a.get());
  ref->SetScale2(b.get());
  ref->OnChange = log.Handler();
  // Freeing a scale clears just the side that pointed to it and is announced once as a list
  // change; the other side keeps its target.
  a.reset();
  EXPECT_EQ(ref->Scale1(), nullptr);
  EXPECT_EQ(ref->Scale2(), b.get());
  ASSERT_EQ(log.Count(), 1u);
  EXPECT_TRUE(log.entries[0].events.Has(values::veList));
  ref->SetSymbolShort("Paw");
  EXPECT_EQ(ref->GetSymbolShort(), "Paw");
}

TEST_F(ScaleValues, LookupScaleAcceptsOnlyScaleReferences) {
  auto lookup = platform::CreateUnowned<TLookupScaleValue>();
  auto ref = platform::CreateUnowned<TVentScaleRefValue>();
  lookup->SetLookupValue(ref.get());
  EXPECT_EQ(lookup->ScaleRef(), ref.get());
  // A curve scale is a value as well, but not a reference to scales, so the lookup has to refuse
  // it.
  auto other = Scale(vcsFlow);
  try {
    lookup->SetLookupValue(other.get());
    FAIL() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "TLookupScaleValue : Ung\xFCltiger Bezug");
  }
  EXPECT_EQ(lookup->ScaleRef(), ref.get()) << "the target stays";
  lookup->SetLookupValue(nullptr);
  EXPECT_EQ(lookup->ScaleRef(), nullptr);
}

}  // namespace
}  // namespace ventdata
