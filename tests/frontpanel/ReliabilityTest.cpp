// A long run of random input over the whole program window on the headless harness, the
// device ventilating: clicks, drags, the wheel and keys anywhere (the device's front and
// screen, the hint window and the patient panel included), but never on the power switch's
// hot spot, which ends the program. Nothing may crash, report an error or keep growing.
// KAVEO_RELIABILITY_EVENTS sets the number of events (100000).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <random>

#include "frontpanel/DeviceStates.h"
#include "frontpanel/Kaveo7Frame.h"
#include "frontpanel/PatientPanel.h"
#include "frontpanel/ProgramWindows.h"
#include "frontpanel/frmKaveo7Main.h"
#include "frontpanel/frmMessage.h"
#include "tests/frontpanel/MainWindowFixture.h"

#include <malloc.h>

// The sanitizer's own count of the heap, where the test runs under it (malloc's statistics
// then see nothing).
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace frontpanel {
namespace {

// Bytes on the heap now.
size_t HeapInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  return mallinfo2().uordblks;
}

int EventCount() {
  const char* n = std::getenv("KAVEO_RELIABILITY_EVENTS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 100000;
}

// Random input in window coordinates, away from the power switch's hot spot.
class TMonkey {
 public:
  TMonkey(testsupport::THarness& h, const TfrmKaveo7Main& main, uint32_t seed)
      : h_(h), main_(main), rng_(seed) {}

  void Event() {
    const int kind = Pick(100);
    if (kind < 35) Click();
    else if (kind < 50) Drag();
    else if (kind < 65) h_.Wheel((Pick(7) - 3) * 120 + (Pick(4) == 0 ? Pick(240) - 120 : 0));
    else if (kind < 80) Key();
    else if (kind < 85) Middle();
    else {
      const platform::TPoint p = Point();
      h_.MoveTo(p.X, p.Y);
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // Anywhere in the window, often inside one of the windows over the device.
  platform::TPoint Point() {
    for (;;) {
      platform::TPoint p{Pick(main_.Width()), Pick(main_.Height())};
      const TfrmMessage* hint = main_.HintWindow();
      if (hint && hint->Visible() && Pick(4) == 0) p = Inside(*hint);
      const Tfrmpatient* panel = main_.PatientPanel();
      if (panel && panel->Visible() && Pick(2) == 0) p = Inside(*panel);
      // The patient button, now and then, to open the panel.
      if (Pick(40) == 0) p = Inside(*main_.btn_Patient);
      if (!OnPowerSwitch(p)) return p;
    }
  }
  platform::TPoint Inside(const platform::TControl& c) {
    const platform::TPoint o = c.WindowOrigin();
    return platform::TPoint{o.X + Pick(c.Width()), o.Y + Pick(c.Height())};
  }
  bool OnPowerSwitch(platform::TPoint p) const {
    // The switch's hot spot (22, 25)-(50, 54) in its panel at (886, 0), with a margin.
    const int32_t x = p.X - main_.OffsetX() - 886, y = p.Y - main_.OffsetY();
    return x >= 22 - 4 && x < 50 + 4 && y >= 25 - 4 && y < 54 + 4;
  }
  void Click() {
    const platform::TPoint p = Point();
    h_.MoveTo(p.X, p.Y);
    h_.Press(p.X, p.Y, Pick(8) == 0 ? platform::THostButton::Right : platform::THostButton::Left);
    if (Pick(3) == 0) h_.Run(static_cast<uint32_t>(Pick(400)));
    h_.Release(p.X, p.Y, platform::THostButton::Left);
    h_.Release(p.X, p.Y, platform::THostButton::Right);
  }
  void Drag() {
    platform::TPoint p = Point();
    h_.MoveTo(p.X, p.Y);
    h_.Press(p.X, p.Y);
    for (int i = 0, n = 1 + Pick(5); i < n; ++i) {
      const platform::TPoint next{p.X + Pick(81) - 40, p.Y + Pick(81) - 40};
      if (OnPowerSwitch(next)) break;
      p = next;
      h_.MoveTo(p.X, p.Y);
      h_.Run(static_cast<uint32_t>(Pick(120)));
    }
    h_.Release(p.X, p.Y);
  }
  void Middle() {
    const platform::TPoint p = Point();
    h_.MoveTo(p.X, p.Y);
    h_.Click(p.X, p.Y, platform::THostButton::Middle);
  }
  void Key() {
    static constexpr uint16_t kKeys[] = {13, 37, 38, 39, 40, 13, 38, 40, 27, 32, 65, 112};
    h_.Key(kKeys[Pick(static_cast<int>(std::size(kKeys)))], Pick(6) == 0 ? Pick(5) : 0);
  }

  testsupport::THarness& h_;
  const TfrmKaveo7Main& main_;
  std::mt19937 rng_;
};

TEST(Reliability, RandomInputOverASimulatedHourCrashesNothingReportsNothingAndKeepsMemoryFlat) {
  MainWindowFixture f;
  auto& h = f.H();
  TProgramWindows windows(h.App());
  windows.Main().Show();
  TKaveo7Frame& device = *windows.Main().Device;
  h.Run(10000);  // switched on, through the self test
  ASSERT_EQ(device.State(), dsStart);
  h.Key(13);  // the knob pushed: ventilation
  ASSERT_EQ(device.State(), dsVentilation);
  TMonkey monkey(h, windows.Main(), 20261219u);
  const int events = EventCount();
  const uint32_t hourMs = 3600u * 1000u;
  uint32_t elapsed = 0;
  size_t settled = 0;
  int ventilatingEvents = 0;  // events after which the device ventilated
  for (int i = 0; i < events; ++i) {
    monkey.Event();
    const uint32_t due = static_cast<uint32_t>(uint64_t{hourMs} * static_cast<uint64_t>(i + 1) / static_cast<uint64_t>(events));
    if (due > elapsed) h.Run(due - elapsed);
    elapsed = due;
    // The recorder that stands in for the sound card keeps every sample it was given (22 kB a
    // second): what the program holds is measured without it.
    h.Audio().ClearRecording();
    if (i == events / 10) settled = HeapInUse();
    if (device.State() == dsVentilation) ++ventilatingEvents;
    ASSERT_TRUE(h.ErrorBoxes().empty()) << "event " << i << ": " << h.ErrorBoxes().front();
  }
  const size_t end = HeapInUse();
  std::printf("[ figure ] %d events over %u s simulated; heap %zu bytes after a tenth, %zu at the end; %d events "
              "with the device ventilating\n",
              events, elapsed / 1000, settled, end, ventilatingEvents);
  EXPECT_LT(end, settled + (size_t{4} << 20)) << "the heap kept growing";
  EXPECT_FALSE(h.App().Terminated()) << "the power switch was turned off";
  f.Save("reliability-end");
}

}  // namespace
}  // namespace frontpanel
