// The front's controls with the program's own pictures: the knob's twelve positions and the
// spin arrows from the built-in resources, the power switch's frames from a description.

#include <gtest/gtest.h>

#include "RegisterFrontCheckForms.h"
#include "platform/core/ClassRegistry.h"
#include "platform/forms/ResourceStore.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/HardKey.h"
#include "simdevice/Knob.h"
#include "simdevice/PowerSwitch.h"
#include "simdevice/SimFrame.h"
#include "simdevice/SpinLabel.h"
#include "simdevice/TimerSpeedButton.h"
#include "tests/support/ProgramHarness.h"
#include "values/IntValue.h"

namespace simdevicetest {
namespace {

using namespace platform;
using testsupport::TProgramHarness;

class TFrontCheck : public TForm {
 public:
  using TForm::TForm;
};

struct FrontPictures : ::testing::Test {
  // The program's start-up has made the resources, the sine table, the edit stack and the
  // model; the check form's description joins the built-in resources.
  void SetUp() override {
    RegisterFrontCheckForms();
    RegisterClass<TFrontCheck, TForm>("TFrontCheck");
    form = &Create<TFrontCheck>(static_cast<TComponent&>(h.App()));  // reads its description
    ASSERT_NE(form->FindComponent("Power"), nullptr);
    h.Adopt(*form);
  }
  void TearDown() override { form->Free(); }
  // A component of the form, or of the device frame in it.
  template <class T>
  T& Get(const char* name) {
    TComponent* c = form->FindComponent(name);
    if (!c) c = form->FindComponent("Front")->FindComponent(name);
    return *dynamic_cast<T*>(c);
  }
  TProgramHarness h;
  TFrontCheck* form = nullptr;
};

TEST_F(FrontPictures, TheKnobLoadsItsTwelvePositionsTransparentByTheirBottomLeftPixel) {
  auto& knob = Get<simdevice::TKnob>("Knob");
  for (int32_t p = 0; p < 12; ++p) {
    const TBitmap& b = knob.KnobBitmap(p);
    ASSERT_EQ(b.Width(), 85) << p;
    ASSERT_EQ(b.Height(), 85) << p;
    EXPECT_TRUE(b.Transparent());
    EXPECT_EQ(b.TransparentMode(), TTransparentMode::tmAuto);
    EXPECT_EQ(b.TransparentColor(), clTransparentKey) << p;
  }
  // Drawn on the panel: the key colour never shows.
  for (int32_t y = 0; y < 86; ++y)
    for (int32_t x = 0; x < 86; ++x) ASSERT_NE(h.Pixel(170 + x, 16 + y), clTransparentKey) << x << "," << y;
  EXPECT_EQ(h.Pixel(170 + 1, 16 + 84), RGB(206, 206, 200));  // the corner shows the panel
}

TEST_F(FrontPictures, TheSpinButtonsTakeTheBuiltInArrows) {
  auto& spin = Get<simdevice::TSpinLabel>("Weight");
  for (simdevice::TTimerSpeedButton* b : {&spin.IncreaseButton(), &spin.DecreaseButton()}) {
    EXPECT_EQ(b->Glyph().Width(), 9);
    EXPECT_EQ(b->Glyph().Height(), 6);
    EXPECT_EQ(b->Glyph().TransparentColor(), clOlive);
  }
  EXPECT_EQ(spin.Label().Caption(), "42");
}

TEST_F(FrontPictures, ThePowerSwitchShowsItsFramesFromTheDescription) {
  auto& power = Get<simdevice::TKaveoPowerSwitch>("Power");
  for (int32_t i = 0; i < simdevice::TKaveoPowerSwitch::kFrames; ++i) {
    EXPECT_EQ(power.Graphic(i).Width(), 138) << i;
    EXPECT_EQ(power.Graphic(i).Height(), 86) << i;
  }
  h.SavePng(::testing::TempDir() + "front_off.png");
  const TColor offPixel = h.Pixel(8 + 36, 16 + 40);  // the rocker in the hot spot
  power.SetDown(true);
  h.Run(300);
  EXPECT_EQ(power.FrameIndex(), 6);
  EXPECT_NE(h.Pixel(8 + 36, 16 + 40), offPixel);
  for (int32_t p : {0, 3, 7}) {
    Get<simdevice::TKnob>("Knob").SetPosition(p);
    h.Turn();
    h.SavePng(::testing::TempDir() + "front_on_" + std::to_string(p) + ".png");
  }
}

TEST_F(FrontPictures, TheHardKeysReadTheirFacesActionsAndValuesFromTheDescription) {
  auto& standby = Get<simdevice::THardKey>("HARDKEY_STANDBY");
  auto& on = Get<values::TIntValue>("StandbyOn");
  EXPECT_EQ(standby.Action(), simdevice::THardKeyAction::hkaOnOffDelayed);
  EXPECT_EQ(standby.Value(), &on);
  EXPECT_EQ(standby.Bitmap().Width(), 34);
  EXPECT_EQ(standby.Bitmap().Height(), 33);
  EXPECT_EQ(standby.Bitmap().TransparentMode(), TTransparentMode::tmFixed);
  EXPECT_EQ(standby.Bitmap().TransparentColor(), clTransparentKey);
  EXPECT_EQ(standby.LEDRect(), Rect(2, 2, 8, 8));  // 33 / 20 = 1.65 -> 2, 33 / 4 = 8.25 -> 8
  on.SetAsInteger(1);  // the LED follows the bound value
  h.Turn();
  const TPoint led = TPoint{150 + 120 + 5, 60 + 5};
  EXPECT_EQ(h.Pixel(led.X, led.Y), RGB(0, 255, 0));
  auto& lamps = Get<simdevice::TAlarmLamps>("ALARM");
  EXPECT_TRUE(lamps.Transparent());
  EXPECT_FALSE(lamps.Enabled());
  lamps.SetEnabled(true);
  lamps.SetStateFlag(1, true);  // the lamp test
  Get<simdevice::THardKey>("HARDKEY_SETTINGS").SetStateFlag(1, true);
  h.Turn();
  h.SavePng(::testing::TempDir() + "front_keys.png");
  EXPECT_EQ(h.Pixel(150 + 120 + 17, 16 + 2), RGB(255, 0, 0));
}

}  // namespace
}  // namespace simdevicetest
