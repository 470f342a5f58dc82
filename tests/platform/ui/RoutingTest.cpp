// Mouse, wheel and keys from the host to the controls: the topmost visible, enabled control
// gets the mouse, capture keeps it, enter and leave follow the pointer, windows are routing
// boundaries.

#include <gtest/gtest.h>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/Recording.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

// A window that hands its middle button to its parent, as a screen inside a device front.
class ForwardingWindow : public RecWindow {
 public:
  using RecWindow::RecWindow;
  // The press goes on with its parameters unchanged and the parent's result comes back. The base
  // does not see it, so Fwd logs no downM; without a parent the press is handled as usual.
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_MBUTTONDOWN && Parent()) {
      m.Result = Parent()->Perform(m.Msg, m.WParam, m.LParam);
      return;
    }
    RecWindow::WndProc(m);
  }
};

// A form that takes a middle press in its own window as a push, like a device front.
class FrontForm : public RecForm {
 public:
  using RecForm::RecForm;
  Log* pushes = nullptr;
  // A middle press ends here whether it was meant for the form or handed up by a child window;
  // with pushes null it is swallowed silently.
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_MBUTTONDOWN) {
      if (pushes) pushes->push_back("Form:push");
      return;
    }
    RecForm::WndProc(m);
  }
};

struct Routing : ::testing::Test {
  template <class T>
  T& Make(const char* name, TWinControl& parent, TRect bounds) {
    // The form owns the controls made here, whichever window is their parent, and they write to
    // the one log, so the tests see the order across controls.
    T& c = Create<T>(static_cast<TComponent&>(*form), &log);
    c.SetName(name);
    c.SetBounds(bounds.Left, bounds.Top, static_cast<int32_t>(bounds.Width()), static_cast<int32_t>(bounds.Height()));
    c.SetParent(&parent);
    return c;
  }
  void SetUp() override {
    // The form itself gets no log, so its own mouse events stay out of the record unless a test
    // calls SetLog; its pushes go there separately.
    form = &Create<FrontForm>(static_cast<TComponent&>(h.App()), nullptr);
    form->pushes = &log;
    form->SetName("Form");
    form->SetBounds(0, 0, 300, 200);
    // A and B overlap from 40 to 59 both ways, with B on top as the later one. E and D share the
    // same bounds, the later D covering E but disabled just below.
    a = &Make<RecGraphic>("A", *form, Bounds(10, 10, 50, 50));
    b = &Make<RecGraphic>("B", *form, Bounds(40, 40, 50, 50));
    e = &Make<RecGraphic>("E", *form, Bounds(100, 10, 40, 40));
    d = &Make<RecGraphic>("D", *form, Bounds(100, 10, 40, 40));
    d->SetEnabled(false);
    p = &Make<RecWindow>("P", *form, Bounds(150, 0, 150, 100));
    g = &Make<RecGraphic>("G", *p, Bounds(10, 10, 40, 40));
    fwd = &Make<ForwardingWindow>("Fwd", *form, Bounds(150, 100, 150, 100));
    cap = &Make<RecGraphic>("Cap", *form, Bounds(10, 120, 40, 40));
    nocap = &Make<RecGraphic>("NoCap", *form, Bounds(60, 120, 40, 40));
    nocap->SetControlStyle(nocap->ControlStyle() & ~csCaptureMouse);
    h.Adopt(*form);
    log.clear();
  }
  THarness h;
  Log log;
  FrontForm* form = nullptr;
  RecGraphic *a, *b, *d, *e, *g, *cap, *nocap;
  RecWindow* p;
  ForwardingWindow* fwd;
};

TEST_F(Routing, TopmostControlGetsTheClickInItsOwnCoordinates) {
  h.MoveTo(45, 45);
  log.clear();
  h.Click(45, 45);
  // 45 - 40 = 5 both ways. The click stands before upL although MouseUp notes itself before
  // calling Base, so Click is called ahead of MouseUp, not from it.
  EXPECT_EQ(log, (Log{"B:downL(5,5)", "B:click", "B:upL(5,5)"}));
}

TEST_F(Routing, DisabledControlIsSkippedForTheOneBeneath) {
  h.MoveTo(110, 20);
  log.clear();
  h.Click(110, 20);
  EXPECT_EQ(log, (Log{"E:downL(10,10)", "E:click", "E:upL(10,10)"}));
}

TEST_F(Routing, GraphicChildOfAWindowGetsItThroughTheWindow) {
  h.MoveTo(170, 20);
  log.clear();
  h.Click(170, 20);
  EXPECT_EQ(log, (Log{"G:downL(10,10)", "G:click", "G:upL(10,10)"}));
}

