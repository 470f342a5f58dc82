// The knob control on the headless harness: its picture per position drawn transparent,
// dragging the grip with the button held (and the drag ending when the release is lost), the
// cursor over grip and axis, the right button, and the middle press that the device frame
// turns into one push.

#include "simdevice/Knob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ResourceStore.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Form.h"
#include "simdevice/Angles.h"
#include "simdevice/SimFrame.h"
#include "tests/support/Harness.h"

namespace simdevicetest {
namespace {

using namespace platform;
using simdevice::TKnob;
using simdevice::TKnobDial;
using testsupport::THarness;

constexpr TColor kKey = RGB(255, 0, 255);
constexpr TColor kPanel = RGB(206, 206, 200);
constexpr TColor kMetal = RGB(160, 160, 160);

// Knob pictures made here: a grey disc on the key colour with a black grip square where the
// grip of that position is; the built-in ones are found under the same names.
void AddKnobPictures() {
  static std::vector<std::vector<uint8_t>> files;
  static std::vector<std::string> names;
  if (!files.empty()) return;
  TKnobDial dial;
  for (int32_t p = 0; p < 12; ++p) {
    TBitmap b(85, 85);
    b.Canvas().Brush.Color = kKey;
    b.Canvas().FillRect(Rect(0, 0, 85, 85));
    b.Canvas().Pen.Style = TPenStyle::psClear;
    b.Canvas().Brush.Color = kMetal;
    b.Canvas().Ellipse(Rect(2, 4, 80, 82));
    dial.SetPosition(p);
    const TRect g = dial.GripRect();
    b.Canvas().Brush.Color = clBlack;
    b.Canvas().FillRect(Rect(g.Left + 8, g.Top + 8, g.Right - 8, g.Bottom - 8));
    files.push_back(EncodeBmp(b));
    names.push_back("bmp_Knob" + std::to_string(p + 1) + ".bmp");
  }
  std::vector<TEmbeddedResource> resources;
  for (size_t i = 0; i < files.size(); ++i)
    resources.push_back({names[i].c_str(), TResourceKind::Bitmap, files[i].data(), files[i].size()});
  Resources().AddBuiltIn(resources);
}

// The device frame's side of the middle button: a middle press on the front pushes the knob,
// then the message goes on as usual.
class TFrontFrame : public simdevice::TSimFrame {
 public:
  using TSimFrame::TSimFrame;
  TKnob* Knob = nullptr;
  void WndProc(TMessage& m) override {
    if ((m.Msg == WM_MBUTTONDOWN || m.Msg == WM_MBUTTONDBLCLK) && Knob) Knob->Push();
    TSimFrame::WndProc(m);
  }
};

struct KnobControl : ::testing::Test {
  void SetUp() override {
    simdevice::CreateSinTab();
    AddKnobPictures();
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 400, 300);
    frame = &Create<TFrontFrame>(static_cast<TComponent&>(*form));
    frame->SetBounds(0, 0, 400, 300);
    frame->SetColor(kPanel);
    frame->SetParent(form);
    knob = &Create<TKnob>(static_cast<TComponent&>(*frame));
    knob->SetBounds(100, 50, 10, 10);
    knob->SetParent(frame);
    knob->OnEvent = [this](TObject*, int32_t steps) { reports.push_back(steps); };
    frame->Knob = knob;
    h.Adopt(*form);
  }
  void TearDown() override { simdevice::FreeSinTab(); }
  // Window point of a knob point.
  static TPoint W(int32_t x, int32_t y) { return TPoint{100 + x, 50 + y}; }
  TPoint Grip() const {
    const TRect g = knob->GripRect();
    return W((g.Left + g.Right) / 2, (g.Top + g.Bottom) / 2);
  }
  // The window point at a position's angle, 30 pixels out.
  static TPoint AtPosition(int32_t position) {
    TPoint p{30, 0};
    simdevice::RotatePoint(position * 170, p);
    simdevice::TranslateFlip(40, 42, p);
    return W(p.X, p.Y);
  }
  void PressGrip() {
    const TPoint g = Grip();
    h.MoveTo(g.X, g.Y);
    h.Press(g.X, g.Y);
    ASSERT_TRUE(knob->Dragging());
    h.HoldShift(kHostLeft);
  }
  void DragTo(int32_t position) {
    const TPoint p = AtPosition(position);
    h.MoveTo(p.X, p.Y);
  }
  void ReleaseAt(int32_t position) {
    h.HoldShift(0);
    const TPoint p = AtPosition(position);
    h.Release(p.X, p.Y);
  }
  // The device frame's 55 ms ticks.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) frame->Tick();
  }
  std::vector<int32_t> Take() { return std::exchange(reports, {}); }

