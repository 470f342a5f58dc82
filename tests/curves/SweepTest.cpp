// The sweep of a live curve on a plain bitmap: the sweep axis' arithmetic (columns, the erase
// bar, the end of the range, the old sweep kept to the right) and the painter's columns.

#include <gmock/gmock.h>

#include "curves/CurveTimeScale.h"
#include "curves/LiveScale.h"
#include "curves/SweepPainter.h"
#include "curves/VentTimeScaleValue.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/FakeGraphs.h"
#include "tests/curves/ScaleTestSupport.h"

namespace curves {
namespace {

using ::testing::ElementsAre;
using testing::TSurface;

// Forwards to the painter and notes each column drawn as "x:i".
struct TRecordingSweep : ISweepOwner {
  explicit TRecordingSweep(TSweepPainter& p) : painter(p) {}
  void DrawSample(platform::TCanvas& c, int32_t x, uint16_t i) override {
    drawn.push_back(std::to_string(x) + ":" + std::to_string(i));
    painter.DrawSample(c, x, i);
  }
  void EraseColumns(platform::TCanvas& c, int32_t a, int32_t n) override {
    erased.push_back(std::to_string(a) + "+" + std::to_string(n));
    painter.EraseColumns(c, a, n);
  }
  void BreakTrace() override { painter.BreakTrace(); }
  TSweepPainter& painter;
  std::vector<std::string> drawn, erased;
};

class Sweep : public testing::CurvesTest {
 protected:
  // A value axis -100..300 over y 10..110 (zero at 85) and a time axis of Samples samples over
  // x 10..110, the sweep starting at ring index 0.
  void Build(int32_t samples) {
    TVentTimeScaleValue& tv = VentCurves->TimeScaleValue(0);
    tv.Freeze();  // the test's range stays
    tv.SetScale(0, samples, 25, 1);
    value = testing::MakeScaleValue(-100, 300, 100, 1);
    valueAxis = CreateScale<TCurveDataScale>(nullptr, true);
    valueAxis->SetScaleValue(value.get());
    valueAxis->SetGeometry(110, 101, 4);
    timeAxis = CreateScale<TCurveTimeScale>(nullptr, recorder);
    timeAxis->SetGeometry(10, 101, 4);
    timeAxis->Restart(false, 0);
    painter.SetAxes(timeAxis.get(), valueAxis.get());
  }
  void TearDown() override {
    timeAxis.reset();
    valueAxis.reset();
    value.reset();
    testing::CurvesTest::TearDown();
  }
  TCurveRing b1{}, b2{};
  TFlagRing flags{};
  TLiveRings rings{&b1, nullptr, &flags, 0, 0};
  TGraphColors colors;
  TSweepPainter painter{rings, colors};
  TRecordingSweep recorder{painter};
  platform::TOwned<testing::TTestScaleValue> value;
  std::unique_ptr<TCurveDataScale> valueAxis;
  std::unique_ptr<TCurveTimeScale> timeAxis;
  TSurface s;
};

TEST_F(Sweep, SamplesAreBarsFromTheZeroLine) {
  Build(100);
  for (int i = 0; i < 100; ++i) b1[static_cast<size_t>(i)] = static_cast<int16_t>((i - 50) * 4);
  timeAxis->Advance(&s.C(), 0, 100);
  s.Save("sweep_bars");
  EXPECT_EQ(s.Column(70, 70, 95), "......##########.........") << "40: y 76..85";
  EXPECT_EQ(s.Column(40, 70, 112), std::string(15, '.') + std::string(20, '#') + std::string(7, '.')) << "-40: y 85..104";
  EXPECT_EQ(s.Column(30, 70, 112), std::string(15, '.') + std::string(25, '#') + "..") << "-120, clipped: y 85..109";
  EXPECT_EQ(s.Column(60, 80, 90), ".....#....") << "0 on the zero pixel: that pixel only";
  EXPECT_EQ(s.Column(10, 108, 112), "##..") << "the end pixel at the origin is left out";
  EXPECT_FALSE(s.Inked(110, 85)) << "sample 100 is not drawn";
}

TEST_F(Sweep, SpontaneousFlowIsGreyOtherChannelsIgnoreTheFlag) {
  Build(100);
  b1.fill(100);
  flags.fill(1);
  timeAxis->Advance(&s.C(), 0, 5);
  EXPECT_EQ(s.At(12, 80), platform::clBlack) << "pressure ignores the flag";
  rings.Channel1 = kChannelFlow;
  timeAxis->Advance(&s.C(), 5, 10);
  EXPECT_EQ(s.At(17, 80), kSpontaneousColor);
  flags.fill(0);
  timeAxis->Advance(&s.C(), 10, 12);
  EXPECT_EQ(s.At(21, 80), platform::clBlack);
}

TEST_F(Sweep, TheSecondTraceIsAPolylineBrokenWhereBothChannelsAreEqual) {
  Build(100);
  rings.Buffer2 = &b2;
  b1.fill(-40);  // bars y 85..94
  b2.fill(100);  // the trace at y 60
  b2[3] = -40;   // equal: no segment into x 13 (y 95), but the next one starts from it
  b1[6] = 0;     // on the zero line: no point at x 16 at all
  timeAxis->Advance(&s.C(), 0, 9);
  s.Save("sweep_second_trace");
  EXPECT_EQ(s.Row(60, 9, 20), ".##..####..");
  EXPECT_EQ(s.At(11, 60), platform::clRed);
  EXPECT_EQ(s.At(13, 95), platform::clRed) << "the segment to x 14 starts at the equal point";
  EXPECT_FALSE(s.Inked(12, 61)) << "and none leads into it";
}

TEST_F(Sweep, OnlyTheFirstSampleOfAColumnIsDrawn) {
  Build(200);  // two samples per column
  timeAxis->Advance(&s.C(), 0, 6);
  // Column = MulDiv(i, 100, 200), halves away from zero: 0, 1, 1, 2, 2, 3, ...
  EXPECT_THAT(recorder.drawn, ElementsAre("10:0", "11:1", "12:3", "13:5"));
  EXPECT_EQ(timeAxis->LastPx(), 3);
  recorder.drawn.clear();
  timeAxis->Advance(&s.C(), 6, 9);
  EXPECT_THAT(recorder.drawn, ElementsAre("14:7"));
}

TEST_F(Sweep, TheEraseBarRunsAheadAndStopsAtTheAxisEnd) {
  Build(100);
  s.C().Brush.Color = platform::clBlack;
  s.C().FillRect(platform::TRect{0, 0, 200, 120});
  timeAxis->Advance(&s.C(), 0, 10);
  // D = 0, E = 10: columns 1 .. 16 are cleared, the samples drawn in 0 .. 9.
  EXPECT_THAT(recorder.erased, ElementsAre("1+15"));
  // Column 0 (x 10) is not erased; the samples of 0 are single pixels on the zero line.
  EXPECT_EQ(s.Row(50, 9, 30), "##" + std::string(16, '.') + "###");
  EXPECT_EQ(s.Column(20, 8, 112), "#" + std::string(102, '.') + "#") << "the whole plot height, y 9..110";
  recorder.erased.clear();
  timeAxis->Advance(&s.C(), 10, 98);
  timeAxis->Advance(&s.C(), 98, 100);
  EXPECT_THAT(recorder.erased, ElementsAre("10+94", "98+8")) << "the painter cuts the second at the axis end";
  EXPECT_FALSE(s.Inked(111, 30)) << "column AxisLength is part of the plot";
  EXPECT_TRUE(s.Inked(112, 30)) << "nothing beyond it";
}

TEST_F(Sweep, ReachingTheRangeEndsTheSweepThroughTheRegistry) {
  testing::TJournal journal;
  testing::TFakeCurve curve(journal, "C", 0);
  Build(100);
  journal.clear();
  timeAxis->Advance(&s.C(), 0, 90);
  recorder.drawn.clear();
  timeAxis->Advance(&s.C(), 90, 106);
  EXPECT_EQ(recorder.drawn.size(), 10u) << "90 .. 99";
  EXPECT_EQ(recorder.drawn.back(), "109:99");
  EXPECT_THAT(journal, ElementsAre("C:restart(unsynced)"));
  EXPECT_EQ(timeAxis->LastPx(), 99);
}

TEST_F(Sweep, AFullRedrawShowsTheRestOfTheOldSweepWhereItStood) {
  Build(100);
  for (int i = 0; i < 200; ++i) b1[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  timeAxis->Advance(nullptr, 0, 60);
  timeAxis->Restart(true, 60);  // the finished sweep of 60 samples becomes the old one
  EXPECT_EQ(timeAxis->OldCount(), 60);
  timeAxis->Advance(nullptr, 60, 80);
  EXPECT_EQ(timeAxis->OldCount(), 40);
  recorder.drawn.clear();
  timeAxis->DrawAll(s.C(), 80);
  ASSERT_EQ(recorder.drawn.size(), 60u);
  EXPECT_EQ(recorder.drawn[0], "10:60");
  EXPECT_EQ(recorder.drawn[19], "29:79");
  EXPECT_EQ(recorder.drawn[20], "30:20") << "old sample 20 at its own column 20";
  EXPECT_EQ(recorder.drawn[59], "69:59");
  EXPECT_EQ(timeAxis->LastPx(), 19) << "DrawAll leaves the position alone";
}

TEST_F(Sweep, AFullRedrawNeverDrawsPastTheRange) {
  Build(100);
  b1.fill(100);
  timeAxis->DrawAll(s.C(), 106);  // a frozen curve may stand a few samples beyond its range
  EXPECT_EQ(recorder.drawn.size(), 100u);
  EXPECT_EQ(recorder.drawn.back(), "109:99");
  for (int y = 0; y < 120; ++y) EXPECT_FALSE(s.Inked(110, y)) << y;
}

TEST_F(Sweep, ShowLatestPutsTheNewestRangeOnTheAxis) {
  Build(100);
  timeAxis->ShowLatest(30);
  EXPECT_EQ(timeAxis->SweepStart(), 4096 - 70);
  EXPECT_EQ(timeAxis->SampleToPixel(29), 99);
  EXPECT_FALSE(timeAxis->IsPastRange(29));
  EXPECT_TRUE(timeAxis->IsPastRange(30));
}

TEST_F(Sweep, AnAxisOfOnePixelDrawsNothingButStillSweeps) {
  testing::TJournal journal;
  testing::TFakeCurve curve(journal, "C", 0);
  Build(100);
  journal.clear();
  timeAxis->SetGeometry(10, 1, 4);
  b1.fill(100);
  timeAxis->Advance(&s.C(), 0, 101);
  EXPECT_EQ(s.CountInk(), 0);
  EXPECT_THAT(journal, ElementsAre("C:restart(unsynced)"));
}

}  // namespace
}  // namespace curves
