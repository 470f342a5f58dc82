#pragma once
// Boots forms, or the whole program, headless: a virtual clock, the headless host, the
// desktop and the application loop, and a recorder for the sound. Tests inject input in
// window coordinates, step time, find components by name and save the screen as PNG.
//
//   testsupport::THarness h;
//   auto& form = h.Boot<TMyForm>();
//   h.Click(120, 40);
//   h.Run(1000);                       // one second of virtual time, timers in order
//   EXPECT_EQ(h.Find<TLabel>("Label1").Caption(), "...");
//   h.SavePng("/tmp/screen.png");

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/RecorderWaveOut.h"
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "platform/core/Component.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"
#include "startup/Startup.h"

namespace testsupport {

class THarness {
 public:
  // A screen of the given size (the host reports it; forms fit to it), with the program's
  // classes and the window system (the start-up's slWindows level).
  explicit THarness(int32_t screenWidth = 1024, int32_t screenHeight = 768);
  virtual ~THarness();
  THarness(const THarness&) = delete;
  THarness& operator=(const THarness&) = delete;

  platform::TVirtualClock& Clock() { return clock_; }
  platform::THeadlessHost& Host() { return host_; }
  platform::TDesktop& Desktop() { return *desktop_; }
  platform::TApplication& App() { return *app_; }
  // The sound device the program gets in tests (the layers above wire it in).
  platform::TRecorderWaveOut& Audio() { return *audio_; }
  std::unique_ptr<platform::TWaveOut> TakeAudio();
  // Called with every step of virtual time Run takes (after the clock moved), e.g. to drive a
  // sound thread's clock.
  void AddTimeListener(std::function<void(uint32_t ms)> listener) { timeListeners_.push_back(std::move(listener)); }
  // Error-box messages the loop showed.
  const std::vector<std::string>& ErrorBoxes() const { return errors_; }

  // Makes a form owned by the application, shows it as the main form and runs one turn.
  template <class T>
  T& Boot() {
    T& form = platform::Create<T>(static_cast<platform::TComponent&>(*app_));
    Adopt(form);
    return form;
  }
  // Shows an already made form as the main form and runs one turn.
  void Adopt(platform::TCustomForm& form);
  // Boots the whole program: Start makes its windows (owned by App()); the first form made
  // becomes the main form.
  void BootProgram(const std::function<void(THarness&)>& start);

  // --- time ---------------------------------------------------------------------------------
  // One loop turn at the current time.
  void Turn();
  // Advances the clock by ms, stopping at every timer and hint deadline on the way so that
  // everything fires at its own tick, in order; the recorder consumes the same time.
  void Run(uint32_t ms);

  // --- input (window coordinates; each runs one turn) ------------------------------------
  void MoveTo(int32_t x, int32_t y);
  void Press(int32_t x, int32_t y, platform::THostButton button = platform::THostButton::Left);
  void Release(int32_t x, int32_t y, platform::THostButton button = platform::THostButton::Left);
  void Click(int32_t x, int32_t y, platform::THostButton button = platform::THostButton::Left);
  void DoubleClick(int32_t x, int32_t y);
  void Wheel(int32_t delta, uint32_t shift = 0);
  // A key press; repeats > 0 adds that many auto-repeat presses before the release.
  void Key(uint16_t vk, int repeats = 0, uint32_t shift = 0);
  void LeaveWindow();
  void SetActive(bool active);
  // Shift bits (platform::kHost*) held for the following mouse events.
  void HoldShift(uint32_t shift) { shift_ = shift; }
  // The centre of a control in window coordinates.
  static platform::TPoint CentreOf(const platform::TControl& c);
  void ClickControl(const platform::TControl& c);

  // --- looking things up ---------------------------------------------------------------------
  // The component of that name (any case) among everything the application owns, at any
  // depth; "Owner.Name" narrows to a component's own components.
  platform::TComponent* FindComponent(std::string_view path) const;
  template <class T>
  T& Find(std::string_view path) const {
    T* t = dynamic_cast<T*>(FindComponent(path));
    if (!t) FailNotFound(path);
    return *t;
  }

  // --- the screen -----------------------------------------------------------------------------
  // The last presented frame's pixel as $00BBGGRR (a TColor).
  platform::TColor Pixel(int32_t x, int32_t y) const;
  void SavePng(const std::string& path) const;

 protected:
  // A harness that starts the program at Level, its alarm tones going to BeeperOutput.
  THarness(int32_t screenWidth, int32_t screenHeight, startup::TStartupLevel level,
           simdevice::TBeeperOutputFactory beeperOutput);
  // Frees the application and every form it owns (while the desktop still runs).
  void FreeApplication() { app_.reset(); }
  // Off: something else (the tone thread's virtual clock) moves the recorder along.
  void SetRunAdvancesAudio(bool on) { runAdvancesAudio_ = on; }

 private:
  [[noreturn]] static void FailNotFound(std::string_view path);
  void Inject(platform::THostEvent e);
  uint32_t Now() { return clock_.GetTickCount(); }

  platform::TVirtualClock clock_;
  platform::TClockScope clockScope_;
  platform::THeadlessHost host_;
  // Before the start-up: the alarm-tone player may play on it until the start-up frees it.
  std::unique_ptr<platform::TRecorderWaveOut> ownedAudio_;
  platform::TRecorderWaveOut* audio_ = nullptr;
  std::unique_ptr<startup::TStartup> startup_;
  platform::TDesktop* desktop_ = nullptr;
  platform::TOwned<platform::TApplication> app_;
  std::vector<std::string> errors_;
  std::vector<std::function<void(uint32_t)>> timeListeners_;
  uint32_t shift_ = 0;
  bool runAdvancesAudio_ = true;
};

}  // namespace testsupport
