// The knob's turning and pushing: the wheel's accumulation and modifier rule, large deltas,
// the grip and the push radius, dragging with accelerated reports every second tick, the
// drag's end, the axis, and the keys.

#include "simdevice/KnobDial.h"

#include <gtest/gtest.h>

#include <vector>

#include "simdevice/Angles.h"

namespace simdevice {
namespace {

using platform::TShiftState;

// Drives a dial through its public methods and checks three outcomes: the signed step reports, the
// drag on/off events and the resulting position from 0 to 11. The fixture's callbacks append to
// two vectors, and a test reads the reports directly or empties them with Take(). A report of 0
// stands for a push; other values are turns. Drag tests grab the grip first, then move, then tick,
// since movement is reported by the second tick or by EndDrag.
struct Dial : ::testing::Test {
  void SetUp() override {
    // The sine table has to exist before the points in At() are rotated, and TearDown drops the
    // dial before freeing the table.
    CreateSinTab();
    dial = std::make_unique<TKnobDial>();
    dial->OnReport = [this](int32_t steps) { reports.push_back(steps); };
    dial->OnDraggingChanged = [this](bool on) { dragEvents.push_back(on); };
  }
  void TearDown() override {
    dial.reset();
    FreeSinTab();
  }
  // A point at the angle of a knob position, 30 pixels from the axis (control coordinates).
  static platform::TPoint At(int32_t position) {
    // Starts on the ray of position 0, is turned counter-clockwise, then moved to the axis with y
    // flipped, because control coordinates run downwards.
    platform::TPoint p{30, 0};
    RotatePoint(position * TKnobDial::kPositionAngle, p);
    TranslateFlip(TKnobDial::kCentreX, TKnobDial::kCentreY, p);
    return p;
  }
  void GrabGrip() {
    // The grip follows the position, so its centre is computed from the current rectangle: at
    // position 0 it is (63, 42), 23 pixels right of the axis.
    const platform::TRect g = dial->GripRect();
    dial->LeftButtonDown((g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2);
    ASSERT_TRUE(dial->Dragging());
  }
  void DragToPosition(int32_t position) {
    const platform::TPoint p = At(position);
    dial->DragTo(p.X, p.Y);
    // The double modulo also brings negative arguments into 0 to 11, for example -1 to 11. A
    // failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_EQ(dial->Position(), (position % 12 + 12) % 12);
  }
  // Returns the reports so far and leaves the list empty, so the next check sees only later ones.
  std::vector<int32_t> Take() { return std::exchange(reports, {}); }

  std::unique_ptr<TKnobDial> dial;
  std::vector<int32_t> reports;
  std::vector<bool> dragEvents;
};

TEST(KnobAcceleration, OneTwoThreeOrMorePositionsGiveOneThreeSevenSteps) {
  // The sign is kept and the size saturates: from three positions on it is 7 steps, so -6 and -3
  // both give -7.
  const int32_t expected[][2] = {{-6, -7}, {-3, -7}, {-2, -3}, {-1, -1}, {0, 0}, {1, 1}, {2, 3}, {3, 7}, {5, 7}};
  for (const auto& e : expected) EXPECT_EQ(AccelerateSteps(e[0]), e[1]) << e[0];
}

// The modifier and the handled flag apply to the last delta only; earlier deltas arrive plain and
// build up the remainder that the last one may clear.
struct WheelCase {
  const char* name;
  std::vector<int32_t> deltas;
  TShiftState shiftOnLast;
  bool handledBeforeLast;
  std::vector<int32_t> reports;
  int32_t remainder;
  int32_t position;
};

TEST_F(Dial, TheWheelTurnsOneStepPer120UnitsAndForgetsTheRestOnEveryTurn) {
  const WheelCase cases[] = {
      {"half and half", {60, 60}, 0, false, {1}, 0, 1},
      {"300 gives 2, drops 60", {300}, 0, false, {2}, 0, 2},
      {"back", {-120}, 0, false, {-1}, 0, 11},
      {"partial kept", {60, -20}, 0, false, {}, 40, 0},
      {"ctrl forgets", {60, 60}, platform::ssCtrl, false, {}, 0, 0},
      {"shift forgets", {60, 60}, platform::ssShift, false, {}, 0, 0},
      {"a held button forgets", {60, 60}, platform::ssLeft, false, {}, 0, 0},
      {"handled elsewhere forgets", {60, 60}, 0, true, {}, 0, 0},
      {"large delta reduced modulo 12", {25 * 120 + 50}, 0, false, {25}, 0, 1},
      {"large delta back", {-32768}, 0, false, {-273}, 0, 3},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The dial is shared by the cases, so position, remainder and reports are reset before each
    // one.
    dial->SetPosition(0);
    dial->Rotate(0);  // clears the remainder
    reports.clear();
    for (size_t i = 0; i < c.deltas.size(); ++i) {
      const bool last = i + 1 == c.deltas.size();
      bool handled = last && c.handledBeforeLast;
      dial->MouseWheel(last ? c.shiftOnLast : 0, c.deltas[i], handled);
      // A plain wheel message counts as handled even when it completes no step, such as the first
      // 60 of two.
      if (!last || (c.shiftOnLast == 0 && !c.handledBeforeLast)) {
        EXPECT_TRUE(handled);
      }
    }
    // The report carries the full step count while the position wraps: -32768 / 120 truncates to
    // -273 steps, and -273 modulo 12 is position 3.
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(dial->WheelRemainder(), c.remainder);
    EXPECT_EQ(dial->Position(), c.position);
  }
}

TEST_F(Dial, TheWheelDoesNothingWhileDragging) {
  GrabGrip();
  bool handled = false;
  // 240 would be two steps on an idle dial. Here the message also stays unhandled, so the caller
  // can tell it was not taken.
  dial->MouseWheel(0, 240, handled);
  EXPECT_FALSE(handled);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Dial, AnyNumberIsBroughtIntoTheTwelvePositions) {
  // C++ remainders take the dividend's sign, so negatives need a correction: -2147483647 % 12 is
  // -7, which becomes 5.
  const int32_t cases[][2] = {{12, 0}, {-1, 11}, {-25, 11}, {1000, 4}, {-2147483647, 5}, {2147483647, 7}};
  for (const auto& c : cases) {
    dial->SetPosition(c[0]);
    EXPECT_EQ(dial->Position(), c[1]) << c[0];
  }
  dial->SetPosition(11);
  dial->Rotate(1);  // past 11: wraps, and reports +1
  EXPECT_EQ(dial->Position(), 0);
  EXPECT_EQ(Take(), (std::vector<int32_t>{1}));
}

TEST_F(Dial, TheGripTurnsCounterClockwiseWithThePosition) {
  struct GripCase {
    int32_t position;
    platform::TRect rect;
  };
  // The grip 23 pixels from the axis (40, 42), y down: right, up, left, down.
  const GripCase cases[] = {{0, {52, 31, 74, 53}}, {3, {29, 8, 51, 30}}, {6, {6, 31, 28, 53}}, {9, {29, 54, 51, 76}}};
  for (const GripCase& c : cases) {
    dial->SetPosition(c.position);
    EXPECT_EQ(dial->GripRect(), c.rect) << c.position;
  }
  for (int32_t p = 0; p < 12; ++p) {
    dial->SetPosition(p);
    const platform::TRect g = dial->GripRect();
    EXPECT_EQ(g.Width(), 22);
    EXPECT_EQ(g.Height(), 22);
    // The grip's centre is 11 pixels in from its corner. The slanted positions round to whole
    // pixels but must still measure 23 from the axis.
    EXPECT_EQ(IHypot(static_cast<int16_t>(g.Left + 11 - 40), static_cast<int16_t>(g.Top + 11 - 42)), 23) << p;
  }
}

TEST_F(Dial, ALeftPressWithinThePushRadiusPushesAndTheGripComesFirst) {
  struct PressCase {
    int32_t x, y;
    bool push;
  };
  // The dial stands at 0 with its grip at x 52 to 74, clear of these points, so the distance alone
  // decides; 36 is the last one that pushes.
  const PressCase cases[] = {
      {4, 42, true},    // 36 from the axis
      {3, 42, false},   // 37
      {40, 78, true},   // 36 below
      {40, 79, false},  // 37
      {10, 42, true},   // 30, outside the grip
      {0, 42, false},   // 40
      {40, 42, true},   // the axis itself
  };
  for (const PressCase& c : cases) {
    reports.clear();
    dial->LeftButtonDown(c.x, c.y);
    EXPECT_FALSE(dial->Dragging());
    EXPECT_EQ(reports, c.push ? std::vector<int32_t>{0} : std::vector<int32_t>{}) << c.x << "," << c.y;
  }
  reports.clear();
  dial->LeftButtonDown(60, 42);  // in the grip and within the radius: a drag, no push
  EXPECT_TRUE(dial->Dragging());
  EXPECT_TRUE(reports.empty());
}

TEST_F(Dial, ADragReportsTheMovementEverySecondTickWithAcceleration) {
  GrabGrip();
  EXPECT_EQ(dragEvents, (std::vector<bool>{true}));
  // The dial starts at 0, so the period's difference is 3 positions, which accelerates to 7 steps.
  DragToPosition(3);  // three positions within one period
  dial->Tick();
  EXPECT_TRUE(reports.empty());  // the first report comes on the second tick
  dial->Tick();
  EXPECT_EQ(Take(), (std::vector<int32_t>{7}));
  DragToPosition(4);  // then one position per period
  dial->Tick();
  dial->Tick();
  DragToPosition(5);
  dial->Tick();
  dial->Tick();
  EXPECT_EQ(Take(), (std::vector<int32_t>{1, 1}));
  // From 5 to 3 is -2 positions, reported as -3. Each report starts a new period measured from the
  // position just reported.
  DragToPosition(3);  // two back
  dial->Tick();
  dial->Tick();
  dial->Tick();
  dial->Tick();  // a period without movement reports nothing
  EXPECT_EQ(Take(), (std::vector<int32_t>{-3}));
}

TEST_F(Dial, DraggingAcrossTwelveOClockReportsTheShortWay) {
  dial->SetPosition(11);
  GrabGrip();
  // The plain difference 0 - 11 would be -11 and accelerate to -7; taken the short way round it is
  // +1, and the way back is -1.
  DragToPosition(0);
  dial->Tick();
  dial->Tick();
  DragToPosition(11);
  dial->Tick();
  dial->Tick();
  EXPECT_EQ(Take(), (std::vector<int32_t>{1, -1}));
}

TEST_F(Dial, ReleasingReportsTheLastPartialPeriod) {
  GrabGrip();
  DragToPosition(2);
  dial->Tick();
  // Only one tick has passed, so no report is due yet; ending the drag sends the pending 2
  // positions as 3 steps.
  dial->EndDrag();
  EXPECT_EQ(Take(), (std::vector<int32_t>{3}));
  EXPECT_FALSE(dial->Dragging());
  EXPECT_EQ(dragEvents, (std::vector<bool>{true, false}));
  dial->Tick();
  dial->Tick();
  dial->EndDrag();  // a second end does nothing
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(dragEvents.size(), 2u);
}

TEST_F(Dial, ThePointerOverTheAxisKeepsThePosition) {
  dial->SetPosition(2);
  GrabGrip();
  dial->DragTo(40, 42);  // the angle of (0, 0) would be position 9
  EXPECT_EQ(dial->Position(), 2);
  // The offset is 2 pixels each way, under 3 from the axis, and is still too close to give an
  // angle.
  dial->DragTo(42, 44);
  EXPECT_EQ(dial->Position(), 2);
  dial->DragTo(44, 42);  // 4 pixels right: a real angle
  EXPECT_EQ(dial->Position(), 0);
  dial->DragTo(30040, 42 - 17321);  // far outside (the drag holds the capture), 30 degrees
  EXPECT_EQ(dial->Position(), 1);
  // The offsets are 99960 right and 100042 up. Cut to 16 bits they would become -31112 and -31030
  // and point to the opposite side.
  dial->DragTo(100000, -100000);  // beyond 16 bits: 45 degrees, 1.5 positions, rounded up
  EXPECT_EQ(dial->Position(), 2);
}

TEST_F(Dial, EnterPushesAndTheArrowKeysTurn) {
  struct KeyCase {
    uint16_t key;
    std::vector<int32_t> reports;
    uint16_t after;
  };
  // A key that is used is set to 0 so that nobody handles it again; 65 is not used and passes
  // through. Left and down turn by +1, up and right by -1, without acceleration.
  const KeyCase cases[] = {{13, {0}, 0}, {37, {1}, 0}, {40, {1}, 0}, {38, {-1}, 0}, {39, {-1}, 0}, {65, {}, 65}};
  for (const KeyCase& c : cases) {
    reports.clear();
    uint16_t key = c.key;
    dial->KeyDown(key);
    EXPECT_EQ(reports, c.reports) << c.key;
    EXPECT_EQ(key, c.after) << c.key;
  }
}

TEST_F(Dial, KeysAndPushesAreIgnoredWhileDragging) {
  GrabGrip();
  for (uint16_t k : {13, 37, 38, 39, 40}) {
    uint16_t key = k;
    dial->KeyDown(key);
    // The key code stays as it was, which tells the caller that the dial did not use it.
    EXPECT_EQ(key, k);
  }
  EXPECT_FALSE(dial->Push());
  EXPECT_TRUE(reports.empty());
  dial->EndDrag();
  EXPECT_TRUE(dial->Push());
  // The single 0 comes from the push after the drag; ending a drag without movement adds no
  // report.
  EXPECT_EQ(Take(), (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace simdevice
