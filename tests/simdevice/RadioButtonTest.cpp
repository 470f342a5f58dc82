// The grouped image button's states and the radio button's painting: groups, releasing
// outside, the row below counting as inside, the dot while pressed and down, the embossed
// disabled caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "platform/ui/Form.h"
#include "simdevice/ButtonRegistration.h"
#include "simdevice/SpeedRadioButton.h"
#include "tests/support/Harness.h"

namespace simdevicetest {
namespace {

using namespace platform;
using simdevice::TSpeedRadioButton;
using testsupport::THarness;

constexpr TColor kFace = RGB(200, 200, 190);
constexpr TColor kDot = RGB(0, 128, 0);

struct Radio : ::testing::Test {
  void SetUp() override {
    simdevice::RegisterButtonClasses();
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 240, 80);
    form->SetColor(kFace);
    form->Font().SetName(kTestFontName);
    form->Font().SetHeight(-8);  // ascent 8, internal leading 2: a circle of 8 x 8
  }
  // A 60 x 16 button at (Left, 10).
  TSpeedRadioButton& Add(int32_t left, int32_t group, const std::string& caption) {
    auto& b = Create<TSpeedRadioButton>(static_cast<TComponent&>(*form));
    b.SetBounds(left, 10, 60, 16);
    b.SetGroupIndex(group);
    b.SetCaption(caption);
    b.SetDotColor(kDot);
    b.SetParent(form);
    b.OnClick = [this, &b](TObject*) { clicks.push_back(b.Caption()); };
    return b;
  }
  void Boot() { h.Adopt(*form); }
  // Window point of a button's circle centre: the circle is (0, 4)-(8, 12) in the button.
  static TPoint Dot(const TControl& b) { return TPoint{b.Left() + 4, b.Top() + 8}; }
  void ClickOn(const TControl& b) { h.Click(Dot(b).X, Dot(b).Y); }

  THarness h;
  TForm* form = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(Radio, PressingOneButtonOfAGroupRaisesTheOthersAndItStaysDownWhenPressedAgain) {
  auto& a = Add(0, 1, "Mask");
  auto& b = Add(70, 1, "Tube");
  auto& c = Add(140, 1, "Tracheo");
  a.SetDown(true);
  Boot();
  ClickOn(b);
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(c.Down());
  EXPECT_EQ(b.ButtonState(), simdevice::kImageButtonDown);
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonUp);
  ClickOn(b);  // AllowAllUp is False: still down, still clicks
  EXPECT_TRUE(b.Down());
  EXPECT_EQ(b.ButtonState(), simdevice::kImageButtonDown);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Tube", "Tube"}));
  EXPECT_EQ(h.Pixel(Dot(b).X, Dot(b).Y), kDot);
  EXPECT_EQ(h.Pixel(Dot(a).X, Dot(a).Y), kFace);
}

TEST_F(Radio, APressReleasedOutsideChangesNothingAndDoesNotClick) {
  auto& a = Add(0, 1, "Mask");
  Boot();
  h.MoveTo(Dot(a).X, Dot(a).Y);
  h.Press(Dot(a).X, Dot(a).Y);
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonPressed);
  h.MoveTo(100, 60);
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonUp);
  h.Release(100, 60);
  EXPECT_FALSE(a.Down());
  EXPECT_FALSE(a.MouseHeld());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Radio, TheRowJustBelowTheButtonCountsAsInside) {
  auto& a = Add(0, 1, "Mask");
  Boot();
  h.MoveTo(4, 18);
  h.Press(4, 18);
  h.MoveTo(4, 26);  // y = Top + Height: the row below
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonPressed);
  h.Release(4, 26);
  EXPECT_TRUE(a.Down());
  EXPECT_EQ(clicks.size(), 1u);
  h.Press(4, 18);
  h.MoveTo(4, 27);
  h.Release(4, 27);
  EXPECT_EQ(clicks.size(), 1u);  // two rows below is outside
}

