// The passive touch displays on fixture values: the logbook view's edit, scrolling, arrows,
// selection frame and settings replay; the choice list shown only while its value is edited;
// the tiles' limits; the self-test clock's sweep; the check list's columns.

#include <array>

#include "frontpanel/TSListBox.h"
#include "frontpanel/TouchCheckList.h"
#include "frontpanel/TouchClock.h"
#include "frontpanel/TouchLogBuch.h"
#include "frontpanel/TouchMesswertK.h"
#include "frontpanel/TouchTableValue.h"
#include "tests/frontpanel/TouchFixture.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "ventdata/VentLogger.h"

namespace touchtest {
namespace {

const std::string kValues = R"(  object Values: TValueSet
    ValuesLoaded = Notifier
    object Ten: TStringsValue
      Styles = [vsConfirm]
      Strings.Strings = (
        'r0'
        'r1'
        'r2'
        'r3'
        'r4'
        'r5'
        'r6'
        'r7'
        'r8'
        'r9')
      Index = 1
    end
    object Lpm: TStringsValue
      Strings.Strings = (
        'L/min')
      Index = 0
    end
    object MvHi: TIntValue
      AsInteger = 12
      Format = vfmtInteger
    end
    object MvLo: TIntValue
      AsInteger = 3
      Format = vfmtInteger
    end
    object Mv: TIntValue
      AsInteger = 7
      Format = vfmtInteger
      SymbolShort = 'MV'
      UnitRef = Lpm
      LimitHi = MvHi
      LimitLo = MvLo
    end
    object UpperOnly: TIntValue
      AsInteger = 7
      Format = vfmtInteger
      SymbolShort = 'f'
      LimitHi = MvHi
    end
    object Events: TStringsValue
      Strings.Strings = (
        'Power on'
        'Power off')
      Index = 0
    end
    object Peep: TIntValue
      AsInteger = 5
      Format = vfmtInteger
      SymbolShort = 'PEEP'
    end
  end
)";

std::string Tile(const char* name, const char* cls, int left, int top, const std::string& props) {
  return std::string("    object ") + name + ": " + cls + "\n      Left = " + std::to_string(left) + "\n      Top = " +
         std::to_string(top) + "\n      Width = 128\n      Height = 40\n      ColorIndex = 1\n      FontIndex = 1\n" +
         OnPages({1}) + props + "    end\n";
}

std::string DisplaysForm() {
  std::string c;
  c += "    object Log: TTouchLogBuch\n      Left = 0\n      Top = 0\n      Width = 448\n      Height = 154\n      "
       "FontIndex = 0\n" +
       OnPages({0}) + "      Strings.Strings = (\n        'Time           Event'\n        '    Set values')\n    end\n";
  c += "    object Choices: TTSListBox\n      Left = 0\n      Top = 160\n      Width = 120\n      Height = 100\n      "
       "ColorIndex = 1\n      FontIndex = 1\n      Value = Ten\n" +
       OnPages({0}) + "    end\n";
  c += Tile("Both", "TTouchMesswertK", 0, 0, "      Value = Mv\n");
  c += Tile("First", "TTouchMesswertK", 0, 44, "      Tag = 1\n      Value = Mv\n");
  c += Tile("Upper", "TTouchMesswertK", 0, 88, "      Value = UpperOnly\n");
  c += Tile("Empty", "TTouchMesswertK", 0, 132, "");
  c += "    object Row: TTouchTableValue\n      Left = 200\n      Top = 0\n      Width = 116\n      Height = 20\n      "
       "ColorIndex = 1\n      Value = Mv\n" +
       OnPages({1}) + "    end\n";
  c += "    object Clock: TTouchClock\n      Left = 10\n      Top = 10\n      Width = 101\n      Height = 60\n      "
       "ColorIndex = 1\n" +
       OnPages({2}) + "    end\n";
  c += "    object Checks: TTouchCheckList\n      Left = 0\n      Top = 150\n      Width = 384\n      Height = 160\n      "
       "ColorIndex = 1\n      FontIndex = 1\n" +
       OnPages({2}) + "      Strings.Strings = (\n";
  for (int i = 0; i < 11; ++i) c += "        'Check " + std::to_string(i) + "'\n";
  c.back() = ')';
  c += "\n    end\n";
  return TouchForm(kValues, c);
}

struct Displays : TouchTest {
  void SetUp() override {
    TouchTest::SetUp();
    ventdata::CreateVentLogger();  // the logbook view binds the logbook when it is made
    Read(DisplaysForm());
    SetTableBitmap(19, 12, 18, clRed, clRed, false);     // small upper-limit symbol
    SetTableBitmap(20, 12, 18, clBlue, clBlue, false);   // small lower-limit symbol
    SetTableBitmap(21, 12, 18, clLime, clLime, false);   // small symbol of both
    SetTableBitmap(26, 12, 11, clFuchsia, clFuchsia, false);  // the check mark
    Screen().Invalidate();
    h.Turn();
    L().clear();
  }
  void TearDown() override {
    TouchTest::TearDown();
    ventdata::FreeVentLogger();
  }
  ventdata::TVentLogger& Logbook() { return *ventdata::VentLogger; }
  TTouchLogBuch& View() { return Get<TTouchLogBuch>("Log"); }
  char At(int x, int y) { return ColourKey(h.Pixel(x, y)); }
  void LogEntries(int n) {
    Logbook().SetEnabled(true);
    for (int i = 0; i < n; ++i) Logbook().LogEvent(ventdata::lkPower, Val("Events"));
  }
};

// --- logbook ---------------------------------------------------------------------------------

TEST_F(Displays, TheLogbookIsOpenAtLevelZeroWhileTheViewShows) {
  EXPECT_EQ(values::ValueStack().At(0), &Logbook());
  EXPECT_TRUE(Logbook().IsEditing());
  // The edit time-out leaves it open (vsNoTimeout).
  Val("Ten").EditAt(2);
  Frame().Tick(TFrameDouble::kEditTimeout);
  EXPECT_FALSE(Val("Ten").IsEditing());
  EXPECT_TRUE(Logbook().IsEditing());
  // Leaving the view closes it; coming back opens it again.
  Screen().SetActivePageIndex(1);
  EXPECT_FALSE(Logbook().IsEditing());
  EXPECT_EQ(values::ValueStack().At(0), nullptr);
  Screen().SetActivePageIndex(0);
  EXPECT_EQ(values::ValueStack().At(0), &Logbook());
}

TEST_F(Displays, WithoutEntriesNothingIsFramed) {
  Save("touch_logbook_empty");
  EXPECT_EQ(Logbook().GetEventCount(), 0);
  // The frame of a selected row would stand in the header, its sides at x = 12 and 255 from
  // y = 14 down.
  EXPECT_EQ(ScreenColumn(h, 12, 1, 28, ColourKey), std::string(27, '.'));
  EXPECT_EQ(ScreenColumn(h, 255, 1, 28, ColourKey), std::string(27, '.'));
  LogEntries(1);
  h.Turn();
  EXPECT_EQ(ScreenColumn(h, 12, 28, 43, ColourKey), std::string(14, '#') + ".");  // entry 0 is framed
}

TEST_F(Displays, TheViewScrollsWithTheSelectionAndShowsArrowsWhereEntriesLie) {
  struct Case {
    int turn;  // knob steps; counter-clockwise (+) moves to newer entries
    int32_t selected, topRow;
    bool up, down;
  };
  LogEntries(12);
  EXPECT_EQ(Logbook().GetEditValue(), 11);
  const Case cases[] = {
      {0, 11, 3, true, false},  // the newest: entries 3..11, more above
      {-3, 8, 3, true, false},  {-6, 2, 2, true, true},  {-2, 0, 0, false, true},
      {-1, 0, 0, false, true},  // the oldest: the knob stops
      {9, 9, 1, true, true},    {2, 11, 3, true, false}, {1, 11, 3, true, false},
  };
  const int hh = View().ClientHeight();
  for (const Case& c : cases) {
    Frame().Turn(c.turn);
    h.Turn();
    EXPECT_EQ(Logbook().GetEditValue(), c.selected) << c.turn;
    EXPECT_EQ(View().TopRow(), c.topRow) << c.turn;
    EXPECT_EQ(At(5, 38) == '#', c.up) << c.turn;
    EXPECT_EQ(At(5, hh - 8) == '#', c.down) << c.turn;
    // The selected row is framed: its frame's top edge.
    const int frameTop = (c.selected - c.topRow + 2) * 14;
    EXPECT_EQ(At(100, frameTop), '#') << c.turn;
  }
  Save("touch_logbook_scrolled");
}

TEST_F(Displays, MovingTheSelectionReplaysTheSettingsOfThatEntry) {
  std::array<values::TValue*, ventdata::kLogColumnCount> settings{};
  for (auto& s : settings) s = &Val("Peep");
  Logbook().AssignSettings(settings);  // every column shows PEEP; the baseline is 5
  Logbook().SetEnabled(true);
  Logbook().LogEvent(ventdata::lkPower, Val("Events"));
  auto& peep = Val<values::TIntValue>("Peep");
  peep.SetAsInteger(8);
  Logbook().LogEvent(ventdata::lkSetting, peep);
  peep.SetAsInteger(10);
  Logbook().LogEvent(ventdata::lkSetting, peep);
  EXPECT_EQ(Logbook().GetSettingText(0), "PEEP: 10");
  Frame().Turn(-1);
  EXPECT_EQ(Logbook().GetSettingText(0), "PEEP: 8");
  Frame().Turn(-1);
  EXPECT_EQ(Logbook().GetSettingText(0), "PEEP: 5");  // before any change: the baseline
  Save("touch_logbook_replay");
}

// --- the choice list ----------------------------------------------------------------------------

TEST_F(Displays, TheChoiceListShowsOnlyWhileItsValueIsEdited) {
  auto& list = Get<TTSListBox>("Choices");
  auto& ten = Val("Ten");
  EXPECT_FALSE(list.Active());
  EXPECT_FALSE(list.Visible());
  ten.EditAt(2);
  EXPECT_TRUE(list.Visible());
  EXPECT_EQ(list.TopIndex(), 0);
  h.Turn();
  // The chosen row (r1) is on yellow, its fill one pixel further left than its text box.
  const platform::TRect row = list.RowRect(1);
  EXPECT_EQ(At(11, 160 + row.Top + 1), 'y');
  EXPECT_EQ(At(10, 160 + row.Top + 1), '#');  // the column rule
  EXPECT_EQ(At(60, 160 + list.RowRect(0).Top + 1), 'w');
  // Choosing a row far down scrolls the list.
  ten.SetEditValue(9);
  EXPECT_EQ(list.TopIndex(), 10 - list.VisibleRows());
  h.Turn();
  EXPECT_EQ(At(5, 160 + 9), '#');  // the up arrow
  Save("touch_choice_list");
  values::ValueStack().CancelFrom(0, true);
  EXPECT_FALSE(list.Visible());
}

// --- tiles ------------------------------------------------------------------------------------

TEST_F(Displays, TilesShowTheLimitsThatExistOnlyOnTagZero) {
  Screen().SetActivePageIndex(1);
  h.Turn();
  Save("touch_tiles");
  auto symbolAt = [&](const char* name) {
    auto& tile = Get<TTouchMesswertK>(name);
    const int w = tile.ClientWidth();
    return h.Pixel(static_cast<int>(tile.Left()) + w - w / 3 - 3 + 2, static_cast<int>(tile.Top()) + 10 + 2);
  };
  EXPECT_EQ(symbolAt("Both"), clLime);
  EXPECT_EQ(symbolAt("Upper"), clRed);
  EXPECT_EQ(symbolAt("First"), clWhite);  // Tag 1: no limits
  EXPECT_EQ(symbolAt("Empty"), clWhite);  // no value: nothing
  // The upper tile writes no lower limit: its limits rectangle's bottom rows stay white.
  auto& upper = Get<TTouchMesswertK>("Upper");
  const platform::TRect lr = platform::Offset(upper.LimitsRect(), 0, static_cast<int32_t>(upper.Top()));
  const std::string blank(static_cast<size_t>(lr.Right - (lr.Right - 30)), 'w');
  EXPECT_EQ(ScreenRow(h, lr.Bottom - 3, lr.Right - 30, lr.Right, ColourKey), blank);
  auto& both = Get<TTouchMesswertK>("Both");
  const platform::TRect br = both.LimitsRect();
  EXPECT_NE(ScreenRow(h, br.Bottom - 3, br.Right - 30, br.Right, ColourKey), blank);
  // Any announcement repaints: a new number shows.
  Val<values::TIntValue>("Mv").SetAsInteger(-32768);
  EXPECT_EQ(Val("Mv").GetText(), "---");
}

// --- self-test clock and check list ---------------------------------------------------------------

TEST_F(Displays, TheClockIsSquareAndSweepsClockwiseFromTwelve) {
  Screen().SetActivePageIndex(2);
  auto& clock = Get<TTouchClock>("Clock");
  EXPECT_EQ(clock.Width(), 101);
  EXPECT_EQ(clock.Height(), 101);
  clock.SetBounds(10, 10, 60, 90);
  EXPECT_EQ(clock.Width(), 90);
  clock.SetBounds(10, 10, 101, 101);
  h.Turn();
  const int cx = 10 + 50, cy = 10 + 50;
  EXPECT_EQ(At(cx + 20, cy - 20), 'w');  // nothing swept yet
  for (int i = 0; i < 40; ++i) clock.Tick();  // 520 units: just past a quarter turn
  EXPECT_EQ(clock.Count(), 520);
  h.Turn();
  Save("touch_clock");
  EXPECT_EQ(At(cx + 20, cy - 20), 'G');  // upper right: swept
  EXPECT_EQ(At(cx + 20, cy + 20), 'w');  // lower right: not yet
  EXPECT_EQ(At(cx - 20, cy - 20), 'w');  // upper left: last
  EXPECT_EQ(At(cx, 10), 'G');            // the rim at 12 o'clock
  clock.SetCount(0);
  h.Turn();
  EXPECT_EQ(At(cx + 20, cy - 20), 'w');
}

TEST_F(Displays, TheCheckListRunsInColumnsOfNineWithACheckMarkEach) {
  Screen().SetActivePageIndex(2);
  h.Turn();
  Save("touch_check_list");
  EXPECT_EQ(TTouchCheckList::LineRect(0), platform::Rect(5, 28, 192, 42));
  EXPECT_EQ(TTouchCheckList::LineRect(8), platform::Rect(5, 140, 192, 154));
  EXPECT_EQ(TTouchCheckList::LineRect(9), platform::Rect(197, 28, 384, 42));
  // Each line's check mark sits at its rectangle's right end; line 10 has one, line 11 none.
  const int top = 150;
  EXPECT_EQ(h.Pixel(192 - 6, top + 28 + 14 + 7), clFuchsia);
  EXPECT_EQ(h.Pixel(384 - 6, top + 28 + 14 + 7), clFuchsia);
  EXPECT_EQ(h.Pixel(384 - 6, top + 28 + 28 + 7), clWhite);
  // The rules: under the header, at the right edge, between the columns.
  EXPECT_EQ(At(100, top + 28), '#');
  EXPECT_EQ(At(383, top + 100), '#');
  EXPECT_EQ(At(192, top + 100), '#');
}

}  // namespace
}  // namespace touchtest
