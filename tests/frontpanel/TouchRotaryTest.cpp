// The rotary key's dial, LED and label, the loudness bar's fill, and the code pad's sequences,
// on fixture values.

#include "frontpanel/PotiDial.h"
#include "frontpanel/Q7Slider.h"
#include "frontpanel/TouchCode.h"
#include "frontpanel/TouchPoti.h"
#include "platform/core/Numbers.h"
#include "tests/frontpanel/TouchFixture.h"
#include "values/InputValue.h"
#include "values/IntValue.h"

namespace touchtest {
namespace {

const std::string kValues = R"(  object Values: TValueSet
    ValuesLoaded = Notifier
    object Half: TInputValue
      Styles = [vsConfirm, vsDefault, vsIncrement]
      IntMax = 100
      IntDefault = 0
      AsInteger = 50
      Format = vfmtInteger
      SymbolShort = 'O2'
    end
    object NoDefault: TInputValue
      Styles = [vsConfirm, vsIncrement]
      IntMax = 100
      AsInteger = 100
      Format = vfmtInteger
    end
    object Flat: TIntValue
      Styles = [vsConfirm]
      IntMin = 7
      IntMax = 7
      AsInteger = 7
    end
    object Missing: TIntValue
      Styles = [vsConfirm]
      IntMin = -32768
      IntMax = 100
      AsInteger = -32768
    end
    object Wide: TIntValue
      Styles = [vsConfirm]
      IntMin = -2147483648
      IntMax = 2147483647
      AsInteger = 0
    end
    object Volume: TInputValue
      Styles = [vsConfirm, vsIncrement]
      IntMin = 1
      IntMax = 16
      AsInteger = 8
    end
    object Loud: TIntValue
      IntMax = 16
      AsInteger = 40
    end
  end
)";

std::string Dial(const char* name, int left, int top, const std::string& props) {
  return std::string("    object ") + name + ": TTouchPoti\n      Left = " + std::to_string(left) + "\n      Top = " +
         std::to_string(top) + "\n      Width = 76\n      Height = 80\n      ColorIndex = 0\n      Level = 3\n" + props +
         "    end\n";
}

std::string RotaryForm() {
  std::string c;
  c += Dial("DialHalf", 0, 0, "      Value = Half\n      Styles = [q7sLED]\n");
  c += Dial("DialPlain", 80, 0, "      Value = NoDefault\n      Styles = [q7sPEEPPlus]\n");
  c += Dial("DialFlat", 160, 0, "      Value = Flat\n");
  c += Dial("DialMissing", 240, 0, "      Value = Missing\n");
  c += Dial("DialWide", 320, 0, "      Value = Wide\n");
  c += Dial("DialNone", 400, 0, "      Styles = [q7sLED]\n");
  c += "    object Bar: TQ7Slider\n      Left = 0\n      Top = 90\n      Width = 192\n      Height = 20\n      Value = "
       "Volume\n    end\n";
  // A grey panel behind the second bar shows whether the bar draws past its box.
  c += "    object Behind: TSimPanel\n      Left = 196\n      Top = 85\n      Width = 316\n      Height = 30\n      "
       "ColorIndex = 2\n    end\n";
  c += "    object BarLoud: TQ7Slider\n      Left = 200\n      Top = 90\n      Width = 192\n      Height = 20\n      "
       "Value = Loud\n    end\n";
  c += "    object BarNone: TQ7Slider\n      Left = 0\n      Top = 115\n      Width = 102\n      Height = 20\n    end\n";
  const std::string pad = "      Width = 384\n      Height = 159\n      ColorIndex = 1\n      TargetPageIndex = 1\n" +
                          OnPages({0}) + "      Strings.Strings = (\n        'Please enter access code :')\n";
  c += "    object Pad: TTouchCode\n      Left = 0\n      Top = 140\n" + pad + "    end\n";
  c += "    object PadOdd: TTouchCode\n      Left = 0\n      Top = 140\n      AccessCode = 12345\n      Active = False\n" +
       pad + "    end\n";
  c += "    object PadZero: TTouchCode\n      Left = 0\n      Top = 140\n      AccessCode = 815\n      Active = False\n" +
       pad + "    end\n";
  // Font 4 (the pad's) in a real face: in the test font a star and a blank are the same box.
  std::string tables = DeviceTables();
  size_t at = 0;
  for (int i = 0; i < 5; ++i) at = tables.find(kTestFontName, at + (i ? 1 : 0));
  tables.replace(at, std::string(kTestFontName).size(), "DejaVu Sans");
  return TouchForm(kValues, c, 512, 384, tables);
}

struct Rotary : TouchTest {
  void SetUp() override {
    TouchTest::SetUp();
    Read(RotaryForm());
    h.Turn();
    L().clear();
  }
  TTouchPoti& DialNamed(const char* name) { return Get<TTouchPoti>(name); }
  char At(int x, int y) { return ColourKey(h.Pixel(x, y)); }
  // Presses the pad's digit key D with the given button.
  void Digit(TTouchCode& pad, int d, platform::THostButton button = platform::THostButton::Left) {
    const platform::TRect& r = pad.Area(d);
    const int x = static_cast<int>(pad.Left()) + (r.Left + r.Right) / 2;
    const int y = static_cast<int>(pad.Top()) + (r.Top + r.Bottom) / 2;
    h.Click(x, y, button);
  }
  void Type(TTouchCode& pad, std::initializer_list<int> digits) {
    for (int d : digits) Digit(pad, d);
  }
};

// --- the rotary key ----------------------------------------------------------------------------

TEST_F(Rotary, ThePointerStandsAtTheEditValueAndStraightUpAtTheMiddle) {
  auto& dial = DialNamed("DialHalf");
  ASSERT_TRUE(dial.Pointer().has_value());
  EXPECT_EQ(dial.Pointer()->from, platform::Point(38, 16));
  EXPECT_EQ(dial.Pointer()->to, platform::Point(38, 10));
  Save("touch_rotary");
  // The pointer (width 2) crosses the green ring straight above the centre.
  EXPECT_EQ(At(38, 12), '#');
  EXPECT_EQ(At(30, 12), 'g');
  // Editing: the ring turns yellow and the pointer follows the edit value.
  ClickOn(dial);
  EXPECT_EQ(dial.State(), ksEditing);
  Frame().Turn(50);  // counter-clockwise to the start
  EXPECT_EQ(Val("Half").GetEditValue(), 0);
  EXPECT_EQ(dial.Pointer()->from, DialPointer(kDialStartAngle).from);
  h.Turn();
  EXPECT_EQ(At(30, 12), 'y');
  EXPECT_EQ(At(38, 12), 'y');  // the pointer has left
}

TEST_F(Rotary, TheDefaultMarkerShowsOnlyWithTheDefaultStyle) {
  auto& half = DialNamed("DialHalf");
  ASSERT_TRUE(half.DefaultMarker().has_value());
  const platform::TPoint tip = (*half.DefaultMarker())[0];
  EXPECT_EQ(tip, DialDefaultMarker(kDialStartAngle)[0]);  // the default 0 is at the start
  // The marker's middle, green (colour 7) on the ring.
  const auto m = *half.DefaultMarker();
  const int cx = (m[0].X + m[1].X + m[2].X) / 3, cy = (m[0].Y + m[1].Y + m[2].Y) / 3;
  EXPECT_EQ(At(cx, cy), 'G');
  auto& plain = DialNamed("DialPlain");  // no vsDefault
  const auto pm = DialDefaultMarker(kDialStartAngle);
  const int px = 80 + (pm[0].X + pm[1].X + pm[2].X) / 3, py = (pm[0].Y + pm[1].Y + pm[2].Y) / 3;
  EXPECT_NE(At(px, py), 'G');
  EXPECT_TRUE(plain.DefaultMarker().has_value());  // computed, not drawn
}

TEST_F(Rotary, TheLedIsYellowUntilTheSettingIsMarkedAndWhiteWithoutOne) {
  EXPECT_EQ(At(7, 73), 'y');
  Val("Half").SetMarked(true);
  h.Turn();
  EXPECT_EQ(At(7, 73), 'w');
  EXPECT_EQ(At(407, 73), 'w');  // no value
  EXPECT_NE(At(87, 73), 'y');   // no LED without q7sLED
  EXPECT_NE(At(87, 73), 'w');
}

TEST_F(Rotary, DegenerateRangesAndMissingValuesDrawWithoutFailing) {
  EXPECT_EQ(DialNamed("DialFlat").Pointer()->from, DialPointer(kDialStartAngle).from);  // Max = Min
  EXPECT_FALSE(DialNamed("DialMissing").Pointer().has_value());                        // -32768
  EXPECT_EQ(DialNamed("DialWide").Pointer()->from, DialPointer(510).from);               // the whole 32 bits
  EXPECT_FALSE(DialNamed("DialNone").Pointer().has_value());
  h.Turn();
  EXPECT_EQ(At(240 + 38, 12), 'g');  // no pointer drawn
  EXPECT_EQ(At(320 + 38, 12), '#');
}

TEST_F(Rotary, ThePeepPlusVariantWritesItsLabelAboveASmallerValue) {
  auto& plain = DialNamed("DialPlain");
  EXPECT_TRUE(plain.Styles().Has(q7sPEEPPlus));
  EXPECT_EQ(plain.ValueText(), "100");
  // Something black is written in the "PEEP+" rectangle (inside the dial's inner circle and
  // above the value text), nothing in the same place of a dial without it.
  auto inkIn = [&](int dx, const platform::TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (At(dx + x, y) == '#') return true;
    return false;
  };
  const platform::TRect peep = platform::Rect(26, 25, 51, TTouchPoti::kPeepPlusValueRect.Top);
  EXPECT_TRUE(inkIn(80, peep));
  EXPECT_FALSE(inkIn(0, peep));
}

// --- the loudness bar ------------------------------------------------------------------------------

TEST_F(Rotary, TheBarFillsTheEditValueOf120PercentOfTheMaximum) {
  auto& bar = Get<TQ7Slider>("Bar");
  const int inner = 190;
  EXPECT_EQ(bar.FillWidth(), platform::MulDiv(inner, 8, 19));
  h.Turn();
  const int split = 1 + bar.FillWidth();
  EXPECT_EQ(At(split - 1, 100), '#');
  EXPECT_EQ(At(split, 100), 'g');
  EXPECT_EQ(At(191, 100), '#');  // the frame
  // While the value is edited the empty part is yellow; the fill follows the edit value.
  Val("Volume").EditAt(2);
  Frame().Turn(-4);
  EXPECT_EQ(bar.FillWidth(), platform::MulDiv(inner, 12, 19));
  h.Turn();
  EXPECT_EQ(At(1 + bar.FillWidth(), 100), 'y');
}

TEST_F(Rotary, ABarValueOutsideItsRangeStaysInsideTheBox) {
  auto& loud = Get<TQ7Slider>("BarLoud");  // 40 of a maximum of 16
  EXPECT_EQ(loud.FillWidth(), 190);
  h.Turn();
  EXPECT_EQ(At(200 + 190, 100), '#');
  EXPECT_EQ(At(200 + 192, 100), '.');  // nothing drawn past the box: the panel behind it shows
  EXPECT_EQ(At(500, 100), '.');
  EXPECT_EQ(Get<TQ7Slider>("BarNone").FillWidth(), 10);  // without a value: a tenth
}

// --- the code pad ------------------------------------------------------------------------------------

TEST_F(Rotary, CodePadSequences) {
  struct Case {
    std::vector<int> digits;
    int32_t page;  // the page shown afterwards
    int count;
  };
  const Case cases[] = {
      {{5, 8, 1, 6}, 1, 0},           // the code opens the target page
      {{5, 8, 1, 7}, 0, 0},           // a wrong code stays
      {{5, 8, 1, 7, 5, 8, 1, 6}, 1, 0},  // the next digit starts a new code
      {{5, 8}, 0, 2},
      {{1, 5, 8, 1, 6}, 0, 1},        // the code must start at the first digit
  };
  auto& pad = Get<TTouchCode>("Pad");
  for (const Case& c : cases) {
    Screen().SetActivePageIndex(0);
    while (pad.Entry().Count() != 0) Digit(pad, 0);  // start with nothing typed
    for (int d : c.digits) Digit(pad, d);
    std::string typed;
    for (int d : c.digits) typed += std::to_string(d);
    EXPECT_EQ(Screen().ActivePageIndex(), c.page) << typed;
    EXPECT_EQ(pad.Entry().Count(), c.count) << typed;
  }
  EXPECT_TRUE(TakeHints().empty());  // the pad never hides the access-code hint
}

TEST_F(Rotary, AWrongCodeKeepsItsStarsUntilTheNextDigit) {
  auto& pad = Get<TTouchCode>("Pad");
  const platform::TRect entry = platform::Offset(pad.Area(TTouchCode::kEntryArea), 0, 140);
  auto stars = [&] {
    // Columns that hold ink in the upper half of the entry field's text (the stars; the blanks
    // lie on the baseline).
    int ink = 0;
    for (int x = entry.Left; x < entry.Right; ++x) {
      bool any = false;
      for (int y = entry.Top; y < entry.Top + 20; ++y) any = any || At(x, y) != 'w';
      ink += any;
    }
    return ink;
  };
  Type(pad, {5, 8});
  const int two = stars();
  EXPECT_GT(two, 0);
  Type(pad, {1, 7});
  EXPECT_EQ(pad.Entry().Count(), 0);
  const int four = stars();
  EXPECT_GT(four, two);  // four stars stay
  Digit(pad, 3);
  EXPECT_LT(stars(), two);  // one star
  EXPECT_GT(stars(), 0);
}

TEST_F(Rotary, ThePadIgnoresOtherButtonsAndWorksOnlyWhileEnabled) {
  auto& pad = Get<TTouchCode>("Pad");
  Digit(pad, 5, platform::THostButton::Right);
  Digit(pad, 5, platform::THostButton::Middle);
  EXPECT_EQ(pad.Entry().Count(), 0);
  pad.SetEnabled(false);
  Type(pad, {5, 8, 1, 6});
  EXPECT_EQ(pad.Entry().Count(), 0);
  EXPECT_EQ(Screen().ActivePageIndex(), 0);
  pad.SetEnabled(true);
  Type(pad, {5, 8, 1, 6});
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
}

TEST_F(Rotary, WhatWasTypedStaysBetweenVisits) {
  auto& pad = Get<TTouchCode>("Pad");
  Type(pad, {5, 8});
  Screen().SetActivePageIndex(2);
  EXPECT_FALSE(pad.Visible());
  Screen().SetActivePageIndex(0);
  Type(pad, {1, 6});
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
}

TEST_F(Rotary, AnAccessCodeThatCannotBeTypedFallsBackToTheDefault) {
  EXPECT_EQ(Get<TTouchCode>("Pad").AccessCode(), kDefaultAccessCode);
  auto& odd = Get<TTouchCode>("PadOdd");
  EXPECT_EQ(odd.AccessCode(), kDefaultAccessCode);
  auto& zero = Get<TTouchCode>("PadZero");
  EXPECT_EQ(zero.AccessCode(), 815);
  EXPECT_EQ(AccessCodeText(zero.AccessCode()), "0815");  // what the hint spells
  Get<TTouchCode>("Pad").SetActive(false);
  zero.SetActive(true);
  h.Turn();
  Type(zero, {0, 8, 1, 5});
  EXPECT_EQ(Screen().ActivePageIndex(), 1);
}

TEST_F(Rotary, TheCursorIsTheHandOverADigitOnly) {
  auto& pad = Get<TTouchCode>("Pad");
  const platform::TRect& key = pad.Area(7);
  h.MoveTo(key.Left + 5, 140 + key.Top + 5);
  EXPECT_EQ(pad.Cursor(), 1);
  h.MoveTo(20, 140 + 5);
  EXPECT_EQ(pad.Cursor(), platform::crDefault);
}

}  // namespace
}  // namespace touchtest
