#include "platform/ui/WindowSystem.h"

#include "platform/core/Exception.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Screen.h"

namespace platform {

TWindowSystem::TWindowSystem(std::unique_ptr<Host> host) : FOwnedHost(std::move(host)), FHost(FOwnedHost.get()) {}

TWindowSystem::TWindowSystem(Host& host) : FHost(&host) {}

TWindowSystem::~TWindowSystem() {
  if (!FOpen) return;
  FreeDesktop();
  FreeScreen();
  FHost->Close();
}

bool TWindowSystem::Open(std::string& error) {
  if (FOpen) return true;
  if (!FHost->Open(error)) return false;
  CreateScreen();
  CreateDesktop(*FHost);
  FOpen = true;
  return true;
}

void TWindowSystem::Attach(TApplication& app) { app.SetLoopHooks(&Desktop()); }

TDesktop& TWindowSystem::Desktop() {
  TDesktop* d = CurrentDesktop();
  if (!FOpen || !d) throw EInvalidOperation("The window system is not open");
  return *d;
}

}  // namespace platform
