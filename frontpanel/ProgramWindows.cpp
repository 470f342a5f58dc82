#include "frontpanel/ProgramWindows.h"

#include <cstdio>

#include "frontpanel/LanguageSelection.h"
#include "frontpanel/Q7ValuesModule.h"
#include "frontpanel/frmKaveo7Main.h"
#include "platform/core/Exception.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"
#include "ventdata/VentLogger.h"

namespace frontpanel {

TProgramWindows::TProgramWindows(platform::TApplication& app) {
  try {
    Make(app);
  } catch (const platform::Exception& e) {
    Free();
    const platform::TLanguageModule* module = platform::Resources().LanguageModule();
    if (!module) throw;
    // A translation that does not fit the program must not stop it: its own texts serve.
    std::fprintf(stderr, "%s: %s; the program's own texts are used\n", module->FileName().c_str(),
                 e.Message().c_str());
    SetResourceModule(nullptr);
    Make(app);
  }
}

TProgramWindows::~TProgramWindows() { Free(); }

void TProgramWindows::Make(platform::TApplication& app) {
  main_ = &platform::Create<TfrmKaveo7Main>(static_cast<platform::TComponent&>(app));
  // The main window is the host window's, whatever top-level window was made before it.
  if (platform::TDesktop* desktop = platform::CurrentDesktop()) desktop->SetMainForm(main_);
  // Reading it binds the device's values to it and gives the device its first state.
  values_ = &platform::Create<TdmQ7Values>(static_cast<platform::TComponent&>(app));
}

void TProgramWindows::Free() {
  // The logbook outlives the values its entries are about.
  if (ventdata::VentLogger) ventdata::VentLogger->Clear();
  if (values_) values_->Free();
  values_ = nullptr;
  if (main_) main_->Free();
  main_ = nullptr;
}

}  // namespace frontpanel
