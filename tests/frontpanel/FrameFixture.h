#pragma once
// The device frame as the program shows it, booted on the headless harness with the device's
// data module, its 55 ms timer on the virtual clock and the tones on the recorder. Tests step
// the frame tick by tick and press its keys with the mouse.

#include <gtest/gtest.h>

#include <string>

#include "frontpanel/DeviceStates.h"
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/Q7ValuesModule.h"
#include "model/VentModel.h"
#include "simdevice/AlarmLamps.h"
#include "simdevice/HardKey.h"
#include "simdevice/Knob.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimValueDisplay.h"
#include "tests/support/ProgramHarness.h"
#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "values/TimeoutValue.h"
#include "values/ValueStack.h"
#include "ventdata/VentAlarmValue.h"
#include "ventdata/VentLogger.h"

namespace frontpanel::testing {

class FrameTest : public ::testing::Test {
 protected:
  // Boots the frame with the data module; a test without one calls Boot(false) itself.
  void SetUp() override {
    if (BootsWithValues()) Boot(true);
  }
  virtual bool BootsWithValues() const { return true; }
  void Boot(bool withValues) { frame = &h.BootFrame(withValues); }

  TKaveo7Frame& F() { return *frame; }
  TdmQ7Values& Dm() { return *h.Values(); }
  model::TVentModel& Model() { return *model::VentModel; }
  TDeviceState State() { return F().State(); }
  int32_t Page() { return F().Q7Display->ActivePageIndex(); }
  ventdata::TVentLogger& Log() { return *ventdata::VentLogger; }
  std::string LastLog() { return Log().GetEventText(Log().GetEventCount() - 1); }

  void Ticks(int n) { h.RunTicks(n); }
  // Power on, through the self test into the start state.
  void ToStart() {
    F().SetOn(true);
    Ticks(131);
    ASSERT_EQ(State(), dsStart);
  }
  // ... and confirmed with a middle click on the front.
  void ToVentilation() {
    ToStart();
    PushKnob();
    ASSERT_EQ(State(), dsVentilation);
  }
  // The knob pushed by a middle click on the front, away from every control.
  void PushKnob() { h.Click(60, 145 + 500, platform::THostButton::Middle); }
  platform::TPoint At(const platform::TControl& c) { return testsupport::THarness::CentreOf(c); }
  void Click(const platform::TControl& c) { h.ClickControl(c); }
  // Holds the left button on a key for N ticks.
  void Hold(const platform::TControl& c, int ticks) {
    const platform::TPoint p = At(c);
    h.MoveTo(p.X, p.Y);
    h.Press(p.X, p.Y);
    Ticks(ticks);
    h.Release(p.X, p.Y);
  }
  // A pixel of a control, by its own client coordinates.
  platform::TColor PixelOf(const platform::TControl& c, int32_t x, int32_t y) {
    const platform::TPoint o = c.WindowOrigin();
    return h.Pixel(o.X + x, o.Y + y);
  }
  void Save(const std::string& name) {
    if (const char* dir = std::getenv("KAVEO_PNG_DIR")) h.SavePng(std::string(dir) + "/" + name + ".png");
  }

  testsupport::TProgramHarness h;
  TKaveo7Frame* frame = nullptr;
};

}  // namespace frontpanel::testing
