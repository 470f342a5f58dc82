// The LED, alarm-lamp and hard-key controls in a device frame on the headless harness:
// blinking on the frame's ticks, the lamps following the model's message sets only while
// enabled with their colours and blink phase, the lamp test, and the hard keys' presses,
// releases and the delayed switch-on held through the ticks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/VentModel.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Form.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/HardKey.h"
#include "simdevice/SimFrame.h"
#include "tests/support/Harness.h"
#include "values/IntValue.h"
#include "values/InputValue.h"
#include "values/ValueStack.h"

namespace simdevicetest {
namespace {

using namespace platform;
using namespace simdevice;
using testsupport::THarness;

constexpr TColor kPanel = RGB(206, 206, 200);
constexpr TColor kFaceColour = RGB(170, 170, 165);
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kGrey = RGB(0xDF, 0xDF, 0xDF);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kYellow = RGB(0xE0, 0xE0, 0);

// Counts the LED drawings a key makes outside its paints.
class TCountingKey : public THardKey {
 public:
  using THardKey::THardKey;
  int ledPaints = 0;

 protected:
  void PaintLED() override {
    ++ledPaints;
    THardKey::PaintLED();
  }
};

struct Front : ::testing::Test {
  void SetUp() override {
    values::CreateValueStack();
    model = &model::TVentModel::Acquire();
    form = &Create<TForm>(static_cast<TComponent&>(h.App()));
    form->SetBounds(0, 0, 300, 200);
    frame = &Create<TSimFrame>(static_cast<TComponent&>(*form));
    frame->SetBounds(0, 0, 300, 200);
    frame->SetColor(kPanel);
    frame->SetParent(form);
    value = &Create<values::TIntValue>(static_cast<TComponent&>(*form));
  }
  void TearDown() override {
    form->Free();
    model::TVentModel::Release();
    values::FreeValueStack();
  }
  // A 34 x 32 key at (100, 10) with a face of that size whose top-right corner is the key colour.
  TCountingKey& Key(THardKeyAction action, bool bound = true) {
    auto& k = Create<TCountingKey>(static_cast<TComponent&>(*frame));
    k.SetBounds(100, 10, 34, 32);
    TBitmap face(34, 32);
    face.Canvas().Brush.Color = kFaceColour;
    face.Canvas().FillRect(Rect(0, 0, 34, 32));
    face.Canvas().Brush.Color = clTransparentKey;
    face.Canvas().FillRect(Rect(30, 0, 34, 4));
    k.SetBitmap(face);
    k.SetLED(true);
    k.SetAction(action);
    k.SetControlValue(1);
    if (bound) k.SetValue(value);
    k.SetParent(frame);
    k.OnClick = [this](TObject*) { clicks.push_back(h.Clock().Elapsed()); };
    k.OnRelease = [this](TObject*) { ++releases; };
    return k;
  }
  TAlarmLamps& Lamps() {
    auto& l = Create<TAlarmLamps>(static_cast<TComponent&>(*frame));
    l.SetBounds(10, 10, 35, 25);
    l.SetParent(frame);
    return l;
  }
  void Boot() { h.Adopt(*form); }
  TColor LedPixel() { return h.Pixel(105, 15); }  // the centre of (2, 2)-(8, 8)
  TColor RedPixel() { return h.Pixel(27, 12); }
  TColor YellowPixel() { return h.Pixel(27, 32); }
  void Tick() {
    frame->Tick();
    h.Turn();
  }
  void PressKey() {
    h.MoveTo(120, 30);
    h.Press(120, 30);
  }
  void ReleaseKey() { h.Release(120, 30); }

