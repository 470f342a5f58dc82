// The Kaveo 7's main window as the program makes it, with the device frame and the data
// module: the frame in its place, the power switch and the power-on timer switching the
// device, keys and the wheel reaching the knob, the middle button on the front, the screen's
// hints, and the tones silenced while the program is not the active application.

#include "frontpanel/frmKaveo7Main.h"

#include <memory>

#include "frontpanel/DeviceStates.h"
#include "frontpanel/ProgramWindows.h"
#include "frontpanel/Q7ValuesModule.h"
#include "frontpanel/TouchButton.h"
#include "frontpanel/PatientPanel.h"
#include "frontpanel/frmMessage.h"
#include "platform/host/HostEvent.h"
#include "simdevice/HardKey.h"
#include "simdevice/Knob.h"
#include "simdevice/SimLabel.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/beeper/AlarmBeeper.h"
#include "tests/frontpanel/MainWindowFixture.h"
#include "values/IntValue.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {
namespace {

constexpr uint32_t kTickMs = 55;
constexpr uint16_t kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

class DeviceWindow {
 public:
  explicit DeviceWindow(int32_t screenW = 1024, int32_t screenH = 768)
      : f_(screenW, screenH), windows_(std::make_unique<TProgramWindows>(f_.H().App())) {
    Main().Show();
    H().Turn();
  }
  testsupport::TProgramHarness& H() { return f_.H(); }
  TfrmKaveo7Main& Main() { return windows_->Main(); }
  TKaveo7Frame& Device() { return *Main().Device; }
  TDeviceState State() { return Device().State(); }
  void Save(const std::string& name) { f_.Save(name); }
  void Ticks(int n) { H().Run(static_cast<uint32_t>(n) * kTickMs); }
  // On through the self test into the start state, by the power-on timer.
  void ToStart() {
    H().Run(2000);
    ASSERT_EQ(State(), dsSelfTest);
    Ticks(132);
    ASSERT_EQ(State(), dsStart);
  }
  // A point of the front away from every control, and one of the screen, in the window.
  platform::TPoint Front() {
    const platform::TPoint o = Device().WindowOrigin();
    return {o.X + 60, o.Y + 500};
  }
  platform::TPoint Screen() { return testsupport::THarness::CentreOf(*Device().Q7Display); }
  std::string LastLog() {
    ventdata::TVentLogger& log = *ventdata::VentLogger;
    return log.GetEventCount() > 0 ? log.GetEventText(log.GetEventCount() - 1) : std::string();
  }
  void Free() { windows_.reset(); }

