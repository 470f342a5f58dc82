/*
 * Runs the simulator from start to exit status through nested lifetimes: host, start-up object,
 * application, windows, each ended before the one it was built on. Only a platform exception from
 * making the start-up object becomes status 1.
 */
#include "frontpanel/Program.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "frontpanel/ProgramWindows.h"
#include "frontpanel/frmKaveo7Main.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/host/Host.h"
#include "platform/loop/Application.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/WindowSystem.h"
#include "startup/Startup.h"

namespace frontpanel {

int RunProgram(std::span<const std::string> arguments) {
  // Declared before process, which is given a bare pointer to it, so the host is destroyed last on
  // either return.
  std::unique_ptr<platform::THost> host = platform::CreateSdlHost();
  std::unique_ptr<startup::TStartup> process;
  try {
    process = std::make_unique<startup::TStartup>(startup::TStartupOptions{
        .level = startup::TStartupLevel::slProgram,
        .host = host.get(),
        .arguments = std::vector<std::string>(arguments.begin(), arguments.end())});
  } catch (const platform::Exception& e) {
    std::fprintf(stderr, "kaveo7: %s\n", e.Message().c_str());
    return 1;
  }
  {
    auto app = platform::CreateUnowned<platform::TApplication>();
    process->Windows().Attach(*app);
    {
      // The inner scope frees the windows before the application that owns them.
      TProgramWindows program(*app);
      platform::InstallErrorBox(*app);
      program.Main().Show();
      app->Run();
      // The data module, then the main window go while the desktop still runs.
    }
  }
  process.reset();  // the process-wide objects, in reverse order
  return 0;
}

}  // namespace frontpanel
