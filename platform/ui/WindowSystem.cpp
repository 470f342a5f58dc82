/*
 * Brings host, screen and desktop up in Open and takes them down in the destructor; open_, set
 * last, gates the teardown and Desktop(), so Attach throws before a successful Open.
 */
#include "platform/ui/WindowSystem.h"

#include "platform/core/Exception.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Screen.h"

namespace platform {

TWindowSystem::TWindowSystem(std::unique_ptr<THost> host) : ownedHost_(std::move(host)), host_(ownedHost_.get()) {}

TWindowSystem::TWindowSystem(THost& host) : host_(&host) {}

TWindowSystem::~TWindowSystem() {
  if (!open_) return;
  FreeDesktop();
  FreeScreen();
  host_->Close();
}

bool TWindowSystem::Open(std::string& error) {
  if (open_) return true;
  // A failed host leaves open_ false, so nothing is torn down and Open can be tried again.
  if (!host_->Open(error)) return false;
  CreateScreen();
  CreateDesktop(*host_);
  open_ = true;
  return true;
}

void TWindowSystem::Attach(TApplication& app) { app.SetLoopHooks(&Desktop()); }

TDesktop& TWindowSystem::Desktop() {
  TDesktop* d = CurrentDesktop();
  if (!open_ || !d) throw EInvalidOperation("The window system is not open");
  return *d;
}

}  // namespace platform
