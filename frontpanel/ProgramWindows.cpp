#include "frontpanel/ProgramWindows.h"

#include <cstdio>

#include "frontpanel/LanguageSelection.h"
#include "frontpanel/frmKaveoMain.h"
#include "platform/core/Exception.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "platform/loop/Application.h"
#include "platform/ui/Desktop.h"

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
  main_ = &platform::Create<TfrmKaveoMain>(static_cast<platform::TComponent&>(app));
  // The main window is the host window's, whatever top-level window was made before it.
  if (platform::TDesktop* desktop = platform::CurrentDesktop()) desktop->SetMainForm(main_);
}

void TProgramWindows::Free() {
  if (main_) main_->Free();
  main_ = nullptr;
}

}  // namespace frontpanel