  THarness h;
  TForm* form = nullptr;
  TFrontFrame* frame = nullptr;
  TKnob* knob = nullptr;
  std::vector<int32_t> reports;
};

TEST_F(KnobControl, ShowsThePictureOfItsPositionWithTheKeyColourTransparent) {
  EXPECT_EQ(knob->Width(), 86);
  EXPECT_EQ(knob->Height(), 86);
  for (int32_t p : {0, 4, 11}) {
    knob->SetPosition(p);
    h.Turn();
    EXPECT_EQ(h.Pixel(Grip().X, Grip().Y), clBlack) << p;
  }
  EXPECT_EQ(h.Pixel(W(0, 84).X, W(0, 84).Y), kPanel);  // the key colour shows the panel
  EXPECT_EQ(h.Pixel(W(40, 42).X, W(40, 42).Y), kMetal);
  h.SavePng(::testing::TempDir() + "knob.png");
}

TEST_F(KnobControl, DraggingTheGripTurnsThePictureAtOnceAndReportsOnTheTick) {
  PressGrip();
  DragTo(2);
  EXPECT_EQ(knob->Position(), 2);
  h.Turn();
  EXPECT_EQ(h.Pixel(Grip().X, Grip().Y), clBlack);
  EXPECT_TRUE(reports.empty());
  Ticks(2);
  EXPECT_EQ(Take(), (std::vector<int32_t>{3}));
  DragTo(3);
  Ticks(1);
  ReleaseAt(3);  // the last part of a period is reported on release
  EXPECT_EQ(Take(), (std::vector<int32_t>{1}));
  EXPECT_FALSE(knob->Dragging());
  EXPECT_FALSE(knob->MouseCapture());
}

TEST_F(KnobControl, AMoveWithoutTheButtonHeldEndsADragWhoseReleaseWasLost) {
  PressGrip();
  DragTo(1);
  h.HoldShift(0);
  h.MoveTo(300, 250);  // the button is up, but no release came
  EXPECT_FALSE(knob->Dragging());
  EXPECT_EQ(Take(), (std::vector<int32_t>{1}));
  EXPECT_EQ(knob->Cursor(), crDefault);
  EXPECT_FALSE(knob->MouseCapture());
}

TEST_F(KnobControl, LosingTheCaptureOrTheWindowsFocusEndsTheDragAtTheNextTick) {
  PressGrip();
  DragTo(1);
  knob->SetMouseCapture(false);
  Ticks(1);
  EXPECT_FALSE(knob->Dragging());
  EXPECT_EQ(Take(), (std::vector<int32_t>{1}));
  ReleaseAt(1);
  PressGrip();
  DragTo(3);
  h.SetActive(false);
  Ticks(1);
  EXPECT_FALSE(knob->Dragging());
  EXPECT_EQ(Take(), (std::vector<int32_t>{3}));
}

TEST_F(KnobControl, ALeftClickNearTheAxisPushesAndFarFromItDoesNothing) {
  h.MoveTo(W(40 - 30, 42).X, W(40 - 30, 42).Y);
  h.Click(W(40 - 30, 42).X, W(40 - 30, 42).Y);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0}));
  h.Click(W(40 - 39, 42).X, W(40 - 39, 42).Y);
  EXPECT_TRUE(reports.empty());
}