TEST_F(Routing, CaptureKeepsTheMouseOutsideAndReleaseOutsideDoesNotClick) {
  cap->logMoves = true;
  h.MoveTo(20, 130);
  h.Press(20, 130);
  EXPECT_TRUE(cap->MouseCapture());
  h.MoveTo(200, 150);  // over the window Fwd
  h.Release(200, 150);
  EXPECT_FALSE(cap->MouseCapture());
  // Only the capturing control hears the pointer leave; Fwd, entered during the capture, is
  // not told afterwards either.
  const Log expected{"Cap:move(10,10)", "Cap:enter", "Cap:downL(10,10)", "Cap:move(190,30)",
                     "Cap:leave", "Cap:upL(190,30)"};
  // Cap starts at (10, 120), so (200, 150) reaches it as (190, 30) even though that point is over
  // Fwd. There is no click line because the release fell outside.
  EXPECT_EQ(log, expected);
  log.clear();
  h.MoveTo(201, 151);
  h.MoveTo(20, 130);
  // Fwd already counts as entered, so the first move logs nothing; the second makes it leave
  // although no enter was logged for it.
  EXPECT_EQ(log, (Log{"Cap:move(10,10)", "Fwd:leave", "Cap:enter"}));
}

TEST_F(Routing, WithoutCaptureTheReleaseGoesWhereThePointerIs) {
  h.MoveTo(70, 130);
  h.Press(70, 130);
  h.MoveTo(200, 150);
  h.Release(200, 150);
  // Fwd gets the release at 200 - 150 = 50 and 150 - 100 = 50; no click, since press and release
  // hit different controls.
  const Log expected{"NoCap:enter", "NoCap:downL(10,10)", "NoCap:leave", "Fwd:enter", "Fwd:upL(50,50)"};
  EXPECT_EQ(log, expected);
}

TEST_F(Routing, EnterAndLeaveFollowThePointerInOrder) {
  form->SetLog(&log);
  // Makes the pointer start outside, so that the first move has to enter the form as well as A.
  h.Host().Inject(THostEvent{THostEvent::Type::MouseLeave});
  h.Turn();
  log.clear();
  h.MoveTo(20, 20);
  EXPECT_EQ(log, (Log{"Form:enter", "A:enter"}));
  log.clear();
  h.MoveTo(45, 45);
  EXPECT_EQ(log, (Log{"A:leave", "B:enter"}));
  log.clear();
  h.MoveTo(170, 20);
  // Entering G also enters its window P, outermost first; the form was not left, so it does not
  // appear.
  EXPECT_EQ(log, (Log{"B:leave", "P:enter", "G:enter"}));
  log.clear();
  h.MoveTo(5, 190);
  EXPECT_EQ(log, (Log{"G:leave", "P:leave"}));
  log.clear();
  h.MoveTo(110, 20);  // the disabled control still sees the pointer come and go
  EXPECT_EQ(log, (Log{"D:enter"}));
  log.clear();
  h.LeaveWindow();
  EXPECT_EQ(log, (Log{"D:leave", "Form:leave"}));
}

TEST_F(Routing, HidingTheControlUnderThePointerLeavesAtTheNextTurn) {
  h.MoveTo(20, 20);
  log.clear();
  a->Hide();
  h.Turn();
  EXPECT_EQ(log, (Log{"A:leave"}));
}

TEST_F(Routing, SecondPressSoonAndCloseIsADoubleClick) {
  h.MoveTo(20, 20);
  log.clear();
  h.Click(20, 20);
  h.Run(300);
  h.Click(21, 21);
  // 300 ms and one pixel apart still pair up. The dblclick comes before the second press, and the
  // second release clicks again.
  const Log expected{"A:downL(10,10)", "A:click", "A:upL(10,10)", "A:dblclick", "A:downL2(11,11)", "A:click",
                     "A:upL(11,11)"};
  EXPECT_EQ(log, expected);
}

