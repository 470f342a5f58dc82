// The trend registry: new trend points, the range and the trend cursor reach every trend graph.

#include <gmock/gmock.h>

#include "curves/TrendTimeScaleValue.h"
#include "curves/VentTrendList.h"
#include "tests/curves/CurvesFixture.h"
#include "tests/curves/FakeGraphs.h"
#include "platform/core/Clock.h"
#include "values/IntValue.h"
#include "values/ValueStack.h"
#include "ventdata/TrendLookupValue.h"
#include "ventdata/VentMonitorValue.h"
#include "ventdata/VentMonitorValueList.h"

namespace curves {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TFakeTrendGraph;
using testing::TJournal;

class TrendRegistry : public testing::CurvesTest {
 protected:
  TJournal Take() { return std::exchange(journal, {}); }
  TJournal journal;
};

TEST_F(TrendRegistry, OnlyANewTrendPointReachesTheGraphs) {
  TFakeTrendGraph a(journal), b(journal);
  Ticks(300);  // 16.5 s: breath samples (the recorder's 2) but no trend point yet
  EXPECT_THAT(Take(), IsEmpty());
  Ticks(100);  // past 21.2 s
  TJournal j = Take();
  // Each point also moves the time cursor's text; it is not being edited, so its line stays off.
  std::erase(j, "nocursor");
  EXPECT_THAT(j, ElementsAre("point", "point"));
}

TEST_F(TrendRegistry, TheRangeValueChoosesOneOfFiveRangesAndIgnoresOthers) {
  TFakeTrendGraph g(journal);
  TTrendTimeScaleValue& t = VentTrends->TrendTimeScale();
  EXPECT_EQ(t.GetIntMin(), -169);
  EXPECT_EQ(t.GetIntMax(), 0);
  EXPECT_EQ(t.LabelStep(), 169);
  EXPECT_EQ(t.MinorTicks(), 5);
  auto range = platform::CreateUnowned<values::TIntValue>();
  range->SetRange(-10, 10);
  VentTrends->RangeLink().SetValue(range.get());
  EXPECT_THAT(Take(), IsEmpty()) << "index 0 is where it stands";
  const int32_t points[] = {169, 509, 1018, 2037, 4075};
  for (int i = 4; i >= 0; --i) {
    range->SetAsInteger(i);
    EXPECT_EQ(t.GetIntMin(), -points[i]) << i;
    EXPECT_EQ(t.LabelStep(), points[i]) << i;
    EXPECT_EQ(ventdata::VentMonitorValueList->TimeCursor().GetIntMin(), -points[i]) << "the cursor follows";
    EXPECT_THAT(Take(), ElementsAre("range"));
  }
  for (int bad : {5, -1, 4000}) {
    range->SetAsInteger(bad);
    EXPECT_EQ(t.RangeIndex(), 0) << bad;
    EXPECT_EQ(t.GetIntMin(), -169) << bad;
  }
  EXPECT_THAT(Take(), IsEmpty());
  range.reset();
}

TEST_F(TrendRegistry, TheCursorLineShowsWhileTheTimeCursorIsEdited) {
  TFakeTrendGraph g(journal);
  ventdata::TVentCursorValue& cursor = ventdata::VentMonitorValueList->TimeCursor();
  cursor.EditAt(3);
  EXPECT_THAT(Take(), ElementsAre("cursor(0)"));
  values::ValueStack().StepTop(3);  // the knob: three steps back in time
  EXPECT_THAT(Take(), ElementsAre("cursor(-3)"));
  cursor.CancelViaStack();
  EXPECT_THAT(Take(), ElementsAre("nocursor"));
}

TEST_F(TrendRegistry, TheDefaultChannelIsRecorded) {
  EXPECT_EQ(VentTrends->DefaultTrendLookup().Monitor1(),
            static_cast<ventdata::TCustomVentMonitorValue*>(&VentTrends->DefaultMonitor()));
  EXPECT_NE(VentTrends->DefaultMonitor().TrendBuffer(), nullptr);
}

TEST_F(TrendRegistry, ClockLabelsShowTheTimeOfEachPointToTheMinute) {
  platform::TVirtualClock clock(0, platform::EncodeDate(2024, 5, 1) + platform::EncodeTime(10, 0, 0, 0));
  platform::TClockScope scope(clock);
  Ticks(400);  // one trend point, taken at 10:00:00.000
  TTrendTimeScaleValue& t = VentTrends->TrendTimeScale();
  std::string s;
  const std::pair<int32_t, const char*> cases[] = {
      {0, "10:00"},
      {-1, "09:59"},    // 21.2 s earlier
      {-150, "09:07"},  // exactly 53 minutes earlier: decoded to the millisecond, not truncated
      {-169, "09:00"},  // 59 min 42.8 s earlier
      {-4075, "10:00"},  // 24 h minus 18 s earlier, the day before
  };
  for (auto [v, text] : cases) {
    t.FormatValue(v, s);
    EXPECT_EQ(s, text) << v;
  }
}

}  // namespace
}  // namespace curves
