// Axes: the mapping from values to pixels, and what DrawAxis puts on a bitmap (line, ticks,
// labels, caption), checked pixel by pixel with the fixed-metric test font.

#include "curves/LiveScale.h"
#include "curves/TrendDataScale.h"
#include "curves/TrendTimeScaleValue.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/ScaleTestSupport.h"
#include "ventdata/TrendLookupValue.h"

namespace curves {
namespace {

using testing::MakeScaleValue;
using testing::TRepaintCounter;
using testing::TSurface;

class Axes : public testing::CurvesTest {
 protected:
  std::unique_ptr<TCurveDataScale> LiveAxis(bool vertical, ventdata::TVentScaleValue& v, int origin, int length,
                                            int tick = 4) {
    auto axis = CreateScale<TCurveDataScale>(&owner, vertical);
    axis->SetScaleValue(&v);
    axis->SetGeometry(origin, length, tick);
    return axis;
  }
  TRepaintCounter owner;
};

TEST_F(Axes, ALiveAxisPutsZeroAQuarterUpAndTheMaximumOnItsLastPixel) {
  auto v = MakeScaleValue(-100, 300, 100, 1);
  auto y = LiveAxis(true, *v, 120, 101);
  EXPECT_EQ(y->ZeroPixel(), 95);
  EXPECT_EQ(y->ValueToPixel(0, false), 95);
  EXPECT_EQ(y->ValueToPixel(300, false), 20) << "the far end pixel, Origin - AxisLength + 1";
  EXPECT_EQ(y->ValueToPixel(-100, false), 120);
  EXPECT_EQ(y->ValueToPixel(400, false), -5);
  EXPECT_EQ(y->ValueToPixel(400, true), 20);
  EXPECT_EQ(y->ValueToPixel(-500, true), 120);

  auto x = LiveAxis(false, *v, 10, 101);
  EXPECT_EQ(x->ZeroPixel(), 35);
  EXPECT_EQ(x->ValueToPixel(300, false), 110);
  EXPECT_EQ(x->ValueToPixel(9999, true), 110);
  EXPECT_EQ(x->ValueToPixel(-9999, true), 10);
}

TEST_F(Axes, TheTrendAxisClipsOnePixelFurtherThanALiveAxis) {
  auto lookup = platform::CreateUnowned<ventdata::TTrendLookupValue>();
  lookup->SetScale(0, 100, 10, 0);
  auto y = CreateScale<TTrendDataScale>(&owner, true);
  y->SetTrendValue(lookup.get());
  y->SetGeometry(120, 101, 4);
  y->Changed();
  EXPECT_EQ(y->ZeroPixel(), 120);
  EXPECT_EQ(y->ValueToPixel(100, true), 20);
  EXPECT_EQ(y->ValueToPixel(500, true), 19) << "Origin - AxisLength";
  EXPECT_EQ(y->CaptionMode(), kCaptionAtEnd);
  y->SetTrendValue(nullptr);
  EXPECT_EQ(y->TrendValue(), &VentTrends->DefaultTrendLookup());
}

TEST_F(Axes, AHorizontalAxisDrawsItsLineTicksAndCentredLabels) {
  TSurface s;
  auto v = MakeScaleValue(0, 100, 50, 1);
  v->SetFormat(values::vfmtInteger);
  auto x = LiveAxis(false, *v, 10, 101);
  x->Draw(s.C(), 50, true);
  s.Save("axis_horizontal");
  // The line one below Pos, from one left of the origin to the last pixel of the axis.
  EXPECT_EQ(s.Row(51, 8, 113), "." + std::string(102, '#') + "..");
  // Ticks at k * 100 / 4 below the line, TickLength (4) rows from Pos + 2.
  for (int y = 52; y < 56; ++y)
    EXPECT_EQ(s.Row(y, 9, 112), ".#" + std::string(24, '.') + "#" + std::string(24, '.') + "#" +
                                    std::string(24, '.') + "#" + std::string(24, '.') + "#.")
        << y;
  EXPECT_EQ(s.Row(56, 0, 120), std::string(120, '.')) << "ticks end before TickBottom; glyphs start lower";
  // Labels top-aligned at Pos + 2 + 6 - internal leading = 56: glyph rows 58..65, centred.
  EXPECT_EQ(s.Row(58, 5, 15), "...####...") << "\"0\" at 10 - 2";
  EXPECT_EQ(s.Row(58, 55, 65), "####.####.") << "\"50\" at 60 - 5";
  EXPECT_EQ(s.Row(58, 102, 118), ".####.####.####.") << "\"100\" at 110 - 7";
  EXPECT_FALSE(s.Inked(60, 57));
  EXPECT_FALSE(s.Inked(60, 66));
}

TEST_F(Axes, AVerticalAxisDrawsItsLabelsRightAlignedLeftOfTheTicks) {
  TSurface s;
  auto v = MakeScaleValue(0, 100, 50, 0);
  v->SetFormat(values::vfmtInteger);
  auto y = LiveAxis(true, *v, 110, 101);
  y->Draw(s.C(), 40, true);
  // The line one left of Pos, from the far end down to the origin (the end pixel left out).
  EXPECT_EQ(s.Column(39, 8, 113), ".." + std::string(101, '#') + "..");
  // Ticks from Pos - 1 - TickLength up to (not including) Pos - 1: columns 35..38.
  for (int ty : {110, 60, 10}) EXPECT_EQ(s.Row(ty, 34, 40), ".####" "#") << ty;
  EXPECT_EQ(s.Row(85, 34, 40), ".....#") << "no minor ticks";
  // "50" right-aligned at LabelX = 40 - 1 - 6 = 33, top at 60 - H with H = (10 + 2) / 2.
  EXPECT_EQ(s.Row(56, 22, 34), ".####.####..");
  EXPECT_FALSE(s.Inked(31, 55));
  EXPECT_TRUE(s.Inked(31, 63));
  EXPECT_FALSE(s.Inked(31, 64));
}

TEST_F(Axes, CaptionAfterTheEndTakesThePlaceOfTheMaximumsLabel) {
  TSurface s;
  auto v = MakeScaleValue(0, 100, 50, 0, "mbar");
  v->SetFormat(values::vfmtInteger);
  auto x = LiveAxis(false, *v, 10, 101);
  x->SetCaptionMode(kCaptionAfterEnd);
  x->Draw(s.C(), 50, true);
  // "mbar" left-aligned at the axis end (111); no "100" centred on 110 (from 103).
  EXPECT_EQ(s.Row(58, 100, 131), "..........." "####.####.####.####.");
  EXPECT_EQ(s.Row(58, 55, 65), "####.####.") << "inner labels stay";
}

TEST_F(Axes, CaptionAtTheEndReservesItsMeasuredPlainWidth) {
  // Reserve = width of "00" (10) + the caption as drawn: "CO2" is 15 wide, the mark-up is 55.
  for (const std::string unit : {"CO{\\fs80 2}", "CO2"}) {
    TSurface s;
    auto v = MakeScaleValue(0, 100, 25, 0, unit);
    v->SetFormat(values::vfmtInteger);
    auto x = LiveAxis(false, *v, 10, 101);
    x->SetCaptionMode(kCaptionAtEnd);
    x->Draw(s.C(), 50, true);
    s.Save("axis_caption_reserve");
    // Kept while C - Origin <= 102 - 25: the labels at 50 and 75 stay, the one at 100 goes.
    EXPECT_EQ(s.Row(58, 55, 65), "####.####.") << unit << ": \"50\"";
    EXPECT_EQ(s.Row(58, 80, 90), "####.####.") << unit << ": \"75\"";
    // The caption right-aligned at the axis end: "CO2" over 96..110.
    EXPECT_EQ(s.Row(58, 95, 112), ".####.####.####..") << unit;
  }
}

TEST_F(Axes, AVerticalCaptionReservesTwoTextHeights) {
  TSurface s;
  auto v = MakeScaleValue(0, 100, 10, 0, "L");
  v->SetFormat(values::vfmtInteger);
  auto y = LiveAxis(true, *v, 110, 101);
  y->SetCaptionMode(kCaptionAtEnd);
  y->Draw(s.C(), 40, true);
  // Reserve 24: labels with Origin - C <= 78 stay (70 at y 40), 80 (y 30) and above go.
  EXPECT_TRUE(s.Inked(31, 40 - 6 + 2)) << "\"70\"";
  EXPECT_FALSE(s.Inked(31, 30 - 6 + 2)) << "\"80\"";
  // "L" right-aligned at (LabelX, Origin - AxisLength) = (33, 9).
  EXPECT_EQ(s.Row(11, 27, 34), ".####..");
}

TEST_F(Axes, AStepBeyondTheRangeLabelsTheMinimumWithOneTickAtTheOrigin) {
  struct Case { int32_t step, min, max; };
  // A step larger than the range, a step of 0 and a range of 0: none may loop or divide by 0.
  for (Case c : {Case{200, 0, 100}, Case{0, 0, 100}, Case{50, 40, 40}}) {
    TSurface s;
    auto v = MakeScaleValue(c.min, c.max, c.step, 1);
    v->SetFormat(values::vfmtInteger);
    auto x = LiveAxis(false, *v, 10, 101);
    x->Draw(s.C(), 50, true);
    EXPECT_EQ(s.Row(53, 5, 120), ".....#" + std::string(109, '.')) << "step " << c.step << " max " << c.max;
    EXPECT_TRUE(s.Inked(x->ValueToPixel(c.min, false) + 1, 60)) << "the minimum's label";
  }
}

TEST_F(Axes, TicksSpreadOverTheLastLabelNotTheWholeRange) {
  TSurface s;
  auto v = MakeScaleValue(0, 90, 40, 1);  // labels 0, 40, 80; 90 / 40 = 2 steps, 4 ticks
  auto x = LiveAxis(false, *v, 10, 91);
  x->Draw(s.C(), 50, false);
  // Span = the pixel of 80 = 80; ticks at k * 80 / 4.
  std::string expect(92, '.');
  for (int t : {0, 20, 40, 60, 80}) expect[static_cast<size_t>(t)] = '#';
  EXPECT_EQ(s.Row(53, 10, 102), expect);
  EXPECT_EQ(s.Row(60, 0, 120), std::string(120, '.')) << "no labels without a format";
}

TEST_F(Axes, TrendTimeLabelsStartAndEndAtTheirTicks) {
  TSurface s;
  auto t = CreateScale<TTrendTimeScale>(&owner, false);
  EXPECT_TRUE(t->EdgeLabels());
  ASSERT_EQ(t->ScaleValue(), &VentTrends->TrendTimeScale());
  t->SetGeometry(10, 101, 4);
  t->Draw(s.C(), 50, true);
  s.Save("axis_trend_time");
  // Two "hh:nn" labels of 25 pixels: the oldest starts at the origin, the newest ends at 110.
  EXPECT_EQ(s.Row(58, 8, 12), "..##");
  EXPECT_EQ(s.Row(58, 104, 111), ".####..");
  EXPECT_EQ(s.Row(58, 84, 87), ".##");
  // One label step over the whole axis, 5 minor ticks: 7 tick marks.
  int ticks = 0;
  for (int x = 0; x < 200; ++x) ticks += s.Inked(x, 53);
  EXPECT_EQ(ticks, 7);
}

}  // namespace
}  // namespace curves
