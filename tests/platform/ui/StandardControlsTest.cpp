// The speed button's press, drag and release, groups, and its glyph; panel bevels; labels.

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

struct Controls : ::testing::Test {
  TSpeedButton& Button(int32_t left, int32_t group = 0) {
    TSpeedButton& b = Create<TSpeedButton>(static_cast<TComponent&>(*form));
    b.SetBounds(left, 10, 20, 20);
    b.SetGroupIndex(group);
    b.SetParent(form);
    b.OnClick = [this, &b](TObject*) { clicks.push_back(b.Left()); };
    return b;
  }
  void SetUp() override {
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 200, 100);
    form->SetColor(clWhite);
  }
  THarness h;
  TForm* form = nullptr;
  std::vector<int32_t> clicks;
};

TEST_F(Controls, SpeedButtonIsPressedWhileHeldAndClicksOnReleaseOverIt) {
  TSpeedButton& b = Button(10);
  h.Adopt(*form);
  h.MoveTo(15, 15);
  h.Press(15, 15);
  EXPECT_EQ(b.State(), TButtonState::bsDown);
  EXPECT_TRUE(b.MouseCapture());
  EXPECT_TRUE(clicks.empty());  // not on the press
  h.MoveTo(100, 80);
  EXPECT_EQ(b.State(), TButtonState::bsUp);
  h.MoveTo(16, 16);
  EXPECT_EQ(b.State(), TButtonState::bsDown);
  h.Release(16, 16);
  EXPECT_EQ(b.State(), TButtonState::bsUp);
  EXPECT_FALSE(b.MouseCapture());
  EXPECT_EQ(clicks, (std::vector<int32_t>{10}));
  h.Press(15, 15);
  h.MoveTo(100, 80);
  h.Release(100, 80);
  EXPECT_EQ(clicks.size(), 1u);  // released outside: no click
}

TEST_F(Controls, SpeedButtonsOfAGroupAreExclusive) {
  TSpeedButton& a = Button(10, 1);
  TSpeedButton& b = Button(40, 1);
  TSpeedButton& other = Button(70, 2);
  other.SetDown(true);
  h.Adopt(*form);
  h.Click(15, 15);
  EXPECT_TRUE(a.Down());
  h.Click(45, 15);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  EXPECT_TRUE(other.Down());  // another group
  h.Click(45, 15);            // a down button without AllowAllUp stays down
  EXPECT_TRUE(b.Down());
  a.SetAllowAllUp(true);  // the whole group takes it
  EXPECT_TRUE(b.AllowAllUp());
  h.Click(45, 15);
  EXPECT_FALSE(b.Down());
}

TEST_F(Controls, DisabledSpeedButtonTakesNoPress) {
  TSpeedButton& b = Button(10);
  b.SetEnabled(false);
  h.Adopt(*form);
  h.Click(15, 15);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(b.State(), TButtonState::bsDisabled);
}

TEST_F(Controls, GlyphIsDrawnCentredWithItsBottomLeftColourTransparent) {
  TSpeedButton& b = Button(10);
  b.SetFlat(true);
  b.SetColor(clWhite);
  TBitmap glyph(4, 4);
  glyph.Canvas().Brush.Color = clOlive;  // the bottom-left pixel's colour: transparent
  glyph.Canvas().FillRect(Rect(0, 0, 4, 4));
  glyph.Canvas().SetPixel(1, 1, clBlack);
  b.SetGlyph(glyph);
  h.Adopt(*form);
  // 20 x 20 button, 4 x 4 glyph: at (8, 8) inside the button, (18, 18) on the window.
  EXPECT_EQ(h.Pixel(19, 19), clBlack);
  EXPECT_EQ(h.Pixel(18, 18), clWhite);
  h.MoveTo(15, 15);
  h.Press(15, 15);  // pressed: one pixel right and down
  h.Turn();
  EXPECT_EQ(h.Pixel(20, 20), clBlack);
}

TEST_F(Controls, PanelBevelAndLabelText) {
  TPanel& p = Create<TPanel>(static_cast<TComponent&>(*form));
  p.SetBounds(100, 10, 50, 30);
  p.SetColor(clSilver);
  p.SetParent(form);
  TLabel& l = Create<TLabel>(static_cast<TComponent&>(*form));
  l.SetParent(form);
  l.SetBounds(10, 60, 10, 10);
  l.SetCaption("Hello world");
  h.Adopt(*form);
  EXPECT_EQ(h.Pixel(100, 10), ColorToRGB(clBtnHighlight));  // raised: light top-left
  EXPECT_EQ(h.Pixel(149, 39), ColorToRGB(clBtnShadow));     // dark bottom-right
  EXPECT_EQ(h.Pixel(120, 20), clSilver);
  EXPECT_GT(l.Width(), 10);  // AutoSize fitted it to the text
  bool ink = false;
  for (int32_t y = l.Top(); y < l.Top() + l.Height(); ++y)
    for (int32_t x = l.Left(); x < l.Left() + l.Width(); ++x)
      if (h.Pixel(x, y) != l.Color()) ink = true;
  EXPECT_TRUE(ink);
}

TEST_F(Controls, GroupBoxFramesItsChildrenBelowItsCaption) {
  TGroupBox& box = Create<TGroupBox>(static_cast<TComponent&>(*form));
  box.SetBounds(10, 10, 80, 60);
  box.SetColor(clWhite);
  box.SetCaption("R");
  box.SetParent(form);
  TSpeedButton& inside = Create<TSpeedButton>(static_cast<TComponent&>(*form));
  inside.SetBounds(10, 20, 20, 20);
  inside.SetParent(&box);
  inside.OnClick = [this](TObject*) { clicks.push_back(-1); };
  h.Adopt(*form);
  EXPECT_EQ(h.Pixel(10, 60), ColorToRGB(clBtnShadow));   // left edge of the frame
  EXPECT_EQ(h.Pixel(11, 60), ColorToRGB(clBtnHighlight)); // the light line inside it
  EXPECT_EQ(h.Pixel(11, 11), clWhite);                     // above the frame
  h.Click(25, 35);
  EXPECT_EQ(clicks, (std::vector<int32_t>{-1}));
}

}  // namespace
}  // namespace uitest
