// formcheck [language-module]: reads every form description of the program (with a language
// module's in their place when one is given) and lists what does not resolve.
// Exit code 0 when everything resolves, 1 when something does not (or the module is refused),
// 2 when the program cannot even start (its classes or resources fail to register).
#include "FormCheck.h"
#include "QuietBeeper.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "simdevice/PageCheck.h"
#include "startup/Startup.h"

#include <exception>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
  std::unique_ptr<startup::TStartup> process;
  try {
    process = std::make_unique<startup::TStartup>(startup::TStartupOptions{
        .level = startup::TStartupLevel::slFirstStage, .beeperOutput = &formcheck::QuietBeeper});
  } catch (const std::exception& e) {
    std::cout << "formcheck: start-up failed: " << e.what() << "\n";
    return 2;
  }
  simdevice::RegisterPageCheck();  // the display kit's own check of every root's pages
  if (argc > 1) {
    std::string error;
    auto module = platform::TLanguageModule::Load(argv[1], &error);
    if (!module) {
      std::cout << error << "\n";
      return 1;
    }
    std::cout << "language module " << argv[1] << ": " << module->Entries().size() << " entries\n";
    platform::Resources().SetLanguageModule(std::move(module));
  }
  int problems = formcheck::CheckAllForms(std::cout);
  platform::Resources().SetLanguageModule(nullptr);
  return problems == 0 ? 0 : 1;
}
