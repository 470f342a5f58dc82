// Repeat buttons (the number of clicks for a held press), the spin button's two buttons and
// the spin label: its layout, the number within its limits, reading it from a description.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/ResourceStore.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/loop/Timer.h"
#include "simdevice/ButtonRegistration.h"
#include "simdevice/SpinLabel.h"
#include "simdevice/TimerSpeedButton.h"
#include "tests/support/Harness.h"

namespace simdevicetest {
namespace {

using namespace platform;
using simdevice::TSpinButton;
using simdevice::TSpinLabel;
using simdevice::TTimerSpeedButton;
using testsupport::THarness;

// Fixture with a 200 x 100 form on the harness's virtual screen. Click times are kept relative to
// pressedAt, so a test states the delay since the press and not a clock reading.
struct Spin : ::testing::Test {
  void SetUp() override {
    simdevice::RegisterButtonClasses();
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 200, 100);
    form->Font().SetName(kTestFontName);
    form->Font().SetHeight(-8);
  }
  // The button covers (10, 10)-(30, 30): the tests press at (15, 15) inside it and use (100, 80)
  // as a point outside. It is still unknown to the harness until the test adopts the form.
  TTimerSpeedButton& RepeatButton() {
    auto& b = Create<TTimerSpeedButton>(static_cast<TComponent&>(*form));
    b.SetBounds(10, 10, 20, 20);
    b.SetRepeatAllowed(true);
    b.SetParent(form);
    b.OnClick = [this](TObject*) { clickTimes.push_back(h.Clock().Elapsed() - pressedAt); };
    return b;
  }
  // The clock is read after the move and directly before the press, so clickTimes count from the
  // press itself.
  void PressAt(int32_t x, int32_t y) {
    h.MoveTo(x, y);
    pressedAt = h.Clock().Elapsed();
    h.Press(x, y);
  }
  THarness h;
  TForm* form = nullptr;
  uint64_t pressedAt = 0;
  std::vector<uint64_t> clickTimes;
};

TEST_F(Spin, AShortPressClicksOnceOnRelease) {
  RepeatButton();
  h.Adopt(*form);
  PressAt(15, 15);
  // One millisecond short of the first repeat at 400, so the click recorded at 399 can come from
  // the release alone.
  h.Run(399);
  EXPECT_TRUE(clickTimes.empty());
  h.Release(15, 15);
  EXPECT_EQ(clickTimes, (std::vector<uint64_t>{399}));
  h.Run(1000);
  EXPECT_EQ(clickTimes.size(), 1u);
}

TEST_F(Spin, AHeldPressRepeatsAfter400msThenEvery100ms) {
  RepeatButton();
  h.Adopt(*form);
  PressAt(15, 15);
  h.Run(1050);
  // The first repeat comes at 400, then one each 100 ms; the next would be at 1100, after the 1050
  // ms that were run. The release adds the eighth.
  EXPECT_EQ(clickTimes, (std::vector<uint64_t>{400, 500, 600, 700, 800, 900, 1000}));
  h.Release(15, 15);
  EXPECT_EQ(clickTimes.size(), 8u);  // and once more on release
  h.Run(500);
  EXPECT_EQ(clickTimes.size(), 8u);
}

TEST_F(Spin, RepeatingPausesWhileThePointerIsOffTheButton) {
  RepeatButton();
  h.Adopt(*form);
  PressAt(15, 15);
  h.Run(450);  // one repeat
  h.MoveTo(100, 80);
  // Long enough for the repeats due at 500, 600 and 700, none of which may click while the pointer
  // is away. The press itself stays held, so coming back resumes repeating without a new press.
  h.Run(300);
  EXPECT_EQ(clickTimes.size(), 1u);
  h.MoveTo(15, 15);
  h.Run(100);
  EXPECT_EQ(clickTimes.size(), 2u);
  h.MoveTo(100, 80);
  h.Release(100, 80);  // released outside: no click
  EXPECT_EQ(clickTimes.size(), 2u);
}

TEST_F(Spin, AFailingRepeatClickStopsTheTimerAndReachesTheErrorBox) {
  auto& b = RepeatButton();
  int calls = 0;
  // Replaces the recording handler, so clickTimes stays empty here and calls does the counting.
  b.OnClick = [&](TObject*) {
    ++calls;
    throw std::runtime_error("spin failed");
  };
  h.Adopt(*form);
  PressAt(15, 15);
  h.Run(1000);
  // The handler throws at 400 ms. If the timer ran on, further repeats from 500 ms would raise
  // this count and open an error box each time.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(b.HoldTimer()->Enabled());
  EXPECT_EQ(h.ErrorBoxes().size(), 1u);
}

TEST_F(Spin, ARepeatButtonWithoutRepeatOnlyClicksOnRelease) {
  auto& b = RepeatButton();
  b.SetRepeatAllowed(false);
  h.Adopt(*form);
  PressAt(15, 15);
  h.Run(1000);
  h.Release(15, 15);
  EXPECT_EQ(clickTimes.size(), 1u);
  // Allowing repeat and taking it back before the press leaves no timer behind, even after a
  // second's hold.
  EXPECT_EQ(b.HoldTimer(), nullptr);
}

TEST_F(Spin, TheTwoButtonsOfASpinButtonOverlapByOnePixel) {
  auto& s = Create<TSpinButton>(static_cast<TComponent&>(*form));
  s.SetParent(form);
  EXPECT_EQ(s.Width(), 20);
  EXPECT_EQ(s.Height(), 25);
  // The upper button ends at half the height, 25 / 2 = 12, and the lower one starts a pixel
  // earlier, at 11, so that their borders share a row. With height 30 the same rule gives 15 and
  // 14.
  EXPECT_EQ(s.IncreaseButton().BoundsRect(), Rect(0, 0, 20, 12));
  EXPECT_EQ(s.DecreaseButton().BoundsRect(), Rect(0, 11, 20, 25));
  EXPECT_TRUE(s.IncreaseButton().RepeatAllowed());
  s.SetBounds(5, 5, 10, 30);  // at least 15 wide
  EXPECT_EQ(s.Width(), 15);
  EXPECT_EQ(s.DecreaseButton().BoundsRect(), Rect(0, 14, 15, 30));
}

// Adds a record of the number at each OnChange, so a test sees both how often a change was
// announced and with which value.
struct SpinLabelTest : Spin {
  // The parameter h hides the harness member h inside this method.
  TSpinLabel& Label(int32_t w = 48, int32_t h = 33) {
    auto& s = Create<TSpinLabel>(static_cast<TComponent&>(*form));
    s.SetParent(form);
    s.SetBounds(10, 10, w, h);
    s.OnChange = [this, &s](TObject*) { changes.push_back(s.Number()); };
    return s;
  }
  std::vector<int32_t> changes;
};

TEST_F(SpinLabelTest, LaysOutTheLabelAndTheButtonsAtItsRight) {
  TSpinLabel& s = Label(48, 33);
  EXPECT_EQ(s.Label().Width(), 29);
  // The buttons are 15 wide and leave a pixel free at the right edge: 48 - 15 - 1 = 32. Vertically
  // they span 1 to 32 of the 33 rows and overlap in row 15.
  EXPECT_EQ(s.IncreaseButton().BoundsRect(), Bounds(32, 1, 15, 15));
  EXPECT_EQ(s.DecreaseButton().BoundsRect(), Bounds(32, 15, 15, 17));
  // The test font at -8: tmHeight 10, ascent 8, descent 2.
  EXPECT_EQ(s.Label().Top(), (33 - 10) / 2 + 1);
  EXPECT_EQ(s.Label().Height(), 10);
  // Too small in both directions: each side is raised to 16 on its own.
  s.SetBounds(10, 10, 10, 5);
  EXPECT_EQ(s.Width(), 16);
  EXPECT_EQ(s.Height(), 16);
  s.Font().SetHeight(-12);  // tmHeight 15, ascent 12, descent 3: laid out again
  EXPECT_EQ(s.Label().Height(), 15);
  // (16 - 15) / 2 is 0 in whole numbers, so the label sits at 1.
  EXPECT_EQ(s.Label().Top(), (16 - 15) / 2 + 1);
}

TEST_F(SpinLabelTest, ANewSpinLabelIs25By16) {
  // Created directly, because Label() would overwrite the default size that is checked here.
  auto& s = Create<TSpinLabel>(static_cast<TComponent&>(*form));
  EXPECT_EQ(s.Width(), 25);
  EXPECT_EQ(s.Height(), 16);
  EXPECT_EQ(s.Min(), 0);
  EXPECT_EQ(s.Max(), 1000);
  EXPECT_EQ(s.Label().Caption(), "0");
}

TEST_F(SpinLabelTest, TheNumberStaysWithinItsLimits) {
  TSpinLabel& s = Label();
  // A number outside the limits is refused, not clamped: clamping 1001 would set 1000 and announce
  // a change.
  s.SetNumber(1001);
  s.SetNumber(-1);
  EXPECT_EQ(s.Number(), 0);
  EXPECT_TRUE(changes.empty());
  s.SetNumber(20);
  s.SetNumber(20);
  EXPECT_EQ(changes, (std::vector<int32_t>{20}));
  EXPECT_EQ(s.Label().Caption(), "20");
  // Lowering the limit below the number does clamp it, from 20 to 10, and announces that; a
  // minimum of 5 then leaves 10 alone.
  s.SetMax(10);
  EXPECT_EQ(s.Number(), 10);
  EXPECT_EQ(changes, (std::vector<int32_t>{20, 10}));
  s.SetMin(5);
  EXPECT_EQ(s.Number(), 10);
}

TEST_F(SpinLabelTest, ALimitMovedPastTheOtherTakesItAlong) {
  TSpinLabel& s = Label();
  s.SetMax(10);
  // The number starts at 0, so the new minimum lifts it too. After each of the two calls both
  // limits and the number have the same value.
  s.SetMin(50);  // above Max: Max follows, so the number can be 50
  EXPECT_EQ(s.Max(), 50);
  EXPECT_EQ(s.Number(), 50);
  s.SetMax(-5);  // below Min: Min follows
  EXPECT_EQ(s.Min(), -5);
  EXPECT_EQ(s.Number(), -5);
  EXPECT_LE(s.Min(), s.Number());
  EXPECT_LE(s.Number(), s.Max());
}

TEST_F(SpinLabelTest, OnConvertGivesTheText) {
  TSpinLabel& s = Label();
  // For 35 the handler gives 35 / 10 = 3 and 35 % 10 = 5. It changes the caption alone; the number
  // remains 35.
  s.OnConvert = [](TObject*, int32_t v, std::string& text) { text = std::to_string(v / 10) + "." + std::to_string(v % 10); };
  s.SetNumber(35);
  EXPECT_EQ(s.Label().Caption(), "3.5");
}

TEST_F(SpinLabelTest, TheButtonsReportTheirDirectionAndLeaveTheNumberToTheOwner) {
  TSpinLabel& s = Label();
  std::vector<int> directions;
  s.OnButtonClick = [&](TObject*) { directions.push_back(s.ButtonDirection()); };
  h.Adopt(*form);
  const TPoint up = THarness::CentreOf(s.IncreaseButton());
  const TPoint down = THarness::CentreOf(s.DecreaseButton());
  h.Click(up.X, up.Y);
  h.Click(down.X, down.Y);
  EXPECT_EQ(directions, (std::vector<int>{simdevice::kSpinIncrease, simdevice::kSpinDecrease}));
  // The direction holds during OnButtonClick and is back to none afterwards, so a handler must
  // read it before returning.
  EXPECT_EQ(s.ButtonDirection(), simdevice::kSpinNone);
  EXPECT_EQ(s.Number(), 0);
}

// A 9 x 6 arrow in an olive border, as the built-in "SpinUp_" and "SpinDown_" are drawn.
std::vector<uint8_t> ArrowBmp(bool up) {
  TBitmap b(9, 6);
  b.Canvas().Brush.Color = clOlive;
  b.Canvas().FillRect(Rect(0, 0, 9, 6));
  // Row 0 is the one-pixel tip at x = 4, row 3 the base from x = 1 to 7. Pointing up, the rows go
  // to y = 1..4; pointing down, to y = 4..1, which leaves a border of one pixel all round.
  for (int32_t row = 0; row < 4; ++row) {
    const int32_t y = up ? 1 + row : 4 - row;
    for (int32_t x = 4 - row; x <= 4 + row; ++x) b.Canvas().SetPixel(x, y, clBlack);
  }
  return EncodeBmp(b);
}

class TSpinForm : public TForm {
 public:
  using TForm::TForm;
};

TEST_F(SpinLabelTest, ReadFromADescriptionTheNumberAndLimitsAreTakenAsWrittenAndCheckedOnceLoaded) {
  RegisterClass<TSpinForm, TForm>("TSpinForm");
  // The resource entries hold bare pointers into these vectors; being static, the bytes stay in
  // place after the test returns.
  static const std::vector<uint8_t> up = ArrowBmp(true), down = ArrowBmp(false);
  const TEmbeddedResource arrows[] = {{"SpinUp_.bmp", TResourceKind::Bitmap, up.data(), up.size()},
                                      {"SpinDown_.bmp", TResourceKind::Bitmap, down.data(), down.size()}};
  // Has to precede the reading, during which the buttons are given their arrows.
  Resources().AddBuiltIn(arrows);
  auto& f = Create<TSpinForm>(static_cast<TComponent&>(h.App()));
  ReadComponentText(f, R"(object SpinForm: TSpinForm
  object Weight: TSpinLabel
    Left = 10
    Top = 10
    Width = 48
    Height = 33
    Number = 1500
    Min = 100
    Max = 2000
  end
  object Effort: TSpinLabel
    Number = 7
    Min = 0
    Max = 3
  end
  object Spin: TSpinButton
    Width = 10
    Height = 30
    Ctl3D = False
    DragCursor = crDrag
  end
end
)", "TSpinForm");
  auto& weight = *dynamic_cast<TSpinLabel*>(f.FindComponent("Weight"));
  // 1500 is above the default maximum of 1000 and stands before Max in the description. Checking
  // it as it is read would refuse it, so the check waits until the limits are known.
  EXPECT_EQ(weight.Number(), 1500);
  EXPECT_EQ(weight.Label().Caption(), "1500");
  EXPECT_EQ(weight.IncreaseButton().BoundsRect(), Bounds(32, 1, 15, 15));
  auto& effort = *dynamic_cast<TSpinLabel*>(f.FindComponent("Effort"));
  EXPECT_EQ(effort.Number(), 3);  // clamped once loaded
  auto& spin = *dynamic_cast<TSpinButton*>(f.FindComponent("Spin"));
  EXPECT_EQ(spin.Width(), 15);  // adjusted as after a resize
  EXPECT_EQ(spin.DecreaseButton().BoundsRect(), Rect(0, 14, 15, 30));
  EXPECT_FALSE(spin.Ctl3D());
  // Loading gave each button its arrow; the olive border shows the face through.
  ASSERT_EQ(weight.IncreaseButton().Glyph().Width(), 9);
  EXPECT_EQ(weight.IncreaseButton().Glyph().TransparentColor(), clOlive);
  f.SetColor(clWhite);
  f.SetBounds(0, 0, 100, 60);
  h.Adopt(f);
  h.SavePng(::testing::TempDir() + "spin_label.png");
  // The increase button (42, 11)-(57, 26) with its 9 x 6 glyph centred at (45, 15): the tip of
  // the arrow at (49, 16), its base row at (46..52, 19); the face around it.
  const TColor face = h.Pixel(44, 14);
  EXPECT_NE(face, clOlive);
  EXPECT_EQ(h.Pixel(49, 16), clBlack);
  EXPECT_EQ(h.Pixel(46, 19), clBlack);
  // This is the glyph's left border column, olive in the bitmap, in the same row as the arrow's
  // base.
  EXPECT_EQ(h.Pixel(45, 19), face);
  // The decrease button (42, 25)-(57, 42): the arrow points down.
  EXPECT_EQ(h.Pixel(46, 31), clBlack);
  // The button is 17 high, so the glyph starts at 25 + (17 - 6) / 2 = 30, and the tip in its row 4
  // lands at y = 34.
  EXPECT_EQ(h.Pixel(49, 34), clBlack);
}

}  // namespace
}  // namespace simdevicetest
