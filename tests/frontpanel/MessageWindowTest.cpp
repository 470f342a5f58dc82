// The hint window on the headless harness: its hide delays, the pointer keeping it, the close
// button, the title strip that drags it, its frame and its text.

#include "frontpanel/frmMessage.h"

#include "tests/frontpanel/MainWindowFixture.h"

namespace frontpanel {
namespace {

using platform::TColor;

constexpr const char* kHint = "This function is not accessible within this simulation.";

// A white 1024 x 768 main window with the hint window as its child, as the program makes it.
class MessageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = &h.Boot<platform::TForm>();
    main_->SetBorderStyle(platform::TFormBorderStyle::bsNone);
    main_->SetBounds(0, 0, 1024, 768);
    main_->SetColor(platform::clWhite);
    hint_ = &platform::Create<TfrmMessage>(static_cast<platform::TComponent&>(*main_));
    hint_->SetParent(main_);
    hint_->SetMessageText(kHint);
    h.Turn();
  }
  TColor Pixel(int x, int y) { return h.Pixel(hint_->Left() + x, hint_->Top() + y); }

  MainWindowFixture f;
  testsupport::THarness& h = f.H();
  platform::TForm* main_ = nullptr;
  TfrmMessage* hint_ = nullptr;
};

TEST_F(MessageWindow, ShowsCentredOnTheMainWindowAndHidesAfterThreeSeconds) {
  EXPECT_FALSE(hint_->Visible());
  hint_->ShowMessageWindow();
  h.Turn();
  EXPECT_TRUE(hint_->Showing());
  EXPECT_EQ(hint_->Left(), (1024 - 299) / 2);
  EXPECT_EQ(hint_->Top(), (768 - 93) / 2);
  EXPECT_EQ(hint_->ClientWidth(), 299);
  EXPECT_EQ(hint_->ClientHeight(), 93);
  h.Run(2999);
  EXPECT_TRUE(hint_->Visible());
  h.Run(1);
  EXPECT_FALSE(hint_->Visible());
  EXPECT_FALSE(hint_->tmHide->Enabled());
}

TEST_F(MessageWindow, ANewHintWhileShowingGetsItsFullThreeSeconds) {
  hint_->ShowMessageWindow();
  h.Run(2000);
  hint_->SetMessageText("Enter Access Code:");
  hint_->ShowMessageWindow();
  h.Run(2999);
  EXPECT_TRUE(hint_->Visible()) << "the new text vanished on the old one's time";
  EXPECT_EQ(hint_->SimLabel1->Text(), "Enter Access Code:");
  h.Run(1);
  EXPECT_FALSE(hint_->Visible());
}

TEST_F(MessageWindow, ThePointerKeepsItAndHalfASecondAfterLeavingItHides) {
  hint_->ShowMessageWindow();
  h.Run(1000);
  h.MoveTo(hint_->Left() + 100, hint_->Top() + 60);  // over the label, inside the window
  h.Run(10000);
  EXPECT_TRUE(hint_->Visible());
  h.MoveTo(hint_->Left() + 150, hint_->Top() + 40);  // still inside
  h.Run(1000);
  EXPECT_TRUE(hint_->Visible());
  // A new hint while the pointer is on it does not start the hide time either.
  hint_->ShowMessageWindow();
  h.Run(5000);
  EXPECT_TRUE(hint_->Visible());
  h.MoveTo(20, 20);
  h.Run(499);
  EXPECT_TRUE(hint_->Visible());
  h.Run(1);
  EXPECT_FALSE(hint_->Visible());
}

TEST_F(MessageWindow, TheCloseButtonHidesItAtOnce) {
  hint_->ShowMessageWindow();
  h.Run(100);
  h.ClickControl(*hint_->SimImageButton1);
  EXPECT_FALSE(hint_->Visible());
  EXPECT_FALSE(hint_->tmHide->Enabled());
  // Shown again, it has its three seconds again.
  hint_->ShowMessageWindow();
  h.Run(2999);
  EXPECT_TRUE(hint_->Visible());
}

TEST_F(MessageWindow, TheTitleStripDragsTheWindowButTheCloseColumnDoesNot) {
  hint_->ShowMessageWindow();
  h.Turn();
  const int x0 = hint_->Left(), y0 = hint_->Top();
  h.Press(x0 + 50, y0 + 10);
  h.MoveTo(x0 + 80, y0 + 30);
  h.Release(x0 + 80, y0 + 30);
  EXPECT_EQ(hint_->Left(), x0 + 30);
  EXPECT_EQ(hint_->Top(), y0 + 20);
  // Below the strip, or in the close button's column, the press is no drag.
  for (const platform::TPoint p : {platform::TPoint{50, 20}, platform::TPoint{299 - 22, 10}}) {
    const int x = hint_->Left(), y = hint_->Top();
    h.Press(x + p.X, y + p.Y);
    h.MoveTo(x + p.X + 15, y + p.Y + 15);
    h.Release(x + p.X + 15, y + p.Y + 15);
    EXPECT_EQ(hint_->Left(), x) << p.X << "," << p.Y;
    EXPECT_EQ(hint_->Top(), y) << p.X << "," << p.Y;
  }
}

TEST_F(MessageWindow, AGreyFrameOfOnePixelAroundTheGreyWindowWithTheTextInside) {
  hint_->ShowMessageWindow();
  h.Turn();
  f.Save("hint-window");
  const TColor frame = platform::RGB(102, 102, 102), back = platform::RGB(242, 242, 242);
  for (int x : {0, 1, 150, 297, 298}) {
    EXPECT_EQ(Pixel(x, 0), frame) << x;
    EXPECT_EQ(Pixel(x, 92), frame) << x;
  }
  for (int y : {0, 50, 92}) {
    EXPECT_EQ(Pixel(0, y), frame) << y;
    EXPECT_EQ(Pixel(298, y), frame) << y;
  }
  EXPECT_EQ(Pixel(1, 50), back);
  EXPECT_EQ(Pixel(297, 50), back);
  EXPECT_EQ(Pixel(150, 1), back);
  EXPECT_EQ(Pixel(150, 91), back);
  EXPECT_EQ(h.Pixel(hint_->Left() - 1, hint_->Top() + 50), platform::clWhite);
  // The text: dark pixels inside the label, none outside it.
  int dark = 0, darkOutside = 0;
  for (int y = 1; y < 92; ++y)
    for (int x = 1; x < 275; ++x) {
      const TColor c = Pixel(x, y);
      if ((c & 0xFF) < 0x60) ++(x >= 2 && x < 273 && y >= 8 && y < 81 ? dark : darkOutside);
    }
  EXPECT_GT(dark, 200);
  EXPECT_EQ(darkOutside, 0);
}

}  // namespace
}  // namespace frontpanel