  THarness h;
  model::TVentModel* model = nullptr;
  TForm* form = nullptr;
  TSimFrame* frame = nullptr;
  values::TIntValue* value = nullptr;
  std::vector<uint64_t> clicks;
  int releases = 0;
};

TEST_F(Front, TheKeyDrawsItsFaceTransparentAndItsLedInTheTopLeftCorner) {
  auto& k = Key(THardKeyAction::hkaOnOff);
  Boot();
  EXPECT_EQ(k.LEDRect(), Rect(2, 2, 8, 8));
  EXPECT_EQ(k.Cursor(), 1);
  EXPECT_EQ(h.Pixel(120, 30), kFaceColour);
  EXPECT_EQ(h.Pixel(132, 11), kPanel);  // the face's key colour shows the frame
  EXPECT_EQ(LedPixel(), kGrey);
  PressKey();
  EXPECT_EQ(LedPixel(), kGreen);
  EXPECT_EQ(value->AsInteger(), 1);
  k.SetLED(false);
  h.Turn();
  EXPECT_EQ(LedPixel(), kFaceColour);
}

TEST_F(Front, ABlinkingLedIsLitSevenTicksAndDarkSevenAndDrawsOnlyAtTheChanges) {
  auto& k = Key(THardKeyAction::hkaClick, false);
  Boot();
  k.SetStateFlag(2, true);  // Blink with On clear: the lit half first
  EXPECT_TRUE(frame->IsAnimated(k));
  EXPECT_EQ(k.BlinkCounter(), 7);
  h.Turn();  // the direct drawing reaches the screen with the turn's present
  std::string seen(1, LedPixel() == kGreen ? 'L' : '.');
  k.ledPaints = 0;
  for (int i = 0; i < 28; ++i) {
    Tick();
    seen += LedPixel() == kGreen ? 'L' : '.';
  }
  EXPECT_EQ(seen, "LLLLLLL.......LLLLLLL.......L");
  EXPECT_EQ(k.ledPaints, 4);
  k.SetState(k.LEDState());  // the same state repaints nothing
  EXPECT_EQ(k.ledPaints, 4);
  k.SetStateFlag(2, false);
  Tick();
  EXPECT_FALSE(frame->IsAnimated(k));
}

TEST_F(Front, ABlinkingKeyFreedBetweenTicksLeavesTheTickList) {
  auto& k = Key(THardKeyAction::hkaOnOffDelayed);
  Boot();
  PressKey();
  Tick();
  EXPECT_TRUE(frame->IsAnimated(k));
  k.Free();
  EXPECT_EQ(frame->AnimatedCount(), 0u);
  Tick();
  EXPECT_EQ(value->AsInteger(), 0);
}

TEST_F(Front, AnLedSetBeforeItsKeyShowsAppearsWithTheFirstPaint) {
  auto& k = Key(THardKeyAction::hkaClick, false);
  k.SetStateFlag(0, true);  // not showing yet: nothing is drawn
  EXPECT_EQ(k.ledPaints, 1);
  Boot();
  EXPECT_EQ(LedPixel(), kGreen);
}

TEST_F(Front, TheLampTestLightsAKeysLedWhateverElse) {
  auto& k = Key(THardKeyAction::hkaOnOff, false);
  Boot();
  k.SetStateFlag(1, true);
  h.Turn();
  EXPECT_EQ(LedPixel(), kGreen);
  k.SetStateFlag(1, false);
  h.Turn();
  EXPECT_EQ(LedPixel(), kGrey);
}

TEST_F(Front, AClickKeyFiresOnThePressAndTellsTheRelease) {
  Key(THardKeyAction::hkaClick);
  Boot();
  PressKey();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(releases, 0);
  ReleaseKey();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(releases, 1);
}

TEST_F(Front, APressAndHoldKeyHoldsTheValueWhileHeldWithoutFiring) {
  Key(THardKeyAction::hkaPressAndHold);
  Boot();
  PressKey();
  EXPECT_EQ(value->AsInteger(), 1);
  EXPECT_EQ(LedPixel(), kGreen);
  h.MoveTo(250, 150);  // leaving the key ends the press
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(LedPixel(), kGrey);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(releases, 1);
}

TEST_F(Front, TheStandbyKeyHeldFor50TicksSwitchesOnFromTheTick) {
  auto& k = Key(THardKeyAction::hkaOnOffDelayed);
  Boot();
  PressKey();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(LedPixel(), kGreen);  // blinking, the lit half first
  for (int i = 0; i < 49; ++i) Tick();
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(k.DelayCount(), 1);
  Tick();
  EXPECT_EQ(value->AsInteger(), 1);
  EXPECT_EQ(clicks.size(), 1u);
  ReleaseKey();
  for (int i = 0; i < 8; ++i) {
    Tick();
    EXPECT_EQ(LedPixel(), kGreen) << i;  // steady now
  }
  PressKey();  // switching off is at once
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_EQ(LedPixel(), kGrey);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Front, TheStandbyKeyReleasedEarlyDoesNothing) {
  auto& k = Key(THardKeyAction::hkaOnOffDelayed);
  Boot();
  PressKey();
  for (int i = 0; i < 30; ++i) Tick();
  ReleaseKey();
  EXPECT_EQ(k.DelayCount(), 0);
  EXPECT_EQ(LedPixel(), kGrey);
  for (int i = 0; i < 30; ++i) Tick();
  EXPECT_EQ(value->AsInteger(), 0);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Front, PressingAHardKeyCancelsTheOpenEdits) {
  auto& setting = Create<values::TInputValue>(static_cast<TComponent&>(*form));
  Key(THardKeyAction::hkaClick);
  Boot();
  values::ValueStack().EditAt(3, &setting);
  PressKey();
  EXPECT_EQ(values::ValueStack().GetTop(), nullptr);
}

TEST_F(Front, NewLampsAreDisabledAndFollowTheModelOnlyWhileEnabled) {
  auto& lamps = Lamps();
  Boot();
  EXPECT_FALSE(lamps.Enabled());
  model->Warnings->SetBits(0x10, true);
  EXPECT_EQ(lamps.WarningCount(), 0);
  lamps.SetEnabled(true);  // reads the sets as they are now
  EXPECT_EQ(lamps.WarningCount(), 1);
  EXPECT_TRUE(frame->IsAnimated(lamps));
  model->Advisories->SetBits(0x3, true);
  EXPECT_EQ(lamps.AdvisoryCount(), 2);
  EXPECT_EQ(lamps.LampState(), kLampWarnings | kLampAdvisories);
  lamps.SetEnabled(false);  // cleared at once
  EXPECT_EQ(lamps.LampState(), 0);
  EXPECT_EQ(lamps.WarningCount(), 0);
  h.Turn();
  EXPECT_EQ(RedPixel(), kGrey);
  EXPECT_EQ(YellowPixel(), kGrey);
}

// 'R' red, 'Y' yellow, '.' unlit for the red bar and the yellow bar after each tick.
std::string Bars(Front& f, int ticks) {
  std::string s;
  for (int i = 0; i < ticks; ++i) {
    f.Tick();
    s += f.RedPixel() == kRed ? 'R' : f.RedPixel() == kGrey ? '.' : '?';
    s += f.YellowPixel() == kYellow ? 'Y' : f.YellowPixel() == kGrey ? '.' : '?';
    s += ' ';
  }
  return s;
}

TEST_F(Front, AWarningBlinksTheRedBarAndAnAdvisoryLightsTheYellowOneSteadily) {
  auto& lamps = Lamps();
  lamps.SetEnabled(true);
  Boot();
  model->Warnings->SetBits(0x1, true);
  model->Advisories->SetBits(0x1, true);
  h.Turn();
  EXPECT_EQ(RedPixel(), kGrey);  // the phase turns on at the first tick
  const std::string on10 = "RY RY RY RY RY RY RY RY RY RY ";
  const std::string off10 = ".Y .Y .Y .Y .Y .Y .Y .Y .Y .Y ";
  EXPECT_EQ(Bars(*this, 20), on10 + off10);
  model->Advisories->SetBits(0x1, false);  // a warning alone leaves the yellow bar dark
  EXPECT_EQ(Bars(*this, 10), "R. R. R. R. R. R. R. R. R. R. ");
  h.SavePng(::testing::TempDir() + "lamps.png");
}

TEST_F(Front, ACautionBlinksTheYellowBarAndSuppressesTheSteadyAdvisoryLight) {
  auto& lamps = Lamps();
  lamps.SetEnabled(true);
  Boot();
  model->Cautions->SetBits(0x2, true);
  model->Advisories->SetBits(0x1, true);
  EXPECT_EQ(Bars(*this, 11), ".Y .Y .Y .Y .Y .Y .Y .Y .Y .Y .. ");
}

TEST_F(Front, TheLampTestLightsBothBarsAndClearingItRestoresThem) {
  auto& lamps = Lamps();
  lamps.SetEnabled(true);
  Boot();
  lamps.SetStateFlag(1, true);
  h.Turn();
  EXPECT_EQ(RedPixel(), kRed);
  EXPECT_EQ(YellowPixel(), kYellow);
  lamps.SetStateFlag(1, false);
  h.Turn();
  EXPECT_EQ(RedPixel(), kGrey);
  EXPECT_EQ(YellowPixel(), kGrey);
}

TEST_F(Front, TheLampsAreTwoRoundedBarsOnTheFrame) {
  auto& lamps = Lamps();
  lamps.SetEnabled(true);
  lamps.SetStateFlag(1, true);
  Boot();
  EXPECT_EQ(h.Pixel(10, 10), kPanel);  // the rounded corner shows the frame
  EXPECT_EQ(h.Pixel(11, 10), kRed);
  EXPECT_EQ(h.Pixel(10, 12), kRed);
  EXPECT_EQ(h.Pixel(27, 16), kPanel);  // between the bars
  EXPECT_EQ(h.Pixel(10, 31), kYellow);
  EXPECT_EQ(h.Pixel(44, 34), kPanel);
}

}  // namespace
}  // namespace simdevicetest
