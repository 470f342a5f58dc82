#pragma once
// The windowing side of a program in one object: the host (SDL window or headless), the
// screen object and the desktop, made in that order and freed in reverse. The program's main:
//
//   platform::TWindowSystem windows(platform::CreateSdlHost());
//   if (!windows.Open(error)) { report; return 1; }
//   auto app = platform::CreateUnowned<platform::TApplication>();
//   windows.Attach(*app);
//   ... create the main form (it becomes the desktop's main form), Show it ...
//   app->Run();
//   app.reset();  // forms go while the desktop still runs

#include <memory>
#include <string>

#include "platform/host/Host.h"

namespace platform {

class TApplication;
class TDesktop;

class TWindowSystem {
 public:
  explicit TWindowSystem(std::unique_ptr<THost> host);
  // A host owned elsewhere (the test harness's headless host).
  explicit TWindowSystem(THost& host);
  ~TWindowSystem();
  TWindowSystem(const TWindowSystem&) = delete;
  TWindowSystem& operator=(const TWindowSystem&) = delete;

  // Connects to the window system and makes the screen and the desktop; false with a message
  // when there is no display.
  bool Open(std::string& error);
  // The application's loop takes its host events from the desktop and paints through it.
  void Attach(TApplication& app);

  THost& HostWindow() { return *host_; }
  TDesktop& Desktop();

 private:
  std::unique_ptr<THost> ownedHost_;
  THost* host_;
  bool open_ = false;
};

}  // namespace platform
