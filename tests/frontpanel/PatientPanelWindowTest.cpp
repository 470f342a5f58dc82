// The patient panel as a window: shown and hidden through its interface and its close button,
// hiding 1000 ms after the pointer has left its rectangle (not when the pointer moves onto one
// of its windowed children, such as a spin's arrows), and dragged by its title strip.

#include "platform/ui/SpeedButton.h"
#include "platform/loop/Timer.h"
#include "simdevice/SimImageButton.h"
#include "tests/frontpanel/PatientPanelFixture.h"

namespace frontpaneltest {
namespace {

using namespace frontpanel;

struct PatientPanelWindow : PatientPanelTest {
  // A point on the panel's own grey, below the resistance and compliance boxes.
  void MoveOnPanel() { h.MoveTo(kPanelLeft + 50, kPanelTop + 150); }
  void MoveAway() { h.MoveTo(700, 500); }
  void MoveOnArrow() {
    const TPoint p = THarness::CentreOf(panel->spinCompliance->IncreaseButton());
    h.MoveTo(p.X, p.Y);
  }
  bool TimerRunning() const { return panel->tmHide->Enabled(); }
};

TEST_F(PatientPanelWindow, HidesOneSecondAfterThePointerLeft) {
  MoveOnPanel();
  EXPECT_FALSE(TimerRunning());
  MoveAway();
  EXPECT_TRUE(TimerRunning());
  h.Run(999);
  EXPECT_TRUE(panel->Visible());
  h.Run(1);
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(TimerRunning());
  EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(PatientPanelWindow, ComingBackInTimeKeepsItShown) {
  MoveOnPanel();
  MoveAway();
  h.Run(600);
  MoveOnPanel();
  EXPECT_FALSE(TimerRunning());
  h.Run(3000);
  EXPECT_TRUE(panel->Visible());
  // Leaving again counts from the new leaving.
  MoveAway();
  h.Run(999);
  EXPECT_TRUE(panel->Visible());
  h.Run(1);
  EXPECT_FALSE(panel->Visible());
}

TEST_F(PatientPanelWindow, ThePointerOnASpinArrowIsStillOnThePanel) {
  MoveOnPanel();
  MoveOnArrow();
  EXPECT_FALSE(TimerRunning());
  // A leave notice about the panel while the pointer is over its child is no leaving.
  panel->Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(TimerRunning());
  h.Run(3000);
  EXPECT_TRUE(panel->Visible());
  // Using the arrow keeps it too.
  const TPoint p = THarness::CentreOf(panel->spinCompliance->IncreaseButton());
  h.Click(p.X, p.Y);
  EXPECT_EQ(Patient(PS_Compliance), 105);
  h.Run(3000);
  EXPECT_TRUE(panel->Visible());
  // From the arrow straight out of the panel.
  MoveAway();
  h.Run(1000);
  EXPECT_FALSE(panel->Visible());
}

TEST_F(PatientPanelWindow, AHeldArrowTakenOutAndBackKeepsItShown) {
  MoveOnArrow();
  const TPoint p = THarness::CentreOf(panel->spinCompliance->IncreaseButton());
  h.Press(p.X, p.Y);
  MoveAway();
  h.Run(1500);
  MoveOnArrow();
  h.Release(p.X, p.Y);
  h.Run(3000);
  EXPECT_TRUE(panel->Visible());
}

TEST_F(PatientPanelWindow, ATimerRunningOutWithThePointerBackOnThePanelDoesNotHideIt) {
  // A button of the main window holds the mouse, so the panel hears nothing when the pointer
  // comes back onto it.
  auto& other = Create<TSpeedButton>(static_cast<TComponent&>(*main));
  other.SetBounds(690, 490, 20, 20);
  other.SetParent(main);
  MoveOnPanel();
  MoveAway();
  ASSERT_TRUE(TimerRunning());
  h.Press(700, 500);
  MoveOnPanel();
  h.Run(1000);
  EXPECT_TRUE(panel->Visible());
  EXPECT_FALSE(TimerRunning());
  h.Release(kPanelLeft + 50, kPanelTop + 150);
}

TEST_F(PatientPanelWindow, TheCloseButtonAndHideTellTheMainWindow) {
  h.ClickControl(*panel->SimImageButton1);
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(hiddenCalls, 1);
  panel->Show();
  h.Turn();
  EXPECT_TRUE(panel->Visible());
  EXPECT_EQ(hiddenCalls, 1);
  // Hiding while the timer runs stops it.
  MoveOnPanel();
  MoveAway();
  ASSERT_TRUE(TimerRunning());
  panel->Hide();
  EXPECT_FALSE(TimerRunning());
  EXPECT_EQ(hiddenCalls, 2);
  panel->Hide();  // already hidden: nothing to tell
  EXPECT_EQ(hiddenCalls, 2);
}

TEST_F(PatientPanelWindow, TheTitleStripDragsThePanel) {
  const int32_t w = panel->ClientWidth();
  struct Row {
    int32_t x, y;
    bool drags;
  };
  const Row rows[] = {
      {1, 1, true},       {100, 10, true},  {w - 23, 19, true},  // the strip
      {100, 20, false},   {w - 22, 5, false},                    // below it, the close button's column
      {w - 2, 5, false},  {60, 150, false},
  };
  for (const Row& r : rows) {
    panel->SetBounds(kPanelLeft, kPanelTop, panel->Width(), panel->Height());
    panel->Show();
    h.Turn();
    const int32_t x = kPanelLeft + r.x, y = kPanelTop + r.y;
    h.MoveTo(x, y);
    h.Press(x, y);
    h.MoveTo(x + 200, y + 100);
    h.Release(x + 200, y + 100);
    const std::string what = std::to_string(r.x) + "," + std::to_string(r.y);
    EXPECT_EQ(panel->Left(), r.drags ? kPanelLeft + 200 : kPanelLeft) << what;
    EXPECT_EQ(panel->Top(), r.drags ? kPanelTop + 100 : kPanelTop) << what;
  }
}

}  // namespace
}  // namespace frontpaneltest
