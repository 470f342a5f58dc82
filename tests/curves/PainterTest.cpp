// The loop polyline and the trend bars on a plain bitmap.

#include "curves/LiveScale.h"
#include "curves/LoopPainter.h"
#include "curves/TrendBars.h"
#include "curves/TrendDataScale.h"
#include "curves/TrendTimeScaleValue.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/ScaleTestSupport.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/TrendRing.h"

namespace curves {
namespace {

using testing::TSurface;

class LoopPainting : public testing::CurvesTest {
 protected:
  void SetUp() override {
    testing::CurvesTest::SetUp();
    value = testing::MakeScaleValue(0, 100, 50, 0);  // one pixel per unit on both axes
    x = CreateScale<TCurveDataScale>(nullptr, false);
    y = CreateScale<TCurveDataScale>(nullptr, true);
    x->SetScaleValue(value.get());
    y->SetScaleValue(value.get());
    x->SetGeometry(10, 101, 4);
    y->SetGeometry(110, 101, 4);
    painter.SetAxes(x.get(), y.get());
  }
  void TearDown() override {
    x.reset();
    y.reset();
    value.reset();
    testing::CurvesTest::TearDown();
  }
  TCurveRing b1{}, b2{};
  TLiveRings rings{&b1, &b2, nullptr, 0, 2};
  TLoopPainter painter{rings};
  platform::TOwned<testing::TTestScaleValue> value;
  std::unique_ptr<TCurveDataScale> x, y;
  TSurface s;
};

TEST_F(LoopPainting, EachPairExtendsThePolylineFromTheLastPoint) {
  b1[0] = 0, b2[0] = 0;
  b1[1] = 20, b2[1] = 0;
  b1[2] = 20, b2[2] = 20;
  painter.DrawPoint(s.C(), 0);
  EXPECT_EQ(s.CountInk(), 0) << "the first point only moves the pen";
  s.C().MoveTo(150, 5);  // someone else moved the canvas' pen
  painter.DrawPoint(s.C(), 1);
  painter.DrawPoint(s.C(), 2);
  EXPECT_EQ(s.Row(110, 8, 33), ".." + std::string(21, '#') + "..") << "x 10..29, then the corner";
  EXPECT_EQ(s.Column(30, 88, 112), "..." + std::string(20, '#') + ".") << "up from y 110 to 91";
  EXPECT_EQ(painter.LastX(), 30);
  EXPECT_EQ(painter.LastY(), 90);
  painter.LiftPen();
  b1[3] = 60, b2[3] = 60;
  painter.DrawPoint(s.C(), 3);
  EXPECT_FALSE(s.Inked(45, 75)) << "a lifted pen draws no segment";
}

TEST_F(LoopPainting, TheReferenceNeedsTwoPairsAndFollowsTheAxes) {
  painter.DrawReference(s.C(), {{10, 10}});
  EXPECT_EQ(s.CountInk(), 0);
  painter.DrawReference(s.C(), {{0, 50}, {50, 50}});
  EXPECT_TRUE(s.Inked(30, 60));
  // The same raw pairs on a range twice as wide land at half the distance.
  TSurface wide;
  auto v2 = testing::MakeScaleValue(0, 200, 50, 0);
  x->SetScaleValue(v2.get());
  y->SetScaleValue(v2.get());
  painter.DrawReference(wide.C(), {{0, 50}, {50, 50}});
  EXPECT_TRUE(wide.Inked(30, 85));
  EXPECT_FALSE(wide.Inked(40, 85));
  x->SetScaleValue(value.get());
  y->SetScaleValue(value.get());
}

class TrendBarsTest : public testing::CurvesTest {
 protected:
  void SetUp() override {
    testing::CurvesTest::SetUp();
    lookup = platform::CreateUnowned<ventdata::TTrendLookupValue>();
    lookup->SetScale(0, 100, 10, 0);
    time = CreateScale<TTrendTimeScale>(nullptr, false);
    data = CreateScale<TTrendDataScale>(nullptr, true);
    data->SetTrendValue(lookup.get());
    data->SetGeometry(110, 101, 4);
    data->Changed();
    ring.fill(ventdata::kNoTrendPoint);
  }
  void TearDown() override {
    time.reset();
    data.reset();
    lookup.reset();
    testing::CurvesTest::TearDown();
  }
  void Draw(int32_t columns, uint16_t newest) {
    time->SetGeometry(10, columns, 4);
    DrawTrendBars(s.C(), *time, *data, time->Range(), ring.data(), newest, platform::clBlack);
  }
  platform::TOwned<ventdata::TTrendLookupValue> lookup;
  std::unique_ptr<TTrendTimeScale> time;
  std::unique_ptr<TTrendDataScale> data;
  ventdata::TTrendBuffer ring{};
  TSurface s{260, 120};
};

TEST_F(TrendBarsTest, TheNewestPointStandsAtTheRightEdgeAndEmptySlotsStayEmpty) {
  ASSERT_EQ(time->Range(), 169);
  const uint16_t newest = 5;
  ring[newest] = 50;
  ring[4] = 100;
  ring[3] = 0;  // on the base line: one pixel
  ring[4095] = 150;  // above the maximum: up to the top edge row (Origin - AxisLength)
  Draw(150, newest);
  s.Save("trend_bars");
  // 150 columns, x 10..159; column n from the right shows point MulDiv(n, 169, 149) back.
  // Bars stand on the origin row (y 110) and leave out their end pixel.
  EXPECT_EQ(s.Column(159, 55, 112), std::string(6, '.') + std::string(50, '#') + ".") << "50: y 61..110";
  EXPECT_EQ(s.Column(158, 8, 112), "..." + std::string(100, '#') + ".") << "n 1 is point 1 back: 100";
  EXPECT_EQ(s.Column(157, 105, 112), ".....#.") << "n 2 (k 2): 0 sets the base pixel only";
  // n 5 -> k = MulDiv(5, 169, 149) = 6: slot 4095 = 150, clipped to the top edge row (9),
  // one further than a live axis, so the bar (its end left out) reaches row 10.
  EXPECT_EQ(s.Column(154, 8, 112), ".." + std::string(101, '#') + ".");
  // n 6 -> k 7 skips point 6 back; slot 4094 has no value: an empty column.
  EXPECT_EQ(s.Column(153, 0, 120), std::string(120, '.'));
  EXPECT_FALSE(s.Inked(9, 100));
}

TEST_F(TrendBarsTest, OnTheDayRangeOnlyOneOfAboutTwentySevenPointsPerColumnIsDrawn) {
  VentTrends->TrendTimeScale().SetRangeIndex(4);
  time->Changed();
  ASSERT_EQ(time->Range(), 4075);
  for (int i = 0; i < 4096; ++i) ring[static_cast<size_t>(i)] = static_cast<int16_t>(i % 27 == 0 ? 80 : 20);
  Draw(151, 0);
  int tall = 0;
  for (int x = 10; x < 161; ++x) tall += s.Inked(x, 40);
  EXPECT_GT(tall, 0);
  EXPECT_LT(tall, 20) << "columns read single points; no averaging";
}

TEST_F(TrendBarsTest, APlotOneColumnWideShowsTheNewestPoint) {
  ring[7] = 30;
  ring[8] = 90;  // the slot after the newest holds a day-old point
  Draw(1, 7);
  EXPECT_TRUE(s.Inked(10, 100));
  EXPECT_FALSE(s.Inked(10, 50));
}

}  // namespace
}  // namespace curves