TEST_F(Radio, AnUngroupedButtonShowsTheLightenedDotOnlyWhilePressed) {
  auto& a = Add(0, 0, "Mask");
  a.SetDown(true);  // refused: only a grouped button can be down
  EXPECT_FALSE(a.Down());
  Boot();
  const TPoint p = Dot(a);
  EXPECT_EQ(h.Pixel(p.X, p.Y), kFace);
  h.MoveTo(p.X, p.Y);
  h.Press(p.X, p.Y);
  h.Turn();
  EXPECT_EQ(h.Pixel(p.X, p.Y), RGB(100, 228, 100));
  h.Release(p.X, p.Y);
  h.Turn();
  EXPECT_EQ(h.Pixel(p.X, p.Y), kFace);
  EXPECT_FALSE(a.Down());
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Radio, AllowAllUpSetOnOneButtonReachesTheWholeGroup) {
  auto& a = Add(0, 1, "Mask");
  auto& b = Add(70, 1, "Tube");
  auto& other = Add(140, 2, "Other");
  b.SetDown(true);
  a.SetAllowAllUp(true);
  EXPECT_TRUE(b.AllowAllUp());
  EXPECT_FALSE(other.AllowAllUp());
  Boot();
  ClickOn(b);  // now it may go up
  EXPECT_FALSE(b.Down());
  EXPECT_EQ(b.ButtonState(), simdevice::kImageButtonUp);
}

TEST_F(Radio, ADisabledButtonDrawsItsCaptionEmbossedAndNoDot) {
  auto& a = Add(0, 1, "Mask");
  a.SetDown(true);
  a.SetEnabled(false);
  Boot();
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonDisabled);
  EXPECT_EQ(h.Pixel(Dot(a).X, Dot(a).Y), kFace);
  // The caption at (11, 3) in the button: the test font's "M" box covers x 11..13, y 5..10.
  EXPECT_EQ(h.Pixel(11, 15), RGB(128, 128, 128));
  EXPECT_EQ(h.Pixel(14, 16), RGB(224, 224, 224));  // the light copy one pixel right and down
  EXPECT_EQ(h.Pixel(12, 21), RGB(224, 224, 224));
  ClickOn(a);
  EXPECT_TRUE(clicks.empty());
  a.SetEnabled(true);
  h.Turn();
  EXPECT_EQ(a.ButtonState(), simdevice::kImageButtonDown);
  EXPECT_EQ(h.Pixel(11, 15), clBlack);
  EXPECT_EQ(h.Pixel(Dot(a).X, Dot(a).Y), kDot);
}

// The circle of 8 x 8 at the left, in every state ('.' face, 'g' grey rim, 'l' light rim,
// 'k' black inner arc, 'D' dot, 'P' pressed dot).
std::string CircleRows(THarness& h, const TControl& b) {
  std::string rows;
  for (int32_t y = 4; y < 12; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      const TColor c = h.Pixel(b.Left() + x, b.Top() + y);
      rows += c == kFace ? '.' : c == RGB(128, 128, 128) ? 'g' : c == RGB(224, 224, 224) ? 'l'
            : c == clBlack ? 'k' : c == kDot ? 'D' : c == RGB(100, 228, 100) ? 'P' : '?';
    }
    rows += '\n';
  }
  return rows;
}

TEST_F(Radio, TheCircleHasAGreyAndLightRimADarkInnerArcAndTheDot) {
  auto& a = Add(0, 1, "Mask");
  Boot();
  const std::string up = CircleRows(h, a);
  h.MoveTo(Dot(a).X, Dot(a).Y);
  h.Press(Dot(a).X, Dot(a).Y);
  h.Turn();
  const std::string pressed = CircleRows(h, a);
  h.Release(Dot(a).X, Dot(a).Y);
  h.Turn();
  const std::string down = CircleRows(h, a);
  h.SavePng(::testing::TempDir() + "radio_down.png");
  EXPECT_EQ(up,
            "..gggg..\n"
            ".gkkkkg.\n"
            "gk.....l\n"
            "gk.....l\n"
            "gk.....l\n"
            "gk.....l\n"
            ".g....l.\n"
            "..llll..\n");
  EXPECT_EQ(down,
            "..gggg..\n"
            ".gkkkkg.\n"
            "gk.DD..l\n"
            "gkDDDD.l\n"
            "gkDDDD.l\n"
            "gk.DD..l\n"
            ".g....l.\n"
            "..llll..\n");
  std::string expectPressed = down;
  for (char& ch : expectPressed)
    if (ch == 'D') ch = 'P';
  EXPECT_EQ(pressed, expectPressed);
}