 private:
  MainWindowFixture f_;
  std::unique_ptr<TProgramWindows> windows_;
};

struct Layout {
  int32_t screenW, screenH, offsetX, offsetY;
};

class DeviceWindowLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(DeviceWindowLayout, TheDeviceSitsBelowTheBannerUnscaledAndMovesWithTheLayout) {
  const Layout l = GetParam();
  DeviceWindow w(l.screenW, l.screenH);
  TKaveo7Frame& d = w.Device();
  EXPECT_EQ(d.Parent(), &w.Main());
  EXPECT_EQ(d.Left(), l.offsetX);
  EXPECT_EQ(d.Top(), 145 + l.offsetY);
  EXPECT_EQ(d.Width(), 1024);
  EXPECT_EQ(d.Height(), 568);
  // Its controls keep their design places and sizes.
  EXPECT_EQ(d.Q7Display->BoundsRect(), platform::Rect(180, 81, 180 + 512, 81 + 384));
  EXPECT_EQ(d.KNOB->BoundsRect(), platform::Rect(795, 416, 795 + 86, 416 + 86));
  EXPECT_EQ(d.HARDKEY_STANDBY->BoundsRect(), platform::Rect(932, 474, 932 + 34, 474 + 33));
  EXPECT_EQ(d.Color(), platform::clWhite);
  // The windows over it stay on top of it.
  EXPECT_GT(w.Main().HintWindow()->ComponentIndex(), d.ComponentIndex());
  // The front's picture is drawn where the frame is, the window's white around it.
  EXPECT_NE(w.H().Pixel(l.offsetX + 40, l.offsetY + 145 + 300), platform::clWhite);
  EXPECT_EQ(w.H().Pixel(l.offsetX + 10, l.offsetY + 145 + 300), platform::clWhite);
  w.Save("device-window-" + std::to_string(l.screenW) + "x" + std::to_string(l.screenH));
}

INSTANTIATE_TEST_SUITE_P(Screens, DeviceWindowLayout,
                         ::testing::Values(Layout{1024, 768, 0, 0}, Layout{1280, 1024, 128, 128}));

TEST(DeviceWindowStart, TheDataModuleBindsTheFrontAndGivesTheDeviceItsFirstStateWhichIsOff) {
  DeviceWindow w;
  TKaveo7Frame& d = w.Device();
  ASSERT_NE(dmQ7Values, nullptr);
  EXPECT_EQ(d.HARDKEY_NEBULIZER->Value(), &*dmQ7Values->VF_NEBULIZER);
  EXPECT_EQ(ActiveKaveo7Frame, &d);
  EXPECT_EQ(w.State(), dsOff);
  // The first state display: every state key disabled while off.
  EXPECT_FALSE(d.HARDKEY_STANDBY->Enabled());
  EXPECT_TRUE(d.HARDKEY_NIGHT->Enabled());
  EXPECT_TRUE(static_cast<bool>(d.OnMessage));
}

TEST(DeviceWindowStart, ItIsFreedDataModuleFirstAndLeavesNothingBehind) {
  DeviceWindow w;
  w.ToStart();
  w.Free();
  EXPECT_EQ(dmQ7Values, nullptr);
  EXPECT_EQ(ActiveKaveo7Frame, nullptr);
  EXPECT_EQ(ventdata::VentLogger->GetEventCount(), 0);
  w.H().Run(1000);  // no timer of the freed windows fires
  EXPECT_TRUE(w.H().ErrorBoxes().empty());
}

TEST(DeviceWindowPower, ThePowerOnTimerStartsTheSelfTestAndTheSwitchOffEndsTheDeviceAndTheProgram) {
  DeviceWindow w;
  w.H().Run(1999);
  EXPECT_EQ(w.State(), dsOff);
  w.H().Run(1);
  EXPECT_EQ(w.State(), dsSelfTest);
  EXPECT_TRUE(w.Main().KaveoPowerSwitch->Down());
  w.Ticks(132);
  EXPECT_EQ(w.State(), dsStart);
  w.H().Key(kEnter);  // the knob pushed: ventilation
  ASSERT_EQ(w.State(), dsVentilation);
  EXPECT_EQ(w.LastLog(), "Power on");
  const platform::TPoint o = w.Main().KaveoPowerSwitch->WindowOrigin();
  w.H().MoveTo(o.X + 36, o.Y + 40);
  w.H().Click(o.X + 36, o.Y + 40);
  EXPECT_EQ(w.State(), dsOff);
  EXPECT_EQ(w.LastLog(), "Power off");
  EXPECT_TRUE(w.H().App().Terminated());
}

TEST(DeviceWindowPower, EnterOneSecondAfterStartSwitchesOnAtOnceAndTheTimerChangesNothingLater) {
  DeviceWindow w;
  w.H().Run(1000);
  w.H().Key(kLeft);  // off: only Enter counts
  EXPECT_EQ(w.State(), dsOff);
  EXPECT_EQ(w.Device().KNOB->Position(), 0);
  w.H().Key(kEnter);
  EXPECT_EQ(w.State(), dsSelfTest);
  EXPECT_TRUE(w.Main().KaveoPowerSwitch->Down());
  // The self test runs on from the Enter: the timer firing 1 s later does not restart it.
  w.Ticks(100);
  EXPECT_EQ(w.State(), dsSelfTest);
  EXPECT_FALSE(w.Main().Timer1->Enabled());
  w.Ticks(32);
  EXPECT_EQ(w.State(), dsStart);
}

TEST(DeviceWindowKnob, ArrowKeysAndTheWheelTurnTheKnobWhileTheDeviceIsOn) {
  DeviceWindow w;
  w.ToStart();
  simdevice::TKnob& knob = *w.Device().KNOB;
  int32_t steps = 0, pushes = 0;
  const auto report = knob.OnEvent;
  knob.OnEvent = [&](platform::TObject* s, int32_t n) {
    (n == 0 ? pushes : steps) += n == 0 ? 1 : n;
    report(s, n);
  };
  struct Turn {
    const char* what;
    std::function<void()> input;
    int32_t steps;
  } turns[] = {
      {"Left", [&] { w.H().Key(kLeft); }, 1},
      {"Down", [&] { w.H().Key(kDown); }, 1},
      {"Up", [&] { w.H().Key(kUp); }, -1},
      {"Right", [&] { w.H().Key(kRight); }, -1},
      {"wheel forward", [&] { w.H().Wheel(120); }, 1},
      {"wheel back twice", [&] { w.H().Wheel(-240); }, -2},
      {"two half notches", [&] { w.H().Wheel(60); w.H().Wheel(60); }, 1},
      {"wheel with Shift", [&] { w.H().Wheel(120, platform::kHostShift); }, 0},
      {"wheel with Ctrl", [&] { w.H().Wheel(120, platform::kHostCtrl); }, 0},
  };
  for (const Turn& t : turns) {
    steps = 0;
    const int32_t before = knob.Position();
    t.input();
    EXPECT_EQ(steps, t.steps) << t.what;
    EXPECT_EQ((knob.Position() - before + 12) % 12, (t.steps + 12) % 12) << t.what;
  }
  EXPECT_EQ(pushes, 0);
  // Over the patient panel too: the wheel is the knob's wherever the pointer is.
  w.H().ClickControl(*w.Main().btn_Patient);
  const platform::TPoint panel = testsupport::THarness::CentreOf(*w.Main().PatientPanel());
  w.H().MoveTo(panel.X, panel.Y);
  steps = 0;
  w.H().Wheel(120);
  EXPECT_EQ(steps, 1);
  w.H().Key(kEnter);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(w.State(), dsVentilation);
}

TEST(DeviceWindowKnob, AMiddleClickOnTheFrontPushesTheKnobOnceAndOverTheScreenNothing) {
  DeviceWindow w(1280, 1024);
  w.ToStart();
  const platform::TPoint screen = w.Screen(), front = w.Front();
  w.H().Click(screen.X, screen.Y, platform::THostButton::Middle);
  EXPECT_EQ(w.State(), dsStart) << "the screen is a window of its own";
  int32_t pushes = 0;
  simdevice::TKnob& knob = *w.Device().KNOB;
  const auto report = knob.OnEvent;
  knob.OnEvent = [&](platform::TObject* s, int32_t n) {
    if (n == 0) ++pushes;
    report(s, n);
  };
  // A quick second click arrives as a double click: it pushes again.
  w.H().Click(front.X, front.Y, platform::THostButton::Middle);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(w.State(), dsVentilation);
  w.H().Click(front.X, front.Y, platform::THostButton::Middle);
  EXPECT_EQ(pushes, 2);
  // Over a hard key of the front, too: the key itself takes only the left button.
  const platform::TPoint key = testsupport::THarness::CentreOf(*w.Device().HARDKEY_PRINT);
  w.H().Run(1000);
  w.H().Click(key.X, key.Y, platform::THostButton::Middle);
  EXPECT_EQ(pushes, 3);
}

TEST(DeviceWindowHints, AScreenKeyWithoutItsFunctionShowsTheHintAndAnyOtherKeyHidesIt) {
  DeviceWindow w;
  w.ToStart();
  TKaveo7Frame& d = w.Device();
  TfrmMessage& hint = *w.Main().HintWindow();
  auto& notProvided = platform::Create<TTouchButton>(static_cast<platform::TComponent&>(d));
  notProvided.SetParent(d.Q7Display);
  notProvided.SetSimulationHint(1);
  auto& provided = platform::Create<TTouchButton>(static_cast<platform::TComponent&>(d));
  provided.SetParent(d.Q7Display);
  notProvided.Click();
  ASSERT_TRUE(hint.Visible());
  EXPECT_EQ(hint.SimLabel1->Text(), "This function is not accessible within this simulation.");
  w.H().Turn();
  w.Save("device-window-hint");
  provided.Click();
  EXPECT_FALSE(hint.Visible());
  // Other notifications of the screen are not hints.
  notProvided.Click();
  d.Q7Display->DoControlNotification(&provided, 11, 0);
  EXPECT_TRUE(hint.Visible());
  // The frame's own messages: a number beyond the hint texts shows nothing.
  d.DoMessage(0);
  EXPECT_FALSE(hint.Visible());
  d.DoMessage(2);
  EXPECT_TRUE(hint.Visible());
  d.DoMessage(3);
  EXPECT_FALSE(hint.Visible());
}

TEST(DeviceWindowHints, ANewHintGetsItsFullTime) {
  DeviceWindow w;
  TfrmMessage& hint = *w.Main().HintWindow();
  w.H().MoveTo(2, 700);  // the pointer away from the hint window
  w.Device().DoMessage(1);
  w.H().Run(2000);
  w.Device().DoMessage(2);
  w.H().Run(2999);
  EXPECT_TRUE(hint.Visible());
  w.H().Run(1);
  EXPECT_FALSE(hint.Visible());
}

TEST(DeviceWindowTones, TheTonesAreSilentWhileTheProgramIsNotTheActiveApplication) {
  DeviceWindow w;
  ASSERT_NE(simdevice::AlarmBeeper, nullptr);
  simdevice::TBeeperThread& tones = simdevice::AlarmBeeper->Thread();
  constexpr uint8_t kInactive = 1u << 1;
  EXPECT_EQ(tones.Silence() & kInactive, 0);
  w.H().SetActive(false);
  EXPECT_NE(tones.Silence() & kInactive, 0);
  w.H().SetActive(true);
  EXPECT_EQ(tones.Silence() & kInactive, 0);
  // The silence key's reason stays its own.
  w.ToStart();
  w.H().SetActive(false);
  w.H().ClickControl(*w.Device().HARDKEY_SILENCE);
  EXPECT_EQ(tones.Silence(), 0b11);
  w.H().SetActive(true);
  EXPECT_EQ(tones.Silence(), 0b01);
}

}  // namespace
}  // namespace frontpanel
