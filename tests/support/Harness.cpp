/*
 * Runs the application on a headless host under a manual clock, so that tests decide when time
 * passes and what input arrives. The constructor brings up the start-up level, desktop and
 * application in that order. Input helpers build host events and send them through Inject, which
 * gives the application a turn after each one. Run moves the clock from one deadline to the next,
 * and the lookup and pixel methods let a test inspect the outcome.
 */
#include "tests/support/Harness.h"


#include <algorithm>
#include <stdexcept>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PngCodec.h"
#include "platform/ui/Screen.h"

namespace testsupport {

using namespace platform;

THarness::THarness(int32_t screenWidth, int32_t screenHeight)
    : THarness(screenWidth, screenHeight, startup::TStartupLevel::slWindows, nullptr) {}

THarness::THarness(int32_t screenWidth, int32_t screenHeight, startup::TStartupLevel level,
                   simdevice::TBeeperOutputFactory beeperOutput)
    : clock_(1000), clockScope_(clock_) {
  // The size is set before start-up, which receives this host and builds the window system on it.
  host_.SetScreenSize(screenWidth, screenHeight);
  ownedAudio_ = std::make_unique<TRecorderWaveOut>();
  // The raw pointer stays behind when TakeAudio moves ownership out, so Run can still advance the
  // recorder. Whoever takes it must keep it alive while Run is used.
  audio_ = ownedAudio_.get();
  startup_ = std::make_unique<startup::TStartup>(
      startup::TStartupOptions{.level = level, .host = &host_, .beeperOutput = beeperOutput});
  desktop_ = &startup_->Windows().Desktop();
  app_ = CreateUnowned<TApplication>();
  startup_->Windows().Attach(*app_);
  // Error messages are collected in a list for the test to read.
  app_->SetErrorBoxHook([this](const std::string& message) { errors_.push_back(message); });
}

THarness::~THarness() {
  app_.reset();  // frees every form it owns while the desktop still runs
}

// A second call returns null, since the first has moved the recorder out.
std::unique_ptr<TWaveOut> THarness::TakeAudio() { return std::move(ownedAudio_); }

void THarness::Adopt(TCustomForm& form) {
  desktop_->SetMainForm(&form);
  form.Show();
  Turn();
}

void THarness::BootProgram(const std::function<void(THarness&)>& start) {
  start(*this);
  // The start function may leave the desktop without a main form; then nothing is shown, but the
  // turn still runs.
  if (TWinControl* main = desktop_->MainForm()) main->Show();
  Turn();
}

void THarness::Turn() { app_->ProcessOneTurn(); }

void THarness::Run(uint32_t ms) {
  const uint64_t target = clock_.Elapsed() + ms;
  Turn();
  // Each step ends at the nearest deadline or at the target. With Run(100) and a single timer due
  // in 30 ms, the first step is 30 and the remaining 70 follow, unless a new deadline splits them.
  while (clock_.Elapsed() < target) {
    uint64_t step = target - clock_.Elapsed();
    auto consider = [&](std::optional<uint32_t> deadline) {
      if (!deadline) return;
      const int32_t until = TickDiff(*deadline, Now());
      // An overdue deadline counts as 1 ms away. A step of 0 would leave the clock standing and
      // the loop would not end.
      const uint64_t wait = until <= 0 ? 1 : static_cast<uint64_t>(until);
      step = std::min(step, wait);
    };
    consider(app_->Timers().NextDeadline());
    consider(desktop_->NextDeadline());
    // The clock moves first, then audio and listeners get the same step, and the turn comes last
    // so that the application sees all of them at the new time.
    clock_.Advance(static_cast<uint32_t>(step));
    if (audio_ && runAdvancesAudio_) audio_->AdvanceMs(step);
    for (auto& listener : timeListeners_) listener(static_cast<uint32_t>(step));
    Turn();
  }
}

void THarness::Inject(THostEvent e) {
  // Modifiers held by the harness are added to those of the event itself.
  e.shift |= shift_;
  host_.Inject(e);
  Turn();
}

void THarness::MoveTo(int32_t x, int32_t y) {
  THostEvent e;
  e.type = THostEvent::Type::MouseMove;
  e.x = x;
  e.y = y;
  Inject(e);
}

void THarness::Press(int32_t x, int32_t y, THostButton button) {
  THostEvent e;
  e.type = THostEvent::Type::MouseDown;
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = button == THostButton::Left ? kHostLeft : button == THostButton::Right ? kHostRight : kHostMiddle;
  Inject(e);
}

void THarness::Release(int32_t x, int32_t y, THostButton button) {
  THostEvent e;
  e.type = THostEvent::Type::MouseUp;
  e.x = x;
  e.y = y;
  e.button = button;
  Inject(e);
}

void THarness::Click(int32_t x, int32_t y, THostButton button) {
  Press(x, y, button);
  Release(x, y, button);
}

void THarness::DoubleClick(int32_t x, int32_t y) {
  // The harness does not advance its clock between the two clicks.
  Click(x, y);
  Click(x, y);
}

void THarness::Wheel(int32_t delta, uint32_t shift) {
  THostEvent e;
  e.type = THostEvent::Type::MouseWheel;
  e.wheelDelta = delta;
  // A wheel event takes its place from the desktop's last mouse position, so call MoveTo first to
  // aim it.
  e.x = desktop_->MousePos().X;
  e.y = desktop_->MousePos().Y;
  e.shift = shift;
  Inject(e);
}

void THarness::Key(uint16_t vk, int repeats, uint32_t shift) {
  THostEvent e;
  e.type = THostEvent::Type::KeyDown;
  e.key = vk;
  e.shift = shift;
  Inject(e);
  // Repeats come on top of the first press: 2 repeats send three KeyDown events, the last two
  // marked as repeats, and one KeyUp.
  for (int i = 0; i < repeats; ++i) {
    e.repeat = true;
    Inject(e);
  }
  e.type = THostEvent::Type::KeyUp;
  e.repeat = false;
  Inject(e);
}

void THarness::LeaveWindow() {
  THostEvent e;
  e.type = THostEvent::Type::MouseLeave;
  Inject(e);
}

void THarness::SetActive(bool active) {
  THostEvent e;
  e.type = active ? THostEvent::Type::Activate : THostEvent::Type::Deactivate;
  Inject(e);
}

TPoint THarness::CentreOf(const TControl& c) {
  const TPoint o = c.WindowOrigin();
  return TPoint{o.X + c.Width() / 2, o.Y + c.Height() / 2};
}

void THarness::ClickControl(const TControl& c) {
  const TPoint p = CentreOf(c);
  // The pointer is moved there first, so the control sees a mouse move before the press.
  MoveTo(p.X, p.Y);
  Click(p.X, p.Y);
}

namespace {
TComponent* FindIn(const TComponent& root, std::string_view name) {
  // Direct children are checked before any descent, so a near match wins over a deeper one of the
  // same name.
  for (int i = 0; i < root.ComponentCount(); ++i) {
    TComponent* c = root.Components(i);
    if (SameText(c->Name(), name)) return c;
  }
  for (int i = 0; i < root.ComponentCount(); ++i)
    if (TComponent* found = FindIn(*root.Components(i), name)) return found;
  return nullptr;
}
}  // namespace

TComponent* THarness::FindComponent(std::string_view path) const {
  const TComponent* scope = app_.get();
  TComponent* found = nullptr;
  while (!path.empty()) {
    // Each part may lie at any depth below the previous match: "A.B" finds A under the
    // application, then B somewhere beneath A. An empty path gives null.
    const size_t dot = path.find('.');
    const std::string_view part = path.substr(0, dot);
    found = FindIn(*scope, part);
    if (!found) return nullptr;
    scope = found;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return found;
}

void THarness::FailNotFound(std::string_view path) {
  throw std::runtime_error("no component named " + std::string(path) + " of that class");
}

TColor THarness::Pixel(int32_t x, int32_t y) const { return PixelToRGB(host_.FramePixel(x, y)); }

void THarness::SavePng(const std::string& path) const {
  TBitmap bmp(host_.FrameWidth(), host_.FrameHeight());
  for (int32_t y = 0; y < bmp.Height(); ++y)
    for (int32_t x = 0; x < bmp.Width(); ++x) bmp.ScanLine(y)[x] = host_.FramePixel(x, y);
  platform::SavePng(bmp, path);
}

}  // namespace testsupport
