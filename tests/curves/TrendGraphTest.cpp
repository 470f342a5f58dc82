// Trend graphs driven by the running model: bars from recorded trend points, the clock labels
// at both ends, empty columns for points without a value, the spontaneous part in grey, the
// trend cursor line and the range.

#include "curves/LiveScale.h"
#include "curves/TrendDataScale.h"
#include "curves/TrendTimeScaleValue.h"
#include "platform/core/Clock.h"
#include "tests/curves/GraphFixture.h"
#include "values/ValueStack.h"
#include "ventdata/VentMonitorValueList.h"

namespace curves {
namespace {

// Runs the ventilator model for simulated minutes or hours and reads the painted trend graph back
// pixel by pixel. MinuteVolumeTrend builds the chain from monitor values to graph, RunMinutes lets
// the model record points and then paints, and BarColumns counts the columns of one colour. The
// graph has to exist before the model runs, because its channel is among the values being
// recorded. The range and the time cursor belong to the shared registries, so the tests set them
// there and not on the graph.
class Trends : public testing::GraphTest {
 protected:
  // The device's minute-volume trend: total and spontaneous part.
  TTrendGraph& MinuteVolumeTrend(bool withSpontaneous) {
    // The form owns every value created here, so the chain is still alive after this function
    // returns its graph.
    auto& own = static_cast<platform::TComponent&>(*form);
    auto& mv = platform::Create<ventdata::TVentMonitorValue>(own);
    mv.SetVentMonitor(MON_AMV);
  mv.SetFormat(values::vfmtMinuteVolume);
    auto& mvspn = platform::Create<ventdata::TVentMonitorValue>(own);
    mvspn.SetVentMonitor(MON_MVspn);
    auto& channel = platform::Create<ventdata::TTrendLookupValue>(own);
    channel.SetValueType(ventdata::mvtVolMinute);
    channel.SetMonitor1(&mv);
    // Without a second monitor the graph's Buffer2 stays null and no grey part is drawn.
    if (withSpontaneous) channel.SetMonitor2(&mvspn);
    channel.SetSymbolShort("MV");
    auto& store = platform::Create<ventdata::TTrendStoreValue>(own);
    store.SetTrendLookupValue(&channel);
    auto& ref = platform::Create<ventdata::TLookupTrendStoreValue>(own);
    ref.SetTrendStoreValue(&store);
    TTrendGraph& g = Graph<TTrendGraph>(10, 24, 185, 136);
    g.SetOptions(OptionBit(gvoHideZeroLine) | OptionBit(gvoNoCaption));
    g.SetLookupValue(&ref);
    return g;
  }
  void RunMinutes(int minutes) {
    // One Run is a 55 ms tick, so 2 minutes are 120000 / 55 = 2181 runs. The screen gets its turn
    // only once, after the last of them.
    for (int i = 0; i < minutes * 60000 / 55; ++i) Model().Run();
    harness->Turn();
  }
  // Counts a column once however many of its pixels match. A column showing both black and grey is
  // counted in both colours' totals.
  int BarColumns(const TTrendGraph& g, platform::TColor color) {
    int n = 0;
    const TCustomScale& x = g.XScale();
    const TCustomScale& y = g.YScale();
    for (int32_t col = x.Origin(); col < x.Origin() + x.AxisLength(); ++col) {
      bool any = false;
      for (int32_t row = y.Origin() - y.AxisLength(); row <= y.Origin() && !any; ++row) any = Pixel(g, col, row) == color;
      n += any;
    }
    return n;
  }
};

TEST_F(Trends, RightAfterStartOnlyTheNewestPointsStand) {
  TTrendGraph& g = MinuteVolumeTrend(false);
  ASSERT_NE(g.Buffer1(), nullptr);
  EXPECT_EQ(g.Buffer2(), nullptr);
  Ventilate(0, 120);
  // Points come 21.2 s apart: 120 / 21.2 = 5.7.
  RunMinutes(2);  // five or six points
  Save("trend_start");
  const int columns = BarColumns(g, platform::clBlack);
  EXPECT_GT(columns, 3);
  EXPECT_LT(columns, 10) << "about one column per point on the 1 h range";
  const int32_t right = g.XScale().Origin() + g.XScale().AxisLength() - 1;
  // Two rows above the origin, so even a low bar reaches the pixel.
  EXPECT_TRUE(Inked(g, right, g.YScale().Origin() - 2)) << "the newest point at the right edge";
  EXPECT_FALSE(Inked(g, g.XScale().Origin() + 5, g.YScale().Origin() - 2)) << "no value yet: empty";
}

TEST_F(Trends, ADayOfTrendsFillsTheDayRangeWithClockTimesAtBothEnds) {
  // The clock is declared before its scope, so it outlives the scope that refers to it.
  platform::TVirtualClock clock(0, platform::EncodeDate(2024, 5, 1) + platform::EncodeTime(8, 0, 0, 0));
  platform::TClockScope scope(clock);
  TTrendGraph& g = MinuteVolumeTrend(true);
  Model().SetPatient(PS_PatStrength, 2);
  Model().SetPatient(PS_VtSpn_Target, 300);
  Model().SetPatient(PS_FREQ, 100);
  Ventilate(1, 80);  // SIMV: mandatory and spontaneous breaths
  // Index 4 is the range of 4075 points, which at 21.2 s each takes nearly the full 24 hours below
  // to fill.
  VentTrends->TrendTimeScale().SetRangeIndex(4);
  for (int hour = 0; hour < 24; ++hour) {
    // Running the model does not move this clock, so each hour is added by hand, before the points
    // that are to carry it. After 24 steps the newest stamp is 08:00 again, one day on.
    clock.Advance(3600000);  // the recorder stamps its points with the wall clock
    RunMinutes(60);
  }
  Save("trend_day");
  const int total = BarColumns(g, platform::clBlack);
  const int spontaneous = BarColumns(g, 0xAAAAAA);
  EXPECT_GT(total + spontaneous, g.XScale().AxisLength() - 5) << "every column holds a point";
  EXPECT_GT(spontaneous, 100) << "the spontaneous part in grey over the total";
  // Labels: the oldest point in range (4075 back, 18 s short of a day) and the newest.
  std::string left, right;
  VentTrends->TrendTimeScale().FormatValue(-4075, left);
  VentTrends->TrendTimeScale().FormatValue(0, right);
  EXPECT_EQ(right, "08:00");
  EXPECT_EQ(left, "08:00");
  EXPECT_TRUE(Inked(g, g.XScale().Origin() + 1, g.YScale().Origin() + 14)) << "the left label starts at the origin";
}

TEST_F(Trends, TheTrendCursorShowsABlueLineWhileItIsMoved) {
  TTrendGraph& g = MinuteVolumeTrend(false);
  ventdata::TVentCursorValue& cursor = ventdata::VentMonitorValueList->TimeCursor();
  cursor.EditAt(3);
  // The knob acts on the value being edited, so EditAt comes first. Sixty steps put the cursor at
  // -60, about 21 minutes back.
  values::ValueStack().StepTop(60);
  harness->Turn();
  Save("trend_cursor");
  const int32_t x = g.XScale().ValueToPixel(-60, false);
  const int32_t mid = g.YScale().Origin() - g.YScale().AxisLength() / 2;
  EXPECT_EQ(Pixel(g, x, mid), platform::clBlue);
  cursor.CancelViaStack();
  harness->Turn();
  EXPECT_NE(Pixel(g, x, mid), platform::clBlue);
}

TEST_F(Trends, ARangeChangeRedrawsEveryTrendGraph) {
  TTrendGraph& g = MinuteVolumeTrend(false);
  // Painting first makes the background valid; otherwise the check after the range change would
  // prove nothing.
  harness->Turn();
  EXPECT_TRUE(g.IsBackgroundValid());
  VentTrends->TrendTimeScale().SetRangeIndex(2);
  // Checked before another turn, which would repaint the graph.
  EXPECT_FALSE(g.IsBackgroundValid());
  EXPECT_EQ(static_cast<TCustomLiveScale&>(g.XScale()).Range(), 1018);
}

}  // namespace
}  // namespace curves
