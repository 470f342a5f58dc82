#include "frontpanel/Program.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "RegisterKaveoResources.h"
#include "frontpanel/DisplayFont.h"
#include "frontpanel/LanguageSelection.h"
#include "frontpanel/WindowRegistration.h"
#include "frontpanel/ProgramWindows.h"
#include "frontpanel/frmKaveoMain.h"
#include "platform/core/Component.h"
#include "platform/core/ProgramPath.h"
#include "platform/forms/ResourceStore.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/WindowSystem.h"
#include "simdevice/AlarmBeeper.h"
#include "simdevice/Angles.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/RichText.h"
#include "simdevice/ZBufferManager.h"
#include "values/ValueStack.h"
#include "ventdata/VentDataObjects.h"

namespace frontpanel {

namespace {

// The process-wide objects, made in order and freed in reverse.
class TProcessObjects {
 public:
  TProcessObjects(std::span<const std::string> arguments, const std::string& programFile) {
    Add(RegisterWindowClasses, [] {});
    Add(RegisterKaveoResources, platform::FreeResourceStore);
    Add(simdevice::CreateRichTextScanner, simdevice::FreeRichTextScanner);
    Add(values::CreateValueStack, values::FreeValueStack);
    Add(simdevice::CreateFallbackBitmap, simdevice::FreeFallbackBitmap);
    Add(simdevice::CreateSinTab, simdevice::FreeSinTab);
    Add([&] { SelectLanguage(arguments, programFile); }, UnloadLanguage);
    Add(ventdata::CreateVentDataObjects, ventdata::FreeVentDataObjects);
    Add(simdevice::CreateZBufferManager, simdevice::FreeZBufferManager);
    Add([&] { RegisterDisplayFont(platform::ProgramFolder(programFile)); }, UnregisterDisplayFont);
  }
  ~TProcessObjects() {
    while (!free_.empty()) {
      free_.back()();
      free_.pop_back();
    }
  }
  TProcessObjects(const TProcessObjects&) = delete;
  TProcessObjects& operator=(const TProcessObjects&) = delete;

 private:
  void Add(const std::function<void()>& make, std::function<void()> free) {
    make();
    free_.push_back(std::move(free));
  }
  std::vector<std::function<void()>> free_;
};

}  // namespace

int RunProgram(std::span<const std::string> arguments) {
  const std::string programFile = platform::ProgramFileName();
  TProcessObjects process(arguments, programFile);
  platform::TWindowSystem windows(platform::CreateSdlHost());
  std::string error;
  if (!windows.Open(error)) {
    std::fprintf(stderr, "kaveo7: %s\n", error.c_str());
    return 1;
  }
  {
    auto app = platform::CreateUnowned<platform::TApplication>();
    windows.Attach(*app);
    TProgramWindows program(*app);
    platform::InstallErrorBox(*app);
    program.Main().Show();
    app->Run();
    // The windows go while the desktop still runs.
  }
  return 0;
}

}  // namespace frontpanel
