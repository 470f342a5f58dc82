// The loop on the virtual clock: timers and input interleave in time order, the tooltip of a
// hint appears and goes with its delays, activation reaches the application.

#include <gtest/gtest.h>

#include "platform/ui/ErrorBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/loop/Timer.h"
#include "tests/platform/ui/Recording.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

// Sets up a form with one graphic button covering x 10 to 49 and y 10 to 29, so (20, 20) hits the
// button and (100, 50) hits bare form. The application owns the form and the form owns the button;
// the pointers here only refer to them.
struct Loop : ::testing::Test {
  void SetUp() override {
    form = &Create<RecForm>(static_cast<TComponent&>(h.App()), nullptr);
    form->SetBounds(0, 0, 200, 100);
    button = &Create<RecGraphic>(static_cast<TComponent&>(*form), nullptr);
    button->SetBounds(10, 10, 40, 20);
    button->SetParent(form);
    h.Adopt(*form);
    // Taken last, so that the times in At count from the end of the setup.
    start = h.Clock().Elapsed();
  }
  std::string At(const char* what) { return std::string(what) + "@" + std::to_string(h.Clock().Elapsed() - start); }
  THarness h;
  RecForm* form;
  RecGraphic* button;
  uint64_t start = 0;
};

TEST_F(Loop, TimersAndInputInterleaveInTimeOrder) {
  std::vector<std::string> log;
  TTimer& timer = Create<TTimer>(static_cast<TComponent&>(*form));
  timer.SetInterval(100);
  timer.OnTimer = [&](TObject*) { log.push_back(At("timer")); };
  button->OnClick = [&](TObject*) { log.push_back(At("click")); };
  h.Run(150);
  h.Click(20, 20);
  h.Run(60);
  // No key handler is set yet, so this press leaves no entry; only the second one logs "key@210".
  h.Key(kVkReturn);
  form->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { log.push_back(At("key")); };
  h.Key(kVkReturn);
  // Ends exactly on the third tick: 150 + 60 + 90 = 300. The clicks and keys themselves take no
  // virtual time, as the expected stamps show.
  h.Run(90);
  const std::vector<std::string> expected{"timer@100", "click@150", "timer@200", "key@210", "timer@300"};
  EXPECT_EQ(log, expected);
}

TEST_F(Loop, HintShowsAfterThePauseAndHidesAfterItsTime) {
  button->SetHint("Exit this simulation|the long text");
  button->SetShowHint(true);
  h.MoveTo(20, 20);
  // The pause is 500 ms: nothing shows at 499, and one more millisecond brings the hint up.
  h.Run(499);
  EXPECT_FALSE(h.Desktop().HintShown());
  h.Run(1);
  ASSERT_TRUE(h.Desktop().HintShown());
  // Only the part before the bar goes into the tooltip.
  EXPECT_EQ(h.Desktop().HintText(), "Exit this simulation");
  // Kept as a copy, because the same spot is looked at again once the hint is gone.
  const TRect r = h.Desktop().HintRect();
  EXPECT_GE(r.Top, 20 + 1);  // below the pointer
  EXPECT_EQ(h.Pixel(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));
  EXPECT_EQ(h.Pixel(r.Left, r.Top), clBlack);
  // The hint stays for 2500 ms, checked on both sides of the limit like the pause.
  h.Run(2499);
  EXPECT_TRUE(h.Desktop().HintShown());
  h.Run(1);
  EXPECT_FALSE(h.Desktop().HintShown());
  EXPECT_NE(h.Pixel(r.Left + 1, r.Top + 1), ColorToRGB(clInfoBk));  // the screen beneath is back
  h.Run(5000);
  EXPECT_FALSE(h.Desktop().HintShown());  // once per visit
}

TEST_F(Loop, PressCancelsTheHintAndAParentWithoutShowHintShowsNone) {
  button->SetHint("Exit this simulation");
  button->SetShowHint(true);
  h.MoveTo(20, 20);
  h.Press(20, 20);
  // Twice the pause, with the pointer resting on the button, so only the press can have kept the
  // hint away.
  h.Run(1000);
  EXPECT_FALSE(h.Desktop().HintShown());
  h.Release(20, 20);
  button->SetParentShowHint(true);  // the form does not show hints
  // Leaving and coming back starts a new visit; without it the pause would not be counted afresh.
  h.MoveTo(100, 50);
  h.MoveTo(20, 20);
  h.Run(1000);
  EXPECT_FALSE(h.Desktop().HintShown());
  form->SetShowHint(true);  // now it does, and the button follows its parent
  h.MoveTo(100, 50);
  h.MoveTo(20, 20);
  // Long enough for the 500 ms pause and well short of the moment the hint hides again, at 3000.
  h.Run(600);
  EXPECT_TRUE(h.Desktop().HintShown());
}

TEST_F(Loop, ActivationReachesTheApplicationOnChangeOnly) {
  std::vector<std::string> log;
  h.App().OnActivate = [&](TObject*) { log.push_back("activate"); };
  h.App().OnDeactivate = [&](TObject*) { log.push_back("deactivate"); };
  // Logs "deactivate", so the application starts out active; the repeated call adds nothing.
  h.SetActive(false);
  h.SetActive(false);
  h.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(Loop, AnExceptionInAnInputHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
  button->OnClick = [](TObject*) { throw Exception("handler failed"); };
  h.Click(20, 20);
  int clicks = 0;
  // Replaces the throwing handler, so the second click shows that input still arrives after the
  // error and adds no second message.
  button->OnClick = [&](TObject*) { ++clicks; };
  h.Click(20, 20);
  ASSERT_EQ(h.ErrorBoxes().size(), 1u);
  EXPECT_EQ(h.ErrorBoxes()[0], "handler failed");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Loop, TheStandardErrorBoxShowsOneErrorAtATimeAndClosesWithOk) {
  InstallErrorBox(h.App());
  button->OnClick = [](TObject*) { throw Exception("handler failed"); };
  h.Click(20, 20);
  TForm* box = nullptr;
  // The box is reached only as a component of the application, so it is found as the form there
  // that is not the main one.
  for (int i = 0; i < h.App().ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TForm*>(h.App().Components(i)); f && f != form) box = f;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Showing());
  EXPECT_EQ(box->Parent(), form);
  h.App().ShowErrorBox("second");  // while the box shows: to stderr, the box keeps the first
  TSpeedButton* ok = nullptr;
  // The button is looked up among the components the box owns, whatever its name; its caption is
  // checked afterwards.
  for (int i = 0; i < box->ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(box->Components(i))) ok = b;
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Caption(), "OK");
  h.ClickControl(*ok);
  // The box is still read after the click, so this test counts on OK hiding the form and not
  // destroying it at once.
  EXPECT_FALSE(box->Visible());
}

}  // namespace
}  // namespace uitest
