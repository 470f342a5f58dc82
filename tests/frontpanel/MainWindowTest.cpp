// The main window on its own: its banner and patient button in place, fitted to screens larger
// than its layout, the hints the device asks for, and the application's activation events.

#include "frontpanel/frmKaveoMain.h"

#include "frontpanel/PatientPanel.h"
#include "frontpanel/TouchCode.h"
#include "frontpanel/frmMessage.h"
#include "platform/loop/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "simdevice/SimImageButton.h"
#include "simdevice/SimLabel.h"
#include "tests/frontpanel/MainWindowFixture.h"

namespace frontpanel {
namespace {

using platform::TColor;

using Layout = ScreenLayout;

class MainWindowLayout : public ::testing::TestWithParam<Layout> {};

// The window itself fills the screen from 0, 0, and the children are shifted by the offsets
// instead, so each expected position is the layout position plus the margin.
TEST_P(MainWindowLayout, CoversALargerScreenWithTheLayoutInTheMiddleFramedInBlack) {
  const Layout l = GetParam();
  MainWindowFixture f(l.screenW, l.screenH);
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  // Save lets the harness take a turn even when no picture folder is set, so the pixel checks
  // below see a painted window.
  f.Save("main-" + std::to_string(l.screenW) + "x" + std::to_string(l.screenH));
  EXPECT_EQ(main.OffsetX(), l.offsetX);
  EXPECT_EQ(main.OffsetY(), l.offsetY);
  EXPECT_EQ(main.Left(), 0);
  EXPECT_EQ(main.Top(), 0);
  EXPECT_EQ(main.ClientWidth(), std::max(l.screenW, 1024));
  EXPECT_EQ(main.ClientHeight(), std::max(l.screenH, 768));
  // Every child keeps its place in the layout.
  EXPECT_EQ(main.Image1->Left(), l.offsetX);
  EXPECT_EQ(main.Image1->Top(), l.offsetY);
  EXPECT_EQ(main.btn_Patient->Left(), 11 + l.offsetX);
  EXPECT_EQ(main.btn_Patient->Top(), 13 + l.offsetY);
  EXPECT_EQ(main.Panel1->Left(), 886 + l.offsetX);
  EXPECT_EQ(main.Panel1->Top(), l.offsetY);
  // The banner is drawn (it is not the white of the window).
  EXPECT_NE(h.Pixel(l.offsetX + 400, l.offsetY + 20), platform::clWhite);
  const TColor black = platform::clBlack, white = platform::clWhite;
  if (l.screenW > 1024) {
    // The frame lies one pixel outside the layout. At 1280 x 1024 the layout covers columns 128 to
    // 1151, so the frame's columns are 127 and 1152 and its rows 127 and 896.
    const int left = l.offsetX - 1, top = l.offsetY - 1, right = l.offsetX + 1024, bottom = l.offsetY + 768;
    for (int y : {top, top + 300, bottom}) {
      EXPECT_EQ(h.Pixel(left, y), black) << y;
      EXPECT_EQ(h.Pixel(right, y), black) << y;
      // White directly beyond the black on both sides proves that the frame is a single pixel wide
      // and that the margin is not filled.
      EXPECT_EQ(h.Pixel(left - 1, y), white) << y;
      EXPECT_EQ(h.Pixel(right + 1, y), white) << y;
    }
    for (int x : {left, left + 500, right}) {
      EXPECT_EQ(h.Pixel(x, top), black) << x;
      EXPECT_EQ(h.Pixel(x, bottom), black) << x;
    }
    EXPECT_EQ(h.Pixel(l.offsetX + 500, l.offsetY + 500), white);
  } else {
    // A screen of exactly the layout's size has no margin to hold a frame, so its outermost pixels
    // stay white.
    EXPECT_EQ(h.Pixel(0, 300), white);
    EXPECT_EQ(h.Pixel(1023, 300), white);
    EXPECT_EQ(h.Pixel(500, 767), white);
  }
}

// The offsets are half of what the screen has beyond 1024 x 768: for 1920 x 1080 that is 896 / 2 =
// 448 and 312 / 2 = 156.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowLayout,
                         ::testing::Values(Layout{1024, 768, 0, 0}, Layout{1280, 1024, 128, 128},
                                           Layout{1920, 1080, 448, 156}));

// Hint numbers start at 1 while the text list starts at 0: message 2 shows the entry that the next
// test reads with Get(1). Message 0 hides the window.
TEST(MainWindowHints, TheDeviceShowsAHintByNumberAndAnyOtherMessageHidesIt) {
  MainWindowFixture f;
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  TfrmMessage& hint = *main.HintWindow();
  EXPECT_EQ(hint.Parent(), &main);
  EXPECT_FALSE(hint.Visible());
  main.DeviceMessage(nullptr, 1);
  h.Turn();
  EXPECT_TRUE(hint.Showing());
  EXPECT_EQ(hint.SimLabel1->Text(), "This function is not accessible within this simulation.");
  f.Save("main-hint-1");
  main.DeviceMessage(nullptr, 0);
  EXPECT_FALSE(hint.Visible());
  main.DeviceMessage(nullptr, 2);
  EXPECT_TRUE(hint.Visible());
  EXPECT_EQ(hint.SimLabel1->Text(), "Enter Access Code:\\par\\qc\\line\\fs200 5 - 8 - 1 - 6");
  f.Save("main-hint-2");
  // A number beyond the hint texts shows nothing, whatever was shown before.
  for (int32_t n : {3, 100, -1}) {
    // Hint 2 is shown again before each number, so the hidden window is the work of that number
    // and not left over from the round before.
    main.DeviceMessage(nullptr, 2);
    main.DeviceMessage(nullptr, n);
    EXPECT_FALSE(hint.Visible()) << n;
  }
  main.ShowHintMessage(7);
  EXPECT_FALSE(hint.Visible());
}

// SpellAccessCode rewrites the hint's entry in the text list, and DeviceMessage later shows what
// stands there. The code is spelled with four digits, padded with zeros: 407 becomes 0 - 4 - 0 -
// 7.
TEST(MainWindowHints, TheAccessCodeHintSpellsTheCodePadsCode) {
  MainWindowFixture f;
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  main.SpellAccessCode();  // no code pad: the description's digits
  EXPECT_EQ(main.txt_Hinweise->Strings().Get(1), "Enter Access Code:\\par\\qc\\line\\fs200 5 - 8 - 1 - 6");
  auto& holder = platform::Create<platform::TComponent>(static_cast<platform::TComponent&>(main));
  // The pad is owned by the holder and not by the window, so a search through the window's direct
  // components alone would miss it.
  auto& pad = platform::Create<TTouchCode>(holder);  // deeper in the tree, as on a screen page
  pad.SetAccessCode(407);
  main.SpellAccessCode();
  EXPECT_EQ(main.txt_Hinweise->Strings().Get(1), "Enter Access Code:\\par\\qc\\line\\fs200 0 - 4 - 0 - 7");
  main.DeviceMessage(nullptr, 2);
  EXPECT_EQ(main.HintWindow()->SimLabel1->Text(), "Enter Access Code:\\par\\qc\\line\\fs200 0 - 4 - 0 - 7");
}

TEST(MainWindowHints, TheHintWindowIsCentredOnTheLayoutOfALargerScreen) {
  MainWindowFixture f(1280, 1024);
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  main.DeviceMessage(nullptr, 1);
  h.Turn();
  // The hint window is 299 x 93, and halves round down: 128 + 362 = 490 from the left, and 128 +
  // 337 = 465 from the top.
  EXPECT_EQ(main.HintWindow()->Left(), 128 + (1024 - 299) / 2);
  EXPECT_EQ(main.HintWindow()->Top(), 128 + (768 - 93) / 2);
}

// Button and panel must agree whichever of them starts the change: the button toggles the panel,
// and the panel's own close button raises the button.
TEST(MainWindowPatient, ThePatientButtonShowsThePanelBelowItAndThePanelHidingRaisesIt) {
  for (const Layout l : {Layout{1024, 768, 0, 0}, Layout{1280, 1024, 128, 128}}) {
    MainWindowFixture f(l.screenW, l.screenH);
    auto& h = f.H();
    auto& main = h.Boot<TfrmKaveoMain>();
    Tfrmpatient& panel = *main.PatientPanel();
    EXPECT_EQ(panel.Parent(), &main);
    EXPECT_EQ(panel.Left(), 11 + l.offsetX);
    // The patient button's top is 13 and its height 20, so the panel starts at 33 in the layout,
    // directly under it.
    EXPECT_EQ(panel.Top(), 13 + 20 + l.offsetY);
    EXPECT_FALSE(panel.Visible());
    h.ClickControl(*main.btn_Patient);
    EXPECT_TRUE(main.btn_Patient->Down());
    EXPECT_TRUE(panel.Showing());
    f.Save("main-patient-" + std::to_string(l.screenW));
    h.ClickControl(*main.btn_Patient);
    EXPECT_FALSE(main.btn_Patient->Down());
    EXPECT_FALSE(panel.Visible());
    // Shown again, the panel closes itself: the button goes up with it.
    h.ClickControl(*main.btn_Patient);
    ASSERT_TRUE(panel.Visible());
    h.ClickControl(*panel.SimImageButton1);
    EXPECT_FALSE(panel.Visible());
    EXPECT_FALSE(main.btn_Patient->Down());
  }
}

TEST(MainWindowPower, TheSwitchGoesDownTwoSecondsAfterStartAndUpEndsTheProgram) {
  MainWindowFixture f;
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  // One millisecond short of the two seconds the switch must still be up; the next millisecond
  // brings it down.
  h.Run(1999);
  EXPECT_FALSE(main.KaveoPowerSwitch->Down());
  h.Run(1);
  EXPECT_TRUE(main.KaveoPowerSwitch->Down());
  EXPECT_FALSE(main.Timer1->Enabled()) << "the power-on timer fires once";
  // Ten more seconds show that the timer neither fires again nor ends the program while the switch
  // stays down.
  h.Run(10000);
  EXPECT_TRUE(main.KaveoPowerSwitch->Down());
  EXPECT_FALSE(h.App().Terminated());
  // A click on the switch's rocker puts it up: the program ends.
  const platform::TPoint o = main.KaveoPowerSwitch->WindowOrigin();
  h.MoveTo(o.X + 36, o.Y + 40);
  h.Click(o.X + 36, o.Y + 40);
  EXPECT_FALSE(main.KaveoPowerSwitch->Down());
  EXPECT_TRUE(h.App().Terminated());
}

TEST(MainWindowPower, ThePowerOnTimerChangesNothingOnceTheSwitchIsDown) {
  MainWindowFixture f;
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  h.Run(1000);
  main.KaveoPowerSwitch->SetDown(true);  // as Enter puts it down, without its click
  int clicks = 0;
  const auto click = main.KaveoPowerSwitch->OnClick;
  // The counter wraps the window's own handler and still calls it, so a click would keep its usual
  // effect and be counted too.
  main.KaveoPowerSwitch->OnClick = [&](platform::TObject* s) {
    ++clicks;
    click(s);
  };
  // Together with the first second this reaches the timer's two seconds. It switches itself off
  // without clicking, because the switch is already down.
  h.Run(1000);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(main.KaveoPowerSwitch->Down());
  EXPECT_FALSE(main.Timer1->Enabled());
  h.Run(5000);
  EXPECT_EQ(clicks, 0);
}

TEST(MainWindowApplication, ActivationEventsAreUnhookedWhenTheWindowIsFreed) {
  MainWindowFixture f;
  auto& h = f.H();
  auto& main = h.Boot<TfrmKaveoMain>();
  EXPECT_TRUE(static_cast<bool>(h.App().OnActivate));
  EXPECT_TRUE(static_cast<bool>(h.App().OnDeactivate));
  h.SetActive(false);
  h.SetActive(true);
  // The window is gone after this, so main must not be used again; the checks below go through the
  // application alone.
  main.Free();
  EXPECT_FALSE(static_cast<bool>(h.App().OnActivate));
  EXPECT_FALSE(static_cast<bool>(h.App().OnDeactivate));
  h.SetActive(false);  // reaches no freed window (the sanitizer would say so)
  h.SetActive(true);
}

}  // namespace
}  // namespace frontpanel