TEST_F(Routing, PressesTooLateTooFarOrWithoutDoubleClicksArePlain) {
  struct Case {
    const char* name;
    uint32_t waitMs;
    int32_t dx;
    bool doubleClicks;
  };
  // Each case breaks one condition and keeps the others: 501 ms is too long, 3 pixels too far, and
  // the last lacks the style.
  const Case cases[] = {{"late", 501, 0, true}, {"far", 10, 3, true}, {"style off", 10, 0, false}};
  for (const Case& c : cases) {
    a->SetControlStyle(c.doubleClicks ? a->ControlStyle() | csDoubleClicks : a->ControlStyle() & ~csDoubleClicks);
    // Lets enough time pass that this case's first press cannot pair with the last one of the case
    // before.
    h.Run(1000);
    h.MoveTo(20, 20);
    h.Click(20, 20);
    h.Run(c.waitMs);
    log.clear();
    h.Click(20 + c.dx, 20);
    ASSERT_FALSE(log.empty()) << c.name;
    EXPECT_EQ(log[0], "A:downL(" + std::to_string(10 + c.dx) + ",10)") << c.name;
  }
}

TEST_F(Routing, MiddleButtonStopsAtAWindowUnlessItHandsItOn) {
  h.MoveTo(170, 20);
  log.clear();
  h.Click(170, 20, THostButton::Middle);  // on G inside P: P's graphic child takes it
  EXPECT_EQ(log, (Log{"G:downM(10,10)", "G:upM(10,10)"}));
  h.MoveTo(200, 150);
  log.clear();
  h.Click(200, 150, THostButton::Middle);  // Fwd hands it to the form
  // Only the press is handed on, so the release stays with Fwd.
  EXPECT_EQ(log, (Log{"Form:push", "Fwd:upM(50,50)"}));
  h.MoveTo(5, 190);
  log.clear();
  h.Click(5, 190, THostButton::Middle);  // the form's own window
  EXPECT_EQ(log, (Log{"Form:push"}));
}

TEST_F(Routing, WheelAndKeysGoToTheActiveFormWithShiftAndRepeat) {
  std::vector<std::string> got;
  form->OnMouseWheel = [&](TObject*, TShiftState shift, int32_t delta, TPoint pos, bool& handled) {
    got.push_back("wheel " + std::to_string(delta) + (shift & ssShift ? " shift" : "") + " at " +
                  std::to_string(pos.X) + "," + std::to_string(pos.Y));
    handled = true;
  };
  form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { got.push_back("down " + std::to_string(key)); };
  form->OnKeyUp = [&](TObject*, uint16_t& key, TShiftState) { got.push_back("up " + std::to_string(key)); };
  h.MoveTo(20, 30);
  h.Wheel(-120);
  h.Wheel(240, kHostShift);
  // Two repeats make three key-downs in all, but a single key-up.
  h.Key(kVkUp, 2);
  h.Key(kVkReturn);
  const std::vector<std::string> expected{"wheel -120 at 20,30", "wheel 240 shift at 20,30", "down 38", "down 38",
                                          "down 38", "up 38", "down 13", "up 13"};
  EXPECT_EQ(got, expected);
}

TEST_F(Routing, CursorComesFromTheControlOrItsParentAndTheScreenSlots) {
  THostCursorImage image;
  image.width = image.height = 2;
  image.argb.assign(4, 0xFF000000);
  Screen().SetCursorImage(1, image);
  a->SetCursor(1);
  b->SetCursor(crHandPoint);
  p->SetCursor(crCross);
  h.MoveTo(20, 20);
  // Stops the test on 0, because the next line looks the image up by this id and dereferences the
  // result.
  ASSERT_NE(h.Host().CurrentCursorId(), 0);
  EXPECT_EQ(h.Host().CursorImage(h.Host().CurrentCursorId())->width, 2);
  h.MoveTo(45, 45);
  EXPECT_EQ(h.Host().CurrentCursorId(), 0);
  EXPECT_EQ(h.Host().CurrentSystemCursor(), THostSystemCursor::HandPoint);
  h.MoveTo(170, 20);  // G has none: its window's
  EXPECT_EQ(h.Host().CurrentSystemCursor(), THostSystemCursor::Cross);
  h.MoveTo(5, 190);
  EXPECT_EQ(h.Host().CurrentSystemCursor(), THostSystemCursor::Arrow);
  a->SetCursor(7);  // an empty slot shows the arrow
  h.MoveTo(20, 20);
  EXPECT_EQ(h.Host().CurrentSystemCursor(), THostSystemCursor::Arrow);
}

TEST_F(Routing, DestroyingTheCapturedControlUnderThePointerIsSafe) {
  h.MoveTo(20, 130);
  h.Press(20, 130);
  // cap dangles from here on, so nothing below may use it; the move and the release must not reach
  // it through leftover capture or hover state.
  cap->Free();
  h.MoveTo(25, 135);
  h.Release(25, 135);
  EXPECT_EQ(h.Desktop().CaptureControl(), nullptr);
}

}  // namespace
}  // namespace uitest
