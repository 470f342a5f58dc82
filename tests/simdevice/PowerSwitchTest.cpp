// The power switch: its hot spot, the click, the frame timing forwards and backwards, and the
// pointer the backward animation reads on each tick.

#include "simdevice/PowerSwitch.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/ui/Form.h"
#include "platform/loop/Timer.h"
#include "tests/support/Harness.h"

namespace simdevicetest {
namespace {

using namespace platform;
using simdevice::TKaveoPowerSwitch;
using testsupport::THarness;

// Frame I is a flat grey of 30 * I + 20, so the frame on screen can be told from its pixels.
int FrameGrey(int i) { return 30 * i + 20; }

struct PowerSwitch : ::testing::Test {
  void SetUp() override {
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 300, 200);
    form->SetColor(clWhite);
    sw = &Create<TKaveoPowerSwitch>(static_cast<TComponent&>(*form));
    sw->SetBounds(100, 50, 10, 10);  // the size is fixed
    sw->SetParent(form);
    for (int i = 0; i < TKaveoPowerSwitch::kFrames; ++i) {
      TBitmap b(TKaveoPowerSwitch::kWidth, TKaveoPowerSwitch::kHeight);
      b.Canvas().Brush.Color = RGB(FrameGrey(i), FrameGrey(i), FrameGrey(i));
      b.Canvas().FillRect(Rect(0, 0, b.Width(), b.Height()));
      TJPEGImage jpeg;
      jpeg.LoadFromBytes(EncodeJpeg(b, 95));
      sw->SetGraphic(i, jpeg);
    }
    sw->OnClick = [this](TObject*) { ++clicks; };
    h.Adopt(*form);
  }
  // The frame on screen, told by its grey; -1 when none matches.
  int ShownFrame() {
    const int grey = GetRValue(h.Pixel(170, 90));
    for (int i = 0; i < TKaveoPowerSwitch::kFrames; ++i)
      if (std::abs(grey - FrameGrey(i)) <= 3) return i;
    return -1;
  }
  // Frames after each 50 ms for N ticks.
  std::vector<int> Frames(int ticks) {
    std::vector<int> f;
    for (int i = 0; i < ticks; ++i) {
      h.Run(50);
      f.push_back(sw->FrameIndex());
    }
    return f;
  }
  THarness h;
  TForm* form = nullptr;
  TKaveoPowerSwitch* sw = nullptr;
  int clicks = 0;
};

TEST_F(PowerSwitch, IsAlways138By86AndShowsFrameZeroWhenOff) {
  EXPECT_EQ(sw->Width(), 138);
  EXPECT_EQ(sw->Height(), 86);
  EXPECT_EQ(ShownFrame(), 0);
}

TEST_F(PowerSwitch, OnlyAClickOnTheHotSpotTogglesItAndFiresOnClickOnce) {
  struct Case {
    int32_t x, y;
    bool hot;
  };
  // Switch coordinates; the hot spot is (22, 25) to (50, 54), right and bottom outside.
  const Case cases[] = {{22, 25, true}, {49, 53, true}, {21, 25, false}, {22, 24, false}, {50, 40, false},
                        {30, 54, false}, {100, 40, false}};
  bool down = false;
  for (const Case& c : cases) {
    h.MoveTo(100 + c.x, 50 + c.y);
    EXPECT_EQ(sw->Hot(), c.hot) << c.x << "," << c.y;
    EXPECT_EQ(sw->Cursor(), c.hot ? crHandPoint : crDefault);
    const int before = clicks;
    h.Click(100 + c.x, 50 + c.y);
    if (c.hot) down = !down;
    EXPECT_EQ(sw->Down(), down) << c.x << "," << c.y;
    EXPECT_EQ(clicks, before + (c.hot ? 1 : 0));
  }
}

TEST_F(PowerSwitch, AClickWithoutAMoveBeforeItDoesNothing) {
  // Straight to the control, as a press arriving with no move: Hot was never set.
  const intptr_t at = PointToLParam(TPoint{30, 30});
  sw->Perform(WM_LBUTTONDOWN, MK_LBUTTON, at);
  sw->Perform(WM_LBUTTONUP, 0, at);
  EXPECT_FALSE(sw->Down());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PowerSwitch, SwitchingOnShowsFrameOneAndRunsForwardToSixIn250ms) {
  sw->SetDown(true);
  EXPECT_EQ(sw->FrameIndex(), 1);
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kForward);
  EXPECT_EQ(Frames(6), (std::vector<int>{2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kNoAnimation);
  EXPECT_FALSE(sw->AnimationTimer()->Enabled());
  h.Turn();
  EXPECT_EQ(ShownFrame(), 6);
  sw->SetDown(false);  // off at once
  EXPECT_EQ(sw->FrameIndex(), 0);
  h.Turn();
  EXPECT_EQ(ShownFrame(), 0);
}

TEST_F(PowerSwitch, PointingAtTheSwitchRunsBackAndLeavingRunsForwardAgain) {
  sw->SetDown(true);
  h.Run(300);
  h.MoveTo(100 + 100, 50 + 40);  // on the switch, off the hot spot
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kBackward);
  EXPECT_EQ(Frames(6), (std::vector<int>{5, 4, 3, 2, 1, 1}));
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kNoAnimation);
  h.MoveTo(280, 180);  // away
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kForward);
  EXPECT_EQ(Frames(6), (std::vector<int>{2, 3, 4, 5, 6, 6}));
}

TEST_F(PowerSwitch, TheHotSpotStopsTheAnimationOnFrameOne) {
  sw->SetDown(true);
  h.Run(100);
  h.MoveTo(100 + 30, 50 + 30);  // the move stops it on frame 1; entering then asks for backward
  EXPECT_EQ(sw->FrameIndex(), 1);
  h.Run(200);  // which has nothing to take back
  EXPECT_EQ(sw->FrameIndex(), 1);
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kNoAnimation);
  h.MoveTo(100 + 31, 50 + 30);
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kNoAnimation);
}

TEST_F(PowerSwitch, TheBackwardAnimationReadsThePointerOnEachTick) {
  sw->SetDown(true);
  h.Run(300);
  h.MoveTo(280, 180);
  sw->Perform(CM_MOUSEENTER);  // told of an enter while the pointer is elsewhere
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kBackward);
  h.Run(50);  // the tick finds the pointer outside: forward again, no frame taken back
  EXPECT_EQ(sw->Animation(), TKaveoPowerSwitch::kForward);
  EXPECT_EQ(sw->FrameIndex(), 6);
}

}  // namespace
}  // namespace simdevicetest