TEST_F(Radio, OnlyADownButtonReportsDoubleClicks) {
  auto& a = Add(0, 0, "Mask");
  auto& b = Add(70, 1, "Tube");
  int doubles = 0;
  a.OnDblClick = b.OnDblClick = [&](TObject*) { ++doubles; };
  Boot();
  h.DoubleClick(Dot(a).X, Dot(a).Y);
  EXPECT_EQ(doubles, 0);
  h.DoubleClick(Dot(b).X, Dot(b).Y);  // the first click puts it down
  EXPECT_EQ(doubles, 1);
}

TEST_F(Radio, TheCaptionsAcceleratorClicksAnEnabledButton) {
  auto& a = Add(0, 1, "&Mask");
  Boot();
  EXPECT_EQ(a.Perform(CM_DIALOGCHAR, 'm'), 1);
  EXPECT_EQ(a.Perform(CM_DIALOGCHAR, 'a'), 0);
  a.SetEnabled(false);
  EXPECT_EQ(a.Perform(CM_DIALOGCHAR, 'M'), 0);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(simdevice::IsAccelerator('x', "Fish && Chips"));
  EXPECT_TRUE(simdevice::IsAccelerator('c', "Fish && &Chips"));
}

TEST(RadioDot, LightenedColourChannelsStopAt255) {
  EXPECT_EQ(simdevice::LightenedDotColor(RGB(0, 128, 0)), RGB(100, 228, 100));
  EXPECT_EQ(simdevice::LightenedDotColor(RGB(200, 156, 155)), RGB(255, 255, 255));
  EXPECT_EQ(simdevice::LightenedDotColor(RGB(255, 10, 0)), RGB(255, 110, 100));
}

TEST_F(Radio, TransparentShowsTheParentAndOpaqueFillsWithColour) {
  auto& a = Add(0, 1, "Mask");
  a.SetColor(clWhite);
  Boot();
  EXPECT_EQ(h.Pixel(50, 12), kFace);  // transparent after creation
  a.SetTransparent(false);
  h.Turn();
  EXPECT_EQ(h.Pixel(50, 12), clWhite);
}

}  // namespace
}  // namespace simdevicetest

namespace simdevicetest {
namespace {

// With a real font, as the patient panel shows its airway choice; saved for a look by eye.
TEST_F(Radio, ThreeChoicesWithARealFontDrawTheirCaptionsBesideTheCircles) {
  form->Font().SetName("Arial");
  form->Font().SetHeight(-13);
  auto& mask = Add(0, 1, "Mask");
  auto& tube = Add(70, 1, "ET tube");
  Add(140, 1, "Tracheo");
  for (auto* b : {&mask, &tube}) b->SetHeight(18);
  tube.SetDown(true);
  Boot();
  h.MoveTo(Dot(mask).X, Dot(mask).Y);
  h.Press(Dot(mask).X, Dot(mask).Y);
  h.Turn();
  h.SavePng(::testing::TempDir() + "radio_choices.png");
  int inked = 0;  // the caption lies right of the circle, inside the button
  for (int32_t y = tube.Top(); y < tube.Top() + tube.Height(); ++y)
    for (int32_t x = tube.Left() + 16; x < tube.Left() + tube.Width(); ++x) inked += h.Pixel(x, y) != kFace;
  EXPECT_GT(inked, 20);
  h.Release(Dot(mask).X, Dot(mask).Y);
}

}  // namespace
}  // namespace simdevicetest