TEST_F(KnobControl, OneMiddleClickOnTheKnobPushesOnce) {
  const TPoint axis = W(40, 42);
  h.MoveTo(axis.X, axis.Y);
  h.Click(axis.X, axis.Y, THostButton::Middle);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0}));
  h.Run(1000);
  h.Click(300, 250, THostButton::Middle);  // elsewhere on the front: the frame pushes too
  EXPECT_EQ(Take(), (std::vector<int32_t>{0}));
  h.Run(1000);
  frame->Knob = nullptr;  // without the frame's routing the knob takes no middle press
  h.Click(axis.X, axis.Y, THostButton::Middle);
  EXPECT_TRUE(reports.empty());
}

TEST_F(KnobControl, AMiddlePressWhileDraggingDoesNotPush) {
  frame->Knob = knob;
  PressGrip();
  h.Click(W(40, 42).X, W(40, 42).Y, THostButton::Middle);
  EXPECT_TRUE(reports.empty());
}

TEST_F(KnobControl, TheCursorShowsTurnOverTheGripAndTheHandNearTheAxis) {
  h.MoveTo(Grip().X, Grip().Y);
  EXPECT_EQ(knob->Cursor(), TKnob::kTurnCursor);
  h.MoveTo(W(40, 42).X, W(40, 42).Y);
  EXPECT_EQ(knob->Cursor(), TKnob::kHandCursor);
  h.MoveTo(W(2, 2).X, W(2, 2).Y);
  EXPECT_EQ(knob->Cursor(), crDefault);
}

// As the main window and the device frame hand them on: keys to KeyDown, every wheel message
// to MouseWheel.
TEST_F(KnobControl, EnterTheArrowKeysAndTheWheelReachTheKnobThroughTheWindow) {
  form->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { knob->KeyDown(key); };
  form->OnMouseWheel = [this](TObject*, TShiftState shift, int32_t delta, TPoint pos, bool& handled) {
    knob->MouseWheel(shift, delta, pos, handled);
  };
  h.Key(13);
  h.Key(37, 2);  // held: two auto-repeats
  h.Key(39);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1, 1, 1, -1}));
  EXPECT_EQ(knob->Position(), 2);
  h.MoveTo(300, 250);
  h.Wheel(60);
  h.Wheel(60);
  h.Wheel(-360);
  h.Wheel(120, kHostCtrl);
  EXPECT_EQ(Take(), (std::vector<int32_t>{1, -3}));
  EXPECT_EQ(knob->Position(), 0);
}

TEST_F(KnobControl, TheRightButtonIsReportedDownAndUp) {
  std::vector<bool> right;
  knob->OnRButton = [&](TObject*, bool down) { right.push_back(down); };
  h.Click(W(40, 42).X, W(40, 42).Y, THostButton::Right);
  EXPECT_EQ(right, (std::vector<bool>{true, false}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(KnobControl, TheKnobTicksOnlyWhileDragging) {
  EXPECT_FALSE(frame->IsAnimated(*knob));
  PressGrip();
  EXPECT_TRUE(frame->IsAnimated(*knob));
  ReleaseAt(0);
  Ticks(1);  // leaves the tick list at the next tick
  EXPECT_FALSE(frame->IsAnimated(*knob));
}

TEST_F(KnobControl, FreedWhileDraggingItLeavesNoCaptureAndNoTickEntry) {
  PressGrip();
  DragTo(1);
  knob->Free();
  EXPECT_EQ(h.Desktop().CaptureControl(), nullptr);
  EXPECT_EQ(frame->AnimatedCount(), 0u);
  frame->Knob = nullptr;
  Ticks(3);
  EXPECT_TRUE(reports.empty());
  h.HoldShift(0);
  h.Release(300, 250);
}

}  // namespace
}  // namespace simdevicetest
